#include "ean_family.h"

#include "ean13_utl.h"

#include <algorithm>
#include <cstddef>

namespace ean {

namespace {

    // Number set A, leftmost module first; C is A inverted and B is C read backwards.
    const char setA[10][8] = { "0001101", "0011001", "0010011", "0111101", "0100011", "0110001",
        "0101111", "0111011", "0110111", "0001011" };

    std::string setC(int digit)
    {
        std::string modules = setA[digit];
        for (char& m : modules) {
            m = m == '1' ? '0' : '1';
        }
        return modules;
    }

    std::string setB(int digit)
    {
        const std::string c = setC(digit);
        return std::string(c.rbegin(), c.rend());
    }

    std::string inSet(char set, char digit)
    {
        const int d = digit - '0';
        return set == 'A' ? std::string(setA[d]) : set == 'B' ? setB(d) : setC(d);
    }

    // UPC-E's sets for its six digits by the check digit, number system 0.
    const char upcESets[10][7] = { "BBBAAA", "BBABAA", "BBAABA", "BBAAAB", "BABBAA", "BAABBA",
        "BAAABB", "BABABA", "BABAAB", "BAABAB" };

    // The five-digit add-on's sets by its check value V.
    const char fiveDigitSets[10][6] = { "BBAAA", "BABAA", "BAABA", "BAAAB", "ABBAA", "AABBA",
        "AAABB", "ABABA", "ABAAB", "AABAB" };

    // The two-digit add-on's sets by its value modulo 4.
    const char twoDigitSets[4][3] = { "AA", "AB", "BA", "BB" };

    bool allDigits(const std::string& s)
    {
        return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    }

    Encoded refused(Refusal why)
    {
        Encoded e;
        e.refusal = why;
        return e;
    }

    // Completes data with its check digit, or checks the one given: data has `length` digits
    // without it. Refuses other lengths.
    Refusal complete(const std::string& text, std::size_t length, std::string& full)
    {
        if (text.size() != length && text.size() != length + 1) {
            return Refusal::Length;
        }
        const char check = checkDigit(text.substr(0, length));
        if (text.size() == length + 1 && text.back() != check) {
            return Refusal::CheckDigit;
        }
        full = text.substr(0, length) + check;
        return Refusal::None;
    }

    Encoded ean13(const std::string& text)
    {
        std::string full;
        const Refusal why = complete(text, 12, full);
        if (why != Refusal::None) {
            return refused(why);
        }
        std::string code = full.substr(0, 12);
        Encoded e;
        e.bars = ean13_bars(code);
        e.digits = e.gtin = code;
        return e;
    }

    Encoded upcA(const std::string& text)
    {
        std::string full;
        const Refusal why = complete(text, 11, full);
        if (why != Refusal::None) {
            return refused(why);
        }
        // A GTIN-12 is its GTIN-13 with a leading 0, and the bars are the same: set A all through.
        Encoded e = ean13("0" + full.substr(0, 11));
        e.digits = e.gtin = full;
        return e;
    }

    Encoded ean8(const std::string& text)
    {
        std::string full;
        const Refusal why = complete(text, 7, full);
        if (why != Refusal::None) {
            return refused(why);
        }
        Encoded e;
        e.digits = e.gtin = full;
        e.bars = "101";
        for (std::size_t i = 0; i < 4; ++i) {
            e.bars += inSet('A', full[i]);
        }
        e.bars += "01010";
        for (std::size_t i = 4; i < 8; ++i) {
            e.bars += inSet('C', full[i]);
        }
        e.bars += "101";
        return e;
    }

    Encoded upcE(const std::string& text)
    {
        std::string eleven;
        char givenCheck = '\0';
        switch (text.size()) {
        case 6:
        case 7:
        case 8: {
            // The six encoded digits, alone or between the number system and the check digit.
            const std::string six = text.size() == 6 ? text : text.substr(1, 6);
            if (text.size() > 6 && text[0] != '0') {
                return refused(Refusal::UpcENumberSystem);
            }
            eleven = expandZeros(six);
            Refusal why = Refusal::None;
            if (suppressZeros(eleven, &why) != six) {
                return refused(Refusal::UpcENotCanonical);
            }
            givenCheck = text.size() == 8 ? text[7] : '\0';
            break;
        }
        case 11:
        case 12:
            eleven = text.substr(0, 11);
            givenCheck = text.size() == 12 ? text[11] : '\0';
            break;
        default:
            return refused(Refusal::Length);
        }
        const char check = checkDigit(eleven);
        if (givenCheck != '\0' && givenCheck != check) {
            return refused(Refusal::CheckDigit);
        }
        Refusal why = Refusal::None;
        const std::string six = suppressZeros(eleven, &why);
        if (six.empty()) {
            return refused(why);
        }
        Encoded e;
        e.gtin = eleven + check;
        e.digits = "0" + six + check;
        e.bars = "101";
        const char* const sets = upcESets[check - '0'];
        for (std::size_t i = 0; i < 6; ++i) {
            e.bars += inSet(sets[i], six[i]);
        }
        e.bars += "010101";
        return e;
    }

} // namespace

char checkDigit(const std::string& digits)
{
    if (!allDigits(digits)) {
        return '\0';
    }
    int sum = 0;
    int weight = 3;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        sum += weight * (*it - '0');
        weight = 4 - weight;
    }
    return static_cast<char>('0' + (10 - sum % 10) % 10);
}

