// Printing to the dot: the module of whole dots for a resolution, and the files made for one
// (--dpi, --bar-reduction) read back dot by dot, as Ghostscript, poppler and librsvg draw them at
// the printer's resolution, and decoded.
#include "dotruns.h"
#include "testcodes.h"
#include "zbar.h"

#include "symbol/Dots.h"
#include "translations/Translations.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <tuple>

namespace {

struct Run {
    int status = -1;
    QString err;
};

Run project1(const QString& folder, const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("LANGUAGE"));
    env.remove(QStringLiteral("LC_ALL"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(folder);
    process.start(qEnvironmentVariable("PROJECT1"), arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        return {};
    }
    return { process.exitCode(), QString::fromUtf8(process.readAllStandardError()) };
}

bool tool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
}

// The file as the printer would have it: a picture of its dots at dpi.
QImage dotsOf(const QString& file, const QString& how, int dpi, const QString& folder)
{
    const QString out = folder + QStringLiteral("/dots");
    const QString r = QString::number(dpi);
    if (how == QLatin1String("png")) {
        return QImage(file);
    }
    if (how == QLatin1String("gs")) {
        return tool(QStringLiteral("gs"),
                   { QStringLiteral("-q"), QStringLiteral("-dSAFER"), QStringLiteral("-dBATCH"),
                       QStringLiteral("-dNOPAUSE"), QStringLiteral("-sDEVICE=pgmraw"),
                       QStringLiteral("-r") + r, QStringLiteral("-sOutputFile=") + out + ".pgm",
                       file })
            ? QImage(out + ".pgm")
            : QImage();
    }
    if (how == QLatin1String("pdftoppm")) {
        return tool(QStringLiteral("pdftoppm"),
                   { QStringLiteral("-r"), r, QStringLiteral("-gray"), QStringLiteral("-aa"),
                       QStringLiteral("no"), QStringLiteral("-aaVector"), QStringLiteral("no"),
                       QStringLiteral("-singlefile"), file, out })
            ? QImage(out + ".pgm")
            : QImage();
    }
    // librsvg at the SVG's own millimetres.
    return tool(QStringLiteral("rsvg-convert"),
               { QStringLiteral("-d"), r, QStringLiteral("-p"), r, QStringLiteral("-b"),
                   QStringLiteral("white"), QStringLiteral("-o"), out + ".png", file })
        ? QImage(out + ".png")
        : QImage();
}

// Every page Ghostscript draws of a PDF at dpi.
QList<QImage> pagesOf(const QString& file, int dpi, const QString& folder)
{
    const QString out = folder + QStringLiteral("/page%d.pgm");
    QList<QImage> pages;
    if (!tool(QStringLiteral("gs"),
            { QStringLiteral("-q"), QStringLiteral("-dSAFER"), QStringLiteral("-dBATCH"),
                QStringLiteral("-dNOPAUSE"), QStringLiteral("-sDEVICE=pgmraw"),
                QStringLiteral("-r") + QString::number(dpi), QStringLiteral("-sOutputFile=") + out,
                file })) {
        return pages;
    }
    for (int k = 1; QFile::exists(QString(out).replace(QLatin1String("%d"), QString::number(k)));
         ++k) {
        pages << QImage(QString(out).replace(QLatin1String("%d"), QString::number(k)));
    }
    return pages;
}

// A bar code's bars and spaces along one row of dots, the quiet zones left out: each stretch
// of dark runs between light ones of more than 5 modules, as many as a symbol has bars.
QList<std::vector<dotruns::Run>> symbolsAlong(const QImage& image, int y, int module)
{
    QList<std::vector<dotruns::Run>> found;
    std::vector<dotruns::Run> stretch;
    const auto end = [&] {
        if (stretch.size() == 59) { // 30 bars and the 29 spaces between them
            found << stretch;
        }
        stretch.clear();
    };
    for (const dotruns::Run& run : dotruns::runs(image, y)) {
        if (!run.dark && run.dots > 5 * module) {
            end();
        } else if (run.dark || !stretch.empty()) {
            stretch.push_back(run);
        }
    }
    end();
    return found;
}

// The bars and spaces of the pattern, quiet zones left out, worked from the pattern alone.
std::vector<dotruns::Run> wantedBars(const char* bars, int module, int reduction)
{
    std::vector<dotruns::Run> runs = dotruns::wanted(bars, module, reduction, 0);
    runs.erase(runs.begin());
    return runs;
}

bool same(const std::vector<dotruns::Run>& a, const std::vector<dotruns::Run>& b)
{
    return a.size() == b.size()
        && std::equal(
            a.begin(), a.end(), b.begin(), [](const dotruns::Run& x, const dotruns::Run& y) {
                return x.dark == y.dark && x.dots == y.dots;
            });
}

} // namespace

