// Rolls of a label printer: named by product or by size, one label a page, and --offset moving
// what is printed on them; the real Project1's PDF measured page by page.
#include "pdfsymbol.h"
#include "testcodes.h"
#include "zbar.h"

#include "symbol/Stocks.h"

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

// The first dark pixel's column and row on a rendering: the symbol's first bar, its top.
QPoint firstInk(const QImage& image)
{
    QPoint first(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                first.setX(std::min(first.x(), x));
                first.setY(std::min(first.y(), y));
            }
        }
    }
    return first;
}

} // namespace

class TestRolls : public QObject {
    Q_OBJECT

private slots:
    void named_data();
    void named();
    void onePageALabel();
    void offsetMovesThePrint();
    void badOffsets_data();
    void badOffsets();
    void turnedOnNarrowLabels_data();
    void turnedOnNarrowLabels();
    void testPage_data();
    void testPage();
    void testPageUsage_data();
    void testPageUsage();
};

void TestRolls::named_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSizeF>("label"); // mm; empty for no roll
    QTest::newRow("by size in mm") << "57x32mm" << QSizeF(57, 32);
    // 2.25 x 25.4 = 57.15, 1.25 x 25.4 = 31.75.
    QTest::newRow("by size in inches") << "2.25x1.25in" << QSizeF(57.15, 31.75);
    QTest::newRow("decimal commas, capitals") << "2,25X1,25IN" << QSizeF(57.15, 31.75);
    QTest::newRow("Brother DK-11201") << "DK-11201" << QSizeF(29, 90);
    QTest::newRow("Brother DK-11209, any case") << "dk-11209" << QSizeF(29, 62);
    QTest::newRow("DYMO 99010") << "99010" << QSizeF(28, 89);
    QTest::newRow("DYMO 99012") << "99012" << QSizeF(36, 89);
    QTest::newRow("DYMO 11354") << "11354" << QSizeF(57, 32);
    QTest::newRow("Zebra 4 x 6 in") << "4x6in" << QSizeF(101.6, 152.4);
    QTest::newRow("no unit") << "57x32" << QSizeF();
    QTest::newRow("another unit") << "57x32cm" << QSizeF();
    QTest::newRow("no width") << "x32mm" << QSizeF();
    QTest::newRow("more after") << "57x32mmm" << QSizeF();
    QTest::newRow("a sheet's name") << "L7160" << QSizeF();
}

void TestRolls::named()
{
    QFETCH(QString, name);
    QFETCH(QSizeF, label);
    const std::optional<labels::Stock> roll = labels::findRoll(name);
    QCOMPARE(roll.has_value(), !label.isEmpty());
    if (!roll) {
        return;
    }
    QCOMPARE(roll->perSheet(), 1);
    QVERIFY(std::abs(roll->label.width() - label.width()) < 1e-9);
    QVERIFY(std::abs(roll->label.height() - label.height()) < 1e-9);
    QVERIFY(std::abs(roll->pageSize().width() - label.width()) < 1e-9);
    QVERIFY(std::abs(roll->pageSize().height() - label.height()) < 1e-9);
    QCOMPARE(roll->labelCorner(1), QPointF(0, 0));
    QCOMPARE(labels::whyNotAStock(*roll), QString());
}

void TestRolls::onePageALabel()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString pdf = folder.filePath(QStringLiteral("roll.pdf"));
    const Run run = project1(folder.path(),
        { QStringLiteral("--labels"), QStringLiteral("57x32mm"), QStringLiteral("-o"), pdf,
            QLatin1String(testCodes[5].code), QLatin1String(testCodes[9].code),
            QLatin1String(testCodes[1].code) });
    QCOMPARE(run.status, 0);
    const pdfsymbol::Facts facts = pdfsymbol::facts(pdf);
    QCOMPARE(facts.pages, 3);
    // 57 x 32 mm is 161.6 x 90.7 pt, in whole points.
    QVERIFY2(std::abs(facts.page.width() - 161.6) < 1 && std::abs(facts.page.height() - 90.7) < 1,
        qPrintable(QStringLiteral("%1 x %2").arg(facts.page.width()).arg(facts.page.height())));
    for (int page : { 1, 2, 3 }) {
        QTemporaryDir out;
        const QString base = out.filePath(QStringLiteral("p"));
        QProcess::execute(QStringLiteral("pdftoppm"),
            { QStringLiteral("-r"), QStringLiteral("400"), QStringLiteral("-gray"),
                QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                QString::number(page), QStringLiteral("-singlefile"), pdf, base });
        const QImage image(base + QStringLiteral(".pgm"));
        const TestCode& code = testCodes[page == 1 ? 5 : page == 2 ? 9 : 1];
        QCOMPARE(zbarRead(image), QLatin1String(code.full));
    }
}

