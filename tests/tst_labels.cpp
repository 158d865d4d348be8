// Sheets of labels: the stock table against the makers' figures worked by hand, and the sheets the
// real Project1 writes with --labels, each page rendered and every label measured: its symbol at
// the label's centre, one module on the whole sheet, zbar's reading, the pages, the labels left
// blank of a partly used sheet, the copies side by side, and the file in vectors with its one face
// embedded.
#include "labelsheet.h"
#include "pdfsymbol.h"
#include "symbol/Stocks.h"
#include "testcodes.h"

#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <set>

using labelsheet::Grid;
Q_DECLARE_METATYPE(Grid)

namespace {

constexpr double in = 25.4;
// Every symbol stands within this of its label's centre.
constexpr double centred = 0.1; // mm

// The first `count` codes of tests/testcodes.h, their 13 digits each: no twelve of them to be read
// as a UPC-A number too.
QStringList codesOf(int count)
{
    QStringList codes;
    for (int k = 0; k < count; ++k) {
        codes << QLatin1String(testCodes[k].full);
    }
    return codes;
}

} // namespace

class TestLabels : public QObject {
    Q_OBJECT

private slots:
    void stockTable_data();
    void stockTable();
    void everyStockFitsItsPage();
    void sheets_data();
    void sheets();
};

void TestLabels::stockTable_data()
{
    QTest::addColumn<QString>("stock");
    QTest::addColumn<QSizeF>("page");
    QTest::addColumn<int>("perSheet");
    QTest::addColumn<QSizeF>("label");
    QTest::addColumn<int>("index");
    QTest::addColumn<QPointF>("corner");
    QTest::addColumn<QPointF>("farMargins"); // right and bottom, from the last label's corner

    // A4, 3 x 7 of 63.5 x 38.1 mm: left 7.2, top 15.15, pitch 66.0 across and 38.1 down.
    // Label 21 (column 3, row 7): 7.2 + 2 x 66 = 139.2, 15.15 + 6 x 38.1 = 243.75; right margin
    // 210 - 139.2 - 63.5 = 7.3, bottom 297 - 243.75 - 38.1 = 15.15.
    QTest::newRow("L7160, label 1") << "L7160" << QSizeF(210, 297) << 21 << QSizeF(63.5, 38.1) << 1
                                    << QPointF(7.2, 15.15) << QPointF();
    QTest::newRow("L7160, label 5") << "l7160" << QSizeF(210, 297) << 21 << QSizeF(63.5, 38.1) << 5
                                    << QPointF(73.2, 53.25) << QPointF();
    QTest::newRow("L7160, label 21") << "L7160" << QSizeF(210, 297) << 21 << QSizeF(63.5, 38.1)
                                     << 21 << QPointF(139.2, 243.75) << QPointF(7.3, 15.15);
    // Letter, 3 x 10 of 2 5/8 x 1 in: left 3/16 in, top 1/2 in, pitch 2 3/4 in across, 1 in down.
    // Label 14 (column 2, row 5): 3/16 + 2 3/4 = 2 15/16 in = 74.6125 mm, 1/2 + 4 = 4 1/2 in =
    // 114.3 mm. Label 30: 3/16 + 2 x 2 3/4 = 5 11/16 in = 144.4625 mm, 1/2 + 9 = 9 1/2 in = 241.3
    // mm; right 8 1/2 - 5 11/16 - 2 5/8 = 3/16 in = 4.7625 mm, bottom 11 - 9 1/2 - 1 = 1/2 in
    // = 12.7 mm.
    QTest::newRow("5160, label 1") << "5160" << QSizeF(215.9, 279.4) << 30 << QSizeF(66.675, 25.4)
                                   << 1 << QPointF(4.7625, 12.7) << QPointF();
    QTest::newRow("5160, label 14") << "5160" << QSizeF(215.9, 279.4) << 30 << QSizeF(66.675, 25.4)
                                    << 14 << QPointF(74.6125, 114.3) << QPointF();
    QTest::newRow("5160, label 30") << "5160" << QSizeF(215.9, 279.4) << 30 << QSizeF(66.675, 25.4)
                                    << 30 << QPointF(144.4625, 241.3) << QPointF(4.7625, 12.7);
}

