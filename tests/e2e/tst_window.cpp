// Drives the real Project1 on its own Xvfb display with xdotool, as a user would, and checks
// what the screen shows: zbar must read the bar code and every module must sit on its pixels.
#include "../testcodes.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <functional>
#include <map>
#include <sys/prctl.h>

namespace {

constexpr int clientWidth = 630;
constexpr int clientHeight = 326;
// Everything from the label down; the input box above it has a blinking cursor.
const QRect pictureArea(0, 44, clientWidth, clientHeight - 44);
const QRect labelArea(23, 45, 104, 15);
// Inside the input box's frame, where the selection shows.
const QRect editInside(23, 23, 145, 17);
const QPoint inEdit(95, 31);
const QPoint onButton(222, 31);

constexpr int waitMs = 8000;

QString modulesOf(const QString& code)
{
    for (const TestCode& c : testCodes) {
        if (code == QLatin1String(c.full)) {
            return QLatin1String(c.bars);
        }
    }
    return {};
}

bool isGuard(int i) { return i == 1 || i == 3 || i == 47 || i == 49 || i == 93 || i == 95; }

const QRgb black = qRgb(0, 0, 0);
const QRgb white = qRgb(255, 255, 255);

QString at(int x, int y) { return QStringLiteral("(%1,%2)").arg(x).arg(y); }

// Every pixel of rect must be colour; the first that is not is named.
QString expectArea(const QImage& image, const QRect& rect, QRgb colour, const QString& what)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (image.pixel(x, y) != colour) {
                return QStringLiteral("%1: pixel %2 is #%3, not #%4")
                    .arg(what, at(x, y))
                    .arg(image.pixel(x, y) & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                    .arg(colour & 0xFFFFFF, 6, 16, QLatin1Char('0'));
            }
        }
    }
    return {};
}

// The bar code's pixel geometry: module i covers columns 4(i+50)-2 .. 4(i+50)+1, rows 100..199,
// the guards down to row 219; quiet zones and the band under the bars stay white.
QString barFaults(const QImage& image, const QString& modules)
{
    if (image.width() < clientWidth || image.height() < clientHeight) {
        return QStringLiteral("screenshot is %1x%2").arg(image.width()).arg(image.height());
    }
    if (modules.size() != 95) {
        return QStringLiteral("no module pattern in the table");
    }
    QStringList faults;
    auto add = [&faults](const QString& fault) {
        if (!fault.isEmpty()) {
            faults << fault;
        }
    };
    for (int i = 1; i <= 95; ++i) {
        const int x = 4 * (i + 50);
        const bool dark = modules.at(i - 1) == QLatin1Char('1');
        const QString name = QStringLiteral("module %1 ('%2')").arg(i).arg(dark ? 1 : 0);
        add(expectArea(image, QRect(x - 2, 100, 4, 100), dark ? black : white, name));
        if (isGuard(i)) {
            add(expectArea(image, QRect(x - 2, 200, 4, 20), black, name + " guard end"));
            add(expectArea(image, QRect(x - 2, 220, 4, 6), white, name + " below guard"));
        } else {
            // The digits' ink starts lower, whatever Courier-like face stands in.
            add(expectArea(image, QRect(x - 2, 200, 4, 6), white, name + " below bar"));
        }
    }
    add(expectArea(image, QRect(0, 200, 202, 6), white, "left of guards, rows 200..205"));
    add(expectArea(image, QRect(582, 200, 48, 6), white, "right of guards, rows 200..205"));
    add(expectArea(image, QRect(0, 100, 202, 100), white, "left quiet zone"));
    add(expectArea(image, QRect(582, 100, 48, 100), white, "right quiet zone"));
    add(expectArea(image, QRect(0, 60, clientWidth, 40), white, "above the bars"));
    add(expectArea(image, QRect(0, 290, clientWidth, 36), white, "below the digits"));
    return faults.mid(0, 8).join(QLatin1String("; "));
}

// The cell of digit p (0..12) under the bars, below the guards' ends: the first digit at 161,
// the two groups of six at 213 and 397, each digit one advance wide.
QImage digitCell(const QImage& image, int p, int advance)
{
    const int x = p == 0 ? 161 : p <= 6 ? 213 + (p - 1) * advance : 397 + (p - 7) * advance;
    return image.copy(x, 220, advance, 70);
}

bool hasInk(const QImage& cell)
{
    for (int y = 0; y < cell.height(); ++y) {
        for (int x = 0; x < cell.width(); ++x) {
            if (qGray(cell.pixel(x, y)) < 128) {
                return true;
            }
        }
    }
    return false;
}