class TestDots : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { translations::install(); }

    void moduleOfWholeDots_data();
    void moduleOfWholeDots();
    void reductionInWholeDots_data();
    void reductionInWholeDots();
    void saysWhatWasUsed_data();
    void saysWhatWasUsed();
    void filesOnTheDots_data();
    void filesOnTheDots();
    void nominalWithReduction();
    void badValues_data();
    void badValues();
    void labelsOnTheDots_data();
    void labelsOnTheDots();
    void turnedWithText();
    void shortenedBars_data();
    void shortenedBars();
    void familyOnTheDots_data();
    void familyOnTheDots();
};

void TestDots::moduleOfWholeDots_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<double>("magnification");
    QTest::addColumn<int>("module");
    // 0.33 mm is 2.64 dots at 203 dpi, 3.90 at 300, 7.80 at 600, 15.6 at 1200, 0.94 at 72.
    QTest::newRow("203 dpi") << 203 << 1.0 << 3;
    QTest::newRow("300 dpi") << 300 << 1.0 << 4;
    QTest::newRow("600 dpi") << 600 << 1.0 << 8;
    QTest::newRow("1200 dpi") << 1200 << 1.0 << 16;
    QTest::newRow("72 dpi") << 72 << 1.0 << 1;
    // 80 % is 2.11 dots at 203 dpi: 2 would be 76 %, below the standard's least.
    QTest::newRow("203 dpi at 80 %") << 203 << 0.8 << 3;
    // 200 % is 5.27 dots at 203 dpi; at 150 dpi 3.90, and 4 would be 205 %.
    QTest::newRow("203 dpi at 200 %") << 203 << 2.0 << 5;
    QTest::newRow("150 dpi at 200 %") << 150 << 2.0 << 3;
    // One dot is 0.668 mm at 38 dpi: none is within 80-200 %.
    QTest::newRow("38 dpi") << 38 << 1.0 << 0;
    QTest::newRow("no resolution") << 0 << 1.0 << 0;
}

void TestDots::moduleOfWholeDots()
{
    QFETCH(int, dpi);
    QFETCH(double, magnification);
    QFETCH(int, module);
    QCOMPARE(symbol::dots(dpi, 0, magnification).module, module);
}

void TestDots::reductionInWholeDots_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<double>("reduction");
    QTest::addColumn<int>("dots");
    // A dot is 0.125 mm at 203 dpi, 0.0847 at 300, 0.0423 at 600.
    QTest::newRow("203 dpi, 0.125 mm") << 203 << 0.125 << 1;
    QTest::newRow("203 dpi, 0.06 mm") << 203 << 0.06 << 0;
    QTest::newRow("300 dpi, 0.05 mm") << 300 << 0.05 << 1;
    QTest::newRow("600 dpi, 0.085 mm") << 600 << 0.085 << 2;
    QTest::newRow("600 dpi, 0.1 mm") << 600 << 0.1 << 2;
}

void TestDots::reductionInWholeDots()
{
    QFETCH(int, dpi);
    QFETCH(double, reduction);
    QFETCH(int, dots);
    QCOMPARE(symbol::dots(dpi, reduction).reduction, dots);
}

void TestDots::saysWhatWasUsed_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<double>("reduction");
    QTest::addColumn<QString>("said");
    // 3 dots of 25.4 / 203 mm are 0.375 mm, 113.7 % of 0.33.
    QTest::newRow("203 dpi") << 203 << 0.0 << "0.375 mm per module (114 %): 3 dots at 203 dpi";
    QTest::newRow("300 dpi") << 300 << 0.0 << "0.339 mm per module (103 %): 4 dots at 300 dpi";
    QTest::newRow("203 dpi, a dot narrower")
        << 203 << 0.125
        << "0.375 mm per module (114 %): 3 dots at 203 dpi; bars 1 dot narrower (0.125 mm)";
    QTest::newRow("600 dpi, two dots narrower")
        << 600 << 0.085
        << "0.339 mm per module (103 %): 8 dots at 600 dpi; bars 2 dots narrower (0.085 mm)";
}

