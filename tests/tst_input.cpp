// How a code is read out of typed and pasted text, on its own: the cleaning of a paste, the
// decision, and the messages. Check digits are the standard's worked ones (testcodes.h), ISBN-10
// and UPC-A check digits worked by hand. Lists of codes, each line named by its own number.
#include "input/CodeList.h"
#include "input/Input.h"
#include "translations/Translations.h"

#include <QTest>

class TestInput : public QObject {
    Q_OBJECT

private slots:
    // The messages in English as the program shows them, with their plural forms.
    void initTestCase() { translations::install(); }
    void arrive_data();
    void arrive();
    void refuseTyped_data();
    void refuseTyped();
    void whyNoCode_data();
    void whyNoCode();
    void readCode_data();
    void readCode();
    void readKind_data();
    void readKind();
    void upcA_data();
    void upcA();
    void codeList_data();
    void codeList();
};

Q_DECLARE_METATYPE(input::Arrival::Action)
Q_DECLARE_METATYPE(ean::Kind)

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
        << "4 characters do not fit: the box has room for 3 more; \u201CA\u201D is not a digit";
    QTest::newRow("letters with Arabic-Indic digits, fits") << "A ١٢" << 4 << Insert << "A 12"
                                                            << "";
    QTest::newRow("white space around it dropped") << "\u200B  ABC\n"
                                                   << 3 << Insert << "ABC"
                                                   << "";
    QTest::newRow("a letter into a full box")
        << "A" << 0 << Keep << ""
        << "1 character does not fit: the box is full; \u201CA\u201D is not a digit";
    QTest::newRow("5,000 letters")
        << QString(5000, 'x') << 12 << Keep << ""
        << "5000 characters do not fit: the box holds twelve; \u201Cx\u201D is not a digit";
    QTest::newRow("two numbers, one a code")
        << "EAN13: 4006381333931" << 12 << Keep << ""
        << "20 characters do not fit: the box holds twelve; \u201CE\u201D is not a digit";

    // One whole code among other text with no other digits goes in, and what was left out is said.
    QTest::newRow("a code with a label, a full stop")
        << "EAN: 4006381333931." << 0 << Replace << code
        << "Left out of the code: \u201CEAN:\u201D and \u201C.\u201D";
    QTest::newRow("a code with a word")
        << "EAN 4006381333931" << 12 << Replace << code << "Left out of the code: \u201CEAN\u201D";
    QTest::newRow("in quotes") << "\"400638133393\"" << 12 << Replace << code
                               << "Left out of the code: \u201C\"\u201D and \u201C\"\u201D";
    QTest::newRow("in brackets, ISBN-13 hyphenated")
        << "(978-0-306-40615-7)" << 12 << Replace << "978030640615"
        << "Left out of the code: \u201C(\u201D and \u201C)\u201D";
    QTest::newRow("a spreadsheet cell's apostrophe")
        << "'4006381333931" << 12 << Replace << code << "Left out of the code: \u201C'\u201D";
    QTest::newRow("minus sign is no dash") << "\u2212400638133393" << 12 << Replace << code
                                           << "Left out of the code: \u201C\u2212\u201D";
    QTest::newRow("a wrong check digit among text")
        << "EAN: 4006381333937" << 12 << Keep << ""
        << "4006381333937: the check digit of these twelve is 1, not 7";
    QTest::newRow("a part of a code among text stays text")
        << "No. 4006" << 12 << Insert << "No. 4006"
        << "";

    // A spreadsheet's scientific notation has lost digits.
    const QString rounded = " is a number a spreadsheet has rounded: its last digits are lost. "
                            "Format the column as text, then copy the code again";
    QTest::newRow("scientific notation") << "4.00638E+12" << 12 << Keep << ""
                                         << "4.00638E+12" + rounded;
    QTest::newRow("scientific notation, decimal comma, line end") << "4,00638133393E+12\n"
                                                                  << 12 << Keep << ""
                                                                  << "4,00638133393E+12" + rounded;

    // An ISBN-10 is its 978 EAN-13. Worked by hand, the nine digits weighed 10 down to 2:
    // 0-306-40615 gives 0+27+0+42+24+0+24+3+10 = 130 = 11 x 11 + 9, so the check digit is 2 (132);
    // 0-8044-2957 gives 0+72+0+28+24+10+36+15+14 = 199 = 11 x 18 + 1, so 10, written X (209).
    // EAN check digits: 978030640615 gives 7 (the well-known 9780306406157); 978080442957 weighs
    // 9+21+8+0+8+0+4+12+2+27+5+21 = 117, so 3.
    QTest::newRow("ISBN-10") << "0-306-40615-2" << 12 << Replace << "978030640615"
                             << "ISBN-10 0306406152 is EAN-13 9780306406157";
    QTest::newRow("ISBN-10 ending in X, with its name")
        << "ISBN 0-8044-2957-X" << 12 << Replace << "978080442957"
        << "ISBN-10 080442957X is EAN-13 9780804429573";
    QTest::newRow("ISBN-10, wrong check digit")
        << "0-306-40615-3" << 12 << Keep << ""
        << "0306406153: the ISBN-10 check digit of these nine is 2, not 3";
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

    const input::Arrival arrival = input::arrive(text, room);
    QCOMPARE(arrival.message, message);
    QCOMPARE(arrival.action, action);
    QCOMPARE(arrival.text, in);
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
        << "7" << true
        << "4006381333937: the check digit of these twelve is 1, not 7. A digit is wrong: check "
           "all thirteen against the article"
        << true;
    QTest::newRow("two digits after eleven")
        << "85838010102"
        << "13" << true
        << "8583801010213: the check digit of these twelve is 5, not 3. A digit is wrong: check "
           "all thirteen against the article"
        << true;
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

    const input::Refusal refusal = input::refuseTyped(box, typed, atEnd);
    QCOMPARE(refusal.message, message);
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
    QCOMPARE(input::whyNoCode(text), why);
}

