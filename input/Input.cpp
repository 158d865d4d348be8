#include "Input.h"

#include "encoding/ean13_utl.h"
#include "encoding/ean_family.h"

#include <QChar>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <iterator>
#include <vector>

namespace input {

namespace {

    // The messages' translations are found under this context.
    struct Input {
        Q_DECLARE_TR_FUNCTIONS(Input)
    };

    // Inside, text is UTF-32, a character a code point: some scripts' digits lie beyond the Basic
    // Multilingual Plane, where a QString holds two units for one.
    std::u32string u32(const QString& text) { return text.toStdU32String(); }
    QString qs(const std::u32string& text) { return QString::fromStdU32String(text); }
    QString qs(char32_t c) { return QString::fromUcs4(&c, 1); }

    // White space, format and control characters: invisible in the box, so named in a message.
    bool isInvisible(char32_t c)
    {
        const QChar::Category category = QChar::category(c);
        return QChar::isSpace(c) || category == QChar::Other_Format
            || category == QChar::Other_Control;
    }

    constexpr std::size_t length = codeLength;

    bool isAsciiDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

    std::u32string withAsciiDigits(std::u32string text)
    {
        for (char32_t& c : text) {
            const int value = digitValue(c);
            if (value >= 0) {
                c = U'0' + char32_t(value);
            }
        }
        return text;
    }

    bool allAsciiDigits(const std::u32string& text)
    {
        return std::all_of(text.begin(), text.end(), isAsciiDigit);
    }

    QString quoted(const QString& text)
    {
        //: Quotation marks around a character or a piece of text named in a message.
        return Input::tr("\u201C%1\u201D").arg(text);
    }
    QString quoted(char32_t c) { return quoted(qs(c)); }

    QString codePoint(char32_t c)
    {
        return QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
    }

    // The check digit of twelve digits 0-9, as the encoding works it out.
    char32_t checkDigit(const std::u32string& twelve)
    {
        return char32_t(ean13_check(std::string(twelve.begin(), twelve.begin() + length))[0]);
    }

    QString wrongCheckDigit(const std::u32string& thirteen)
    {
        return Input::tr("%1: the check digit of these twelve is %2, not %3")
            .arg(qs(thirteen), qs(checkDigit(thirteen)), qs(thirteen.back()));
    }

    QString doesNotFit(std::size_t n, bool digits, std::size_t room)
    {
        const int count = int(n);
        if (room == 0) {
            return digits
                ? Input::tr("%n digit(s) do not fit: the box is full", nullptr, count)
                : Input::tr("%n character(s) do not fit: the box is full", nullptr, count);
        }
        if (room >= length) {
            return digits
                ? Input::tr("%n digit(s) do not fit: the box holds twelve", nullptr, count)
                : Input::tr("%n character(s) do not fit: the box holds twelve", nullptr, count);
        }
        return (digits
                ? Input::tr("%n digit(s) do not fit: the box has room for %1 more", nullptr, count)
                : Input::tr(
                    "%n character(s) do not fit: the box has room for %1 more", nullptr, count))
            .arg(room);
    }

    // What a paste is read as: the text without what it is cleaned of, every digit 0-9.
    std::u32string cleaned(const std::u32string& text)
    {
        std::u32string kept;
        std::copy_if(text.begin(), text.end(), std::back_inserter(kept),
            [](char32_t c) { return !isDropped(c); });
        return withAsciiDigits(kept);
    }

    QString wrongLength(std::size_t digits)
    {
        return Input::tr("%n digit(s): a code has twelve, or thirteen with its check digit",
            nullptr, int(digits));
    }

    std::u32string trimmed(const std::u32string& text)
    {
        const auto first = std::find_if_not(text.begin(), text.end(), isInvisible);
        const auto last
            = std::find_if_not(text.rbegin(), std::make_reverse_iterator(first), isInvisible);
        return std::u32string(first, last.base());
    }

    QString notADigit(const std::u32string& text)
    {
        const auto other = std::find_if_not(text.begin(), text.end(), isAsciiDigit);
        return other == text.end() ? QString() : Input::tr("%1 is not a digit").arg(quoted(*other));
    }

    // A number as a spreadsheet shows a long one, 4.00638E+12: its last digits are gone.
    bool isRounded(const std::u32string& text)
    {
        static const QRegularExpression scientific(QStringLiteral("^\\d+([.,]\\d+)?[eE]\\+?\\d+$"));
        return scientific.match(qs(withAsciiDigits(text))).hasMatch();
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
        QString message;
    };

