#include "Input.h"

#include "encoding/ean13_utl.h"

#include <algorithm>
#include <iterator>

namespace input {

namespace {

    // Unicode 14.0, the version of Qt 6.4 and of Debian 12; tst_input checks both tables against
    // Qt's own data over every code point.

    // The zero of every run of decimal digits (general category Nd). Each run is ten digits long,
    // zero to nine in order.
    const char32_t digitZeros[] = { 0x30, 0x660, 0x6F0, 0x7C0, 0x966, 0x9E6, 0xA66, 0xAE6, 0xB66,
        0xBE6, 0xC66, 0xCE6, 0xD66, 0xDE6, 0xE50, 0xED0, 0xF20, 0x1040, 0x1090, 0x17E0, 0x1810,
        0x1946, 0x19D0, 0x1A80, 0x1A90, 0x1B50, 0x1BB0, 0x1C40, 0x1C50, 0xA620, 0xA8D0, 0xA900,
        0xA9D0, 0xA9F0, 0xAA50, 0xABF0, 0xFF10, 0x104A0, 0x10D30, 0x11066, 0x110F0, 0x11136,
        0x111D0, 0x112F0, 0x11450, 0x114D0, 0x11650, 0x116C0, 0x11730, 0x118E0, 0x11950, 0x11C50,
        0x11D50, 0x11DA0, 0x16A60, 0x16AC0, 0x16B50, 0x1D7CE, 0x1D7D8, 0x1D7E2, 0x1D7EC, 0x1D7F6,
        0x1E140, 0x1E2F0, 0x1E950, 0x1FBF0 };

    // What a paste is cleaned of, in order: white space (Zs, Zl, Zp and the white space among the
    // controls), format characters (Cf), controls (Cc), and the dashes (Pd), which alone are
    // visible.
    struct Range {
        char32_t first;
        char32_t last;
        bool dash;
    };
    const Range droppedRanges[] = {
        { 0x0, 0x20, false }, // controls and space
        { 0x2D, 0x2D, true }, // hyphen-minus
        { 0x7F, 0xA0, false }, // controls and no-break space
        { 0xAD, 0xAD, false }, // soft hyphen
        { 0x58A, 0x58A, true },
        { 0x5BE, 0x5BE, true },
        { 0x600, 0x605, false },
        { 0x61C, 0x61C, false }, // Arabic letter mark
        { 0x6DD, 0x6DD, false },
        { 0x70F, 0x70F, false },
        { 0x890, 0x891, false },
        { 0x8E2, 0x8E2, false },
        { 0x1400, 0x1400, true },
        { 0x1680, 0x1680, false },
        { 0x1806, 0x1806, true },
        { 0x180E, 0x180E, false },
        { 0x2000, 0x200F, false }, // spaces, zero-width space and joiners, direction marks
        { 0x2010, 0x2015, true }, // hyphens and dashes
        { 0x2028, 0x202F, false }, // line and paragraph separators, direction embeddings, overrides
        { 0x205F, 0x2064, false },
        { 0x2066, 0x206F, false }, // direction isolates
        { 0x2E17, 0x2E17, true },
        { 0x2E1A, 0x2E1A, true },
        { 0x2E3A, 0x2E3B, true },
        { 0x2E40, 0x2E40, true },
        { 0x2E5D, 0x2E5D, true },
        { 0x3000, 0x3000, false }, // ideographic space
        { 0x301C, 0x301C, true },
        { 0x3030, 0x3030, true },
        { 0x30A0, 0x30A0, true },
        { 0xFE31, 0xFE32, true },
        { 0xFE58, 0xFE58, true },
        { 0xFE63, 0xFE63, true },
        { 0xFEFF, 0xFEFF, false }, // byte-order mark
        { 0xFF0D, 0xFF0D, true }, // full-width hyphen-minus
        { 0xFFF9, 0xFFFB, false },
        { 0x10EAD, 0x10EAD, true },
        { 0x110BD, 0x110BD, false },
        { 0x110CD, 0x110CD, false },
        { 0x13430, 0x13438, false },
        { 0x1BCA0, 0x1BCA3, false },
        { 0x1D173, 0x1D17A, false },
        { 0xE0001, 0xE0001, false },
        { 0xE0020, 0xE007F, false },
    };