// A face's digits are whole pixels apart (full hinting), so the same digit draws the same cell
// wherever it stands: equal digits give equal cells, different digits different ones.
bool cellsMatch(const QImage& image, const QString& code, int advance)
{
    QList<QImage> cells;
    for (int p = 0; p < 13; ++p) {
        cells << digitCell(image, p, advance);
        if (!hasInk(cells.last())) {
            return false;
        }
    }
    for (int p = 0; p < 13; ++p) {
        for (int q = p + 1; q < 13; ++q) {
            if ((cells[p] == cells[q]) != (code[p] == code[q])) {
                return false;
            }
        }
    }
    return true;
}

bool isBlue(QRgb c) { return qBlue(c) - qRed(c) > 100; }

} // namespace

class TestWindow : public QObject {
    Q_OBJECT

public:
    ~TestWindow() override { stop(); }

private slots:
    void initTestCase();
    void generate_data();
    void generate();
    void unmapAndMap();
    void resize_data();
    void resize();
    void cleanup();
    void cleanupTestCase();

private:
    void stop();
    bool run(const QString& program, const QStringList& args, QByteArray* output = nullptr);
    bool xdo(const QStringList& args) { return run(QStringLiteral("xdotool"), args); }
    bool click(QPoint p);
    QImage grab();
    QImage grabSteady();
    QImage waitFor(const std::function<bool(const QImage&)>& done);
    QString decode(const QImage& image);
    int selectedPixels(const QImage& image);
    QString digitFaults(const QImage& image, const QString& code);

    QTemporaryDir temp_;
    QProcess xvfb_;
    QProcess program_;
    QProcessEnvironment env_;
    QString window_;
    QImage last_;
    QString shownCode_;
    // The picture area as first seen for each code; a later generation must match it exactly.
    std::map<QString, QImage> shown_;
    // Each digit's cell under the bars, as first drawn.
    std::map<QChar, QImage> glyphs_;
    int advance_ = 0;
};

void TestWindow::initTestCase()
{
    const QString project1 = qEnvironmentVariable("PROJECT1");
    QVERIFY2(QFileInfo(project1).isExecutable(), "PROJECT1 must name the built program");
    for (const char* tool : { "Xvfb", "xdotool", "import", "zbarimg" }) {
        QVERIFY2(!QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty(),
            qPrintable(QStringLiteral("%1 is missing; scripts/setup installs it").arg(tool)));
    }
    QVERIFY(temp_.isValid());

    // The display and the program die with this test, however it ends.
    const auto dieWithParent = [] { prctl(PR_SET_PDEATHSIG, SIGKILL); };
    xvfb_.setChildProcessModifier(dieWithParent);
    program_.setChildProcessModifier(dieWithParent);

    // Xvfb picks a free display and writes its number to the given descriptor.
    xvfb_.setStandardErrorFile(QProcess::nullDevice());
    xvfb_.start(QStringLiteral("Xvfb"),
        { QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"),
            QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-screen"),
            QStringLiteral("0"), QStringLiteral("1024x768x24") });
    QVERIFY2(xvfb_.waitForStarted(), "Xvfb did not start");
    QElapsedTimer timer;
    timer.start();
    QByteArray number;
    while (
        !number.endsWith('\n') && timer.elapsed() < waitMs && xvfb_.state() == QProcess::Running) {
        xvfb_.waitForReadyRead(100);
        number += xvfb_.readAllStandardOutput();
    }
    bool ok = false;
    const int display = number.trimmed().toInt(&ok);
    QVERIFY2(ok, "Xvfb did not report a display");

    env_ = QProcessEnvironment::systemEnvironment();
    env_.insert(QStringLiteral("DISPLAY"), QStringLiteral(":%1").arg(display));
    env_.insert(QStringLiteral("XDG_RUNTIME_DIR"), temp_.path());
    env_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    for (const char* name : { "WAYLAND_DISPLAY", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
             "QT_ENABLE_HIGHDPI_SCALING", "QT_FONT_DPI", "XAUTHORITY" }) {
        env_.remove(QLatin1String(name));
    }

    program_.setProcessEnvironment(env_);
    program_.setProcessChannelMode(QProcess::ForwardedChannels);
    program_.start(project1, {});
    QVERIFY2(program_.waitForStarted(), "Project1 did not start");

    QByteArray found;
    QVERIFY2(
        run(QStringLiteral("xdotool"),
            { QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                QStringLiteral("--name"), QStringLiteral("^Form1$") },
            &found),
        "no window named Form1");
    window_ = QString::fromLatin1(found).split(QLatin1Char('\n')).first().trimmed();

    // No window manager moves it: it stands where the form says, its client area as designed.
    QByteArray geometry;
    QVERIFY(run(QStringLiteral("xdotool"),
        { QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window_ }, &geometry));
    for (const char* expected : { "X=123\n", "Y=108\n", "WIDTH=630\n", "HEIGHT=326\n" }) {
        QVERIFY2(geometry.contains(expected), geometry.constData());
    }

    // The first paint shows the button and the label "0000000000000", and no bar code yet.
    const QImage first = waitFor([](const QImage& image) {
        return image.size() == QSize(clientWidth, clientHeight)
            && !expectArea(image, QRect(175, 20, 96, 23), white, {}).isEmpty()
            && !expectArea(image, labelArea, white, {}).isEmpty();
    });
    QVERIFY2(!first.isNull(), "the window never showed its controls");
    QCOMPARE(first.size(), QSize(clientWidth, clientHeight));
    const QImage start = grabSteady();
    const QString blank = expectArea(start, QRect(0, 60, clientWidth, clientHeight - 60), white,
        QStringLiteral("before any generation"));
    QVERIFY2(blank.isEmpty(), qPrintable(blank));
    QCOMPARE(decode(start), QString());
    last_ = start;
}

