// What the input box takes and what it says, on its own: the cleaning of a paste, the decision,
// and the messages. Check digits are the standard's worked ones (testcodes.h); the Unicode tables
// are checked against Qt's own data.
#include "input/Input.h"

#include <QChar>
#include <QTest>

namespace {

std::u32string u32(const QString& text) { return text.toStdU32String(); }
QString qs(const std::u32string& text) { return QString::fromStdU32String(text); }

} // namespace

class TestInput : public QObject {
    Q_OBJECT

private slots:
    void tablesAgreeWithQt();
    void arrive_data();
    void arrive();
    void refuseTyped_data();
    void refuseTyped();
    void whyNoCode_data();
    void whyNoCode();
};

// Every code point, against Qt's Unicode data (the same Unicode version, 14.0).
void TestInput::tablesAgreeWithQt()
{
    QCOMPARE(QChar::currentUnicodeVersion(), QChar::Unicode_14_0);
    int digits = 0;
    int dropped = 0;
    for (char32_t c = 0; c <= QChar::LastValidCodePoint; ++c) {
        const QChar::Category category = QChar::category(c);
        const int digit = category == QChar::Number_DecimalDigit ? QChar::digitValue(c) : -1;
        if (input::digitValue(c) != digit) {
            QFAIL(qPrintable(QString("U+%1: digit %2, Qt says %3")
                                 .arg(uint(c), 4, 16, QChar('0'))
                                 .arg(input::digitValue(c))
                                 .arg(digit)));
        }
        const bool drop = QChar::isSpace(c) || category == QChar::Punctuation_Dash
            || category == QChar::Other_Format || category == QChar::Other_Control;
        if (input::isDropped(c) != drop) {
            QFAIL(qPrintable(QString("U+%1: dropped %2, Qt says %3")
                                 .arg(uint(c), 4, 16, QChar('0'))
                                 .arg(input::isDropped(c))
                                 .arg(drop)));
        }
        digits += digit >= 0;
        dropped += drop;
    }
    // Nothing is in range beyond the last code point.
    QCOMPARE(input::digitValue(0x110000), -1);
    QVERIFY(!input::isDropped(0x110000));
    QVERIFY(!input::isDropped(0xFFFFFFFF));
    // Unicode 14.0 has 66 runs of ten decimal digits, and 273 code points of white space, dashes,
    // format and control characters (counted with Python's unicodedata).
    QCOMPARE(digits, 660);
    QCOMPARE(dropped, 273);
}

Q_DECLARE_METATYPE(input::Arrival::Action)

