// Printing to the dot: the module of whole dots for a resolution, and the files made for one
// (--dpi, --bar-reduction) read back dot by dot, as Ghostscript, poppler and librsvg draw them at
// the printer's resolution, and decoded.
#include "dotruns.h"
#include "testcodes.h"
#include "zbar.h"

#include "symbol/Dots.h"
#include "translations/Translations.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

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
    QTest::newRow("with --labels") << QStringList { "--labels", "L7160", "--dpi", "203" }
                                   << "--dpi and --bar-reduction do not go with --labels";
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

QTEST_MAIN(TestDots)
#include "tst_dots.moc"