void TestLabels::stockTable()
{
    QFETCH(QString, stock);
    QFETCH(QSizeF, page);
    QFETCH(int, perSheet);
    QFETCH(QSizeF, label);
    QFETCH(int, index);
    QFETCH(QPointF, corner);
    QFETCH(QPointF, farMargins);

    const labels::Stock* s = labels::findStock(stock);
    QVERIFY(s);
    const auto near = [](double a, double b) { return std::abs(a - b) < 1e-9; };
    QVERIFY(
        near(s->pageSize().width(), page.width()) && near(s->pageSize().height(), page.height()));
    QCOMPARE(s->perSheet(), perSheet);
    QVERIFY(near(s->label.width(), label.width()) && near(s->label.height(), label.height()));
    const QPointF at = s->labelCorner(index);
    QVERIFY2(near(at.x(), corner.x()) && near(at.y(), corner.y()),
        qPrintable(QStringLiteral("label %1 at %2, %3").arg(index).arg(at.x()).arg(at.y())));
    if (!farMargins.isNull()) {
        QVERIFY(near(page.width() - at.x() - label.width(), farMargins.x()));
        QVERIFY(near(page.height() - at.y() - label.height(), farMargins.y()));
    }
}

// Every stock the table names is there, once, and its sheet lies on its page.
void TestLabels::everyStockFitsItsPage()
{
    std::set<QString> names;
    for (const labels::Stock& stock : labels::stocks()) {
        QVERIFY2(names.insert(stock.name.toLower()).second, qPrintable(stock.name));
        QCOMPARE(labels::whyNotAStock(stock), QString());
        QVERIFY(!stock.fits.isEmpty());
        const QPointF last = stock.labelCorner(stock.perSheet());
        QVERIFY2(last.x() + stock.label.width() <= stock.pageSize().width() + 1e-9
                && last.y() + stock.label.height() <= stock.pageSize().height() + 1e-9,
            qPrintable(stock.name));
    }
    for (const char* name :
        { "l7160", "l7159", "l7163", "l7165", "70x37", "5160", "5161", "5163", "5167" }) {
        QVERIFY2(names.count(QLatin1String(name)), name);
    }
}

void TestLabels::sheets_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Grid>("grid");
    QTest::addColumn<int>("perSheet");
    QTest::addColumn<int>("pages");
    // The code on each label, across then down and sheet after sheet: an index into testCodes, or
    // -1 for a label left blank.
    QTest::addColumn<QList<int>>("onLabels");
    QTest::addColumn<bool>("nominal");

    const auto each = [](int codes, int copies, int blankFirst) {
        QList<int> on(blankFirst, -1);
        for (int k = 0; k < codes * copies; ++k) {
            on << k / copies;
        }
        return on;
    };
    // The makers' figures, as in the stock table's rows.
    const Grid l7160 { 3, 7.2, 15.15, 66.0, 38.1, 63.5, 38.1 };
    const Grid l7165 { 2, 4.65, 13.1, 101.6, 67.7, 99.1, 67.7 };
    const Grid edgeToEdge { 3, 0, 0.5, 70, 37, 70, 37 };
    const Grid avery5160 { 3, 3 * in / 16, in / 2, 2.75 * in, in, 2.625 * in, in };

    QTest::newRow("L7160, 12 codes twice: a second sheet")
        << (QStringList { "--labels", "L7160", "--copies", "2" } + codesOf(12)) << l7160 << 21 << 2
        << each(12, 2, 0) << true;
    QTest::newRow("5160, below nominal, a partly used sheet from label 5")
        << (QStringList { "--labels", "5160", "--start", "5" } + codesOf(12)) << avery5160 << 30
        << 1 << each(12, 1, 4) << false;
    QTest::newRow("L7165, 4 codes three times")
        << (QStringList { "--labels", "l7165", "--copies", "3" } + codesOf(4)) << l7165 << 8 << 2
        << each(4, 3, 0) << true;
    QTest::newRow("70 x 37 mm edge to edge") << (QStringList { "--labels", "70x37" } + codesOf(5))
                                             << edgeToEdge << 24 << 1 << each(5, 1, 0) << true;
}

