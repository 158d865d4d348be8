#include "Input.h"

#include "encoding/ean13_utl.h"

#include <QChar>
#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <iterator>
#include <vector>

namespace input {

namespace {

    // White space, format and control characters: invisible in the box, so named in a message.
    bool isInvisible(char32_t c)
    {
        const QChar::Category category = QChar::category(c);
        return QChar::isSpace(c) || category == QChar::Other_Format
            || category == QChar::Other_Control;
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

    std::u32string notADigit(const std::u32string& text)
    {
        const auto other = std::find_if_not(text.begin(), text.end(), isAsciiDigit);
        return other == text.end() ? std::u32string() : quoted(*other) + U" is not a digit";
    }

    std::u32string quoted(const std::u32string& text) { return U"\u201C" + text + U"\u201D"; }

    // A number as a spreadsheet shows a long one, 4.00638E+12: its last digits are gone.
    bool isRounded(const std::u32string& text)
    {
        static const QRegularExpression scientific(QStringLiteral("^\\d+([.,]\\d+)?[eE]\\+?\\d+$"));
        return scientific.match(QString::fromStdU32String(asciiDigits(text))).hasMatch();
    }

    // An ISBN-10: nine digits and a check digit, 0-9 or X, that makes the sum of the ten, weighed
    // 10 down to 1, a multiple of 11. Its EAN-13 is 978, the nine, and the EAN check digit.
    int isbnValue(char32_t c) { return c == U'X' || c == U'x' ? 10 : int(c - U'0'); }

    char32_t isbnCheckDigit(const std::u32string& nine)
    {
        int sum = 0;
        for (std::size_t i = 0; i < 9; ++i) {
            sum += int(10 - i) * isbnValue(nine[i]);
        }
        const int check = (11 - sum % 11) % 11;
        return check == 10 ? U'X' : U'0' + char32_t(check);
    }

    // What text read whole is: a code (its twelve digits, and what was made of the text where it
    // was more than the code), a refusal, or neither, for the box to take as part of a code.
    struct Whole {
        enum Kind { Code, Refused, NotWhole } kind;
        std::u32string code;
        std::u32string message;
    };

    Whole readWhole(const std::u32string& text)
    {
        if (isRounded(trimmed(text))) {
            return { Whole::Refused, {},
                asciiDigits(trimmed(text))
                    + U" is a number a spreadsheet has rounded: its last digits are lost. Format "
                      U"the column as text, then copy the code again" };
        }
        const std::u32string kept = cleaned(text);
        static const QRegularExpression isbn(QStringLiteral("^(ISBN(10)?:?)?(\\d{9}[\\dX])$"),
            QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch isbnMatch = isbn.match(QString::fromStdU32String(kept));
        if (isbnMatch.hasMatch()) {
            std::u32string ten = isbnMatch.captured(3).toUpper().toStdU32String();
            const std::u32string nine = ten.substr(0, 9);
            if (isbnCheckDigit(nine) != ten.back()) {
                return { Whole::Refused, {},
                    ten + U": the ISBN-10 check digit of these nine is " + isbnCheckDigit(nine)
                        + U", not " + ten.back() };
            }
            const std::u32string twelve = U"978" + nine;
            return { Whole::Code, twelve,
                U"ISBN-10 " + ten + U" is EAN-13 " + twelve + checkDigit(twelve) };
        }

        // One run of digits, and nothing else that is a digit: the code, with what was left out.
        const auto first = std::find_if(kept.begin(), kept.end(), isAsciiDigit);
        const auto end = std::find_if_not(first, kept.end(), isAsciiDigit);
        if (first == kept.end() || std::find_if(end, kept.end(), isAsciiDigit) != kept.end()) {
            return { Whole::NotWhole, {}, {} };
        }
        const std::u32string digits(first, end);
        const std::u32string before(kept.begin(), first);
        const std::u32string after(end, kept.end());
        if (digits.size() != codeLength && digits.size() != codeLength + 1) {
            const bool tooLong = before.empty() && after.empty() && digits.size() > codeLength;
            return tooLong ? Whole { Whole::Refused, {}, wrongLength(digits.size()) }
                           : Whole { Whole::NotWhole, {}, {} };
        }
        if (digits.size() == codeLength + 1 && checkDigit(digits) != digits.back()) {
            return { Whole::Refused, {}, wrongCheckDigit(digits) };
        }
        // Twelve digits make the code of the twelve, and may also be read as a UPC-A number.
        const std::u32string upc = digits.size() == codeLength ? alsoUpcA(digits) : U"";
        std::u32string leftOut;
        if (!before.empty() || !after.empty()) {
            leftOut = U"Left out of the code: "
                + (before.empty()       ? quoted(after)
                        : after.empty() ? quoted(before)
                                        : quoted(before) + U" and " + quoted(after));
        }
        return { Whole::Code, digits.substr(0, codeLength),
            leftOut.empty() || upc.empty() ? leftOut + upc : leftOut + U"; " + upc };
    }

} // namespace

int digitValue(char32_t c)
{
    return QChar::category(c) == QChar::Number_DecimalDigit ? QChar::digitValue(c) : -1;
}

bool isDropped(char32_t c)
{
    return isInvisible(c) || QChar::category(c) == QChar::Punctuation_Dash;
}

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

std::u32string typed(const std::u32string& key) { return cleaned(key); }

Arrival arrive(const std::u32string& text, std::size_t room)
{
    if (text.empty()) {
        return { Arrival::Keep, {}, U"Nothing to paste" };
    }
    const std::u32string kept = cleaned(text);
    if (kept.empty()) {
        return { Arrival::Keep, {}, U"Nothing to paste but spaces or dashes" };
    }
    const Whole whole = readWhole(text);
    switch (whole.kind) {
    case Whole::Code:
        return { Arrival::Replace, whole.code, whole.message };
    case Whole::Refused:
        return { Arrival::Keep, {}, whole.message };
    case Whole::NotWhole:
        break;
    }
    if (allAsciiDigits(kept)) {
        if (kept.size() > room) {
            return { Arrival::Keep, {}, doesNotFit(kept.size(), true, room) };
        }
        return { Arrival::Insert, kept, {} };
    }
    // Not a number: it goes in as it came, less the white space around it, for the user to see
    // and mend.
    const std::u32string asItIs = asciiDigits(trimmed(text));
    if (asItIs.size() > room) {
        return { Arrival::Keep, {},
            doesNotFit(asItIs.size(), false, room) + U"; " + notADigit(kept) };
    }
    return { Arrival::Insert, asItIs, {} };
}

Reading readCode(const std::u32string& text)
{
    const Whole whole = readWhole(text);
    switch (whole.kind) {
    case Whole::Code:
        return { whole.code, whole.message };
    case Whole::Refused:
        return { {}, whole.message };
    case Whole::NotWhole:
        break;
    }
    const std::u32string kept = cleaned(text);
    return { {}, allAsciiDigits(kept) ? wrongLength(kept.size()) : notADigit(kept) };
}

std::u32string upcA(const std::u32string& twelve)
{
    if (twelve.size() != codeLength || !allAsciiDigits(twelve)) {
        return {};
    }
    // A UPC-A number is the EAN-13 of "0" and its twelve digits: its check digit, last, is that
    // of "0" and the first eleven.
    const std::u32string ean = U"0" + twelve.substr(0, codeLength - 1);
    // Twelve zeros read the same either way.
    return checkDigit(ean) == twelve.back() && ean != twelve ? ean : std::u32string();
}

std::u32string alsoUpcA(const std::u32string& twelve)
{
    if (upcA(twelve).empty()) {
        return {};
    }
    return twelve + U" is also a whole UPC-A number, whose EAN-13 is 0" + twelve;
}

Refusal refuseTyped(const std::u32string& box, const std::u32string& typed, bool atEnd)
{
    const std::u32string code = box + typed;
    if (atEnd && code.size() == codeLength + 1 && allAsciiDigits(code)) {
        if (checkDigit(code) != code.back()) {
            return { wrongCheckDigit(code)
                    + U". A digit is wrong: check all thirteen against the article",
                true };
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

std::u32string heldBack(bool typed)
{
    return typed
        ? U"Nothing made: the check digit typed did not fit the twelve in the box. Correct "
          U"the digit that is wrong, then press Enter"
        : U"Nothing made: the paste was refused, and the box holds what it held before. "
          U"Edit it, or paste the code again";
}

std::u32string notGenerated(const std::u32string& why, bool barcodeShown)
{
    return why + U". "
        + (barcodeShown ? U"The bar code shown is still the last one"
                        : U"There is no bar code yet");
}

} // namespace input