void TestDots::saysWhatWasUsed()
{
    QFETCH(int, dpi);
    QFETCH(double, reduction);
    QFETCH(QString, said);
    QCOMPARE(symbol::describe(symbol::dots(dpi, reduction)), said);
}

void TestDots::filesOnTheDots_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QString>("reduction");
    QTest::addColumn<int>("module");
    QTest::addColumn<int>("narrower");
    QTest::addColumn<int>("code");
    for (const auto& [type, how] : { std::pair("png", "png"), std::pair("pdf", "gs"),
             std::pair("pdf", "pdftoppm"), std::pair("svg", "rsvg") }) {
        const auto row = [&](const char* name) -> QTestData& {
            return QTest::addRow("%s %s %s", type, how, name) << type << how;
        };
        row("203") << 203 << QString() << 3 << 0 << 5;
        row("300") << 300 << QString() << 4 << 0 << 1;
        row("600") << 600 << QString() << 8 << 0 << 11;
        row("203, 0.125 mm narrower") << 203 << "0.125" << 3 << 1 << 5;
        row("300, 0.05 mm narrower") << 300 << "0.05" << 4 << 1 << 9;
        row("600, 0.085 mm narrower") << 600 << "0.085" << 8 << 2 << 3;
    }
}

void TestDots::filesOnTheDots()
{
    QFETCH(QString, type);
    QFETCH(QString, how);
    QFETCH(int, dpi);
    QFETCH(QString, reduction);
    QFETCH(int, module);
    QFETCH(int, narrower);
    QFETCH(int, code);
    const TestCode& c = testCodes[code];
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("code.") + type);
    QStringList arguments { QStringLiteral("--dpi"), QString::number(dpi), QStringLiteral("-o"),
        file, QLatin1String(c.code) };
    if (!reduction.isEmpty()) {
        arguments << QStringLiteral("--bar-reduction") << reduction;
    }
    const Run run = project1(folder.path(), arguments);
    QCOMPARE(run.status, 0);
    QVERIFY2(run.err.contains(QStringLiteral(": %1 dots at %2 dpi").arg(module).arg(dpi)),
        qPrintable(run.err));

    const QImage dots = dotsOf(file, how, dpi, folder.path());
    QVERIFY2(!dots.isNull(), "nothing drawn");
    if (type == QLatin1String("png")) {
        // The PNG says its resolution, so that it prints a pixel a dot.
        QCOMPARE(qRound(dots.dotsPerMeterX() * 0.0254), dpi);
        QCOMPARE(qRound(dots.dotsPerMeterY() * 0.0254), dpi);
    }
    // Along rows near the bars' top, their middle and their foot (69 modules down).
    for (int row : { 1, 35 * module, 68 * module }) {
        const QString faults = dotruns::faults(dots, row, c.bars, module, narrower);
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("row %1: %2").arg(row).arg(faults)));
    }
    QCOMPARE(zbarRead(dots), QLatin1String(c.full));
}

void TestDots::nominalWithReduction()
{
    // Without a resolution the module stays 0.33 mm; at 2540 dpi a dot is 0.01 mm, so the PDF's
    // modules are 33 dots and a reduction of 0.03 mm takes 3 off every bar.
    const TestCode& c = testCodes[5];
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("code.pdf"));
    const Run run = project1(folder.path(),
        { QStringLiteral("--bar-reduction"), QStringLiteral("0.03"), QStringLiteral("-o"), file,
            QLatin1String(c.code) });
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QStringLiteral("Project1: bars 0.03 mm narrower\n"));
    const QImage dots = dotsOf(file, QStringLiteral("pdftoppm"), 2540, folder.path());
    const QString faults = dotruns::faults(dots, 1000, c.bars, 33, 3);
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
    QCOMPARE(zbarRead(dots), QLatin1String(c.full));
}