void TestWindow::generate_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("expected"); // empty: nothing may change

    // Rows run in this order, each on what the one before left.
    QTest::newRow("default code, button right after start") << QString() << "click"
                                                            << "8583801010215";
    QTest::newRow("leading digit 0") << "012345678901"
                                     << "click"
                                     << "0123456789012";
    QTest::newRow("11 digits") << "90123456789"
                               << "click" << QString();
    QTest::newRow("letter among 12") << "4006381333a3"
                                     << "click" << QString();
    QTest::newRow("space among 12") << "400638 33393"
                                    << "click" << QString();
    QTest::newRow("sign among 12") << "+40063813339"
                                   << "click" << QString();
    QTest::newRow("leading digit 9") << "901234567890"
                                     << "click"
                                     << "9012345678906";
    QTest::newRow("13 digits typed, box keeps 12") << "4006381333931"
                                                   << "click"
                                                   << "4006381333931";
    QTest::newRow("second code over the first") << "858380101021"
                                                << "click"
                                                << "8583801010215";
    QTest::newRow("Enter in the input box") << "012345678901"
                                            << "return"
                                            << "0123456789012";
    QTest::newRow("Tab to the button, Space") << "901234567890"
                                              << "tab space"
                                              << "9012345678906";
}

void TestWindow::generate()
{
    QFETCH(QString, typed);
    QFETCH(QString, how);
    QFETCH(QString, expected);

    const QImage before = grabSteady();
    QVERIFY(!before.isNull());
    QImage selected;
    if (!typed.isEmpty()) {
        QVERIFY(click(inEdit));
        QVERIFY(xdo({ QStringLiteral("key"), QStringLiteral("ctrl+a") }));
        selected = waitFor([this](const QImage& image) { return selectedPixels(image) > 100; });
        QVERIFY2(!selected.isNull(), "ctrl+a selected nothing in the input box");
        QVERIFY(xdo({ QStringLiteral("type"), QStringLiteral("--"), typed }));
    }
    if (how == QLatin1String("click")) {
        QVERIFY(click(onButton));
    } else if (how == QLatin1String("return")) {
        QVERIFY(xdo({ QStringLiteral("key"), QStringLiteral("Return") }));
    } else if (how == QLatin1String("tab space")) {
        QVERIFY(xdo({ QStringLiteral("key"), QStringLiteral("Tab") }));
        QVERIFY(xdo({ QStringLiteral("key"), QStringLiteral("space") }));
    } else {
        QFAIL("unknown way to generate");
    }

    if (expected.isEmpty()) {
        // Tab from the button selects the whole new text; once that shows, the click has been
        // handled and anything it drew has been painted too.
        QVERIFY(xdo({ QStringLiteral("key"), QStringLiteral("Tab") }));
        const QImage synced = waitFor([this, &selected](const QImage& image) {
            return selectedPixels(image) > 100
                && image.copy(editInside) != selected.copy(editInside);
        });
        QVERIFY2(!synced.isNull(), "the typed text never showed selected after Tab");
        const QImage after = grabSteady();
        QVERIFY2(after.copy(pictureArea) == before.copy(pictureArea),
            "label or bar code changed although the text makes no code");
        QCOMPARE(decode(after), decode(before));
        return;
    }

    const QString wanted = QStringLiteral("EAN-13:") + expected;
    const QImage shown = waitFor([&](const QImage& image) { return decode(image) == wanted; });
    QVERIFY2(!shown.isNull(),
        qPrintable(QStringLiteral("zbar never read %1; it reads '%2'").arg(wanted, decode(last_))));
    const QImage after = grabSteady();
    QCOMPARE(decode(after), wanted);

    const QString bars = barFaults(after, modulesOf(expected));
    QVERIFY2(bars.isEmpty(), qPrintable(bars));
    const QString digits = digitFaults(after, expected);
    QVERIFY2(digits.isEmpty(), qPrintable(digits));
    if (shownCode_ != expected) {
        QVERIFY2(after.copy(labelArea) != before.copy(labelArea), "the label did not change");
    }
    const auto seen = shown_.find(expected);
    if (seen != shown_.end()) {
        QVERIFY2(after.copy(pictureArea) == seen->second,
            "the picture differs from the first one of this code: something old remains");
    } else {
        shown_[expected] = after.copy(pictureArea);
    }
    shownCode_ = expected;
}