void TestInput::arrive_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("room");
    QTest::addColumn<input::Arrival::Action>("action");
    QTest::addColumn<QString>("in"); // what goes in
    QTest::addColumn<QString>("message");

    const auto Keep = input::Arrival::Keep;
    const auto Insert = input::Arrival::Insert;
    const auto Replace = input::Arrival::Replace;
    const QString code = "400638133393";

    // A whole code replaces the box's text whatever the room.
    QTest::newRow("whole code") << code << 0 << Replace << code << "";
    QTest::newRow("with its check digit") << "4006381333931" << 0 << Replace << code << "";
    QTest::newRow("wrong check digit")
        << "4006381333937" << 12 << Keep << ""
        << "4006381333937: the check digit of these twelve is 1, not 7";
    QTest::newRow("wrong check digit, another code")
        << "8583801010210" << 12 << Keep << ""
        << "8583801010210: the check digit of these twelve is 5, not 0";
    QTest::newRow("wrong check digit, Arabic-Indic")
        << "٤٠٠٦٣٨١٣٣٣٩٣٧" << 12 << Keep << ""
        << "4006381333937: the check digit of these twelve is 1, not 7";

    // Digits of any script.
    QTest::newRow("Arabic-Indic") << "٤٠٠٦٣٨١٣٣٣٩٣" << 0 << Replace << code << "";
    QTest::newRow("Persian") << "۸۵۸۳۸۰۱۰۱۰۲۱" << 0 << Replace << "858380101021"
                             << "";
    QTest::newRow("full-width") << "８５８３８０１０１０２１" << 0 << Replace << "858380101021"
                                << "";
    QTest::newRow("Devanagari, with check digit") << "४००६३८१३३३९३१" << 0 << Replace << code << "";
    QTest::newRow("mathematical bold, outside the BMP")
        << "𝟒𝟎𝟎𝟔𝟑𝟖𝟏𝟑𝟑𝟑𝟗𝟑" << 0 << Replace << code << "";
    QTest::newRow("scripts mixed") << "٤0０६३८१३३३९३" << 0 << Replace << code << "";

    // Cleaned of what does not show or only groups digits.
    QTest::newRow("spaces") << "400638 133393" << 0 << Replace << code << "";
    QTest::newRow("hyphens") << "4-006381-33393" << 0 << Replace << code << "";
    QTest::newRow("en dash, non-breaking hyphen")
        << "4\u2013006381\u201133393" << 0 << Replace << code << "";
    QTest::newRow("no-break and thin spaces")
        << "400\u00A0638\u2009133\u202F393" << 0 << Replace << code << "";
    QTest::newRow("zero-width space") << "4006\u200B38133393" << 0 << Replace << code << "";
    QTest::newRow("direction marks") << "\u200F400638133393\u200E" << 0 << Replace << code << "";
    QTest::newRow("direction override") << "\u202E400638133393\u202C" << 0 << Replace << code << "";
    QTest::newRow("direction isolate") << "\u2066400638133393\u2069" << 0 << Replace << code << "";
    QTest::newRow("byte-order mark") << "\uFEFF400638133393" << 0 << Replace << code << "";
    QTest::newRow("soft hyphen") << "400638\u00AD133393" << 0 << Replace << code << "";
    QTest::newRow("leading spaces") << "  858380101021" << 0 << Replace << "858380101021"
                                    << "";
    QTest::newRow("spreadsheet's line end") << "858380101021\r\n"
                                            << 0 << Replace << "858380101021"
                                            << "";
    QTest::newRow("tab") << "400638\t133393" << 0 << Replace << code << "";

    // Other digits go in where they fit whole.
    QTest::newRow("part of a code") << "4006" << 12 << Insert << "4006"
                                    << "";
    QTest::newRow("part, cleaned, just fits") << "٤٠ ٠٦" << 4 << Insert << "4006"
                                              << "";
    QTest::newRow("part that does not fit") << "40063" << 4 << Keep << ""
                                            << "5 digits do not fit: the box has room for 4 more";
    QTest::newRow("a digit into a full box") << "7" << 0 << Keep << ""
                                             << "1 digit does not fit: the box is full";
    QTest::newRow("14 digits") << "40063813339312" << 12 << Keep << ""
                               << "14 digits: a code has twelve, or thirteen with its check digit";
    QTest::newRow("two codes") << "400638133393 858380101021" << 12 << Keep << ""
                               << "24 digits: a code has twelve, or thirteen with its check digit";
    QTest::newRow("5,000 digits")
        << QString(5000, '7') << 12 << Keep << ""
        << "5000 digits: a code has twelve, or thirteen with its check digit";

    // Nothing to put in.
    QTest::newRow("empty") << "" << 12 << Keep << ""
                           << "Nothing to paste";
    QTest::newRow("only spaces") << "   " << 12 << Keep << ""
                                 << "Nothing to paste but spaces or dashes";
    QTest::newRow("only a dash and a zero-width space") << "-\u200B" << 12 << Keep << ""
                                                        << "Nothing to paste but spaces or dashes";

    // Text that is more than digits goes in as it is, digits made 0-9, where it fits whole.
    QTest::newRow("letters with digits") << "ABC 12" << 12 << Insert << "ABC 12"
                                         << "";
    QTest::newRow("letters with Arabic-Indic digits")
        << "A ١٢" << 3 << Keep << ""
        << "4 characters do not fit: the box has room for 3 more";
    QTest::newRow("letters with Arabic-Indic digits, fits") << "A ١٢" << 4 << Insert << "A 12"
                                                            << "";
    QTest::newRow("white space around it dropped") << "\u200B  ABC\n"
                                                   << 3 << Insert << "ABC"
                                                   << "";
    QTest::newRow("a code with a word") << "EAN 4006381333931" << 12 << Keep << ""
                                        << "17 characters do not fit: the box holds twelve";
    QTest::newRow("minus sign is no dash") << "\u2212400638133393" << 12 << Keep << ""
                                           << "13 characters do not fit: the box holds twelve";
    QTest::newRow("a letter into a full box") << "A" << 0 << Keep << ""
                                              << "1 character does not fit: the box is full";
    QTest::newRow("5,000 letters") << QString(5000, 'x') << 12 << Keep << ""
                                   << "5000 characters do not fit: the box holds twelve";
    QTest::newRow("an emoji is one character") << "8583801010😀" << 11 << Insert << "8583801010😀"
                                               << "";
}

