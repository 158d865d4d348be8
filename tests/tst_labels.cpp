// Sheets of labels: the stock table against the makers' figures worked by hand, and the sheets the
// real Project1 writes with --labels, each page rendered and every label measured: its symbol at
// the label's centre, one module on the whole sheet, zbar's reading, the pages, the labels left
// blank of a partly used sheet, the copies side by side, and the file in vectors with its one face
// embedded.
#include "labelsheet.h"
#include "pdfsymbol.h"
#include "symbol/Sheet.h"
#include "symbol/Stocks.h"
#include "testcodes.h"
#include "translations/Translations.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <set>

using labelsheet::Grid;
Q_DECLARE_METATYPE(Grid)
Q_DECLARE_METATYPE(labels::Stock)
using Texts = QList<QStringList>;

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

// A word of text on a page as poppler finds it: its box from the face's ascent to its descent, mm.
struct Word {
    QString text;
    QRectF box;
};

// Every word on page `page` (from 1) of a PDF, by pdftotext -bbox.
QList<Word> wordsOf(const QString& pdf, int page)
{
    const QString html = pdfsymbol::tool(QStringLiteral("pdftotext"),
        { QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
            QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-") });
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QList<Word> words;
    const double mm = 25.4 / 72;
    for (auto match = word.globalMatch(html); match.hasNext();) {
        const auto m = match.next();
        const QString text = m.captured(5)
                                 .replace(QLatin1String("&amp;"), QLatin1String("&"))
                                 .replace(QLatin1String("&lt;"), QLatin1String("<"))
                                 .replace(QLatin1String("&gt;"), QLatin1String(">"))
                                 .replace(QLatin1String("&quot;"), QLatin1String("\""));
        words.append({ text,
            QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()) * mm,
                QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()) * mm) });
    }
    return words;
}

bool allDigits(const QString& text)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    return digits.match(text).hasMatch();
}

// Ink within `band` mm of the label's edges, inside it, on a page rendered at dpi: none, or where.
QString inkNearEdges(const QImage& page, double dpi, const QRectF& label, double band)
{
    const auto px = [dpi](double mm) { return int(std::lround(mm / 25.4 * dpi)); };
    // A pixel in from the edge, so that a neighbour's ink or the edge's rounding never counts.
    const QRect outer = QRect(QPoint(px(label.left()) + 1, px(label.top()) + 1),
        QPoint(px(label.right()) - 2, px(label.bottom()) - 2))
                            .intersected(page.rect());
    const QRect inner(QPoint(px(label.left() + band) - 1, px(label.top() + band) - 1),
        QPoint(px(label.right() - band) + 1, px(label.bottom() - band) + 1));
    for (int y = outer.top(); y <= outer.bottom(); ++y) {
        for (int x = outer.left(); x <= outer.right(); ++x) {
            if (!inner.contains(x, y) && qGray(page.pixel(x, y)) < 128) {
                return QStringLiteral("ink at %1, %2 mm")
                    .arg(x * 25.4 / dpi, 0, 'f', 2)
                    .arg(y * 25.4 / dpi, 0, 'f', 2);
            }
        }
    }
    return {};
}

} // namespace

class TestLabels : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { translations::install(); }
    void stockTable_data();
    void stockTable();
    void everyStockFitsItsPage();
    void sheets_data();
    void sheets();
    void textOnSheets_data();
    void textOnSheets();
    void refused_data();
    void refused();
    void everyStockWithText();
    void family_data();
    void family();
    void mixedSizesCentred();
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
            // Never cut, and all the ink at least 1 mm inside the label's edges.
            const QString ink = inkNearEdges(image, dpi, rect, 1.0);
            QVERIFY2(ink.isEmpty(), qPrintable(where + QStringLiteral(": ") + ink));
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
        // label's height less its 1 mm margins to within two pixels and a module's step of a
        // micrometre.
        QVERIFY2(largest < 0.33 - pixel / 95 && smallest >= 0.264 - pixel / 95,
            qPrintable(QStringLiteral("a module of %1 mm").arg(largest)));
        QVERIFY2(fullest > 1 - (2 + 2 * pixel + 0.1) / grid.height,
            qPrintable(QStringLiteral("the ink fills %1 of the labels' height").arg(fullest)));
    }
}

