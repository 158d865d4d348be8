// Lists of codes as files come: plain lists, and tables as spreadsheets save them. Each file's
// codes, quantities, texts, errors and notes are written out by hand, by the file's own lines
// (a header is line 1) and columns (from 1).
#include "input/CodeList.h"
#include "translations/Translations.h"

#include <QTest>

using input::ColumnChoice;
// Lets ColumnChoice travel through QTest's data columns: addColumn<ColumnChoice> and QFETCH of it
// need the type registered as a metatype.
Q_DECLARE_METATYPE(ColumnChoice)

namespace {

// The list as a whole: plain or a table, its separator, header and columns; or its error.
QString shape(const input::CodeList& list)
{
    // An error wins over everything else: a list that failed to read is shown by its message
    // alone, so none of its other fields are compared.
    if (!list.error.isEmpty()) {
        return QStringLiteral("error: ") + list.error;
    }
    if (!list.table) {
        return QStringLiteral("plain");
    }
    // The separator is spelt out so the expected strings stay readable: a tab as "tab", a null
    // character as "none" (the one-column table in "a header alone over one column"), any other as
    // itself.
    const QString separator = list.separator == u'\t' ? QStringLiteral("tab")
        : list.separator.isNull()                     ? QStringLiteral("none")
                                                      : QString(list.separator);
    QStringList texts;
    for (const int column : list.textColumns) {
        texts << QString::number(column);
    }
    // Each arg fills the lowest free placeholders: the two-string arg fills %1 and %2, then code,
    // quantity and texts follow. Columns count from 1, with 0 where none is chosen or found; with
    // no text columns the join is empty, which is why several expected shapes end in "texts " with
    // a trailing space.
    return QStringLiteral("table %1 %2 code %3 quantity %4 texts %5")
        .arg(separator, list.header ? QStringLiteral("header") : QStringLiteral("no-header"))
        .arg(list.codeColumn)
        .arg(list.quantityColumn)
        .arg(texts.join(u','));
}

// A row: line|code|quantity|texts|column, then what is said of it, error or note.
QString row(const input::ListedCode& read)
{
    QString shown = QStringLiteral("%1|%2|%3|%4|%5")
                        .arg(read.line)
                        .arg(read.addOn.isEmpty() ? read.code : read.code + u'+' + read.addOn)
                        .arg(read.quantity)
                        .arg(read.texts.join(u'/'))
                        .arg(read.column);
    // Only a non-empty message is shown, marked as note or error, so a clean row ends after its
    // column.
    if (!read.message.isEmpty()) {
        shown += (read.note ? QStringLiteral("|note ") : QStringLiteral("|error ")) + read.message;
    }
    // Further remarks on the same row, each with its own column, follow the first message;
    // "quantities" uses this for a code error in column 2 beside a quantity error in column 3.
    for (const input::Remark& more : read.more) {
        shown
            += QStringLiteral(" + %1 %2 %3")
                   .arg(more.column)
                   .arg(more.note ? QStringLiteral("note") : QStringLiteral("error"), more.message);
    }
    return shown;
}

// Builds a choice naming the code column, the quantity column and the text columns, each by header
// name or by a number given as text; an empty string leaves that column to be found. The fourth
// member is set false and any later members keep their defaults.
ColumnChoice columns(
    const QString& code, const QString& quantity = {}, const QStringList& texts = {})
{
    return { code, quantity, texts, false };
}

// A default choice with add-ons read; in the rows using it a "+" part is kept only when the chosen
// kind takes add-ons.
ColumnChoice withAddOns()
{
    ColumnChoice choice;
    choice.addOns = true;
    return choice;
}

// Messages shared by several rows; they are compared as exact text, so the wording produced by
// readList must match these strings character for character.
const QString wrongCheck
    = QStringLiteral("4006381333937: the check digit of these twelve is 1, not 7");
const QString upcA
    = QStringLiteral("036000291452 is also a whole UPC-A number, whose EAN-13 is 0036000291452");

} // namespace