std::string suppressZeros(const std::string& eleven, Refusal* why)
{
    const auto refuse = [why](Refusal r) {
        if (why) {
            *why = r;
        }
        return std::string();
    };
    if (!allDigits(eleven)) {
        return refuse(Refusal::NotDigits);
    }
    if (eleven.size() != 11) {
        return refuse(Refusal::Length);
    }
    if (eleven[0] != '0') {
        return refuse(Refusal::UpcENumberSystem);
    }
    // Number system, manufacturer number X1..X5, item number I1..I5.
    const std::string x = eleven.substr(1, 5);
    const std::string item = eleven.substr(6, 5);
    if (x.compare(3, 2, "00") == 0 && x[2] <= '2' && item.compare(0, 2, "00") == 0) {
        return x.substr(0, 2) + item.substr(2, 3) + x[2];
    }
    if (x.compare(3, 2, "00") == 0 && x[2] >= '3' && item.compare(0, 3, "000") == 0) {
        return x.substr(0, 3) + item.substr(3, 2) + '3';
    }
    if (x[4] == '0' && x[3] != '0' && item.compare(0, 4, "0000") == 0) {
        return x.substr(0, 4) + item[4] + '4';
    }
    if (x[4] != '0' && item.compare(0, 4, "0000") == 0 && item[4] >= '5') {
        return x + item[4];
    }
    return refuse(Refusal::UpcENotSuppressible);
}

std::string expandZeros(const std::string& six)
{
    if (six.size() != 6 || !allDigits(six)) {
        return "";
    }
    const char last = six[5];
    if (last <= '2') {
        return "0" + six.substr(0, 2) + last + "0000" + six.substr(2, 3);
    }
    if (last == '3') {
        return "0" + six.substr(0, 3) + "00000" + six.substr(3, 2);
    }
    if (last == '4') {
        return "0" + six.substr(0, 4) + "00000" + six[4];
    }
    return "0" + six.substr(0, 5) + "0000" + last;
}

Encoded encode(Kind kind, const std::string& text)
{
    if (!allDigits(text)) {
        return refused(Refusal::NotDigits);
    }
    switch (kind) {
    case Kind::Ean13:
        return ean13(text);
    case Kind::UpcA:
        return upcA(text);
    case Kind::UpcE:
        return upcE(text);
    case Kind::Ean8:
        return ean8(text);
    }
    return refused(Refusal::Length);
}

std::string addOnBars(const std::string& digits)
{
    if (!allDigits(digits) || (digits.size() != 2 && digits.size() != 5)) {
        return "";
    }
    const char* sets = nullptr;
    if (digits.size() == 2) {
        sets = twoDigitSets[std::stoi(digits) % 4];
    } else {
        // Weights 3 and 9 alternating from the left; V is the units of the sum.
        int sum = 0;
        for (std::size_t i = 0; i < 5; ++i) {
            sum += (i % 2 == 0 ? 3 : 9) * (digits[i] - '0');
        }
        sets = fiveDigitSets[sum % 10];
    }
    std::string bars = "1011";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0) {
            bars += "01";
        }
        bars += inSet(sets[i], digits[i]);
    }
    return bars;
}

Refusal checkAddOn(Kind kind, const std::string& digits)
{
    if (!allDigits(digits)) {
        return Refusal::NotDigits;
    }
    if (digits.size() != 2 && digits.size() != 5) {
        return Refusal::AddOnLength;
    }
    return kind == Kind::Ean8 ? Refusal::AddOnWithEan8 : Refusal::None;
}

int leftQuietZone(Kind kind)
{
    switch (kind) {
    case Kind::Ean13:
        return 11;
    case Kind::UpcA:
    case Kind::UpcE:
        return 9;
    case Kind::Ean8:
        return 7;
    }
    return 11;
}

int rightQuietZone(Kind kind)
{
    switch (kind) {
    case Kind::Ean13:
    case Kind::UpcE:
    case Kind::Ean8:
        return 7;
    case Kind::UpcA:
        return 9;
    }
    return 7;
}

// The least the standard allows: 7 modules after EAN-13, 9 after UPC-A and UPC-E.
int addOnGap(Kind kind) { return kind == Kind::Ean13 ? 7 : 9; }

} // namespace ean