// The texts of five codes, as a shop's list gives them: a name and a price, a name far too long
// for any label, none, an Arabic name with its price in Arabic-Indic digits, a name alone.
const Texts shopTexts = { { "Blue mug", "4.50 EUR" },
    { "Organic whole-grain muesli with hazelnuts, almonds, dried cranberries and a little honey, "
      "in the large family pack of two and a half kilograms",
        "12.95 EUR" },
    {}, { "\u0643\u0648\u0628 \u0623\u0632\u0631\u0642", "\u0664\u066B\u0665\u0660" }, { "Tea" } };

void TestLabels::textOnSheets_data()
{
    QTest::addColumn<QString>("stock");
    QTest::addColumn<Grid>("grid");
    QTest::addColumn<bool>("beside");
    QTest::addColumn<bool>("nominal");
    QTest::addColumn<QList<int>>("cut"); // the codes whose text ends in "…"

    // 5160, 66.68 x 25.4 mm: 1 mm in from each edge leaves 64.68 x 23.4 mm. The symbol is
    // 26.9 mm or so tall at the nominal size, so it stands below nominal whatever the text;
    // above it two lines of 6 pt (2.4 mm or more each) and the 0.5 mm gap would leave less than
    // the 19.6 mm of the guards at 80 %. Beside it: 64.68 - 37.29 mm at most of symbol leaves
    // 27.4 mm, more than the 20 mm column, so the text stands beside at the height-filling
    // magnification.
    QTest::newRow("5160: beside, below nominal")
        << "5160" << Grid { 3, 3 * in / 16, in / 2, 2.75 * in, in, 2.625 * in, in } << true << false
        << QList<int> { 1 };
    // L7160, 63.5 x 38.1 mm: 61.5 x 36.1 mm inside; the symbol at the nominal size, 26.9 mm or
    // so, and two lines of 6 pt (2.9 mm at most each) with the gap take 33.2 mm or less: above,
    // at nominal.
    QTest::newRow("L7160: above, nominal")
        << "L7160" << Grid { 3, 7.2, 15.15, 66.0, 38.1, 63.5, 38.1 } << false << true
        << QList<int> { 1 };
    // L7165, 99.1 x 67.7 mm: room to spare; the long name is still longer than 97 mm at 6 pt
    // (150 characters of half an em or more are 150 x 1.06 = 159 mm).
    QTest::newRow("L7165: above, nominal")
        << "L7165" << Grid { 2, 4.65, 13.1, 101.6, 67.7, 99.1, 67.7 } << false << true
        << QList<int> { 1 };
    // 70 x 37 mm, edge to edge: 68 x 35 mm inside, as L7160.
    QTest::newRow("70 x 37 mm: above, nominal")
        << "70x37" << Grid { 3, 0, 0.5, 70, 37, 70, 37 } << false << true << QList<int> { 1 };
}