class TestCodeList : public QObject {
    Q_OBJECT

private slots:
    // QTest calls this once, before any of readList's data rows run.
    void initTestCase() { translations::install(); }
    void readList_data();
    void readList();
};

// Each row gives raw file bytes, the column choice, the expected shape string and the expected row
// strings in file order; readList runs once per row.
void TestCodeList::readList_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<ColumnChoice>("choice");
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("plain list, a comment with commas, a blank line")
        << QByteArray("# mugs, cups\n400638133393\n\n  858380101021\r\n") << ColumnChoice()
        << "plain" << QStringList { "2|400638133393|1||0", "4|858380101021|1||0" };
    // A bad line keeps its place, with an empty code and its error, rather than being dropped.
    QTest::newRow("plain list, a bad line")
        << QByteArray("400638133393\n4006381333937\n") << ColumnChoice() << "plain"
        << QStringList { "1|400638133393|1||0", "2||1||0|error " + wrongCheck };

    // LibreOffice's export: a BOM, CRLF, quotes around separators and doubled quotes.
    QTest::newRow("LibreOffice name;EAN;qty")
        << QByteArray("\xef\xbb\xbfname;EAN;qty\r\n\"Mug; blue\";4006381333931;3\r\n"
                      "\"Say \"\"cheese\"\"\";858380101021;1\r\n")
        << columns({}, "qty", { "name" }) << "table ; header code 2 quantity 3 texts 1"
        << QStringList { "2|400638133393|3|Mug; blue|2", "3|858380101021|1|Say \"cheese\"|2" };
    // Excel's: commas, a decimal comma quoted, two text columns in the order named.
    QTest::newRow("Excel comma CSV")
        << QByteArray("Price,Name,EAN-13\r\n\"2,50\",M\xc3\xbcsli,4006381333931\r\n"
                      "3,Tea,858380101021\r\n")
        << columns({}, {}, { "Name", "price" }) << "table , header code 3 quantity 0 texts 2,1"
        << QStringList { QString::fromUtf8("2|400638133393|1|Müsli/2,50|3"),
               "3|858380101021|1|Tea/3|3" };
    // Names match regardless of case: "menge" picks "Menge" as column 3, while the code column,
    // not named, is found as column 2.
    QTest::newRow("tab, German header")
        << QByteArray("Artikel\tStrichcode\tMenge\nTasse\t858380101021\t2\n")
        << columns({}, "menge") << "table tab header code 2 quantity 3 texts "
        << QStringList { "2|858380101021|2||2" };
    // These bytes are not UTF-8; the expected texts are written in UTF-8, so the row checks that
    // the list is read in this encoding. The text column is chosen by its number, "1".
    QTest::newRow("Windows-1252") << QByteArray(
        "Produkt;EAN\nM\xfcsli;4006381333931\nCaf\xe9 \x80 2;858380101021\n")
                                  << columns({}, {}, { "1" })
                                  << "table ; header code 2 quantity 0 texts 1"
                                  << QStringList { QString::fromUtf8("2|400638133393|1|Müsli|2"),
                                         QString::fromUtf8("3|858380101021|1|Café € 2|2") };
    // The length 58 is passed because the data holds zero bytes, which would end a plain C string
    // at the first one; it leaves out the literal's own terminating zero. Digits follow "\000" so
    // each octal escape stops at three digits instead of taking the next digit into the byte.
    QTest::newRow("UTF-16, Excel's Unicode text")
        << QByteArray("\xff\xfeN\0a\0m\0e\0\t\0E\0A\0N\0\r\0\n\0T\0e\0a\0\t\0"
                      "8\0005\0008\0003\0008\0000\0001\0000\0001\0000\0002\0001\0\r\0\n\0",
               58)
        << columns({}, {}, { "name" }) << "table tab header code 2 quantity 0 texts 1"
        << QStringList { "2|858380101021|1|Tea|2" };
    // A row's line is where it starts; the lines inside its quotes count.
    QTest::newRow("line breaks inside quotes")
        << QByteArray("name,code\n\"Blue\nmug\",400638133393\n\"Red\r\n\r\nmug\",12\n"
                      "Tea,858380101021\n")
        << columns({}, {}, { "name" }) << "table , header code 2 quantity 0 texts 1"
        << QStringList { "2|400638133393|1|Blue mug|2",
               "4||1|Red mug|2|error 2 digits: a code has twelve, or thirteen with its check "
               "digit",
               "7|858380101021|1|Tea|2" };
    // A single line with no header: the code column is picked by what it holds, and no texts
    // appear because no text column was chosen.
    QTest::newRow("one row, no header: found by content")
        << QByteArray("400638133393,Blue mug,3") << ColumnChoice()
        << "table , no-header code 1 quantity 0 texts " << QStringList { "1|400638133393|1||1" };
    QTest::newRow("no header, codes in the second column")
        << QByteArray("Mug;400638133393;2\n\nCup;858380101021;1\n") << columns({}, "3")
        << "table ; no-header code 2 quantity 3 texts "
        << QStringList { "1|400638133393|2||2", "3|858380101021|1||2" };
    QTest::newRow("an unknown header over the codes")
        << QByteArray("Artikel;Nummer\nMug;400638133393\n") << ColumnChoice()
        << "table ; header code 2 quantity 0 texts " << QStringList { "2|400638133393|1||2" };
    // Digits in the first row's code column: a wrong code, not a header.
    QTest::newRow("no header, the first code wrong")
        << QByteArray("Mug;40063813339\nCup;858380101021\n") << ColumnChoice()
        << "table ; no-header code 2 quantity 0 texts "
        << QStringList {
               "1||1||2|error 11 digits: a code has twelve, or thirteen with its check digit",
               "2|858380101021|1||2"
           };
    QTest::newRow("code column by number, a UPC-A note")
        << QByteArray("x,400638133393,858380101021\ny,012345678901,036000291452\n") << columns("3")
        << "table , no-header code 3 quantity 0 texts "
        << QStringList { "1|858380101021|1||3", "2|036000291452|1||3|note " + upcA };
    // Column 2 holds a wrong code yet nothing is said of it, as only the chosen column is read.
    QTest::newRow("code column by name, any case")
        << QByteArray("Name;EAN;GTIN\nMug;4006381333937;858380101021\n") << columns("gtin")
        << "table ; header code 3 quantity 0 texts " << QStringList { "2|858380101021|1||3" };
    // The text before the digits is dropped from the code and named in a note, so the row is still
    // read.
    QTest::newRow("text left out of a code: a note")
        << QByteArray("EAN;name\n\"EAN: 4006381333931\";Mug\n") << ColumnChoice()
        << "table ; header code 1 quantity 0 texts "
        << QStringList { "2|400638133393|1||1|note Left out of the code: \u201CEAN:\u201D" };
    // 0 skips a row; anything but a whole number from 0 to 1000 is an error of its column, said
    // beside the code's.
    QTest::newRow("quantities")
        << QByteArray("name;EAN;qty\nMug;400638133393;0\nCup;858380101021;two\n"
                      "Tea;4006381333937;-1\nJar;012345678901;1001\nPot;036000291452;\n")
        << columns({}, "QTY") << "table ; header code 2 quantity 3 texts "
        << QStringList { "2|400638133393|0||2",
               "3||0||3|error The quantity \u201Ctwo\u201D is not a whole number of labels",
               "4||0||2|error " + wrongCheck
                   + " + 3 error The quantity \u201C-1\u201D is not a whole number of labels",
               "5||0||3|error The quantity \u201C1001\u201D is more than 1000 labels of one code",
               "6||0||3|error No quantity: a whole number of labels is needed + 2 note " + upcA };
    // An empty code field gives an error on the code column, with quantity 1.
    QTest::newRow("an empty code")
        << QByteArray("name,EAN\nMug,\n") << ColumnChoice()
        << "table , header code 2 quantity 0 texts " << QStringList { "2||1||2|error No code" };
    // One column and no separator: the shape shows "none" and code column 1.
    QTest::newRow("a header alone over one column")
        << QByteArray("EAN\n400638133393\n") << ColumnChoice()
        << "table none header code 1 quantity 0 texts " << QStringList { "2|400638133393|1||1" };
    // The first line is taken as a header although its second field holds digits; the rows give
    // code column 1, and column 2 of row 2 is not read.
    QTest::newRow("Arabic header")
        << QByteArray("\xd8\xa7\xd9\x84\xd8\xa8\xd8\xa7\xd8\xb1\xd9\x83\xd9\x88\xd8\xaf;"
                      "400638133393\n858380101021;012345678901\n")
        << ColumnChoice() << "table ; header code 1 quantity 0 texts "
        << QStringList { "2|858380101021|1||1" };
    // The header is recognised despite accents and case, and its code column is 2.
    QTest::newRow("French header, accents and case aside")
        << QByteArray("Produit,Code-Barres\nTasse,400638133393\n") << ColumnChoice()
        << "table , header code 2 quantity 0 texts " << QStringList { "2|400638133393|1||2" };

    // A field with the separator in it, not quoted, makes its row longer than the header: said
    // of that row, whether or not the rows agree enough to tell a table by their fields alone.
    const QString longer = QStringLiteral(
        "error More fields (3) than the header has (2): a field that holds \u201C,\u201D must be "
        "in quotes");
    // With a text column named, the too-long row still reports the field-count error in column 0,
    // with an empty code and no text.
    QTest::newRow("an unquoted comma, a column named")
        << QByteArray("Artikel,EAN\nM\xc3\xbcsli, 500 g,4006381333931\n")
        << columns({}, {}, { "Artikel" }) << "table , header code 2 quantity 0 texts 1"
        << QStringList { "2||1||0|" + longer };
    QTest::newRow("an unquoted comma among good rows")
        << QByteArray("name,EAN\nTea,858380101021\nM\xc3\xbcsli, 500 g,4006381333931\n"
                      "Jar,400638133393\n")
        << ColumnChoice() << "table , header code 2 quantity 0 texts "
        << QStringList { "2|858380101021|1||2", "3||1||0|" + longer, "4|400638133393|1||2" };
    // The message names the separator: a tab is worded "a tab", where a comma is shown in quotes.
    QTest::newRow("an unquoted tab")
        << QByteArray("name\tEAN\nMug\tblue\t400638133393\n") << ColumnChoice()
        << "table tab header code 2 quantity 0 texts "
        << QStringList { "2||1||0|error More fields (3) than the header has (2): a field that "
                         "holds a tab must be in quotes" };
    // Empty fields after the last, as a spreadsheet exports a row shorter than others.
    QTest::newRow("separators at a row's end")
        << QByteArray("name;EAN\nMug;400638133393;;\n") << ColumnChoice()
        << "table ; header code 2 quantity 0 texts " << QStringList { "2|400638133393|1||2" };

    // What the list as a whole cannot be read for.
    QTest::newRow("no such column by name")
        << QByteArray("name;EAN;qty\nMug;400638133393;1\n") << columns({}, "amount")
        << "error: No column is named \u201Camount\u201D" << QStringList();
    // A column number beyond the header's count fails the whole list, and the message gives the
    // count, 3.
    QTest::newRow("no such column by number")
        << QByteArray("name;EAN;qty\nMug;400638133393;1\n") << columns("4")
        << "error: No column 4: the list has 3 columns" << QStringList();
    // Names need a header line; without one, the list fails as a whole.
    QTest::newRow("a name in a list without a header")
        << QByteArray("400638133393\n") << columns({}, {}, { "name" })
        << "error: No column is named \u201Cname\u201D: the list has no header line"
        << QStringList();
    // A line's own add-on after a "+": a book's price, a magazine's issue.
    QTest::newRow("plain list, add-ons")
        << QByteArray("9783161484100+51995\n977123456700 + 05\n9783161484100+123\n"
                      "9783161484100+\n9783161484100\n")
        << withAddOns() << "plain"
        << QStringList { "1|978316148410+51995|1||0", "2|977123456700+05|1||0",
               "3||1||0|error add-on 123: an add-on has two digits or five",
               "4||1||0|error add-on : an add-on has two digits or five", "5|978316148410|1||0" };
    // The column of codes is found by content even though its fields carry add-ons;
    // "9771234567003+05" is expected as twelve digits plus "05".
    QTest::newRow("a table's add-ons, its column found by content")
        << QByteArray("Cover;9783161484100+51995\nIssue 5;9771234567003+05\n") << withAddOns()
        << "table ; no-header code 2 quantity 0 texts "
        << QStringList { "1|978316148410+51995|1||2", "2|977123456700+05|1||2" };
    // A spreadsheet's rounded number stays that, not a code and an add-on.
    QTest::newRow("a rounded number with add-ons read")
        << QByteArray("4.00638E+12\n") << withAddOns() << "plain"
        << QStringList {
               "1||1||0|error 4.00638E+12 is a number a spreadsheet has rounded: its "
               "last digits are lost. Format the column as text, then copy the code again"
           };
    // Read as another kind of the family: its own digits whole, its refusals, its add-ons.
    ColumnChoice upcE = withAddOns();
    // The kind is set after withAddOns, so add-ons stay on while the list is read as UPC-E.
    upcE.kind = ean::Kind::UpcE;
    // UPC-E codes appear whole as given, eight digits with an add-on or six without; a
    // twelve-digit number that cannot be shortened is refused with its own message.
    QTest::newRow("plain list read as UPC-E, add-ons")
        << QByteArray("01236432+05\n123643\n036000291452\n") << upcE << "plain"
        << QStringList { "1|01236432+05|1||0", "2|123643|1||0",
               "3||1||0|error 036000291452: UPC-E leaves out zeros only where the number has "
               "them in the places the standard names; make it as UPC-A" };
    ColumnChoice ean8 = withAddOns();
    ean8.kind = ean::Kind::Ean8;
    // Seven and eight digits are both kept as given; with add-ons on, this kind still refuses an
    // add-on, as an error of column 2.
    QTest::newRow("a table read as EAN-8, its column found by content, no add-on taken")
        << QByteArray("Tea;9638507\nMug;96385074\nCup;96385074+05\n") << ean8
        << "table ; no-header code 2 quantity 0 texts "
        << QStringList { "1|9638507|1||2", "2|96385074|1||2",
               "3||1||2|error EAN-8 takes no add-on" };
    // No column is named and none holds codes, so the list fails as a whole with no rows.
    QTest::newRow("no column of codes")
        << QByteArray("a;b\nc;d\n") << ColumnChoice()
        << "error: No column holds codes: name the column of codes" << QStringList();
}

// Decodes the bytes, reads them with the row's choice, then compares the shape before the rows, so
// a wrong separator or column shows up first; every list that fails is expected with no rows.
void TestCodeList::readList()
{
    QFETCH(QByteArray, file);
    QFETCH(ColumnChoice, choice);
    QFETCH(QString, shape);
    QFETCH(QStringList, rows);
    const input::CodeList list = input::readList(input::decodeList(file), choice);
    QCOMPARE(::shape(list), shape);
    QStringList read;
    for (const input::ListedCode& listed : list.rows) {
        read << row(listed);
    }
    // Comparing the whole list checks the order and count of rows, not only each row's text.
    QCOMPARE(read, rows);
}

// Runs the tests under a QCoreApplication rather than a GUI application; the .moc include below
// supplies the Q_OBJECT code for a class defined in this .cpp.
QTEST_GUILESS_MAIN(TestCodeList)
#include "tst_codelist.moc"