    // The range of droppedRanges that holds c, or nullptr.
    const Range* droppedRange(char32_t c)
    {
        const auto after = std::upper_bound(std::begin(droppedRanges), std::end(droppedRanges), c,
            [](char32_t v, const Range& r) { return v < r.first; });
        if (after == std::begin(droppedRanges) || c > std::prev(after)->last) {
            return nullptr;
        }
        return std::prev(after);
    }

    // White space, format and control characters: invisible in the box, so named in a message.
    bool isInvisible(char32_t c)
    {
        const Range* range = droppedRange(c);
        return range && !range->dash;
    }

    bool isAsciiDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

    bool allAsciiDigits(const std::u32string& text)
    {
        return std::all_of(text.begin(), text.end(), isAsciiDigit);
    }

    std::u32string ascii(const std::string& text)
    {
        return std::u32string(text.begin(), text.end());
    }

    std::u32string number(std::size_t n) { return ascii(std::to_string(n)); }

    std::u32string count(std::size_t n, const char32_t* one, const char32_t* many)
    {
        return number(n) + U" " + (n == 1 ? one : many);
    }

    std::u32string quoted(char32_t c) { return U"\u201C" + std::u32string(1, c) + U"\u201D"; }

    std::u32string codePoint(char32_t c)
    {
        const char hex[] = "0123456789ABCDEF";
        std::string digits;
        for (unsigned long v = c; v != 0 || digits.size() < 4; v /= 16) {
            digits.insert(digits.begin(), hex[v % 16]);
        }
        return U"U+" + ascii(digits);
    }

    // The check digit of twelve digits 0-9, as the encoding works it out.
    char32_t checkDigit(const std::u32string& twelve)
    {
        return char32_t(ean13_check(std::string(twelve.begin(), twelve.begin() + codeLength))[0]);
    }

    std::u32string wrongCheckDigit(const std::u32string& thirteen)
    {
        return thirteen + U": the check digit of these twelve is " + checkDigit(thirteen)
            + U", not " + thirteen.back();
    }

    std::u32string doesNotFit(std::size_t n, bool digits, std::size_t room)
    {
        std::u32string message
            = digits ? count(n, U"digit", U"digits") : count(n, U"character", U"characters");
        message += n == 1 ? U" does not fit: " : U" do not fit: ";
        if (room == 0) {
            return message + U"the box is full";
        }
        if (room >= codeLength) {
            return message + U"the box holds twelve";
        }
        return message + U"the box has room for " + number(room) + U" more";
    }

    // What a paste is read as: the text without what it is cleaned of, every digit 0-9.
    std::u32string cleaned(const std::u32string& text)
    {
        std::u32string kept;
        std::copy_if(text.begin(), text.end(), std::back_inserter(kept),
            [](char32_t c) { return !isDropped(c); });
        return asciiDigits(kept);
    }

    std::u32string wrongLength(std::size_t digits)
    {
        return count(digits, U"digit", U"digits")
            + U": a code has twelve, or thirteen with its check digit";
    }