void TestDots::badValues_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("said");
    QTest::newRow("dpi too low") << QStringList { "--dpi",
        "50" } << "--dpi takes a printer's resolution in dpi, 72 to 4800, not '50'";
    QTest::newRow("dpi too high") << QStringList { "--dpi",
        "4801" } << "--dpi takes a printer's resolution in dpi, 72 to 4800, not '4801'";
    QTest::newRow("dpi no number") << QStringList { "--dpi",
        "203dpi" } << "--dpi takes a printer's resolution in dpi, 72 to 4800, not '203dpi'";
    // Half a module: 0.165 mm of 0.33; at 203 dpi one dot (0.125 mm) of three.
    QTest::newRow("reduction negative") << QStringList { "--bar-reduction",
        "-0.01" } << "--bar-reduction takes millimetres, 0 to 0.165 (half a module), not '-0.01'";
    QTest::newRow("reduction over half a module") << QStringList { "--bar-reduction",
        "0.17" } << "--bar-reduction takes millimetres, 0 to 0.165 (half a module), not '0.17'";
    QTest::newRow("reduction of two dots at 203 dpi")
        << QStringList { "--dpi", "203", "--bar-reduction", "0.19" }
        << "--bar-reduction takes millimetres, 0 to 0.125 (half a module), not '0.19'";
    QTest::newRow("reduction no number") << QStringList { "--bar-reduction",
        "nan" } << "--bar-reduction takes millimetres, 0 to 0.165 (half a module), not 'nan'";
}

void TestDots::badValues()
{
    QFETCH(QStringList, options);
    QFETCH(QString, said);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const Run run
        = project1(folder.path(), options + QStringList { "-o", "code.png", "400638133393" });
    QCOMPARE(run.status, 2);
    QCOMPARE(run.err.section(QLatin1Char('\n'), 0, 0), QStringLiteral("Project1: ") + said);
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("code.png"))));
}

void TestDots::labelsOnTheDots_data()
{
    QTest::addColumn<QString>("stock");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QString>("reduction");
    QTest::addColumn<int>("module");
    QTest::addColumn<int>("narrower");
    QTest::addColumn<int>("perPage"); // labels on the first page; 0 where refused
    QTest::newRow("roll 62x40mm, 203 dpi") << "62x40mm" << 203 << QString() << 3 << 0 << 1;
    QTest::newRow("roll 57x32mm, 300 dpi, 0.08 mm narrower")
        << "57x32mm" << 300 << "0.08" << 4 << 1 << 1;
    QTest::newRow("sheet L7160, 203 dpi, 0.125 mm narrower")
        << "L7160" << 203 << "0.125" << 3 << 1 << 4;
    QTest::newRow("sheet L7160, 300 dpi") << "L7160" << 300 << QString() << 4 << 0 << 4;
}

// A sheet and a roll as the printer draws them at its resolution: every bar and space of every
// label the same whole number of dots as the pattern asks, and each label decodes.
void TestDots::labelsOnTheDots()
{
    QFETCH(QString, stock);
    QFETCH(int, dpi);
    QFETCH(QString, reduction);
    QFETCH(int, module);
    QFETCH(int, narrower);
    QFETCH(int, perPage);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString pdf = folder.filePath(QStringLiteral("labels.pdf"));
    const QList<int> codes { 5, 1, 9, 3 };
    QStringList arguments { QStringLiteral("--labels"), stock, QStringLiteral("--dpi"),
        QString::number(dpi), QStringLiteral("-o"), pdf };
    if (!reduction.isEmpty()) {
        arguments << QStringLiteral("--bar-reduction") << reduction;
    }
    for (int code : codes) {
        arguments << QLatin1String(testCodes[code].code);
    }
    const Run run = project1(folder.path(), arguments);
    if (perPage == 0) {
        QCOMPARE(run.status, 1);
        QVERIFY2(
            run.err.contains(QStringLiteral("a bar code needs at least")), qPrintable(run.err));
        QVERIFY(!QFile::exists(pdf));
        return;
    }
    QCOMPARE(run.status, 0);
    QVERIFY2(run.err.contains(QStringLiteral(": %1 dots at %2 dpi").arg(module).arg(dpi)),
        qPrintable(run.err));

    const QList<QImage> pages = pagesOf(pdf, dpi, folder.path());
    QCOMPARE(pages.size(), codes.size() / perPage);
    int page = 0;
    for (const QImage& image : pages) {
        // Every row through the bars of any label, against the patterns of the codes given.
        QSet<int> labelsSeen;
        int rows = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (const std::vector<dotruns::Run>& bars : symbolsAlong(image, y, module)) {
                int matched = -1;
                for (int k = 0; k < perPage; ++k) {
                    if (same(bars,
                            wantedBars(
                                testCodes[codes[page * perPage + k]].bars, module, narrower))) {
                        matched = k;
                    }
                }
                QVERIFY2(matched >= 0,
                    qPrintable(QStringLiteral("page %1, row %2: bars not as the pattern")
                                   .arg(page)
                                   .arg(y)));
                labelsSeen << matched;
                ++rows;
            }
        }
        QCOMPARE(labelsSeen.size(), perPage);
        // The bars are 69.24 modules tall, and as many rows of dots on every label.
        QVERIFY2(rows >= perPage * 69 * module, qPrintable(QString::number(rows)));
        QStringList wanted;
        for (int k = 0; k < perPage; ++k) {
            wanted << QLatin1String(testCodes[codes[page * perPage + k]].full);
        }
        QStringList read = zbarRead(image).split(QLatin1Char('\n'));
        read.sort();
        wanted.sort();
        QCOMPARE(read, wanted);
        ++page;
    }
}