// A sheet of the shop's five codes with their texts, rendered and read back: every label's ink
// 1 mm inside its edges; each text where it belongs, clear of the symbol and its quiet zones, read
// as written (the Arabic from the right), cut with "…" only where too long; the symbol read by zbar
// at one magnification for labels with text and without.
void TestLabels::textOnSheets()
{
    QFETCH(QString, stock);
    QFETCH(Grid, grid);
    QFETCH(bool, beside);
    QFETCH(bool, nominal);
    QFETCH(QList<int>, cut);

    labels::Job job;
    job.stock = *labels::findStock(stock);
    for (int k = 0; k < shopTexts.size(); ++k) {
        job.codes.push_back(*symbol::make(std::string(testCodes[k].full).substr(0, 12)));
        job.texts.push_back(shopTexts[k]);
    }
    const labels::Layout layout = labels::layOut(job);
    QCOMPARE(layout.error, QString());
    QCOMPARE(QList<int>(layout.cut.begin(), layout.cut.end()), cut);

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    {
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(labels::pdf(job, layout));
    }
    // The digits' face and the text's, and for the Arabic name the face fontconfig falls back
    // to where the text's lacks it; every one embedded.
    const QStringList fonts = pdfsymbol::tool(QStringLiteral("pdffonts"), { pdf })
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                  .mid(2);
    QVERIFY2(fonts.size() >= 2 && fonts.size() <= 3, qPrintable(fonts.join('\n')));
    for (const QString& font : fonts) {
        const QStringList f = font.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QVERIFY2(f.size() > 4 && f[f.size() - 5] == QLatin1String("yes"), qPrintable(font));
    }

    constexpr double dpi = 600;
    const QImage page = labelsheet::renderPage(pdf, 1, dpi);
    QVERIFY(!page.isNull());
    const QList<Word> words = wordsOf(pdf, 1);
    QVERIFY(!words.isEmpty());
    double smallest = 1;
    double largest = 0;
    double fullest = 0;
    for (int k = 0; k < shopTexts.size(); ++k) {
        const QString where = QStringLiteral("label %1").arg(k + 1);
        const QRectF label = grid.label(k + 1);
        const QString ink = inkNearEdges(page, dpi, label, 1.0);
        QVERIFY2(ink.isEmpty(), qPrintable(where + QStringLiteral(": ") + ink));

        // The label's words that are not the symbol's digits, in the order poppler reads them.
        QStringList said;
        QRectF text;
        for (const Word& word : words) {
            if (label.contains(word.box.center()) && !allDigits(word.text)) {
                said << word.text;
                text |= word.box;
                QVERIFY2(label.adjusted(1, 1, -1, -1).contains(word.box),
                    qPrintable(QStringLiteral("%1: \u201C%2\u201D within 1 mm of the edge")
                                   .arg(where, word.text)));
            }
        }
        const QStringList lines = shopTexts[k];
        if (lines.value(0).isRightToLeft()) {
            // poppler gives each Arabic letter in the form it takes in its word, as it stands
            // from left to right: read from the right, in their plain forms, they are the name.
            QList<Word> letters;
            for (const Word& word : words) {
                if (label.contains(word.box.center()) && word.text.isRightToLeft()) {
                    letters << word;
                }
            }
            std::sort(letters.begin(), letters.end(),
                [](const Word& a, const Word& b) { return a.box.left() > b.box.left(); });
            QString name;
            for (const Word& letter : letters) {
                name += letter.text.normalized(QString::NormalizationForm_KC);
            }
            QCOMPARE(name, QString(lines[0]).remove(QLatin1Char(' ')));
            QVERIFY2(said.contains(lines[1]), qPrintable(said.join(' ')));
        } else if (lines.isEmpty()) {
            QCOMPARE(said, QStringList());
        } else if (cut.contains(k)) {
            QVERIFY2(said.join(' ').endsWith(QStringLiteral("\u2026 ") + lines[1]),
                qPrintable(said.join(' ')));
            QVERIFY(lines[0].startsWith(said.join(' ').section(QStringLiteral("\u2026"), 0, 0)));
        } else {
            QCOMPARE(said.join(' '), lines.join(' '));
        }

        // The symbol where the text is not: below it, or left of it.
        QRectF area = label;
        if (!text.isNull()) {
            if (beside) {
                area.setRight(text.left());
            } else {
                area.setTop(text.bottom());
            }
        }
        const labelsheet::Measured m = labelsheet::measure(page, dpi, area);
        QVERIFY2(m.fault.isEmpty(), qPrintable(where + QStringLiteral(": ") + m.fault));
        QCOMPARE(m.read, QString(QLatin1String(testCodes[k].full)));
        // The symbol with its quiet zones, from the bars' top to the digits' foot.
        const double width = 113 * m.module;
        const QRectF symbol(m.centre.x() - width / 2, m.top, width, m.bottom - m.top);
        QVERIFY2(!symbol.intersects(text),
            qPrintable(QStringLiteral("%1: the text at %2, %3 mm over the symbol")
                           .arg(where)
                           .arg(text.left())
                           .arg(text.top())));
        QVERIFY2(label.adjusted(1, 1, -1, -1).contains(symbol), qPrintable(where));
        smallest = std::min(smallest, m.module);
        largest = std::max(largest, m.module);
        fullest = std::max(fullest, m.bottom - m.top);
    }
    const double pixel = 25.4 / dpi;
    QVERIFY2(largest - smallest <= pixel / 95 * 2,
        qPrintable(QStringLiteral("modules from %1 to %2 mm").arg(smallest).arg(largest)));
    if (nominal) {
        QVERIFY2(std::abs(largest - 0.33) <= pixel / 95,
            qPrintable(QStringLiteral("a module of %1 mm").arg(largest)));
    } else {
        // As large as fits: the symbol fills the height inside the margins, within two pixels
        // and a module's step of a micrometre.
        QVERIFY2(largest < 0.33 - pixel / 95 && smallest >= 0.264 - pixel / 95,
            qPrintable(QStringLiteral("a module of %1 mm").arg(largest)));
        QVERIFY2(fullest > grid.height - 2 - (2 * pixel + 0.1),
            qPrintable(QStringLiteral("the symbol %1 mm tall").arg(fullest)));
    }
}