    std::u32string trimmed(const std::u32string& text)
    {
        const auto first = std::find_if_not(text.begin(), text.end(), isInvisible);
        const auto last
            = std::find_if_not(text.rbegin(), std::make_reverse_iterator(first), isInvisible);
        return std::u32string(first, last.base());
    }

} // namespace

int digitValue(char32_t c)
{
    const auto next = std::upper_bound(std::begin(digitZeros), std::end(digitZeros), c);
    if (next == std::begin(digitZeros)) {
        return -1;
    }
    const char32_t zero = *std::prev(next);
    return c - zero < 10 ? int(c - zero) : -1;
}

bool isDropped(char32_t c) { return droppedRange(c) != nullptr; }

std::u32string asciiDigits(std::u32string text)
{
    for (char32_t& c : text) {
        const int value = digitValue(c);
        if (value >= 0) {
            c = U'0' + char32_t(value);
        }
    }
    return text;
}

Arrival arrive(const std::u32string& text, std::size_t room)
{
    if (text.empty()) {
        return { Arrival::Keep, {}, U"Nothing to paste" };
    }
    const std::u32string digits = cleaned(text);
    if (digits.empty()) {
        return { Arrival::Keep, {}, U"Nothing to paste but spaces or dashes" };
    }
    if (!allAsciiDigits(digits)) {
        // Not a number: it goes in as it came, less the white space around it, for the user to
        // see and mend.
        const std::u32string asItIs = asciiDigits(trimmed(text));
        if (asItIs.size() > room) {
            return { Arrival::Keep, {}, doesNotFit(asItIs.size(), false, room) };
        }
        return { Arrival::Insert, asItIs, {} };
    }
    if (digits.size() == codeLength) {
        return { Arrival::Replace, digits, {} };
    }
    if (digits.size() == codeLength + 1) {
        if (checkDigit(digits) != digits.back()) {
            return { Arrival::Keep, {}, wrongCheckDigit(digits) };
        }
        return { Arrival::Replace, digits.substr(0, codeLength), {} };
    }
    if (digits.size() > codeLength) {
        return { Arrival::Keep, {}, wrongLength(digits.size()) };
    }
    if (digits.size() > room) {
        return { Arrival::Keep, {}, doesNotFit(digits.size(), true, room) };
    }
    return { Arrival::Insert, digits, {} };
}

Reading readCode(const std::u32string& text)
{
    const std::u32string digits = cleaned(text);
    const auto other = std::find_if_not(digits.begin(), digits.end(), isAsciiDigit);
    if (other != digits.end()) {
        return { {}, quoted(*other) + U" is not a digit" };
    }
    if (digits.size() == codeLength) {
        return { digits, {} };
    }
    if (digits.size() == codeLength + 1) {
        if (checkDigit(digits) != digits.back()) {
            return { {}, wrongCheckDigit(digits) };
        }
        return { digits.substr(0, codeLength), {} };
    }
    return { {}, wrongLength(digits.size()) };
}

Refusal refuseTyped(const std::u32string& box, const std::u32string& typed, bool atEnd)
{
    const std::u32string code = box + typed;
    if (atEnd && code.size() == codeLength + 1 && allAsciiDigits(code)) {
        if (checkDigit(code) != code.back()) {
            return { wrongCheckDigit(code), true };
        }
        return { U"The box takes the first twelve digits; the check digit, "
                + std::u32string(1, code.back()) + U", is worked out",
            false };
    }
    return { U"The box is full: it holds twelve characters", false };
}

std::u32string whyNoCode(const std::u32string& text)
{
    if (text.empty()) {
        return U"The box is empty: twelve digits are needed";
    }
    const auto other = std::find_if_not(text.begin(), text.end(), isAsciiDigit);
    if (other == text.end()) {
        return text.size() == codeLength
            ? U""
            : count(text.size(), U"digit", U"digits") + U": twelve are needed";
    }
    if (*other == U' ') {
        return U"A space is not a digit";
    }
    if (isInvisible(*other)) {
        return U"An invisible character, " + codePoint(*other) + U", is not a digit";
    }
    if (digitValue(*other) >= 0) {
        return quoted(*other) + U" is not a digit 0\u20139";
    }
    return quoted(*other) + U" is not a digit";
}

std::u32string heldBack(const std::u32string& refusal)
{
    return refusal + U"\nThe box is as it was: edit it to make its code";
}

std::u32string notGenerated(const std::u32string& why, bool barcodeShown)
{
    return why + U"\n"
        + (barcodeShown ? U"The bar code shown is still the last one"
                        : U"There is no bar code yet");
}

} // namespace input
