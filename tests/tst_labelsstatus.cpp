// What the labels dialog says, worked out from what it knows, without the dialog: bad lines, a
// table's rows by line and column, a table or a file not read, no codes, a stock too small, the bar
// codes' size at or below nominal, a printer that takes none of the labels or leaves some blank,
// lines read as more than a code, and the last print or save.
#include "translations/Translations.h"
#include "window/LabelsStatus.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// A layout of so many labels on so many pages at a module of so many µm.
labels::Layout layout(int placed, int pages, int module = labels::nominalModule)
{
    labels::Layout l;
    l.fit.module = module;
    l.placed.resize(std::size_t(placed));
    l.pages = pages;
    return l;
}

input::ListedCode code(int line, const QString& message = QString())
{
    input::ListedCode row;
    row.line = line;
    row.code = QStringLiteral("400638133393");
    row.message = message;
    return row;
}

input::ListedCode bad(int line)
{
    input::ListedCode row;
    row.line = line;
    row.message = QStringLiteral("why");
    return row;
}

} // namespace

Q_DECLARE_METATYPE(labels::StatusFacts)

class TestLabelsStatus : public QObject {
    Q_OBJECT

private slots:
    // The texts in English with their plural forms, as the program shows them.
    void initTestCase() { translations::install(); }
    void status_data();
    void status();
};