// Turned on a roll narrower than the symbol, with two lines of text: the bars still whole dots,
// all the ink 1 mm inside the label, the text apart from the symbol, and it decodes.
void TestDots::turnedWithText()
{
    // DK-11201's 29 mm take the turned symbol on the dots only at 600 dpi: 7 dots (0.296 mm, 90 %)
    // are 24.2 mm tall; 300 dpi's least within 80 %, 4 dots, are 27.6 mm, over the 27 mm within
    // the margins.
    for (const auto& [roll, dpi, module] : { std::tuple("DK-11201", 600, 7),
             std::tuple("99012", 203, 3), std::tuple("99012", 300, 4) }) {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString list = folder.filePath(QStringLiteral("list.csv"));
        QFile file(list);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("code,name,price\n") + testCodes[5].full + ",Oat biscuits,2.49\n");
        file.close();
        const QString pdf = folder.filePath(QStringLiteral("roll.pdf"));
        const Run run = project1(folder.path(),
            { QStringLiteral("--labels"), QLatin1String(roll), QStringLiteral("--dpi"),
                QString::number(dpi), QStringLiteral("-i"), list, QStringLiteral("--text-column"),
                QStringLiteral("name"), QStringLiteral("--text-column"), QStringLiteral("price"),
                QStringLiteral("-o"), pdf });
        QVERIFY2(run.status == 0, qPrintable(run.err));
        QVERIFY2(run.err.contains(QStringLiteral(": %1 dots at %2 dpi").arg(module).arg(dpi)),
            qPrintable(run.err));
        const QList<QImage> pages = pagesOf(pdf, dpi, folder.path());
        QCOMPARE(pages.size(), 1);
        // Turned back, the symbol stands upright, its text above it.
        const QImage image = pages[0].transformed(QTransform().rotate(-90));
        QRect ink;
        int barsTop = -1;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qGray(image.pixel(x, y)) < 128) {
                    ink |= QRect(x, y, 1, 1);
                }
            }
            const auto bars = symbolsAlong(image, y, module);
            if (!bars.isEmpty()) {
                QVERIFY(same(bars[0], wantedBars(testCodes[5].bars, module, 0)));
                if (barsTop < 0) {
                    barsTop = y;
                }
            }
        }
        // 1 mm, less the part of a dot the drawing may round out to.
        const int mm = int(dpi / 25.4);
        QVERIFY2(ink.left() >= mm && ink.top() >= mm && ink.right() < image.width() - mm
                && ink.bottom() < image.height() - mm,
            qPrintable(QStringLiteral("%1: ink %2,%3 to %4,%5 on %6 x %7")
                           .arg(QLatin1String(roll))
                           .arg(ink.left())
                           .arg(ink.top())
                           .arg(ink.right())
                           .arg(ink.bottom())
                           .arg(image.width())
                           .arg(image.height())));
        // The text apart from the symbol: above it or beside it, never in its quiet zones, nor
        // in the two rows of dots over the bars; and there is text.
        QVERIFY(barsTop > 0);
        const int middle = barsTop + 30 * module;
        int barsLeft = 0;
        while (barsLeft < image.width() && qGray(image.pixel(barsLeft, middle)) >= 128) {
            ++barsLeft;
        }
        const QRect symbolBox(QPoint(barsLeft - 11 * module, barsTop - 2),
            QPoint(barsLeft + (95 + 7) * module - 1, barsTop + 69 * module));
        int text = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qGray(image.pixel(x, y)) >= 128) {
                    continue;
                }
                const bool bars = x >= barsLeft && x < barsLeft + 95 * module && y >= barsTop;
                QVERIFY2(bars || !symbolBox.contains(x, y),
                    qPrintable(
                        QStringLiteral("%1: ink at %2,%3 by the bars").arg(roll).arg(x).arg(y)));
                text += symbolBox.contains(x, y) || y > symbolBox.bottom() ? 0 : 1;
            }
        }
        QVERIFY2(text > 0, roll);
        QCOMPARE(zbarRead(pages[0]), QLatin1String(testCodes[5].full));
    }
}