void TestWindow::unmapAndMap()
{
    const QImage before = grabSteady();
    QVERIFY(!shown_.empty());
    QVERIFY(xdo({ QStringLiteral("windowunmap"), QStringLiteral("--sync"), window_ }));
    QVERIFY(xdo({ QStringLiteral("windowmap"), QStringLiteral("--sync"), window_ }));
    const QImage after = waitFor([&before](const QImage& image) {
        return image.size() == before.size() && image.copy(pictureArea) == before.copy(pictureArea);
    });
    QVERIFY2(!after.isNull(), "after unmap and map the picture is not the same");
    QCOMPARE(decode(after), decode(before));
}

void TestWindow::resize_data()
{
    QTest::addColumn<QSize>("size");
    // Within the screen: the window stays at 123,108.
    QTest::newRow("bigger") << QSize(880, 640);
    QTest::newRow("smaller, bar code cut") << QSize(400, 210);
    QTest::newRow("smaller than the quiet zone") << QSize(180, 90);
    QTest::newRow("back to the first size") << QSize(clientWidth, clientHeight);
}

void TestWindow::resize()
{
    QFETCH(QSize, size);
    QVERIFY(!shownCode_.isEmpty());
    const QImage reference = shown_.at(shownCode_);

    QVERIFY(xdo({ QStringLiteral("windowsize"), QStringLiteral("--sync"), window_,
        QString::number(size.width()), QString::number(size.height()) }));
    // Where old and new size overlap the picture must be the one drawn at the first size; the
    // rest is white.
    const QRect common = pictureArea.intersected(QRect(QPoint(0, 0), size));
    const QImage shown = waitFor([&](const QImage& image) {
        return image.size() == size
            && image.copy(common) == reference.copy(common.translated(0, -pictureArea.top()));
    });
    QVERIFY2(!shown.isNull(), "the bar code did not keep its place");
    const QImage after = grabSteady();
    QVERIFY(after.copy(common) == reference.copy(common.translated(0, -pictureArea.top())));
    if (size.width() > clientWidth) {
        const QString right
            = expectArea(after, QRect(clientWidth, 0, size.width() - clientWidth, size.height()),
                white, QStringLiteral("right of the first size"));
        QVERIFY2(right.isEmpty(), qPrintable(right));
    }
    if (size.height() > clientHeight) {
        const QString below
            = expectArea(after, QRect(0, clientHeight, size.width(), size.height() - clientHeight),
                white, QStringLiteral("below the first size"));
        QVERIFY2(below.isEmpty(), qPrintable(below));
    }
    if (size.width() >= clientWidth && size.height() >= clientHeight) {
        QCOMPARE(decode(after), QStringLiteral("EAN-13:") + shownCode_);
        const QString bars = barFaults(after, modulesOf(shownCode_));
        QVERIFY2(bars.isEmpty(), qPrintable(bars));
    }
}

void TestWindow::cleanup()
{
    // The last screenshot of a failed test is kept for a look.
    if (QTest::currentTestFailed() && !last_.isNull()) {
        const QString file = QDir::current().filePath(
            QStringLiteral("tst_window-%1.png").arg(QLatin1String(QTest::currentTestFunction())));
        if (last_.save(file)) {
            qInfo("last screenshot: %s", qPrintable(file));
        }
    }
    QVERIFY2(program_.state() == QProcess::Running, "Project1 is gone");
}