void TestRolls::offsetMovesThePrint()
{
    // At 254 dpi a pixel is 0.1 mm: 1 mm right is 10 px, 0.5 mm up 5.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QPoint ink[2];
    for (int k : { 0, 1 }) {
        const QString pdf = folder.filePath(QStringLiteral("roll%1.pdf").arg(k));
        QStringList arguments { QStringLiteral("--labels"), QStringLiteral("2.25x1.25in"),
            QStringLiteral("-o"), pdf, QLatin1String(testCodes[5].code) };
        if (k == 1) {
            arguments << QStringLiteral("--offset") << QStringLiteral("1,-0.5");
        }
        const Run run = project1(folder.path(), arguments);
        QCOMPARE(run.status, 0);
        const QImage image = pdfsymbol::render(pdf, 254, QRectF(0, 0, 57, 31));
        QVERIFY(!image.isNull());
        ink[k] = firstInk(image);
    }
    QVERIFY2(std::abs(ink[1].x() - ink[0].x() - 10) <= 1, qPrintable(QString::number(ink[1].x())));
    QVERIFY2(std::abs(ink[1].y() - ink[0].y() + 5) <= 1, qPrintable(QString::number(ink[1].y())));
}

void TestRolls::badOffsets_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("said");
    const QString range
        = QStringLiteral("--offset takes X,Y in millimetres, each from -20 to 20, not '%1'");
    for (const char* value : { "30,0", "0,-20.5", "1", "1,2,3", "a,b", "1;2", "nan,0" }) {
        QTest::addRow("%s", value) << QStringList { "--labels", "57x32mm", "--offset", value }
                                   << range.arg(QLatin1String(value));
    }
    QTest::newRow("without --labels")
        << QStringList { "--offset", "1,1" } << QStringLiteral("--offset goes with --labels");
}

void TestRolls::badOffsets()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, said);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const Run run
        = project1(folder.path(), arguments + QStringList { "-o", "out.pdf", "400638133393" });
    QCOMPARE(run.status, 2);
    QCOMPARE(run.err.section(QLatin1Char('\n'), 0, 0), QStringLiteral("Project1: ") + said);
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("out.pdf"))));
}

void TestRolls::turnedOnNarrowLabels_data()
{
    QTest::addColumn<QString>("roll");
    QTest::addColumn<bool>("turned");
    // The symbol with its quiet zones is 37.29 mm wide at the nominal size.
    QTest::newRow("DYMO 99010, 28 mm wide") << "99010" << true;
    QTest::newRow("DYMO 99012, 36 mm wide") << "99012" << true;
    QTest::newRow("Brother DK-11201, 29 mm wide") << "DK-11201" << true;
    QTest::newRow("DYMO 11354, 57 mm wide") << "11354" << false;
}

// A label narrower than the symbol takes it a quarter turn round: the bars run across the label,
// all the ink on it, and a scanner reads it.
void TestRolls::turnedOnNarrowLabels()
{
    QFETCH(QString, roll);
    QFETCH(bool, turned);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString pdf = folder.filePath(QStringLiteral("roll.pdf"));
    const Run run = project1(folder.path(),
        { QStringLiteral("--labels"), roll, QStringLiteral("-o"), pdf,
            QLatin1String(testCodes[5].code) });
    QCOMPARE(run.status, 0);
    const std::optional<labels::Stock> stock = labels::findRoll(roll);
    QVERIFY(stock);
    const QImage image = pdfsymbol::render(pdf, 300, QRectF(QPointF(0, 0), stock->label));
    QVERIFY(!image.isNull());
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    // The bars' 95 modules are longer than their height (22.85 mm to 31.35 mm of bars).
    QCOMPARE(ink.height() > ink.width(), turned);
    QVERIFY(ink.left() > 0 && ink.top() > 0);
    QVERIFY(ink.right() < image.width() - 1 && ink.bottom() < image.height() - 1);
    QCOMPARE(zbarRead(image), QLatin1String(testCodes[5].full));
}