// What a paste or a drop puts in the box, or why it puts in nothing.
void TestInput::arrive()
{
    QFETCH(QString, text);
    QFETCH(int, room);
    QFETCH(input::Arrival::Action, action);
    QFETCH(QString, in);
    QFETCH(QString, message);

    const input::Arrival arrival = input::arrive(u32(text), std::size_t(room));
    QCOMPARE(qs(arrival.message), message);
    QCOMPARE(arrival.action, action);
    QCOMPARE(qs(arrival.text), in);
}

void TestInput::refuseTyped_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("atEnd");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("wrong");

    const QString full = "The box is full: it holds twelve characters";
    QTest::newRow("13th digit, the check digit")
        << "400638133393"
        << "1" << true << "The box takes the first twelve digits; the check digit, 1, is worked out"
        << false;
    QTest::newRow("13th digit, not the check digit")
        << "400638133393"
        << "7" << true << "4006381333937: the check digit of these twelve is 1, not 7" << true;
    QTest::newRow("two digits after eleven")
        << "85838010102"
        << "13" << true << "8583801010213: the check digit of these twelve is 5, not 3" << true;
    QTest::newRow("a digit inside twelve") << "400638133393"
                                           << "1" << false << full << false;
    QTest::newRow("a letter after twelve digits") << "400638133393"
                                                  << "A" << true << full << false;
    QTest::newRow("a digit after twelve letters") << "ABCDEFGHIJKL"
                                                  << "1" << true << full << false;
}

// A key the full box refuses says why; a 13th digit is read as a check digit.
void TestInput::refuseTyped()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(bool, atEnd);
    QFETCH(QString, message);
    QFETCH(bool, wrong);

    const input::Refusal refusal = input::refuseTyped(u32(box), u32(typed), atEnd);
    QCOMPARE(qs(refusal.message), message);
    QCOMPARE(refusal.wrongCheckDigit, wrong);
}

void TestInput::whyNoCode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("why");

    QTest::newRow("twelve digits") << "400638133393"
                                   << "";
    QTest::newRow("empty") << ""
                           << "The box is empty: twelve digits are needed";
    QTest::newRow("11 digits") << "85838010102"
                               << "11 digits: twelve are needed";
    QTest::newRow("one digit") << "4"
                               << "1 digit: twelve are needed";
    QTest::newRow("13 digits") << "4006381333931"
                               << "13 digits: twelve are needed";
    QTest::newRow("letter") << "85838010102A"
                            << "“A” is not a digit";
    QTest::newRow("letter among few digits") << "8A5"
                                             << "“A” is not a digit";
    QTest::newRow("sign") << "+85838010102"
                          << "“+” is not a digit";
    QTest::newRow("hyphen") << "-85838010102"
                            << "“-” is not a digit";
    QTest::newRow("space") << "8583801 1021"
                           << "A space is not a digit";
    QTest::newRow("no-break space") << "858380\u00A010102"
                                    << "An invisible character, U+00A0, is not a digit";
    QTest::newRow("zero-width space") << "858380\u200B10102"
                                      << "An invisible character, U+200B, is not a digit";
    QTest::newRow("control") << QString("8583801010") + QChar(1)
                             << "An invisible character, U+0001, is not a digit";
    QTest::newRow("tag outside the BMP") << "\U000E0041"
                                         << "An invisible character, U+E0041, is not a digit";
    QTest::newRow("Arabic-Indic digits") << "٨٥٨٣٨٠١٠١٠٢١"
                                         << "“٨” is not a digit 0–9";
    QTest::newRow("emoji") << "8583801010😀"
                           << "“😀” is not a digit";
}

void TestInput::whyNoCode()
{
    QFETCH(QString, text);
    QFETCH(QString, why);
    QCOMPARE(qs(input::whyNoCode(u32(text))), why);
}

QTEST_APPLESS_MAIN(TestInput)
#include "tst_input.moc"