void TestWindow::cleanupTestCase() { stop(); }

void TestWindow::stop()
{
    for (QProcess* process : { &program_, &xvfb_ }) {
        if (process->state() != QProcess::NotRunning) {
            process->terminate();
            if (!process->waitForFinished(3000)) {
                process->kill();
                process->waitForFinished(3000);
            }
        }
    }
}

bool TestWindow::run(const QString& program, const QStringList& args, QByteArray* output)
{
    QProcess process;
    process.setProcessEnvironment(env_);
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, args);
    if (!process.waitForFinished(waitMs)) {
        qWarning("%s %s did not finish", qPrintable(program), qPrintable(args.join(' ')));
        process.kill();
        process.waitForFinished();
        return false;
    }
    if (output) {
        *output = process.readAllStandardOutput();
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool TestWindow::click(QPoint p)
{
    return xdo(
        { QStringLiteral("mousemove"), QStringLiteral("--window"), window_, QString::number(p.x()),
            QString::number(p.y()), QStringLiteral("click"), QStringLiteral("1") });
}

QImage TestWindow::grab()
{
    QByteArray png;
    if (!run(QStringLiteral("import"),
            { QStringLiteral("-window"), window_, QStringLiteral("png:-") }, &png)) {
        return {};
    }
    last_ = QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32);
    return last_;
}

// Two screenshots in a row that agree below the input box.
QImage TestWindow::grabSteady()
{
    QImage previous = grab();
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < waitMs) {
        QThread::msleep(30);
        const QImage image = grab();
        if (!image.isNull() && image.size() == previous.size()
            && image.copy(pictureArea) == previous.copy(pictureArea)) {
            return image;
        }
        previous = image;
    }
    return {};
}

QImage TestWindow::waitFor(const std::function<bool(const QImage&)>& done)
{
    QElapsedTimer timer;
    timer.start();
    do {
        const QImage image = grab();
        if (!image.isNull() && done(image)) {
            return image;
        }
        QThread::msleep(30);
    } while (timer.elapsed() < waitMs);
    return {};
}

QString TestWindow::decode(const QImage& image)
{
    const QString file = temp_.filePath(QStringLiteral("shot.png"));
    if (!image.save(file, "PNG")) {
        return QStringLiteral("(cannot save screenshot)");
    }
    QByteArray text;
    // zbarimg exits with 4 when it finds nothing; the output is empty then.
    run(QStringLiteral("zbarimg"), { QStringLiteral("-q"), QStringLiteral("--nodbus"), file },
        &text);
    return QString::fromLatin1(text).trimmed();
}

int TestWindow::selectedPixels(const QImage& image)
{
    int count = 0;
    for (int y = editInside.top(); y <= editInside.bottom(); ++y) {
        for (int x = editInside.left(); x <= editInside.right(); ++x) {
            count += isBlue(image.pixel(x, y)) ? 1 : 0;
        }
    }
    return count;
}

// The digits under the bars must be the code's: found by comparing their cells with each other
// and with the same digit in earlier codes, so no particular face is assumed.
QString TestWindow::digitFaults(const QImage& image, const QString& code)
{
    if (advance_ == 0) {
        for (int advance = 20; advance <= 40 && advance_ == 0; ++advance) {
            if (cellsMatch(image, code, advance)) {
                advance_ = advance;
            }
        }
        if (advance_ == 0) {
            return QStringLiteral("the digits under the bars do not repeat as %1 does").arg(code);
        }
    } else if (!cellsMatch(image, code, advance_)) {
        return QStringLiteral("the digits under the bars do not repeat as %1 does").arg(code);
    }
    for (int p = 0; p < 13; ++p) {
        const QImage cell = digitCell(image, p, advance_);
        const auto glyph = glyphs_.find(code[p]);
        if (glyph == glyphs_.end()) {
            for (const auto& other : glyphs_) {
                if (other.second == cell) {
                    return QStringLiteral("digit %1 (%2) looks like an earlier %3")
                        .arg(p + 1)
                        .arg(code[p])
                        .arg(other.first);
                }
            }
            glyphs_[code[p]] = cell;
        } else if (glyph->second != cell) {
            return QStringLiteral("digit %1 (%2) differs from an earlier %2")
                .arg(p + 1)
                .arg(code[p]);
        }
    }
    return {};
}

QTEST_GUILESS_MAIN(TestWindow)
#include "tst_window.moc"