void TestLabelsStatus::status_data()
{
    QTest::addColumn<labels::StatusFacts>("facts");
    QTest::addColumn<QString>("said"); // # for a number that depends on the digits' face

    const QString nominal = "the bar codes at the nominal size, 0.33 mm per module.";
    labels::StatusFacts f;
    f.label = QSizeF(60, 20);
    f.printer = "a4";

    f.read = {};
    QTest::newRow("no codes") << f << "Type or paste the codes, one per line.";

    // Six bad lines shown, then the count of the rest; the line read as more than a code waits.
    f.read
        = { code(1, "Left out"), bad(2), bad(4), bad(5), bad(6), bad(7), bad(8), bad(9), bad(11) };
    QTest::newRow("bad lines, six shown")
        << f
        << "Nothing is printed or saved until every line is a code:\nLine 2: why\nLine 4: why\n"
           "Line 5: why\nLine 6: why\nLine 7: why\nLine 8: why\nand 2 more lines.";

    f.read = { code(1), code(3, "Left out of the code: \u201cEAN:\u201d") };
    f.pdf.error = "the first label must be one of the sheet's 1 to 21";
    f.printed = f.pdf;
    QTest::newRow("nothing fits, the note said")
        << f
        << "Nothing can be printed: the first label must be one of the sheet's 1 to 21.\n"
           "Line 3: Left out of the code: \u201cEAN:\u201d";

    f.read = { code(1) };
    f.pdf = layout(24, 2);
    f.printed = f.pdf;
    QTest::newRow("nominal size") << f << "24 labels on 2 sheets, " + nominal;

    f.done = "Saved 2 sheets as \u2068/tmp/labels.pdf\u2069.";
    QTest::newRow("after a save") << f
                                  << "24 labels on 2 sheets, " + nominal
            + "\nSaved 2 sheets as \u2068/tmp/labels.pdf\u2069.";
    f.done.clear();

    // 113 modules of 0.33 mm: 37.29 mm across; 60 x 20 mm less 1 mm each side: 58 x 18 mm.
    f.pdf = layout(1, 1, 300);
    f.printed = f.pdf;
    QTest::newRow("below nominal")
        << f
        << "1 label on 1 sheet, the bar codes at 90.9 % of the nominal size, 0.300 mm per module: "
           "at "
           "the nominal size a bar code is 37.29 \u00d7 # mm, larger than the 58 \u00d7 18 mm "
           "inside a "
           "label's 1 mm margins.";

    // On a printer of 203 dpi a 57 x 32 mm label takes 3 dots a module only with shorter bars:
    // said after the dots, and not compared with the nominal size, which the printer cannot print.
    f.printed = layout(1, 1, 375);
    f.printed.fit.dpi = 203;
    f.printed.fit.dots = 3;
    f.printed.fit.shorter = 6;
    f.printed.fit.bars = 25.1;
    QTest::newRow("bars shortened on the printer's dots")
        << f
        << "1 label on 1 sheet, the bar codes at 0.375 mm per module (114 %): 3 dots at 203 dpi; "
           "bars shortened to 25.1 mm to fit the label.";

    // On a roll each label is its own page: no sheets said.
    f.perSheet = 1;
    f.pdf = layout(24, 24);
    f.printed = f.pdf;
    QTest::newRow("a roll") << f << "24 labels, one a page, " + nominal;
    f.printed = layout(1, 1, 300);
    QTest::newRow("a roll, below nominal")
        << f
        << "1 label, one a page, the bar codes at 90.9 % of the nominal size, 0.300 mm per "
           "module: at the nominal size a bar code is 37.29 \u00d7 # mm, larger than the 58 "
           "\u00d7 18 mm inside a label's 1 mm margins.";
    f.perSheet = 0;

    // Printed, the preview's count; the PDF's, its own.
    f.pdf = layout(5, 1);
    f.printed = layout(5, 2);
    f.printed.outside = { 1, 2, 3 };
    QTest::newRow("labels left blank by the printer") << f
                                                      << "5 labels on 2 sheets, " + nominal
            + "\nPrinted on a4, labels 1, 2 and 3 of each sheet are left blank: the bar code would "
              "fall outside the printer's printable area. A PDF has them all (1 sheet).";

    f.printed = labels::Layout();
    f.printed.error = "no label of the sheet lies within the printable area";
    QTest::newRow("none printable") << f
                                    << "5 labels on 1 sheet, " + nominal
            + "\nOn the printer a4: no label of the sheet lies within the printable area.";

    // Codes whose text is cut to fit: counted, one form and the other.
    f.read = { code(1), code(2), code(3) };
    f.pdf = layout(3, 1);
    f.pdf.cut = { 1 };
    f.printed = f.pdf;
    QTest::newRow("one code's text cut") << f
                                         << "3 labels on 1 sheet, " + nominal
            + "\nThe text of 1 code is cut short with \u201c\u2026\u201d to fit the labels.";
    f.pdf.cut = { 0, 2 };
    f.printed = f.pdf;
    QTest::newRow("two codes' text cut") << f
                                         << "3 labels on 1 sheet, " + nominal
            + "\nThe text of 2 codes is cut short with \u201c\u2026\u201d to fit the labels.";

    f.pdf = layout(5, 1);
    f.printed = f.pdf;
    f.read = { code(1, "a"), code(2, "b"), code(3, "c"), code(4, "d"), code(5, "e"), code(6, "f"),
        code(7, "g"), code(8, "h") };
    QTest::newRow("lines read as more than a code") << f
                                                    << "5 labels on 1 sheet, " + nominal
            + "\nLine 1: a\nLine 2: b\nLine 3: c\nLine 4: d\nLine 5: e\nLine 6: f\n"
              "and 2 more lines read so.";

    // A table's rows: the column named after the file's own line; notes apart, after the count.
    input::ListedCode quantity = bad(3);
    quantity.column = 3;
    quantity.message = "\u201ctwo\u201d is not a whole number";
    input::ListedCode upc = code(2, "a note");
    upc.column = 2;
    upc.note = true;
    f.read = { upc, quantity };
    QTest::newRow("a table's bad row, by line and column")
        << f
        << "Nothing is printed or saved until every line is a code:\n"
           "Line 3, column 3: \u201ctwo\u201d is not a whole number";
    input::ListedCode both = bad(5);
    both.column = 2;
    both.message = "not a code";
    both.more = { { 3, "\u201ctwo\u201d is not a whole number", false } };
    f.read = { both };
    QTest::newRow("a row wrong in two columns, each said")
        << f
        << "Nothing is printed or saved until every line is a code:\n"
           "Line 5, column 2: not a code\nLine 5, column 3: \u201ctwo\u201d is not a whole number";
    f.read = { upc, code(4) };
    QTest::newRow("a table's note, by line and column")
        << f << "5 labels on 1 sheet, " + nominal + "\nLine 2, column 2: a note";
    f.listError = "there is no column \u201cGTIN\u201d";
    QTest::newRow("a table not read") << f
                                      << "Nothing is printed or saved: there is no column "
                                         "\u201cGTIN\u201d";
    f.listError.clear();
    f.listRead = "Not read: \u2068/tmp/list.csv\u2069: No such file or directory.";
    QTest::newRow("a list file not read")
        << f << "Not read: \u2068/tmp/list.csv\u2069: No such file or directory.";
    f.listRead.clear();
}

void TestLabelsStatus::status()
{
    QFETCH(labels::StatusFacts, facts);
    QFETCH(QString, said);
    const QString status = labels::status(facts);
    const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QRegularExpression::escape(said).replace(
            QStringLiteral("\\#"), QStringLiteral("[0-9.]+"))));
    QVERIFY2(pattern.match(status).hasMatch(), qPrintable(status));
}

QTEST_MAIN(TestLabelsStatus)
#include "tst_labelsstatus.moc"