    // An ISSN: seven digits and a check character, 0-9 or X, weighed 8 down to 1 to a multiple of
    // 11. A serial's EAN-13 is 977, the seven, the variant digits and the EAN check digit.
    char32_t issnCheckDigit(const std::u32string& seven)
    {
        int sum = 0;
        for (std::size_t i = 0; i < 7; ++i) {
            sum += int(8 - i) * int(seven[i] - U'0');
        }
        const int check = (11 - sum % 11) % 11;
        return check == 10 ? U'X' : U'0' + char32_t(check);
    }

    Whole readWhole(const std::u32string& text, bool labels = true);

    // Labels the book trade writes before a code, with digits of their own or a number of another
    // kind after them: "ISBN-13: 978-…", "ISSN 0317-8471". Not one of them: NotWhole.
    Whole readLabelled(const std::u32string& text)
    {
        static const QRegularExpression label(QStringLiteral("^(ISBN[\\s\\p{Pd}]*13|ISSN)\\s*:?"),
            QRegularExpression::CaseInsensitiveOption);
        const QString given = qs(withAsciiDigits(trimmed(text)));
        const QRegularExpressionMatch match = label.match(given);
        if (!match.hasMatch()) {
            return { Whole::NotWhole, {}, {} };
        }
        const QString word = match.captured(0).trimmed();
        const std::u32string rest = u32(given.mid(match.capturedEnd()));
        const QString leftOut = Input::tr("Left out of the code: %1").arg(quoted(word));
        static const QRegularExpression issn(
            QStringLiteral("^\\d{7}[\\dX]$"), QRegularExpression::CaseInsensitiveOption);
        const QString number = qs(cleaned(rest)).toUpper();
        if (match.captured(1).startsWith(QLatin1String("ISSN"), Qt::CaseInsensitive)
            && issn.match(number).hasMatch()) {
            const std::u32string eight = u32(number);
            const std::u32string seven = eight.substr(0, 7);
            const QString shown = number.left(4) + QLatin1Char('-') + number.mid(4);
            if (issnCheckDigit(seven) != eight.back()) {
                return { Whole::Refused, {},
                    Input::tr("ISSN %1: the check character of these seven digits is %2, not %3")
                        .arg(shown, qs(issnCheckDigit(seven)), qs(eight.back())) };
            }
            const std::u32string twelve = U"977" + seven + U"00";
            return { Whole::Code, twelve,
                Input::tr("ISSN %1 is EAN-13 %2, with the variant digits 00")
                    .arg(shown, qs(twelve + checkDigit(twelve))) };
        }
        // One label only: a paste of many is read as the text it is.
        Whole inner = readWhole(rest, false);
        if (inner.kind == Whole::Code) {
            //: Two notes on one code, one after the other.
            inner.message = inner.message.isEmpty()
                ? leftOut
                : Input::tr("%1; %2").arg(leftOut, inner.message);
        }
        return inner;
    }