void TestInput::readCode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("message");

    const QString code = "400638133393";
    const QString lengths = ": a code has twelve, or thirteen with its check digit";
    QTest::newRow("twelve digits") << code << code << "";
    QTest::newRow("with its check digit, spaced") << "4 006381 333931" << code << "";
    QTest::newRow("Devanagari") << "४००६३८१३३३९३" << code << "";
    QTest::newRow("wrong check digit")
        << "4006381333937"
        << ""
        << "4006381333937: the check digit of these twelve is 1, not 7";
    QTest::newRow("five digits") << "40063"
                                 << ""
                                 << "5 digits" + lengths;
    QTest::newRow("nothing") << ""
                             << ""
                             << "0 digits" + lengths;
    QTest::newRow("14 digits") << "40063813339310"
                               << ""
                               << "14 digits" + lengths;
    QTest::newRow("a letter") << "4006381333A"
                              << ""
                              << "\u201CA\u201D is not a digit";
    QTest::newRow("a code with a label")
        << "EAN: 4006381333931" << code << "Left out of the code: \u201CEAN:\u201D";
    QTest::newRow("twelve digits that are also a UPC-A number")
        << "036000291452"
        << "036000291452"
        << "036000291452 is also a whole UPC-A number, whose EAN-13 is 0036000291452";
    QTest::newRow("thirteen digits are what they say") << "0360002914522"
                                                       << "036000291452"
                                                       << "";
    QTest::newRow("ISBN-10") << "0-8044-2957-X"
                             << "978080442957"
                             << "ISBN-10 080442957X is EAN-13 9780804429573";
    // The book trade's labels, as the issue found them refused. ISSN 0317-847 weighs
    // 0+21+6+35+32+12+14 = 120 (8 down to 2), so its check character is 11 - 10 = 1; its EAN-13,
    // 977 0317847 00, weighs 99, so 1. 2049-363 weighs 121, check 0; 0000-006 weighs 12, check X.
    QTest::newRow("ISBN-13 label") << "ISBN-13: 978-3-16-148410-0"
                                   << "978316148410"
                                   << "Left out of the code: \u201CISBN-13:\u201D";
    QTest::newRow("ISBN13 label, no space") << "isbn13:9783161484100"
                                            << "978316148410"
                                            << "Left out of the code: \u201Cisbn13:\u201D";
    QTest::newRow("ISBN-13 label, wrong check digit")
        << "ISBN-13: 978-3-16-148410-1"
        << ""
        << "9783161484101: the check digit of these twelve is 0, not 1";
    QTest::newRow("ISBN-10 label") << "ISBN-10: 3-16-148410-X"
                                   << "978316148410"
                                   << "ISBN-10 316148410X is EAN-13 9783161484100";
    QTest::newRow("ISSN") << "ISSN 0317-8471"
                          << "977031784700"
                          << "ISSN 0317-8471 is EAN-13 9770317847001, with the variant digits 00";
    QTest::newRow("ISSN with a colon, check 0") << "ISSN: 2049-3630"
                                                << "977204936300"
                                                << "ISSN 2049-3630 is EAN-13 9772049363002, with "
                                                   "the variant digits 00";
    QTest::newRow("ISSN, check X, small x") << "issn 0000-006x"
                                            << "977000000600"
                                            << "ISSN 0000-006X is EAN-13 9770000006005, with the "
                                               "variant digits 00";
    QTest::newRow("ISSN, wrong check character")
        << "ISSN 0317-8472"
        << ""
        << "ISSN 0317-8472: the check character of these seven digits is 1, not 2";
    QTest::newRow("ISSN label before its EAN-13") << "ISSN 9770317847001"
                                                  << "977031784700"
                                                  << "Left out of the code: \u201CISSN\u201D";
    QTest::newRow("ISMN") << "ISMN 979-0-2600-0043-8"
                          << "979026000043"
                          << "Left out of the code: \u201CISMN\u201D";
    // Only one label is read: the rest is text, refused as it would be.
    QTest::newRow("label after label") << "ISSN ISSN 0317-8471"
                                       << ""
                                       << "\u201CI\u201D is not a digit";
    QTest::newRow("rounded by a spreadsheet")
        << "4.00638E+12"
        << ""
        << "4.00638E+12 is a number a spreadsheet has rounded: its last digits are lost. Format "
           "the column as text, then copy the code again";
}