void TestRolls::testPage_data()
{
    QTest::addColumn<QString>("stock");
    QTest::addColumn<QString>("offset");
    QTest::addColumn<QSizeF>("page"); // points
    QTest::addColumn<QPointF>("left"); // mm: a point on the first label's left edge
    QTest::addColumn<QPointF>("centre"); // mm: its centre
    // L7160's first label: 63.5 x 38.1 mm at 7.2, 15.15 mm; its centre at 38.95, 34.2.
    QTest::newRow("L7160") << "L7160" << QString() << QSizeF(595, 842) << QPointF(7.2, 34.2)
                           << QPointF(38.95, 34.2);
    QTest::newRow("L7160, 1 mm right, 2 up")
        << "L7160"
        << "1,-2" << QSizeF(595, 842) << QPointF(8.2, 32.2) << QPointF(39.95, 32.2);
    // One label a page: its edge the page's, its centre at 28.5, 16 mm.
    QTest::newRow("a roll of 57 x 32 mm")
        << "57x32mm" << QString() << QSizeF(162, 91) << QPointF(0, 16) << QPointF(28.5, 16);
}

// The outline's outer edge on the label's edge, a mark at its centre, and no bar code.
void TestRolls::testPage()
{
    QFETCH(QString, stock);
    QFETCH(QString, offset);
    QFETCH(QSizeF, page);
    QFETCH(QPointF, left);
    QFETCH(QPointF, centre);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString pdf = folder.filePath(QStringLiteral("test.pdf"));
    QStringList arguments { QStringLiteral("--labels"), stock, QStringLiteral("--test-page"),
        QStringLiteral("-o"), pdf };
    if (!offset.isEmpty()) {
        arguments << QStringLiteral("--offset") << offset;
    }
    const Run run = project1(folder.path(), arguments);
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());
    const pdfsymbol::Facts facts = pdfsymbol::facts(pdf);
    QCOMPARE(facts.pages, 1);
    QCOMPARE(facts.page, page);
    // At 254 dpi a pixel is 0.1 mm.
    const QImage image = pdfsymbol::render(pdf, 254, QRectF(0, 0, 50, 30 + left.y()));
    QVERIFY(!image.isNull());
    const int row = qRound(left.y() * 10);
    int x = std::max(0, qRound(left.x() * 10) - 20);
    while (x < image.width() && qGray(image.pixel(x, row)) >= 128) {
        ++x;
    }
    QVERIFY2(std::abs(x - std::max(0, qRound(left.x() * 10))) <= 1, qPrintable(QString::number(x)));
    QVERIFY(qGray(image.pixel(qRound(centre.x() * 10), qRound(centre.y() * 10))) < 128);
    // Beside the mark, the label is blank.
    QVERIFY(qGray(image.pixel(qRound(centre.x() * 10) + 50, qRound(centre.y() * 10) + 50)) >= 128);
    QCOMPARE(zbarRead(pdfsymbol::render(pdf, 300, QRectF(0, 0, 100, 100))), QString());
}

void TestRolls::testPageUsage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("said");
    QTest::newRow("without --labels")
        << QStringList { "--test-page", "-o", "t.pdf" } << "--test-page goes with --labels";
    QTest::newRow("with codes") << QStringList { "--labels", "L7160", "--test-page", "-o", "t.pdf",
        "400638133393" } << "--test-page prints no codes";
    QTest::newRow("no file") << QStringList { "--labels", "L7160", "--test-page" }
                             << "--labels writes one PDF: give -o FILE.pdf";
    QTest::newRow("no stock") << QStringList { "--labels", "57x32", "--test-page", "-o", "t.pdf" }
                              << "--labels: no stock is named '57x32'; --list-stocks lists them";
    QTest::newRow("a roll of nothing") << QStringList { "--labels", "0x32mm", "--test-page", "-o",
        "t.pdf" } << "--labels 0x32mm: a label needs a width and a height";
    QTest::newRow("a roll of two metres, its labels")
        << QStringList { "--labels", "2000x32mm", "-o", "t.pdf", "400638133393" }
        << "--labels 2000x32mm: a label is at most 1,000 mm each way";
    QTest::newRow("a roll of two metres, its test page")
        << QStringList { "--labels", "32x2000mm", "--test-page", "-o", "t.pdf" }
        << "--labels 32x2000mm: a label is at most 1,000 mm each way";
}

void TestRolls::testPageUsage()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, said);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const Run run = project1(folder.path(), arguments);
    QCOMPARE(run.status, 2);
    QCOMPARE(run.err.section(QLatin1Char('\n'), 0, 0), QStringLiteral("Project1: ") + said);
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("t.pdf"))));
}

QTEST_MAIN(TestRolls)
#include "tst_rolls.moc"