void TestLabels::refused_data()
{
    QTest::addColumn<labels::Stock>("stock");
    QTest::addColumn<Texts>("texts");
    QTest::addColumn<QString>("said"); // the message's start, up to the height needed
    QTest::addColumn<double>("least"); // the least height it can need, mm

    // 80 %: 113 modules of 0.264 mm are 29.83 mm, and 2 mm of margins make 31.83 mm; down, the
    // guards' 74.24 modules are 19.60 mm at least, 21.60 mm with the margins; a line of 6 pt is
    // 2.12 mm at the least (the face's ascent and descent are an em or more), two and the 0.5 mm
    // gap 4.73 mm more.
    labels::Stock l7651;
    l7651.name = QStringLiteral("L7651");
    l7651.columns = 5;
    l7651.rows = 13;
    l7651.label = QSizeF(38.1, 21.2);
    l7651.margin = QPointF(4.75, 10.7);
    l7651.pitch = QSizeF(40.6, 21.2);
    QTest::newRow("L7651, no text")
        << l7651 << Texts {}
        << "the labels are 38.1 \u00d7 21.2 mm; a bar code needs at least 31.83 \u00d7 " << 21.60;
    QTest::newRow("L7651, two lines")
        << l7651 << Texts { { "Blue mug", "4.50 EUR" } }
        << "the labels are 38.1 \u00d7 21.2 mm; a bar code and 2 lines of text need at least "
           "31.83 \u00d7 "
        << 21.60 + 4.73;
    // 5160, 66.68 x 25.4 mm, takes its text beside the symbol; 5161's 101.6 x 25.4 mm too. A
    // label of 38 x 25.4 mm takes the symbol alone (23.4 mm inside), but not beside a 20 mm column
    // (36 - 20.5 mm leaves less than 29.83) nor below a line of 6 pt: 23.4 - 2.1 - 0.5 mm leaves
    // less than the 21.5 mm the symbol takes down at 80 % with the setup's Courier digits.
    labels::Stock narrow = l7651;
    narrow.name = QStringLiteral("narrow");
    narrow.label = QSizeF(38, 25.4);
    narrow.pitch = QSizeF(40, 25.4);
    narrow.rows = 10;
    narrow.columns = 1;
    QTest::newRow("38 x 25.4 mm, a line")
        << narrow << Texts { { "Tea" } }
        << "the labels are 38 \u00d7 25.4 mm; a bar code and 1 line of text need at least 31.83 "
           "\u00d7 "
        << 21.60 + 2.12 + 0.5;
}

// Labels too small for the symbol, or for it and its text, are refused with the size they would
// need: never a symbol within 1 mm of an edge or under its text.
void TestLabels::refused()
{
    QFETCH(labels::Stock, stock);
    QFETCH(Texts, texts);
    QFETCH(QString, said);
    QFETCH(double, least);

    labels::Job job;
    job.stock = stock;
    job.codes.push_back(*symbol::make("400638133393"));
    job.texts = std::vector<QStringList>(texts.begin(), texts.end());
    const labels::Layout layout = labels::layOut(job);
    QVERIFY2(layout.error.startsWith(said), qPrintable(layout.error));
    QVERIFY(layout.placed.empty());
    const double height = layout.error.mid(said.size()).section(QLatin1Char(' '), 0, 0).toDouble();
    QVERIFY2(height >= least && height < least + 5, qPrintable(layout.error));
    // Without the text the narrow label takes the symbol.
    if (!texts.isEmpty() && stock.label.height() > 25) {
        job.texts.clear();
        QCOMPARE(labels::layOut(job).error, QString());
    }
}