// A code given whole, as the command line reads it.
void TestInput::readCode()
{
    QFETCH(QString, text);
    QFETCH(QString, code);
    QFETCH(QString, message);
    const input::Reading reading = input::readCode(text);
    QCOMPARE(reading.message, message);
    QCOMPARE(reading.code, code);
}

void TestInput::upcA_data()
{
    QTest::addColumn<QString>("twelve");
    QTest::addColumn<QString>("ean");
    // Worked by hand: 0 and the first eleven of 036000291452 weigh
    // 0+0+3+18+0+0+0+6+9+3+4+15 = 58, so the check digit is 2, its last. For 400638133393 they
    // weigh 80, whose check digit 0 is not its last 3; for 858380101021, 92: 8, not 1.
    QTest::newRow("a whole UPC-A number") << "036000291452"
                                          << "003600029145";
    QTest::newRow("not a UPC-A number") << "400638133393"
                                        << "";
    QTest::newRow("nor this") << "858380101021"
                              << "";
    QTest::newRow("twelve zeros, the same code either way") << "000000000000"
                                                            << "";
    QTest::newRow("eleven digits") << "03600029145"
                                   << "";
    QTest::newRow("a letter") << "03600029145A"
                              << "";
}

// Twelve digits that also read as a whole UPC-A number, and what is said of them.
void TestInput::upcA()
{
    QFETCH(QString, twelve);
    QFETCH(QString, ean);
    QCOMPARE(input::upcA(twelve), ean);
    QCOMPARE(input::alsoUpcA(twelve),
        ean.isEmpty() ? QString()
                      : twelve + " is also a whole UPC-A number, whose EAN-13 is 0" + twelve);
}