    Whole readWhole(const std::u32string& text, bool labels)
    {
        const Whole labelled = labels ? readLabelled(text) : Whole { Whole::NotWhole, {}, {} };
        if (labelled.kind != Whole::NotWhole) {
            return labelled;
        }
        if (isRounded(trimmed(text))) {
            return { Whole::Refused, {},
                Input::tr("%1 is a number a spreadsheet has rounded: its last digits are lost. "
                          "Format the column as text, then copy the code again")
                    .arg(qs(withAsciiDigits(trimmed(text)))) };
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
                    Input::tr("%1: the ISBN-10 check digit of these nine is %2, not %3")
                        .arg(qs(ten), qs(isbnCheckDigit(nine)), qs(ten.back())) };
            }
            const std::u32string twelve = U"978" + nine;
            return {
                Whole::Code, twelve,
                Input::tr("ISBN-10 %1 is EAN-13 %2").arg(qs(ten), qs(twelve + checkDigit(twelve)))
            };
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
        if (digits.size() != length && digits.size() != length + 1) {
            const bool tooLong = before.empty() && after.empty() && digits.size() > length;
            return tooLong ? Whole { Whole::Refused, {}, wrongLength(digits.size()) }
                           : Whole { Whole::NotWhole, {}, {} };
        }
        if (digits.size() == length + 1 && checkDigit(digits) != digits.back()) {
            return { Whole::Refused, {}, wrongCheckDigit(digits) };
        }
        // Twelve digits make the code of the twelve, and may also be read as a UPC-A number.
        const QString upc = digits.size() == length ? alsoUpcA(qs(digits)) : QString();
        QString leftOut;
        if (!before.empty() && !after.empty()) {
            leftOut = Input::tr("Left out of the code: %1 and %2")
                          .arg(quoted(qs(before)), quoted(qs(after)));
        } else if (!before.empty() || !after.empty()) {
            leftOut = Input::tr("Left out of the code: %1").arg(quoted(qs(before + after)));
        }
        return { Whole::Code, digits.substr(0, length),
            leftOut.isEmpty() || upc.isEmpty() ? leftOut + upc
                                               //: Two notes on one code, one after the other.
                                               : Input::tr("%1; %2").arg(leftOut, upc) };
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

QString asciiDigits(const QString& text) { return qs(withAsciiDigits(u32(text))); }

QString typed(const QString& key) { return qs(cleaned(u32(key))); }

Arrival arrive(const QString& pasted, qsizetype room)
{
    const std::u32string text = u32(pasted);
    if (text.empty()) {
        return { Arrival::Keep, {}, Input::tr("Nothing to paste") };
    }
    const std::u32string kept = cleaned(text);
    if (kept.empty()) {
        return { Arrival::Keep, {}, Input::tr("Nothing to paste but spaces or dashes") };
    }
    const std::size_t fits = std::size_t(std::max<qsizetype>(room, 0));
    const Whole whole = readWhole(text);
    switch (whole.kind) {
    case Whole::Code:
        return { Arrival::Replace, qs(whole.code), whole.message };
    case Whole::Refused:
        return { Arrival::Keep, {}, whole.message };
    case Whole::NotWhole:
        break;
    }
    if (allAsciiDigits(kept)) {
        if (kept.size() > fits) {
            return { Arrival::Keep, {}, doesNotFit(kept.size(), true, fits) };
        }
        return { Arrival::Insert, qs(kept), {} };
    }
    // Not a number: it goes in as it came, less the white space around it, for the user to see
    // and mend.
    const std::u32string asItIs = withAsciiDigits(trimmed(text));
    if (asItIs.size() > fits) {
        return { Arrival::Keep, {},
            Input::tr("%1; %2").arg(doesNotFit(asItIs.size(), false, fits), notADigit(kept)) };
    }
    return { Arrival::Insert, qs(asItIs), {} };
}

Reading readCode(const QString& given)
{
    const std::u32string text = u32(given);
    const Whole whole = readWhole(text);
    switch (whole.kind) {
    case Whole::Code:
        return { qs(whole.code), whole.message };
    case Whole::Refused:
        return { {}, whole.message };
    case Whole::NotWhole:
        break;
    }
    const std::u32string kept = cleaned(text);
    return { {}, allAsciiDigits(kept) ? wrongLength(kept.size()) : notADigit(kept) };
}

Reading readKind(ean::Kind kind, const QString& given)
{
    const std::u32string kept = cleaned(u32(given));
    if (!allAsciiDigits(kept)) {
        return { {}, notADigit(kept) };
    }
    const std::string digits(kept.begin(), kept.end());
    const QString shown = qs(kept);
    const int count = int(digits.size());
    switch (ean::encode(kind, digits).refusal) {
    case ean::Refusal::None:
        return { shown, {} };
    case ean::Refusal::Length:
        if (kind == ean::Kind::UpcA) {
            return { {},
                Input::tr("%n digit(s): UPC-A takes eleven, or twelve with the check digit",
                    nullptr, count) };
        }
        if (kind == ean::Kind::UpcE) {
            return { {},
                Input::tr("%n digit(s): UPC-E takes its six digits (seven or eight with the 0 "
                          "before and the check digit after), or the UPC-A number",
                    nullptr, count) };
        }
        return { {},
            Input::tr(
                "%n digit(s): EAN-8 takes seven, or eight with the check digit", nullptr, count) };
    case ean::Refusal::CheckDigit: {
        // The check digit is that of the GTIN the digits stand for.
        std::string data = digits.substr(0, digits.size() - 1);
        if (kind == ean::Kind::UpcE && data.size() == 7) {
            data = ean::expandZeros(data.substr(1));
        }
        return { {},
            Input::tr("%1: the check digit is %2, not %3")
                .arg(shown, QString(QLatin1Char(ean::checkDigit(data))), shown.right(1)) };
    }
    case ean::Refusal::UpcENumberSystem:
        return { {}, Input::tr("%1: UPC-E carries only numbers that begin with 0").arg(shown) };
    case ean::Refusal::UpcENotSuppressible:
        return { {},
            Input::tr("%1: UPC-E leaves out zeros only where the number has them in the places "
                      "the standard names; make it as UPC-A")
                .arg(shown) };
    case ean::Refusal::UpcENotCanonical: {
        const std::string six = digits.size() == 6 ? digits : digits.substr(1, 6);
        const std::string eleven = ean::expandZeros(six);
        return { {},
            Input::tr("UPC-E %1 stands for %2, which UPC-E writes %3")
                .arg(QString::fromStdString(six),
                    QString::fromStdString(eleven + ean::checkDigit(eleven)),
                    QString::fromStdString(ean::suppressZeros(eleven))) };
    }
    case ean::Refusal::NotDigits:
    case ean::Refusal::AddOnLength:
    case ean::Refusal::AddOnWithEan8:
        break;
    }
    return { {}, notADigit(kept) };
}

QString whyNoAddOn(ean::Kind kind, const QString& given)
{
    const std::u32string kept = cleaned(u32(given));
    if (!allAsciiDigits(kept)) {
        return Input::tr("add-on %1: %2").arg(qs(kept), notADigit(kept));
    }
    switch (ean::checkAddOn(kind, std::string(kept.begin(), kept.end()))) {
    case ean::Refusal::None:
        return {};
    case ean::Refusal::AddOnWithEan8:
        return Input::tr("EAN-8 takes no add-on");
    default:
        return Input::tr("add-on %1: an add-on has two digits or five").arg(qs(kept));
    }
}

QString upcA(const QString& given)
{
    const std::u32string twelve = u32(given);
    if (twelve.size() != length || !allAsciiDigits(twelve)) {
        return {};
    }
    // A UPC-A number is the EAN-13 of "0" and its twelve digits: its check digit, last, is that
    // of "0" and the first eleven.
    const std::u32string ean = U"0" + twelve.substr(0, length - 1);
    // Twelve zeros read the same either way.
    return checkDigit(ean) == twelve.back() && ean != twelve ? qs(ean) : QString();
}

QString alsoUpcA(const QString& twelve)
{
    if (upcA(twelve).isEmpty()) {
        return {};
    }
    return Input::tr("%1 is also a whole UPC-A number, whose EAN-13 is %2")
        .arg(twelve, QLatin1Char('0') + twelve);
}

Refusal refuseTyped(const QString& box, const QString& typed, bool atEnd)
{
    const std::u32string code = u32(box + typed);
    if (atEnd && code.size() == length + 1 && allAsciiDigits(code)) {
        if (checkDigit(code) != code.back()) {
            return { Input::tr("%1. A digit is wrong: check all thirteen against the article")
                         .arg(wrongCheckDigit(code)),
                true };
        }
        return { Input::tr("The box takes the first twelve digits; the check digit, %1, is "
                           "worked out")
                     .arg(qs(code.back())),
            false };
    }
    return { Input::tr("The box is full: it holds twelve characters"), false };
}

QString whyNoCode(const QString& given)
{
    const std::u32string text = u32(given);
    if (text.empty()) {
        return Input::tr("The box is empty: twelve digits are needed");
    }
    const auto other = std::find_if_not(text.begin(), text.end(), isAsciiDigit);
    if (other == text.end()) {
        return text.size() == length
            ? QString()
            : Input::tr("%n digit(s): twelve are needed", nullptr, int(text.size()));
    }
    if (*other == U' ') {
        return Input::tr("A space is not a digit");
    }
    if (isInvisible(*other)) {
        return Input::tr("An invisible character, %1, is not a digit").arg(codePoint(*other));
    }
    if (digitValue(*other) >= 0) {
        return Input::tr("%1 is not a digit 0\u2013"
                         "9")
            .arg(quoted(*other));
    }
    return notADigit(text);
}

QString heldBack(bool typed)
{
    return typed ? Input::tr("Nothing made: the check digit typed did not fit the twelve in the "
                             "box. Correct the digit that is wrong, then press Enter")
                 : Input::tr("Nothing made: the paste was refused, and the box holds what it "
                             "held before. Edit it, or paste the code again");
}

QString notGenerated(const QString& why, bool barcodeShown)
{
    //: Why Generate check made nothing, then what the window shows.
    return Input::tr("%1. %2").arg(why,
        barcodeShown ? Input::tr("The bar code shown is still the last one")
                     : Input::tr("There is no bar code yet"));
}

} // namespace input