// Every stock of the table, with two lines of text and without: each either takes the symbol at
// 80 % or more, all its ink 1 mm inside its labels, or is refused with the size it would need.
// Which way each goes is worked out in the rows' comments above and in the manual's table.
void TestLabels::everyStockWithText()
{
    // Name, then whether it takes the symbol alone and with two lines; where it does, at the
    // nominal size or below.
    struct Expected {
        const char* name;
        bool alone, nominalAlone, withText, nominalWithText;
    };
    // The symbol is 26.9 mm or so tall at the nominal size and 37.29 mm wide. L7159, 63.5 x 33.9:
    // 31.9 mm inside, nominal alone; two lines above would need up to 26.9 + 2 x 2.9 + 0.5 =
    // 33.2 mm, but beside it 61.5 - 37.29 - 0.5 mm leave 23.7 mm, more than the 20 mm column: at
    // nominal still. 5160 and 5161: 23.4 mm inside, below nominal; beside with text. 5163: 2 in
    // tall, nominal either way. 5167: 44.45 x 12.7 mm, refused.
    const Expected expected[] = {
        { "L7160", true, true, true, true },
        { "L7159", true, true, true, true },
        { "L7163", true, true, true, true },
        { "L7165", true, true, true, true },
        { "70x37", true, true, true, true },
        { "5160", true, false, true, false },
        { "5161", true, false, true, false },
        { "5163", true, true, true, true },
        { "5167", false, false, false, false },
    };
    for (const Expected& e : expected) {
        labels::Job job;
        job.stock = *labels::findStock(QLatin1String(e.name));
        job.codes.push_back(*symbol::make("400638133393"));
        const labels::Layout alone = labels::layOut(job);
        job.texts.push_back({ "Blue mug", "4.50 EUR" });
        const labels::Layout withText = labels::layOut(job);
        for (const auto& [layout, takes, nominal] : { std::tuple(&alone, e.alone, e.nominalAlone),
                 std::tuple(&withText, e.withText, e.nominalWithText) }) {
            QVERIFY2(layout->error.isEmpty() == takes, e.name);
            if (takes) {
                QVERIFY2((layout->fit.module == labels::nominalModule) == nominal, e.name);
                QVERIFY2(layout->fit.module >= labels::smallestModule, e.name);
            } else {
                QVERIFY2(layout->error.contains(QStringLiteral("need")), e.name);
            }
        }
    }
}

namespace {

// The top of the bars in a label: the first row of a dark run down a column of at least 10 mm,
// which text never makes; -1 for none.
int barsTop(const QImage& page, double dpi, const QRectF& label)
{
    const auto px = [dpi](double mm) { return int(std::lround(mm / 25.4 * dpi)); };
    const QRect area = QRect(QPoint(px(label.left()) + 1, px(label.top()) + 1),
        QPoint(px(label.right()) - 2, px(label.bottom()) - 2))
                           .intersected(page.rect());
    const int tall = px(10);
    int top = -1;
    for (int x = area.left(); x <= area.right(); ++x) {
        int run = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            run = qGray(page.pixel(x, y)) < 128 ? run + 1 : 0;
            if (run == tall) {
                const int start = y - tall + 1;
                top = top < 0 ? start : std::min(top, start);
                break;
            }
        }
    }
    return top;
}

QString sortedLines(const QString& lines)
{
    QStringList list = lines.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    list.sort();
    return list.join(QLatin1Char('\n'));
}

} // namespace