void TestDots::shortenedBars_data()
{
    QTest::addColumn<QString>("roll");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("module"); // dots; 0 where refused
    QTest::addColumn<bool>("turned");
    QTest::addColumn<double>("height"); // mm inside the margins, across the bars
    QTest::addColumn<QString>("least"); // the least module the refusal names
    // 3 dots (0.375 mm) is the least within 80 % at 203 dpi: the symbol's 81.5 modules from the
    // bars' top to the digits' foot are 30.6 mm, more than the 30 mm within DYMO 11354's margins.
    // Its bars, 69.24 modules, are 208 dots.
    QTest::newRow("DYMO 11354, 203 dpi") << "11354" << 203 << 3 << false << 30.0 << QString();
    // DK-11201, 29 x 90 mm, turned: 27 mm inside; 300 dpi's least, 4 dots, are 27.6 mm tall.
    QTest::newRow("DK-11201, 300 dpi") << "DK-11201" << 300 << 4 << true << 27.0 << QString();
    // 38 mm inside across, 28 mm turned: narrower than the 113 modules of 3 dots, 42.4 mm.
    // 0.264 mm cannot be printed there: the refusal names the least whole dots, 3 at 203 dpi
    // (0.375 mm), 4 at 300 (0.339 mm).
    QTest::newRow("40x30mm, 203 dpi, too narrow")
        << "40x30mm" << 203 << 0 << false << 28.0 << "3 dots a module, 0.375 mm at 203 dpi";
    QTest::newRow("40x30mm, 300 dpi, too narrow")
        << "40x30mm" << 300 << 0 << false << 28.0 << "4 dots a module, 0.339 mm at 300 dpi";
}

// Where no whole-dot module fits a label's height but the least one fits its width, its bars are
// shortened: every bar and space still whole dots of the pattern, the bars shorter than 69.24
// modules yet no shorter than an 80 % symbol's 18.28 mm, all the ink inside the margins and
// filling them down to a few dots, the note saying how tall, and it decodes.
void TestDots::shortenedBars()
{
    QFETCH(QString, roll);
    QFETCH(int, dpi);
    QFETCH(int, module);
    QFETCH(bool, turned);
    QFETCH(double, height);
    QFETCH(QString, least);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString pdf = folder.filePath(QStringLiteral("roll.pdf"));
    const TestCode& code = testCodes[5];
    const Run run = project1(folder.path(),
        { QStringLiteral("--labels"), roll, QStringLiteral("--dpi"), QString::number(dpi),
            QStringLiteral("-o"), pdf, QLatin1String(code.code) });
    if (module == 0) {
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(QStringLiteral("even at ") + least), qPrintable(run.err));
        QVERIFY2(!run.err.contains(QStringLiteral("0.264")), qPrintable(run.err));
        // The width it needs: 113 modules of the least dots and a dot, and the two margins.
        const QRegularExpression needs(QStringLiteral("needs at least ([\\d.]+) \u00d7"));
        const QRegularExpressionMatch m = needs.match(run.err);
        QVERIFY2(m.hasMatch(), qPrintable(run.err));
        QVERIFY2(
            m.captured(1).toDouble() >= (113 * least.left(1).toInt() + 1) * 25.4 / dpi + 2 - 0.005,
            qPrintable(run.err));
        QVERIFY(!QFile::exists(pdf));
        return;
    }
    QVERIFY2(run.status == 0, qPrintable(run.err));
    const QList<QImage> pages = pagesOf(pdf, dpi, folder.path());
    QCOMPARE(pages.size(), 1);
    const QImage image = turned ? pages[0].transformed(QTransform().rotate(-90)) : pages[0];
    int rows = 0;
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (const std::vector<dotruns::Run>& bars : symbolsAlong(image, y, module)) {
            QVERIFY2(same(bars, wantedBars(code.bars, module, 0)),
                qPrintable(QStringLiteral("row %1: bars not as the pattern").arg(y)));
            ++rows;
        }
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    const double mm = dpi / 25.4;
    QVERIFY2(rows < qRound(69.24 * module), qPrintable(QString::number(rows)));
    QVERIFY2(rows >= 18.28 * mm, qPrintable(QString::number(rows)));
    QVERIFY2(run.err.contains(QStringLiteral(": %1 dots at %2 dpi; bars shortened to %3 mm")
                                  .arg(module)
                                  .arg(dpi)
                                  .arg(rows / mm, 0, 'f', 1)),
        qPrintable(run.err));
    // 1 mm, less the part of a dot the drawing may round out to; and no shorter than needed.
    const int margin = int(mm);
    QVERIFY2(ink.left() >= margin && ink.top() >= margin && ink.right() < image.width() - margin
            && ink.bottom() < image.height() - margin,
        qPrintable(QStringLiteral("ink %1,%2 to %3,%4 on %5 x %6")
                       .arg(ink.left())
                       .arg(ink.top())
                       .arg(ink.right())
                       .arg(ink.bottom())
                       .arg(image.width())
                       .arg(image.height())));
    QVERIFY2(ink.height() >= height * mm - 4,
        qPrintable(QStringLiteral("ink %1 dots tall of %2").arg(ink.height()).arg(height * mm)));
    QCOMPARE(zbarRead(pages[0]), QLatin1String(code.full));
}