void TestLabels::sheets()
{
    QFETCH(QStringList, arguments);
    QFETCH(Grid, grid);
    QFETCH(int, perSheet);
    QFETCH(int, pages);
    QFETCH(QList<int>, onLabels);
    QFETCH(bool, nominal);

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("sheets.pdf"));
    QProcess project1;
    project1.start(qEnvironmentVariable("PROJECT1"), arguments << "-o" << pdf);
    QVERIFY(project1.waitForFinished(60000));
    QCOMPARE(QString::fromUtf8(project1.readAllStandardError()), QString());
    QCOMPARE(project1.exitCode(), 0);

    // In vectors: bars as rectangles, the digits in their face, embedded once for the file.
    const pdfsymbol::Facts facts = pdfsymbol::facts(pdf);
    QCOMPARE(facts.pages, pages);
    QCOMPARE(facts.images, 0);
    QCOMPARE(facts.fonts, 1);
    const QStringList font = pdfsymbol::tool(QStringLiteral("pdffonts"), { pdf })
                                 .split(QLatin1Char('\n'))
                                 .value(2)
                                 .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QVERIFY2(font.size() > 4 && font[font.size() - 5] == QLatin1String("yes"),
        qPrintable(font.join(' ')));

    constexpr double dpi = 600;
    double smallest = 1;
    double largest = 0;
    double fullest = 0; // the tallest ink over its label's height
    for (int page = 1; page <= pages; ++page) {
        const QImage image = labelsheet::renderPage(pdf, page, dpi);
        QVERIFY(!image.isNull());
        for (int label = 1; label <= perSheet; ++label) {
            const int k = (page - 1) * perSheet + label - 1;
            const int code = k < onLabels.size() ? onLabels[k] : -1;
            const QRectF rect = grid.label(label);
            const labelsheet::Measured m = labelsheet::measure(image, dpi, rect);
            const QString where = QStringLiteral("page %1, label %2").arg(page).arg(label);
            if (code < 0) {
                QVERIFY2(m.blank, qPrintable(where + QStringLiteral(" is not blank")));
                continue;
            }
            QVERIFY2(m.fault.isEmpty(), qPrintable(where + QStringLiteral(": ") + m.fault));
            QCOMPARE(m.read, QString(QLatin1String(testCodes[code].full)));
            const QPointF off = m.centre - rect.center();
            QVERIFY2(std::abs(off.x()) <= centred && std::abs(off.y()) <= centred,
                qPrintable(QStringLiteral("%1: the symbol's centre is %2, %3 mm off the label's")
                               .arg(where)
                               .arg(off.x(), 0, 'f', 3)
                               .arg(off.y(), 0, 'f', 3)));
            // Never cut: the ink within its label.
            QVERIFY2(m.top > rect.top() && m.bottom < rect.bottom(), qPrintable(where));
            smallest = std::min(smallest, m.module);
            largest = std::max(largest, m.module);
            fullest = std::max(fullest, (m.bottom - m.top) / rect.height());
        }
    }
    // One module for the whole sheet, within a pixel over the 95 modules.
    const double pixel = 25.4 / dpi;
    QVERIFY2(largest - smallest <= pixel / 95 * 2,
        qPrintable(QStringLiteral("modules from %1 to %2 mm").arg(smallest).arg(largest)));
    if (nominal) {
        QVERIFY2(std::abs(largest - 0.33) <= pixel / 95,
            qPrintable(QStringLiteral("a module of %1 mm").arg(largest)));
    } else {
        // Smaller than nominal, no smaller than 80 %, and as large as fits: the ink fills the
        // label's height to within two pixels and a module's step of a micrometre.
        QVERIFY2(largest < 0.33 - pixel / 95 && smallest >= 0.264 - pixel / 95,
            qPrintable(QStringLiteral("a module of %1 mm").arg(largest)));
        QVERIFY2(fullest > 1 - (2 * pixel + 0.1) / grid.height,
            qPrintable(QStringLiteral("the ink fills %1 of the labels' height").arg(fullest)));
    }
}

QTEST_MAIN(TestLabels)
#include "tst_labels.moc"