void TestInput::codeList_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines"); // "line|code|message" for each line read

    const QString wrongCheck = "4006381333937: the check digit of these twelve is 1, not 7";
    QTest::newRow("nothing") << "" << QStringList();
    QTest::newRow("only blank lines and comments") << "\r\n  \n# shelf 3\r\n\t\n" << QStringList();
    // Blank and comment lines are counted: the fourth line is line 4.
    QTest::newRow("blank and comment lines counted, CRLF")
        << "# shelf 3\r\n\r\n400638133393\r\n  8583801010215\r\n"
        << QStringList { "3|400638133393|", "4|858380101021|" };
    QTest::newRow("a byte-order mark before a comment")
        << "\ufeff# from a spreadsheet\n400638133393" << QStringList { "2|400638133393|" };
    QTest::newRow("bad lines named, the good ones kept")
        << "400638133393\n\n4006381333937\n12"
        << QStringList { "1|400638133393|", "3||" + wrongCheck,
               "4||2 digits: a code has twelve, or thirteen with its check digit" };
    QTest::newRow("more than a code, said")
        << "EAN: 4006381333931\n036000291452"
        << QStringList { "1|400638133393|Left out of the code: \u201cEAN:\u201d",
               "2|036000291452|036000291452 is also a whole UPC-A number, whose EAN-13 is "
               "0036000291452" };
}

// A list read as both the labels dialog and the command line read it.
void TestInput::codeList()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QStringList read;
    for (const input::ListedCode& line : input::readCodeList(text)) {
        read << QStringLiteral("%1|%2|%3").arg(line.line).arg(line.code, line.message);
    }
    QCOMPARE(read, lines);
}

// The other kinds' codes, cleaned as a paste is, or why the kind does not take them. Check digits
// worked by hand: 0 3600 0291 45 weighs 58 (3, 1, ... from the right), so 2; 963 8507 weighs 86,
// so 4; 0 12300 00064 weighs 28, so 2; 0 12000 00045 weighs 26, so 4.
void TestInput::readKind_data()
{
    QTest::addColumn<ean::Kind>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("message");

    QTest::newRow("UPC-A, spaced") << ean::Kind::UpcA << "0 36000 29145 2"
                                   << "036000291452"
                                   << "";
    QTest::newRow("UPC-A, Devanagari") << ean::Kind::UpcA << "०३६००० २९१४५"
                                       << "03600029145"
                                       << "";
    QTest::newRow("UPC-A, ten digits")
        << ean::Kind::UpcA << "0360002914"
        << ""
        << "10 digits: UPC-A takes eleven, or twelve with the check digit";
    QTest::newRow("UPC-A, wrong check digit") << ean::Kind::UpcA << "036000291453"
                                              << ""
                                              << "036000291453: the check digit is 2, not 3";
    QTest::newRow("EAN-8, hyphenated") << ean::Kind::Ean8 << "9638-5074"
                                       << "96385074"
                                       << "";
    QTest::newRow("EAN-8, one digit")
        << ean::Kind::Ean8 << "9"
        << ""
        << "1 digit: EAN-8 takes seven, or eight with the check digit";
    QTest::newRow("UPC-E, its eight") << ean::Kind::UpcE << "0 123643 2"
                                      << "01236432"
                                      << "";
    QTest::newRow("UPC-E, wrong check digit") << ean::Kind::UpcE << "01236433"
                                              << ""
                                              << "01236433: the check digit is 2, not 3";
    QTest::newRow("UPC-E, number system 1") << ean::Kind::UpcE << "11236432"
                                            << ""
                                            << "11236432: UPC-E carries only numbers that begin "
                                               "with 0";
    QTest::newRow("UPC-E, not as the standard writes it")
        << ean::Kind::UpcE << "120453"
        << ""
        << "UPC-E 120453 stands for 012000000454, which UPC-E writes 120450";
    QTest::newRow("UPC-E, a letter") << ean::Kind::UpcE << "12364X"
                                     << ""
                                     << "\u201CX\u201D is not a digit";
}

void TestInput::readKind()
{
    QFETCH(ean::Kind, kind);
    QFETCH(QString, text);
    QFETCH(QString, code);
    QFETCH(QString, message);
    const input::Reading reading = input::readKind(kind, text);
    QCOMPARE(reading.message, message);
    QCOMPARE(reading.code, code);
}

QTEST_GUILESS_MAIN(TestInput)
#include "tst_input.moc"