void TestLabels::family_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Grid>("grid");
    QTest::addColumn<int>("perSheet"); // labels a page: a roll's one
    // For each label in order: what zbar reads there, and the book line above it, if any.
    QTest::addColumn<QStringList>("reads");
    QTest::addColumn<QStringList>("lines");

    const Grid l7160 { 3, 7.2, 15.15, 66.0, 38.1, 63.5, 38.1 };
    const Grid roll57x32 { 1, 0, 0, 57, 32, 57, 32 };
    const QString ranges = QFINDTESTDATA("data/RangeMessage.xml");
    // ISBN 978-3-16-148410-0 as the agency's ranges split it (group 3, registrant 16); the ISSN
    // 1234-567 with its check character 9, and 0317-847 with 1.
    const QString isbn = "ISBN 978-3-16-148410-0";
    const QString issn = "ISSN 1234-5679";
    QTest::newRow("L7160: a book with its price, a magazine with its issue, a plain EAN-13")
        << QStringList { "--labels", "L7160", "--isbn-ranges", ranges, "9783161484100+51995",
               "9771234567003+05", "4006381333931" }
        << l7160 << 21
        << QStringList { "EAN-13:9783161484100\nEAN-5:51995", "EAN-13:9771234567003\nEAN-2:05",
               "EAN-13:4006381333931" }
        << QStringList { isbn, issn, "" };
    QTest::newRow("roll 57x32mm: a book with its price")
        << QStringList { "--labels", "57x32mm", "--isbn-ranges", ranges, "9783161484100+51995" }
        << roll57x32 << 1 << QStringList { "EAN-13:9783161484100\nEAN-5:51995" }
        << QStringList { isbn };
    QTest::newRow("L7160: --add-on for every code, an ISSN line")
        << QStringList { "--labels", "L7160", "--add-on", "05", "9770317847001", "9771234567003" }
        << l7160 << 21
        << QStringList { "EAN-13:9770317847001\nEAN-2:05", "EAN-13:9771234567003\nEAN-2:05" }
        << QStringList { "ISSN 0317-8471", issn };
    QTest::newRow("L7160: --no-book-line")
        << QStringList { "--labels", "L7160", "--no-book-line", "9783161484100+51995" } << l7160
        << 21 << QStringList { "EAN-13:9783161484100\nEAN-5:51995" } << QStringList { "" };
    QTest::newRow("L7160: UPC-E with +05")
        << QStringList { "--labels", "L7160", "-s", "upce", "01236432+05", "01236432" } << l7160
        << 21 << QStringList { "EAN-2:05\nUPC-E:01236432", "UPC-E:01236432" }
        << QStringList { "", "" };
    // EAN-8 takes no add-on (the family's rule, refused in tst_cli).
    QTest::newRow("L7160: EAN-8") << QStringList { "--labels", "L7160", "-s", "ean8", "96385074",
        "9638507" } << l7160 << 21 << QStringList { "EAN-8:96385074", "EAN-8:96385074" }
                                  << QStringList { "", "" };
    QTest::newRow("roll 57x32mm: UPC-A with +90000")
        << QStringList { "--labels", "57x32mm", "-s", "upca", "036000291452+90000" } << roll57x32
        << 1 << QStringList { "EAN-5:90000\nUPC-A:036000291452" } << QStringList { "" };
}