void TestDots::familyOnTheDots_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QString>("used"); // the note's module, and the bars where shortened
    QTest::addColumn<QStringList>("pages"); // what zbar reads on each page, sorted
    // At 203 dpi L7160 is refused: 165 modules of 3 dots are 61.9 mm, over the 61.5 mm inside.
    QTest::newRow("L7160 at 300 dpi: a book with its price, a magazine, a plain code")
        << QStringList { "--labels", "L7160", "9783161484100+51995", "9771234567003+05",
               "4006381333931" }
        << 300 << ": 4 dots at 300 dpi\n"
        << QStringList { "EAN-13:4006381333931\nEAN-13:9771234567003\nEAN-13:9783161484100\n"
                         "EAN-2:05\nEAN-5:51995" };
    QTest::newRow("DYMO 11354 at 203 dpi: UPC-E with +05, shortened bars")
        << QStringList { "--labels", "11354", "-s", "upce", "01236432+05" } << 203
        << ": 3 dots at 203 dpi; bars shortened to " << QStringList { "EAN-2:05\nUPC-E:01236432" };
    QTest::newRow("DK-11201 at 300 dpi: a book with its price, turned, shortened bars")
        << QStringList { "--labels", "DK-11201", "9783161484100+51995" } << 300
        << ": 4 dots at 300 dpi; bars shortened to "
        << QStringList { "EAN-13:9783161484100\nEAN-5:51995" };
}

// The family on labels at a printer's resolution, as Ghostscript draws it there: each symbol and
// its add-on decode, and the note says the dots and any shortened bars.
void TestDots::familyOnTheDots()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, dpi);
    QFETCH(QString, used);
    QFETCH(QStringList, pages);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString pdf = folder.filePath(QStringLiteral("labels.pdf"));
    const Run run = project1(folder.path(),
        arguments << QStringLiteral("--dpi") << QString::number(dpi) << QStringLiteral("-o")
                  << pdf);
    QVERIFY2(run.status == 0, qPrintable(run.err));
    QVERIFY2(run.err.contains(used), qPrintable(run.err));
    const QList<QImage> drawn = pagesOf(pdf, dpi, folder.path());
    QCOMPARE(drawn.size(), pages.size());
    for (int k = 0; k < drawn.size(); ++k) {
        QStringList read = zbarSymbols(drawn[k], true).split(QLatin1Char('\n'));
        read.sort();
        QCOMPARE(read.join(QLatin1Char('\n')), pages[k]);
    }
}

QTEST_MAIN(TestDots)
#include "tst_dots.moc"