// Every kind of the family on labels, with add-ons and book lines: each label reads back as its
// code and add-on, its ink 1 mm inside, its book line inside the label and above the bars.
void TestLabels::family()
{
    QFETCH(QStringList, arguments);
    QFETCH(Grid, grid);
    QFETCH(int, perSheet);
    QFETCH(QStringList, reads);
    QFETCH(QStringList, lines);

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("family.pdf"));
    QProcess project1;
    project1.start(qEnvironmentVariable("PROJECT1"), arguments << "-o" << pdf);
    QVERIFY(project1.waitForFinished(60000));
    const QString err = QString::fromUtf8(project1.readAllStandardError());
    QVERIFY2(project1.exitCode() == 0, qPrintable(err));
    QVERIFY2(err.isEmpty(), qPrintable(err));

    // The file's title names the kind the labels carry.
    const qsizetype symbology = arguments.indexOf(QStringLiteral("-s"));
    const QString kind = symbology < 0
        ? QStringLiteral("EAN-13")
        : QHash<QString, QString> {
              { "upca", "UPC-A" }, { "upce", "UPC-E" }, { "ean8", "EAN-8" }
          }.value(arguments.value(symbology + 1));
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), { pdf });
    QVERIFY(info.waitForFinished(30000));
    const QString title
        = QRegularExpression(QStringLiteral("^Title: *(.*)$"), QRegularExpression::MultilineOption)
              .match(QString::fromUtf8(info.readAllStandardOutput()))
              .captured(1);
    QVERIFY2(title.startsWith(kind + QStringLiteral(" labels, ")), qPrintable(title));

    constexpr double dpi = 600;
    const double pixel = 25.4 / dpi;
    for (int k = 0; k < reads.size(); ++k) {
        const int page = k / perSheet + 1;
        const QRectF rect = grid.label(k % perSheet + 1);
        const QString where = QStringLiteral("label %1").arg(k + 1);
        const QImage image = labelsheet::renderPage(pdf, page, dpi);
        QVERIFY(!image.isNull());
        const auto px = [dpi](double mm) { return int(std::lround(mm / 25.4 * dpi)); };
        const QImage label = image.copy(QRect(QPoint(px(rect.left()), px(rect.top())),
            QPoint(px(rect.right()) - 1, px(rect.bottom()) - 1)));
        QCOMPARE(sortedLines(zbarSymbols(label, true)), reads[k]);
        const QString ink = inkNearEdges(image, dpi, rect, 1.0);
        QVERIFY2(ink.isEmpty(), qPrintable(where + QStringLiteral(": ") + ink));

        // The book line: its two words inside the label's margins, wholly above the bars.
        const QList<Word> words = wordsOf(pdf, page);
        QList<Word> line;
        for (const Word& word : words) {
            if (rect.contains(word.box.center()) && word.text.startsWith(QLatin1String("IS"))) {
                line << word;
                for (const Word& next : words) {
                    if (rect.contains(next.box.center()) && next.box.left() > word.box.right()
                        && std::abs(next.box.center().y() - word.box.center().y()) < 0.2) {
                        line << next;
                    }
                }
            }
        }
        if (lines[k].isEmpty()) {
            QVERIFY2(line.isEmpty(), qPrintable(where + QStringLiteral(": a book line")));
            continue;
        }
        QCOMPARE(line.size(), 2);
        QCOMPARE(line[0].text + QLatin1Char(' ') + line[1].text, lines[k]);
        const int top = barsTop(image, dpi, rect);
        QVERIFY(top > 0);
        for (const Word& word : line) {
            QVERIFY2(rect.adjusted(1, 1, -1, -1).contains(word.box),
                qPrintable(where + QStringLiteral(": ") + word.text));
            QVERIFY2(word.box.bottom() <= top * pixel,
                qPrintable(QStringLiteral("%1: %2 reaches %3 mm, the bars start at %4 mm")
                               .arg(where, word.text)
                               .arg(word.box.bottom())
                               .arg(top * pixel)));
        }
    }
}

// Codes of different sizes on one sheet: one module for all, the largest symbol's room on every
// label, and a smaller symbol centred across it: a plain EAN-13 (113 modules) beside a book with
// its 5-digit price (11 + 95 + 7 + 47 + 5 = 165) stands 26 modules further right.
void TestLabels::mixedSizesCentred()
{
    labels::Job job;
    job.stock = *labels::findStock(QStringLiteral("L7160"));
    job.codes.push_back(*symbol::make(ean::Kind::Ean13, "978316148410", "51995"));
    job.codes.back().bookLine = QStringLiteral("ISBN 978-3-16-148410-0");
    job.codes.push_back(*symbol::make(ean::Kind::Ean13, "400638133393", ""));
    const labels::Layout layout = labels::layOut(job);
    QCOMPARE(layout.error, QString());
    QCOMPARE(layout.fit.module, labels::nominalModule);
    QCOMPARE(layout.fit.nominal.width(), 165 * 330);
    QCOMPARE(int(layout.shift.size()), 2);
    QCOMPARE(layout.shift[0], QPoint(0, 0));
    QCOMPARE(layout.shift[1].x(), 26 * 330);
    // Down, the plain symbol lacks the book line's room: centred in the rest, so lower.
    QVERIFY(layout.shift[1].y() > 0);
    // Both labels' rooms stand at the same place on their labels.
    QCOMPARE(layout.placed.size(), std::size_t(2));
    QCOMPARE(layout.placed[1].corner - layout.placed[0].corner, QPoint(66000, 0));
}

QTEST_MAIN(TestLabels)
#include "tst_labels.moc"
