// Drives the real Project1 on its own Xvfb display with xdotool, as a user would, and checks what
// the screen shows and what leaves the window: zbar must read the bar code, every module must sit
// on its pixels, and the copied or dragged bar code must read too.
//
// WINDOW_DESKTOP picks the desktop around the window: "bare" (no window manager), "openbox" (a
// reparenting window manager with a frame) or "dark" (qt6ct's "darker" colour scheme). Every row
// starts its own Project1, so rows stand alone and run in any order.
#include "../testcodes.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <functional>
#include <map>
#include <sys/prctl.h>

enum class Desktop { Bare, Openbox, Dark };

// How the user asks for the check digit.
enum class Action { Click, Return, TabSpace };
Q_DECLARE_METATYPE(Action)

// A worked code from tests/testcodes.h.
using Worked = const TestCode*;
Q_DECLARE_METATYPE(Worked)

// How the user copies the bar code.
enum class CopyBy { KeysInBox, KeysOnButton, ContextMenu };
Q_DECLARE_METATYPE(CopyBy)

namespace {

// The client area as the form describes it; under a window manager the frame takes this place.
const QRect designed(123, 108, 630, 326);
const QRect labelArea(23, 45, 104, 15);
const QRect editArea(20, 20, 151, 23);
const QRect buttonArea(175, 20, 96, 23);
// Inside the input box, right of its text: its ground.
const QRect editGround(140, 24, 25, 15);
const QPoint inEdit(95, 31);
const QPoint onButton(222, 31);
const QPoint onBars(300, 150);
const QPoint outsideControls(500, 40);
// The drawing reaches down to the digits' cells and right to the end guard.
const QSize drawingExtent(582, 290);

const QString defaultText = QStringLiteral("858380101021");
const QString startLabel = QStringLiteral("0000000000000");

constexpr int waitMs = 8000;

const QRgb black = qRgb(0, 0, 0);
const QRgb white = qRgb(255, 255, 255);

// The worked code of the form's own text.
const TestCode* formCode() { return findCode("8583801010215"); }

// What zbar reads in a worked code's bar code.
QString reading(const TestCode* code)
{
    return QStringLiteral("EAN-13:") + QLatin1String(code->full);
}

QString at(int x, int y) { return QStringLiteral("(%1,%2)").arg(x).arg(y); }

QString hex(QRgb colour)
{
    return QStringLiteral("#%1").arg(colour & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

// Every pixel of rect (as far as the image reaches) must be colour; the first that is not is
// named.
QString expectArea(const QImage& image, const QRect& rect, QRgb colour, const QString& what)
{
    const QRect inside = rect.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (image.pixel(x, y) != colour) {
                return QStringLiteral("%1: pixel %2 is %3, not %4")
                    .arg(what, at(x, y), hex(image.pixel(x, y)), hex(colour));
            }
        }
    }
    return {};
}

bool allOf(const QImage& image, const QRect& rect, QRgb colour)
{
    return expectArea(image, rect, colour, {}).isEmpty();
}

double meanGrey(const QImage& image, const QRect& rect)
{
    double sum = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            sum += qGray(image.pixel(x, y));
        }
    }
    return sum / (rect.width() * rect.height());
}

// The window's bar code in client pixels: module i covers columns 4(i+50)-2 .. 4(i+50)+1, rows
// 100..199, the guards down to row 219; quiet zones and the band under the bars stay white. The
// white bands are clipped to the client area, which a window manager's frame makes smaller.
QString barFaults(const QImage& image, const QString& modules)
{
    if (image.width() < drawingExtent.width() || image.height() < drawingExtent.height()) {
        return QStringLiteral("screenshot is %1x%2, too small for the drawing")
            .arg(image.width())
            .arg(image.height());
    }
    if (modules.size() != 95) {
        return QStringLiteral("no module pattern in the table");
    }
    const int width = image.width();
    QStringList faults;
    auto add = [&faults](const QString& fault) {
        if (!fault.isEmpty()) {
            faults << fault;
        }
    };
    for (int i = 1; i <= 95; ++i) {
        using namespace drawn;
        const int x = moduleLeft(i);
        const bool dark = modules.at(i - 1) == QLatin1Char('1');
        const QString name = QStringLiteral("module %1 ('%2')").arg(i).arg(dark ? 1 : 0);
        add(expectArea(
            image, QRect(x, barTop, moduleWidth, barEnd - barTop), dark ? black : white, name));
        if (isGuardModule(i)) {
            add(expectArea(image, QRect(x, barEnd, moduleWidth, guardEnd - barEnd), black,
                name + " guard end"));
            add(expectArea(
                image, QRect(x, guardEnd, moduleWidth, 6), white, name + " below guard"));
        } else {
            // The digits' ink starts lower, whatever Courier-like face stands in.
            add(expectArea(image, QRect(x, barEnd, moduleWidth, 6), white, name + " below bar"));
        }
    }
    // Beside the bars, from the start guard's left edge and the end guard's right one.
    const int left = drawn::moduleLeft(1);
    const int right = drawn::moduleLeft(95) + drawn::moduleWidth;
    add(expectArea(image, QRect(0, 200, left, 6), white, "left of guards, rows 200..205"));
    add(expectArea(
        image, QRect(right, 200, width - right, 6), white, "right of guards, rows 200..205"));
    add(expectArea(image, QRect(0, 100, left, 100), white, "left quiet zone"));
    add(expectArea(image, QRect(right, 100, width - right, 100), white, "right quiet zone"));
    add(expectArea(image, QRect(0, 60, width, 40), white, "above the bars"));
    add(expectArea(image, QRect(0, 290, width, image.height() - 290), white, "below the digits"));
    return faults.mid(0, 8).join(QLatin1String("; "));
}

// The cell of digit p (0..12) under the bars, below the guards' ends: the first digit alone,
// then the two groups of six, each digit one advance wide.
QImage digitCell(const QImage& image, int p, int advance)
{
    using drawn::textLeft;
    const int x = p == 0 ? textLeft[0]
        : p <= 6         ? textLeft[1] + (p - 1) * advance
                         : textLeft[2] + (p - 7) * advance;
    return image.copy(x, drawn::guardEnd, advance, 70);
}

int darkPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
        }
    }
    return count;
}

// A face's digits are whole pixels apart (full hinting), so the same digit draws the same cell
// wherever it stands: equal digits give equal cells, different digits different ones.
bool cellsMatch(const QImage& image, const QString& code, int advance)
{
    QList<QImage> cells;
    for (int p = 0; p < 13; ++p) {
        cells << digitCell(image, p, advance);
        if (darkPixels(cells.last()) == 0) {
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

// Each digit's cell as first drawn, over all the pictures one row checks.
struct DigitCells {
    int advance = 0;
    std::map<QChar, QImage> cells;
};

// The digits under the bars must be the code's: found by comparing their cells with each other
// and with the same digit in the row's earlier pictures, so no particular face is assumed. The
// ink must be dark: the digits stand on the white form whatever the colour scheme.
QString digitFaults(const QImage& image, const QString& code, DigitCells& seen)
{
    if (seen.advance == 0) {
        for (int advance = 20; advance <= 40 && seen.advance == 0; ++advance) {
            if (cellsMatch(image, code, advance)) {
                seen.advance = advance;
            }
        }
        if (seen.advance == 0) {
            return QStringLiteral("the dark digits under the bars do not repeat as %1 does")
                .arg(code);
        }
    } else if (!cellsMatch(image, code, seen.advance)) {
        return QStringLiteral("the dark digits under the bars do not repeat as %1 does").arg(code);
    }
    for (int p = 0; p < 13; ++p) {
        const QImage cell = digitCell(image, p, seen.advance);
        const auto glyph = seen.cells.find(code[p]);
        if (glyph == seen.cells.end()) {
            for (const auto& other : seen.cells) {
                if (other.second == cell) {
                    return QStringLiteral("digit %1 (%2) looks like an earlier %3")
                        .arg(p + 1)
                        .arg(code[p])
                        .arg(other.first);
                }
            }
            seen.cells[code[p]] = cell;
        } else if (glyph->second != cell) {
            return QStringLiteral("digit %1 (%2) differs from an earlier %2")
                .arg(p + 1)
                .arg(code[p]);
        }
    }
    return {};
}

// The label's digits are dark on the white form, whatever the colour scheme. (Its face need not
// stand on whole pixels, so its cells are not compared as the digits under the bars are.)
QString labelFaults(const QImage& image)
{
    const QImage label = image.copy(labelArea);
    int ground = 0;
    for (int y = 0; y < label.height(); ++y) {
        for (int x = 0; x < label.width(); ++x) {
            ground += label.pixel(x, y) == white ? 1 : 0;
        }
    }
    if (2 * ground < label.width() * label.height()) {
        return QStringLiteral("the label's ground is not the white form");
    }
    const int ink = darkPixels(label);
    if (ink < 20) {
        return QStringLiteral("the label shows %1 dark pixels, no dark digits").arg(ink);
    }
    return {};
}

// The symbol as it leaves the window, at `module` pixels a module: 11 light modules, the 95 of
// the pattern, 7 light ones. Every module's middle column from the top to the bars' foot; below
// it, the guards 5 modules longer and the other bars ended.
QString symbolFaults(const QImage& image, const QString& modules, int module, int barBottom)
{
    if (modules.size() != 95) {
        return QStringLiteral("no module pattern in the table");
    }
    const int guardBottom = barBottom + 5 * module;
    if (image.width() != 113 * module || image.height() < guardBottom) {
        return QStringLiteral("%1x%2, not 113 modules of %3 px wide with guards %4 px tall")
            .arg(image.width())
            .arg(image.height())
            .arg(module)
            .arg(guardBottom);
    }
    for (int m = 1; m <= 113; ++m) {
        const int i = m - 11; // in the pattern, from 1
        const bool dark = i >= 1 && i <= 95 && modules.at(i - 1) == QLatin1Char('1');
        const int x = (m - 1) * module + module / 2;
        QList<std::pair<int, bool>> rows
            = { { 0, dark }, { barBottom / 2, dark }, { barBottom - 1, dark } };
        if (dark) {
            // Half a module off the foot, clear of an edge the rasteriser blends.
            rows << std::pair(isGuardModule(i) ? guardBottom - module / 2 : barBottom + module / 2,
                isGuardModule(i));
        }
        for (const auto& [y, ink] : rows) {
            const QRgb pixel = image.pixel(x, y);
            if (ink ? qGray(pixel) > 64 : qGray(pixel) < 192 || qAlpha(pixel) < 192) {
                return QStringLiteral("module %1 of 113 at %2 is %3 (alpha %4), not %5")
                    .arg(m)
                    .arg(at(x, y), hex(pixel))
                    .arg(qAlpha(pixel))
                    .arg(ink ? "dark" : "light");
            }
        }
    }
    return {};
}

void stop(QProcess& process)
{
    if (process.state() != QProcess::NotRunning) {
        process.terminate();
        if (!process.waitForFinished(3000)) {
            process.kill();
            process.waitForFinished(3000);
        }
    }
}

bool poll(const std::function<bool()>& done, int ms = waitMs)
{
    QElapsedTimer timer;
    timer.start();
    do {
        if (done()) {
            return true;
        }
        QThread::msleep(20);
    } while (timer.elapsed() < ms);
    return false;
}

// The label and the drawing: everything below the input box, whose cursor blinks.
QRect pictureRect(const QImage& image) { return QRect(0, 44, image.width(), image.height() - 44); }

// The drawing alone, below the label.
QRect drawingRect(const QImage& image) { return QRect(0, 60, image.width(), image.height() - 60); }

QString describe(const QRect& r)
{
    return QStringLiteral("%1x%2 at %3,%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

// Within rect the screenshot must be the expected one; where it first differs is named.
QString difference(const QImage& expected, const QImage& actual, const QRect& rect)
{
    if (!expected.rect().contains(rect) || !actual.rect().contains(rect)) {
        return QStringLiteral("screenshots of %1x%2 and %3x%4 do not both hold %5")
            .arg(expected.width())
            .arg(expected.height())
            .arg(actual.width())
            .arg(actual.height())
            .arg(describe(rect));
    }
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (expected.pixel(x, y) != actual.pixel(x, y)) {
                return QStringLiteral("pixel %1 is %2, not %3")
                    .arg(at(x, y), hex(actual.pixel(x, y)), hex(expected.pixel(x, y)));
            }
        }
    }
    return {};
}

bool same(const QImage& a, const QImage& b, const QRect& rect)
{
    return difference(a, b, rect).isEmpty();
}

} // namespace

class TestWindow : public QObject {
    Q_OBJECT

public:
    ~TestWindow() override { stopAll(); }

private slots:
    void initTestCase();
    void placedAsDesigned();
    void startsWithoutBarcode();
    void generates_data();
    void generates();
    void rejectedInputChangesNothing_data();
    void rejectedInputChangesNothing();
    void secondCodeLeavesNothingOfTheFirst_data();
    void secondCodeLeavesNothingOfTheFirst();
    void unmapAndMapRedrawTheSame_data();
    void unmapAndMapRedrawTheSame();
    void resizeKeepsTheDrawingInPlace_data();
    void resizeKeepsTheDrawingInPlace();
    void neverLargerThanTheScreen();
    void drawingAsUnderTheDefaultScheme_data();
    void drawingAsUnderTheDefaultScheme();
    void copiesBarcode_data();
    void copiesBarcode();
    void copyWithSelectionCopiesOnlyText_data();
    void copyWithSelectionCopiesOnlyText();
    void nothingToCopyBeforeFirstBarcode_data();
    void nothingToCopyBeforeFirstBarcode();
    void dragsBarcodeToAnotherProgram_data();
    void dragsBarcodeToAnotherProgram();
    void carriesIcon();
    void destroyedFromOutsideEnds();
    void cleanup();
    void cleanupTestCase();

private:
    // Project1 on a fresh window; false (with the reason in fault_) if it never shows.
    bool openWindow(bool defaultScheme = false);
    // The same after generating code, if one is given.
    bool openShowing(Worked code, bool defaultScheme = false)
    {
        return openWindow(defaultScheme) && (!code || generate(*code));
    }
    void closeWindow();
    void stopAll();
    bool run(const QString& program, const QStringList& args, QByteArray* output = nullptr);
    bool xdo(const QStringList& args) { return run(QStringLiteral("xdotool"), args); }
    bool click(QPoint p, int button = 1);
    bool keys(const QStringList& names);
    bool typeInBox(const QString& text);
    bool act(Action action);
    bool syncBox(bool clickFirst = true, int ms = waitMs);
    bool generate(const TestCode& code);
    QStringList searchWindows(
        const QStringList& search, const std::function<bool(const QStringList&)>& complete);
    QString findWindow(const QStringList& search);
    QRect geometryOf(const QString& window);
    QList<qint64> cardinals(const QString& window, const char* property);
    QImage grab(const QString& window = {});
    QImage grabSteady(const QString& window = {});
    QImage waitFor(const std::function<bool(const QImage&)>& done);
    QString decode(const QImage& image);
    QString decodeFile(const QString& file);
    QStringList clipboardTargets();
    QByteArray selection(const char* which, const QString& target = QStringLiteral("UTF8_STRING"));
    QStringList otherWindows();
    QString openMenu();
    bool clickMenuItem(const QString& menu);
    bool menuGone(const QString& menu);
    QString takenOutFaults(const std::map<QString, QByteArray>& data, const TestCode& code);
    bool startDropTarget(QRect* where);
    bool syncTarget();
    QList<QByteArray> targetLines();
    bool drag(QPoint from, QPoint to);
    bool fail(const QString& why)
    {
        fault_ = why;
        return false;
    }

    Desktop desktop_ = Desktop::Bare;
    QString project1_;
    QString dropTarget_;
    QTemporaryDir temp_;
    QProcess xvfb_;
    QProcess wm_;
    QProcess program_;
    QProcess target_;
    QProcessEnvironment env_;
    // The same, without the colour scheme of the dark desktop.
    QProcessEnvironment defaultEnv_;
    QString window_;
    // The client area on the screen, as the window manager left it.
    QRect client_;
    // The window as it first showed, before any input.
    QImage start_;
    // What the input box holds, as far as the test typed it.
    QString boxText_;
    QImage last_;
    // Why the last helper that returned false did.
    QString fault_;
    bool opened_ = false;
    // The row ends Project1 itself.
    bool mayEnd_ = false;
    QByteArray targetOutput_;
    int targetSyncs_ = 0;
};

void TestWindow::initTestCase()
{
    const QString desktop = qEnvironmentVariable("WINDOW_DESKTOP", QStringLiteral("bare"));
    const std::map<QString, Desktop> desktops = { { QStringLiteral("bare"), Desktop::Bare },
        { QStringLiteral("openbox"), Desktop::Openbox },
        { QStringLiteral("dark"), Desktop::Dark } };
    QVERIFY2(desktops.count(desktop), "WINDOW_DESKTOP is bare, openbox or dark");
    desktop_ = desktops.at(desktop);

    project1_ = qEnvironmentVariable("PROJECT1");
    dropTarget_ = qEnvironmentVariable("DROPTARGET");
    QVERIFY2(QFileInfo(project1_).isExecutable(), "PROJECT1 must name the built program");
    QVERIFY2(QFileInfo(dropTarget_).isExecutable(), "DROPTARGET must name the drop target");
    QStringList tools
        = { "Xvfb", "xdotool", "xwininfo", "xprop", "import", "zbarimg", "xclip", "rsvg-convert" };
    if (desktop_ == Desktop::Openbox) {
        tools << QStringLiteral("openbox");
    }
    for (const QString& tool : tools) {
        QVERIFY2(!QStandardPaths::findExecutable(tool).isEmpty(),
            qPrintable(QStringLiteral("%1 is missing; scripts/setup installs it").arg(tool)));
    }
    QVERIFY(temp_.isValid());

    // Everything this test starts dies with it, however it ends.
    const auto dieWithParent = [] { prctl(PR_SET_PDEATHSIG, SIGKILL); };
    for (QProcess* process : { &xvfb_, &wm_, &program_, &target_ }) {
        process->setChildProcessModifier(dieWithParent);
    }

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

    // Nothing of this machine's desktop settings reaches the programs.
    env_ = QProcessEnvironment::systemEnvironment();
    env_.insert(QStringLiteral("DISPLAY"), QStringLiteral(":%1").arg(display));
    env_.insert(QStringLiteral("XDG_RUNTIME_DIR"), temp_.path());
    env_.insert(QStringLiteral("XDG_CONFIG_HOME"), temp_.filePath(QStringLiteral("config")));
    env_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    for (const char* name : { "WAYLAND_DISPLAY", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
             "QT_ENABLE_HIGHDPI_SCALING", "QT_FONT_DPI", "XAUTHORITY", "QT_QPA_PLATFORMTHEME",
             "QT_STYLE_OVERRIDE", "DBUS_SESSION_BUS_ADDRESS" }) {
        env_.remove(QLatin1String(name));
    }
    defaultEnv_ = env_;
    QVERIFY(QDir().mkpath(temp_.filePath(QStringLiteral("config/qt6ct"))));
    if (desktop_ == Desktop::Dark) {
        QFile conf(temp_.filePath(QStringLiteral("config/qt6ct/qt6ct.conf")));
        QVERIFY(conf.open(QIODevice::WriteOnly));
        conf.write("[Appearance]\n"
                   "color_scheme_path=/usr/share/qt6ct/colors/darker.conf\n"
                   "custom_palette=true\n");
        conf.close();
        QVERIFY2(QFileInfo::exists(QStringLiteral("/usr/share/qt6ct/colors/darker.conf")),
            "qt6ct's darker scheme is missing; scripts/setup installs qt6ct");
        env_.insert(QStringLiteral("QT_QPA_PLATFORMTHEME"), QStringLiteral("qt6ct"));
    }

    if (desktop_ == Desktop::Openbox) {
        wm_.setProcessEnvironment(env_);
        wm_.setStandardOutputFile(QProcess::nullDevice());
        wm_.setStandardErrorFile(QProcess::nullDevice());
        wm_.start(QStringLiteral("openbox"), { QStringLiteral("--sm-disable") });
        QVERIFY2(wm_.waitForStarted(), "openbox did not start");
        // The window manager is up once it names its check window on the root.
        QByteArray check;
        timer.restart();
        while (!check.contains("window id") && timer.elapsed() < waitMs) {
            QThread::msleep(20);
            run(QStringLiteral("xprop"),
                { QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK") }, &check);
        }
        QVERIFY2(check.contains("window id"), "openbox never took over the display");
    }

    // The controls must look as the desktop says, or this run proves nothing about it.
    QVERIFY2(openWindow(), qPrintable(fault_));
    const double edit = meanGrey(start_, editGround);
    const double button = meanGrey(start_, buttonArea.adjusted(2, 2, -2, -2));
    const QString look = QStringLiteral("input box grey %1, button grey %2").arg(edit).arg(button);
    if (desktop_ == Desktop::Dark) {
        QVERIFY2(edit < 100 && button < 128,
            qPrintable(QStringLiteral("the dark scheme did not take: ") + look));
    } else {
        QVERIFY2(edit > 200 && button > 180,
            qPrintable(QStringLiteral("not Qt's default light look: ") + look));
    }
    qInfo("%s", qPrintable(look));
    closeWindow();
}

void TestWindow::placedAsDesigned()
{
    QVERIFY2(openWindow(), qPrintable(fault_));
    if (desktop_ != Desktop::Openbox) {
        // No window manager moves it: its client area stands where the form says.
        QVERIFY2(
            client_ == designed, qPrintable(QStringLiteral("client area ") + describe(client_)));
        QVERIFY2(cardinals(window_, "_NET_FRAME_EXTENTS").isEmpty(), "a frame without a manager");
        return;
    }
    // The frame stands where the form says; the client area is what remains inside it. The
    // manager may still be settling the window when it first shows.
    QList<qint64> extents;
    QRect frame;
    poll(
        [&] {
            extents = cardinals(window_, "_NET_FRAME_EXTENTS");
            if (extents.size() != 4) {
                return false;
            }
            client_ = geometryOf(window_);
            frame = client_.adjusted(
                -int(extents[0]), -int(extents[2]), int(extents[1]), int(extents[3]));
            return frame == designed;
        },
        2000);
    QVERIFY2(extents.size() == 4, "openbox set no _NET_FRAME_EXTENTS on the window");
    QVERIFY2(frame == designed,
        qPrintable(QStringLiteral("frame %1 (extents left, right, top, bottom: %2, %3, %4, %5; "
                                  "client area %6), not %7")
                       .arg(describe(frame))
                       .arg(extents[0])
                       .arg(extents[1])
                       .arg(extents[2])
                       .arg(extents[3])
                       .arg(describe(client_), describe(designed))));
}

void TestWindow::startsWithoutBarcode()
{
    QVERIFY2(openWindow(), qPrintable(fault_));
    const QString blank = expectArea(start_, QRect(0, 60, start_.width(), start_.height() - 60),
        white, QStringLiteral("before any bar code"));
    QVERIFY2(blank.isEmpty(), qPrintable(blank));
    const QString label = labelFaults(start_);
    QVERIFY2(label.isEmpty(), qPrintable(label));
    QCOMPARE(decode(start_), QString());
}

void TestWindow::generates_data()
{
    QTest::addColumn<QString>("typed"); // null: the box keeps the form's text
    QTest::addColumn<Action>("action");
    // The box takes twelve characters; the code is that of the first twelve typed.
    QTest::addColumn<Worked>("code");

    QTest::newRow("form's text, button") << QString() << Action::Click << formCode();
    QTest::newRow("form's text, Enter in the box") << QString() << Action::Return << formCode();
    QTest::newRow("leading 0, button")
        << "012345678901" << Action::Click << findCode("0123456789012");
    QTest::newRow("all zeros, button")
        << "000000000000" << Action::Click << findCode("0000000000000");
    QTest::newRow("leading 4, Enter")
        << "400638133393" << Action::Return << findCode("4006381333931");
    QTest::newRow("leading 7, Enter")
        << "730001100001" << Action::Return << findCode("7300011000017");
    QTest::newRow("leading 9, Tab to the button and Space")
        << "901234567890" << Action::TabSpace << findCode("9012345678906");
    QTest::newRow("13 digits typed, the box keeps 12")
        << "4006381333931" << Action::Click << findCode("4006381333931");
}

void TestWindow::generates()
{
    QFETCH(QString, typed);
    QFETCH(Action, action);
    QFETCH(Worked, code);
    QVERIFY2(code, "the row names a code that is not among the worked codes");

    QVERIFY2(openWindow(), qPrintable(fault_));
    if (!typed.isNull()) {
        QVERIFY2(typeInBox(typed), qPrintable(fault_));
    } else if (action != Action::Click) {
        QVERIFY(click(inEdit));
    }
    QVERIFY(act(action));

    const QString wanted = reading(code);
    const QImage shown = waitFor([&](const QImage& image) { return decode(image) == wanted; });
    QVERIFY2(!shown.isNull(),
        qPrintable(QStringLiteral("zbar never read %1; it reads '%2'").arg(wanted, decode(last_))));
    const QImage after = grabSteady();
    QVERIFY(!after.isNull());
    QCOMPARE(decode(after), wanted);
    const QString bars = barFaults(after, QLatin1String(code->bars));
    QVERIFY2(bars.isEmpty(), qPrintable(bars));
    DigitCells cells;
    const QString digits = digitFaults(after, QLatin1String(code->full), cells);
    QVERIFY2(digits.isEmpty(), qPrintable(digits));
    if (QLatin1String(code->full) != startLabel) {
        QVERIFY2(after.copy(labelArea) != start_.copy(labelArea), "the label did not change");
    }
    const QString label = labelFaults(after);
    QVERIFY2(label.isEmpty(), qPrintable(label));
}

void TestWindow::rejectedInputChangesNothing_data()
{
    QTest::addColumn<Worked>("before"); // the code made first; null: none yet
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Action>("action");

    QTest::newRow("11 digits, before any bar code") << Worked() << "90123456789" << Action::Click;
    QTest::newRow("11 digits, after a bar code") << formCode() << "90123456789" << Action::Click;
    QTest::newRow("letter among 12")
        << findCode("0123456789012") << "4006381333a3" << Action::Click;
    QTest::newRow("space among 12, Enter")
        << findCode("0123456789012") << "400638 33393" << Action::Return;
    QTest::newRow("sign among 12, Tab and Space")
        << findCode("9012345678906") << "+40063813339" << Action::TabSpace;
    QTest::newRow("full-width digit among 12, pasted")
        << formCode() << QStringLiteral("40063813339\uFF13") << Action::Click;
}

void TestWindow::rejectedInputChangesNothing()
{
    QFETCH(Worked, before);
    QFETCH(QString, typed);
    QFETCH(Action, action);

    QVERIFY2(openShowing(before), qPrintable(fault_));
    const QImage reference = grabSteady();
    QVERIFY(!reference.isNull());
    QVERIFY2(typeInBox(typed), qPrintable(fault_));
    QVERIFY(act(action));
    // Once the box has handled later keys, the action has been handled and painted too.
    QVERIFY2(syncBox(), qPrintable(fault_));

    const QImage after = grabSteady();
    QVERIFY(!after.isNull());
    const QString changed = difference(reference, after, pictureRect(reference));
    QVERIFY2(changed.isEmpty(),
        qPrintable(QStringLiteral("label or bar code changed although the text makes no code: ")
            + changed));
    QCOMPARE(decode(after), before ? reading(before) : QString());
}

void TestWindow::secondCodeLeavesNothingOfTheFirst_data()
{
    QTest::addColumn<Worked>("first");
    QTest::addColumn<Worked>("second");

    QTest::newRow("all ten digits, then leading 9")
        << findCode("0123456789012") << findCode("9012345678906");
    QTest::newRow("form's code, then all zeros") << formCode() << findCode("0000000000000");
    QTest::newRow("the same code again") << findCode("4006381333931") << findCode("4006381333931");
}

void TestWindow::secondCodeLeavesNothingOfTheFirst()
{
    QFETCH(Worked, first);
    QFETCH(Worked, second);
    QVERIFY2(first && second, "the row names a code that is not among the worked codes");

    // The second code as a fresh window shows it.
    QVERIFY2(openShowing(second), qPrintable(fault_));
    const QImage alone = grabSteady();
    QVERIFY(!alone.isNull());

    QVERIFY2(openShowing(first), qPrintable(fault_));
    const QImage before = grabSteady();
    QVERIFY2(generate(*second), qPrintable(fault_));
    const QImage after = grabSteady();
    QVERIFY(!before.isNull() && !after.isNull());
    QCOMPARE(decode(after), reading(second));
    const QString remains = difference(alone, after, pictureRect(alone));
    QVERIFY2(remains.isEmpty(),
        qPrintable(QStringLiteral("something of the first code remains: ") + remains));
    // Each digit draws the same in both codes.
    DigitCells cells;
    for (const auto& [image, code] : { std::pair(before, first), std::pair(after, second) }) {
        const QString digits = digitFaults(image, QLatin1String(code->full), cells);
        QVERIFY2(digits.isEmpty(), qPrintable(digits));
    }
}

void TestWindow::unmapAndMapRedrawTheSame_data()
{
    QTest::addColumn<Worked>("code"); // null: before any bar code

    QTest::newRow("with a bar code") << findCode("0123456789012");
    QTest::newRow("before any bar code") << Worked();
}

void TestWindow::unmapAndMapRedrawTheSame()
{
    QFETCH(Worked, code);

    QVERIFY2(openShowing(code), qPrintable(fault_));
    const QImage before = grabSteady();
    QVERIFY(!before.isNull());
    QVERIFY(xdo({ QStringLiteral("windowunmap"), QStringLiteral("--sync"), window_ }));
    QVERIFY(xdo({ QStringLiteral("windowmap"), QStringLiteral("--sync"), window_ }));
    const QImage after = waitFor([&before](const QImage& image) {
        return image.size() == before.size() && same(before, image, pictureRect(before));
    });
    QVERIFY2(!after.isNull(),
        qPrintable(QStringLiteral("after unmap and map the picture is not the same: ")
            + difference(before, last_, pictureRect(before))));
    QCOMPARE(decode(after), code ? reading(code) : QString());
}

// Sized from outside far past the screen (32767 x 32767, 4 GB at 4 bytes a pixel), the window
// stays within the screen; with no window manager it takes itself back, and goes on working.
void TestWindow::neverLargerThanTheScreen()
{
    const Worked code = formCode();
    QVERIFY(code);
    QVERIFY2(openShowing(code), qPrintable(fault_));
    QVERIFY(xdo({ QStringLiteral("windowsize"), window_, QStringLiteral("32767"),
        QStringLiteral("32767") }));
    const QImage shown = waitFor([](const QImage& image) {
        return image.width() <= 1024 && image.height() <= 768 && image.width() > designed.width();
    });
    QVERIFY2(!shown.isNull(),
        qPrintable(QStringLiteral("the window is %1x%2").arg(last_.width()).arg(last_.height())));
    const QRect client = geometryOf(window_);
    QVERIFY2(client.width() <= 1024 && client.height() <= 768,
        qPrintable(QStringLiteral("%1x%2").arg(client.width()).arg(client.height())));
    QCOMPARE(decode(grabSteady()), QStringLiteral("EAN-13:") + QLatin1String(code->full));
}

void TestWindow::resizeKeepsTheDrawingInPlace_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("back"); // then back to the first size

    // Within the screen, also with a frame around.
    QTest::newRow("bigger") << QSize(880, 640) << false;
    QTest::newRow("bigger, then back") << QSize(880, 640) << true;
    QTest::newRow("smaller, bar code cut") << QSize(400, 210) << false;
    QTest::newRow("smaller than the quiet zone") << QSize(180, 90) << false;
    QTest::newRow("smaller, then back") << QSize(400, 210) << true;
}

void TestWindow::resizeKeepsTheDrawingInPlace()
{
    QFETCH(QSize, size);
    QFETCH(bool, back);
    const Worked code = formCode();
    QVERIFY(code);

    QVERIFY2(openShowing(code), qPrintable(fault_));
    const QImage reference = grabSteady();
    QVERIFY(!reference.isNull());
    const QSize first = reference.size();

    QList<QSize> steps = { size };
    if (back) {
        steps << first;
    }
    for (const QSize& step : steps) {
        QVERIFY(xdo({ QStringLiteral("windowsize"), QStringLiteral("--sync"), window_,
            QString::number(step.width()), QString::number(step.height()) }));
        // Where old and new size overlap the picture must be the one drawn at the first size;
        // the rest is white.
        const QRect common = pictureRect(reference).intersected(QRect(QPoint(0, 0), step));
        const QImage shown = waitFor([&](const QImage& image) {
            return image.size() == step && same(reference, image, common);
        });
        QVERIFY2(!shown.isNull(),
            qPrintable(QStringLiteral("at %1x%2 the drawing did not keep its place: %3")
                           .arg(step.width())
                           .arg(step.height())
                           .arg(difference(reference, last_, common))));
        const QImage after = grabSteady();
        QVERIFY(!after.isNull());
        const QString moved = difference(reference, after, common);
        QVERIFY2(moved.isEmpty(), qPrintable(moved));
        const QString right = expectArea(after,
            QRect(first.width(), 0, step.width() - first.width(), step.height()), white,
            QStringLiteral("right of the first size"));
        QVERIFY2(right.isEmpty(), qPrintable(right));
        const QString below = expectArea(after,
            QRect(0, first.height(), step.width(), step.height() - first.height()), white,
            QStringLiteral("below the first size"));
        QVERIFY2(below.isEmpty(), qPrintable(below));
        if (step.width() >= first.width() && step.height() >= first.height()) {
            QCOMPARE(decode(after), reading(code));
            const QString bars = barFaults(after, QLatin1String(code->bars));
            QVERIFY2(bars.isEmpty(), qPrintable(bars));
        } else {
            // Cut, not shrunk to fit.
            QCOMPARE(decode(after), QString());
        }
    }
}

void TestWindow::drawingAsUnderTheDefaultScheme_data()
{
    QTest::addColumn<Worked>("code");

    QTest::newRow("all ten digits") << findCode("0123456789012");
    QTest::newRow("form's code") << formCode();
}

void TestWindow::drawingAsUnderTheDefaultScheme()
{
    QFETCH(Worked, code);
    QVERIFY(code);
    if (desktop_ != Desktop::Dark) {
        QSKIP("only the dark desktop changes the colour scheme");
    }
    QVERIFY2(openShowing(code, true), qPrintable(fault_));
    const QImage plain = grabSteady();
    QVERIFY2(openShowing(code), qPrintable(fault_));
    const QImage dark = grabSteady();
    QVERIFY(!plain.isNull() && !dark.isNull());
    QCOMPARE(decode(plain), reading(code));
    QCOMPARE(decode(dark), reading(code));
    const QString differs = difference(plain, dark, drawingRect(plain));
    QVERIFY2(differs.isEmpty(),
        qPrintable(QStringLiteral("the drawing differs from the default scheme's: ") + differs));
}

void TestWindow::copiesBarcode_data()
{
    QTest::addColumn<Worked>("earlier"); // made before the one copied; null: none
    QTest::addColumn<Worked>("code");
    QTest::addColumn<CopyBy>("by");

    QTest::newRow("Ctrl+C in the box without a selection")
        << Worked() << formCode() << CopyBy::KeysInBox;
    QTest::newRow("Ctrl+C with the focus on the button")
        << Worked() << findCode("0123456789012") << CopyBy::KeysOnButton;
    QTest::newRow("context menu outside the controls")
        << Worked() << findCode("9012345678906") << CopyBy::ContextMenu;
    QTest::newRow("after a second code, the second")
        << findCode("0123456789012") << findCode("7300011000017") << CopyBy::KeysInBox;
}

void TestWindow::copiesBarcode()
{
    QFETCH(Worked, earlier);
    QFETCH(Worked, code);
    QFETCH(CopyBy, by);
    QVERIFY(code);

    QVERIFY2(openShowing(earlier), qPrintable(fault_));
    QVERIFY2(clipboardTargets().isEmpty(), "the clipboard is taken before anything was copied");
    QVERIFY2(generate(*code), qPrintable(fault_));
    switch (by) {
    case CopyBy::KeysInBox:
        // The focus is in the box; End leaves nothing selected there. (A click might make a
        // double click with the one before, which selects.)
        QVERIFY(keys({ QStringLiteral("End"), QStringLiteral("ctrl+c") }));
        break;
    case CopyBy::KeysOnButton:
        QVERIFY(keys({ QStringLiteral("Tab"), QStringLiteral("ctrl+c") }));
        break;
    case CopyBy::ContextMenu: {
        const QString menu = openMenu();
        QVERIFY2(!menu.isEmpty(), qPrintable(fault_));
        const QRect where = geometryOf(menu);
        QVERIFY2(where.topLeft() == client_.topLeft() + outsideControls,
            qPrintable(
                QStringLiteral("the menu stands at %1, not at the click").arg(describe(where))));
        QVERIFY(clickMenuItem(menu));
        QVERIFY2(menuGone(menu), "the menu stays open after its item was clicked");
        break;
    }
    }

    QStringList targets;
    const bool copied = poll([&] {
        targets = clipboardTargets();
        return targets.contains(QLatin1String("image/png"));
    });
    QVERIFY2(copied,
        qPrintable(QStringLiteral("no image/png on the clipboard; it offers: ")
            + targets.join(QLatin1Char(' '))));
    std::map<QString, QByteArray> data;
    for (const char* format : { "image/png", "image/svg+xml" }) {
        QVERIFY2(targets.contains(QLatin1String(format)),
            qPrintable(QStringLiteral("the clipboard offers no %1").arg(format)));
        data[QLatin1String(format)] = selection("clipboard", QLatin1String(format));
    }
    const QString text = targets.contains(QLatin1String("text/plain"))
        ? QStringLiteral("text/plain")
        : QStringLiteral("UTF8_STRING");
    QVERIFY2(targets.contains(text), "the clipboard offers no text");
    data[QStringLiteral("text/plain")] = selection("clipboard", text);
    const QString faults = takenOutFaults(data, *code);
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
}

void TestWindow::copyWithSelectionCopiesOnlyText_data()
{
    QTest::addColumn<QString>("typed"); // null: the box keeps the form's text
    QTest::addColumn<QStringList>("select");
    QTest::addColumn<QString>("expected");

    QTest::newRow("all of the text") << QString() << QStringList { "ctrl+a" } << defaultText;
    QTest::newRow("the first five digits") << QString()
                                           << QStringList { "Home", "shift+Right", "shift+Right",
                                                  "shift+Right", "shift+Right", "shift+Right" }
                                           << "85838";
    QTest::newRow("13 digits typed, the box keeps 12")
        << "4006381333931" << QStringList { "ctrl+a" } << "400638133393";
}

void TestWindow::copyWithSelectionCopiesOnlyText()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, select);
    QFETCH(QString, expected);
    const Worked code = formCode();
    QVERIFY(code);

    // A bar code stands, which a wrong copy would take.
    QVERIFY2(openShowing(code), qPrintable(fault_));
    if (!typed.isNull()) {
        QVERIFY2(typeInBox(typed), qPrintable(fault_));
    }
    // The focus is in the box already.
    QVERIFY(keys(select));
    QVERIFY(keys({ QStringLiteral("ctrl+c") }));

    QByteArray text;
    poll([&] {
        text = selection("clipboard");
        return text == expected.toUtf8();
    });
    QCOMPARE(QString::fromUtf8(text), expected);
    const QStringList targets = clipboardTargets();
    QVERIFY2(!targets.contains(QLatin1String("image/png"))
            && !targets.contains(QLatin1String("image/svg+xml")),
        qPrintable(QStringLiteral("the selected text came with a picture: ")
            + targets.join(QLatin1Char(' '))));
}

void TestWindow::nothingToCopyBeforeFirstBarcode_data()
{
    QTest::addColumn<CopyBy>("by");

    QTest::newRow("Ctrl+C in the box") << CopyBy::KeysInBox;
    QTest::newRow("Ctrl+C on the button") << CopyBy::KeysOnButton;
    QTest::newRow("context menu") << CopyBy::ContextMenu;
}

void TestWindow::nothingToCopyBeforeFirstBarcode()
{
    QFETCH(CopyBy, by);

    QVERIFY2(openWindow(), qPrintable(fault_));
    QVERIFY2(clipboardTargets().isEmpty(), "the clipboard is taken before anything was copied");
    QImage disabled;
    switch (by) {
    case CopyBy::KeysInBox:
        QVERIFY(click(inEdit));
        QVERIFY(keys({ QStringLiteral("ctrl+c") }));
        break;
    case CopyBy::KeysOnButton:
        QVERIFY(click(inEdit));
        QVERIFY(keys({ QStringLiteral("Tab"), QStringLiteral("ctrl+c") }));
        break;
    case CopyBy::ContextMenu: {
        const QString menu = openMenu();
        QVERIFY2(!menu.isEmpty(), qPrintable(fault_));
        disabled = grabSteady(menu);
        QVERIFY(!disabled.isNull());
        QVERIFY(clickMenuItem(menu));
        // A disabled item leaves the menu open.
        QVERIFY(keys({ QStringLiteral("Escape") }));
        QVERIFY2(menuGone(menu), "the menu stays open after Escape");
        break;
    }
    }
    QVERIFY2(syncBox(), qPrintable(fault_));
    const QStringList targets = clipboardTargets();
    QVERIFY2(targets.isEmpty(),
        qPrintable(QStringLiteral("something was copied before the first bar code: ")
            + targets.join(QLatin1Char(' '))));
    const QImage after = grabSteady();
    QVERIFY(!after.isNull());
    const QString changed = difference(start_, after, pictureRect(start_));
    QVERIFY2(changed.isEmpty(), qPrintable(QStringLiteral("the window changed: ") + changed));
    QCOMPARE(decode(after), QString());

    if (by == CopyBy::ContextMenu) {
        // With a bar code the same item looks otherwise: it was disabled before.
        const Worked code = formCode();
        QVERIFY(code);
        QVERIFY2(generate(*code), qPrintable(fault_));
        const QString menu = openMenu();
        QVERIFY2(!menu.isEmpty(), qPrintable(fault_));
        const QImage enabled = grabSteady(menu);
        QVERIFY(keys({ QStringLiteral("Escape") }));
        QVERIFY2(menuGone(menu), "the menu stays open after Escape");
        QVERIFY2(!enabled.isNull() && enabled != disabled,
            "the menu looks the same before the first bar code as after it");
    }
}

void TestWindow::dragsBarcodeToAnotherProgram_data()
{
    QTest::addColumn<Worked>("code"); // made first; null: none
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<bool>("drops");

    QTest::newRow("from the bars") << findCode("0123456789012") << onBars << true;
    QTest::newRow("from the digits under the bars")
        << findCode("9012345678906") << QPoint(300, 240) << true;
    QTest::newRow("from beside the bar code: nothing") << formCode() << QPoint(100, 150) << false;
    QTest::newRow("before the first bar code: nothing") << Worked() << onBars << false;
}

void TestWindow::dragsBarcodeToAnotherProgram()
{
    QFETCH(Worked, code);
    QFETCH(QPoint, from);
    QFETCH(bool, drops);
    QVERIFY(code || !drops);

    QVERIFY2(openWindow(), qPrintable(fault_));
    QRect target;
    QVERIFY2(startDropTarget(&target), qPrintable(fault_));
    QVERIFY2(!target.intersects(client_), "the drop target covers the window");
    // A click into the window takes the focus back from the drop target's.
    if (code) {
        QVERIFY2(generate(*code), qPrintable(fault_));
    } else {
        QVERIFY2(syncBox(), qPrintable(fault_));
    }
    const QImage before = grabSteady();
    QVERIFY(!before.isNull());

    QVERIFY(drag(from, target.center()));
    if (drops) {
        const bool dropped = poll([this] { return targetLines().contains("dropped"); });
        QVERIFY2(dropped, "nothing was dropped on the target");
    }
    // Both programs have handled the whole gesture.
    QVERIFY2(syncBox(), qPrintable(fault_));
    QVERIFY2(syncTarget(), qPrintable(fault_));
    const QList<QByteArray> lines = targetLines();
    QCOMPARE(lines.count("dropped"), drops ? 1 : 0);
    if (drops) {
        std::map<QString, QByteArray> data;
        const QString folder = temp_.filePath(QStringLiteral("drop"));
        for (const char* format : { "image/png", "image/svg+xml", "text/plain" }) {
            QVERIFY2(lines.contains(format),
                qPrintable(QStringLiteral("the drop offers no %1").arg(format)));
            QFile file(QDir(folder).filePath(QString::fromLatin1(format).replace('/', '_')));
            QVERIFY(file.open(QIODevice::ReadOnly));
            data[QLatin1String(format)] = file.readAll();
        }
        const QString faults = takenOutFaults(data, *code);
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
    }
    const QImage after = grabSteady();
    const QString changed = difference(before, after, pictureRect(before));
    QVERIFY2(changed.isEmpty(), qPrintable(QStringLiteral("the window changed: ") + changed));
    QCOMPARE(decode(after), code ? reading(code) : QString());
}

void TestWindow::carriesIcon()
{
    QVERIFY2(openWindow(), qPrintable(fault_));
    const QList<qint64> icon = cardinals(window_, "_NET_WM_ICON");
    QVERIFY2(icon.size() >= 2, "the window has no _NET_WM_ICON");
    QVERIFY2(icon[0] > 0 && icon[1] > 0 && icon.size() >= 2 + icon[0] * icon[1],
        "_NET_WM_ICON holds no whole picture");
    if (desktop_ == Desktop::Openbox) {
        // openbox gives a window without an icon one of its own; Project1's must be another.
        QRect target;
        QVERIFY2(startDropTarget(&target), qPrintable(fault_));
        const QString other = findWindow({ QStringLiteral("--onlyvisible"),
            QStringLiteral("--name"), QStringLiteral("^Drop target$") });
        QList<qint64> stock;
        poll([&] {
            stock = cardinals(other, "_NET_WM_ICON");
            return !stock.isEmpty();
        });
        QVERIFY2(icon != stock, "the window shows openbox's stock icon, not its own");
    }
}

void TestWindow::destroyedFromOutsideEnds()
{
    QVERIFY2(openWindow(), qPrintable(fault_));
    mayEnd_ = true;
    QVERIFY(xdo({ QStringLiteral("windowclose"), window_ }));
    QVERIFY2(
        program_.waitForFinished(5000), "Project1 still runs 5 s after its window was destroyed");
    QVERIFY2(program_.exitStatus() == QProcess::NormalExit,
        qPrintable(QStringLiteral("Project1 ended by signal %1").arg(program_.exitCode())));
    QCOMPARE(program_.exitCode(), 0);
}

void TestWindow::cleanup()
{
    // The last screenshot of a failed row is kept for a look.
    if (QTest::currentTestFailed() && !last_.isNull()) {
        QString name = QStringLiteral("tst_window-%1-%2")
                           .arg(QLatin1String(QTest::currentTestFunction()),
                               QLatin1String(QTest::currentDataTag()));
        name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]+")), QStringLiteral("_"));
        const QString file = QDir::current().filePath(name + QStringLiteral(".png"));
        if (last_.save(file)) {
            qInfo("last screenshot: %s", qPrintable(file));
        }
    }
    last_ = {};
    const bool gone = opened_ && !mayEnd_ && program_.state() != QProcess::Running;
    const int status = program_.exitCode();
    closeWindow();
    stop(target_);
    mayEnd_ = false;
    QVERIFY2(!gone, qPrintable(QStringLiteral("Project1 is gone (status %1)").arg(status)));
}

void TestWindow::cleanupTestCase() { stopAll(); }

bool TestWindow::openWindow(bool defaultScheme)
{
    closeWindow();
    program_.setProcessEnvironment(defaultScheme ? defaultEnv_ : env_);
    program_.setProcessChannelMode(QProcess::ForwardedChannels);
    program_.start(project1_, {});
    if (!program_.waitForStarted()) {
        return fail(QStringLiteral("Project1 did not start"));
    }
    opened_ = true;
    window_ = findWindow({ QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
        QStringLiteral("--pid"), QString::number(program_.processId()), QStringLiteral("--name"),
        QStringLiteral("^Form1$") });
    if (window_.isEmpty()) {
        return fail(QStringLiteral("no window named Form1"));
    }
    // The first paint shows the input box and the button.
    const QImage first = waitFor([](const QImage& image) {
        return image.width() > buttonArea.right() && image.height() > editArea.bottom()
            && !allOf(image, buttonArea, white) && !allOf(image, editArea, white);
    });
    if (first.isNull()) {
        return fail(QStringLiteral("the window never showed its controls"));
    }
    // A window manager may still be fitting the window into its frame.
    const bool settled = poll([this] {
        if (desktop_ == Desktop::Openbox && cardinals(window_, "_NET_FRAME_EXTENTS").isEmpty()) {
            return false;
        }
        start_ = grabSteady();
        client_ = geometryOf(window_);
        return !start_.isNull() && client_.size() == start_.size();
    });
    if (!settled) {
        return fail(QStringLiteral("the window never stood still: client area %1, screenshot "
                                   "%2x%3")
                        .arg(describe(client_))
                        .arg(start_.width())
                        .arg(start_.height()));
    }
    boxText_ = defaultText;
    return true;
}

void TestWindow::closeWindow()
{
    stop(program_);
    opened_ = false;
}

void TestWindow::stopAll()
{
    for (QProcess* process : { &target_, &program_, &wm_, &xvfb_ }) {
        stop(*process);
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

bool TestWindow::click(QPoint p, int button)
{
    return xdo(
        { QStringLiteral("mousemove"), QStringLiteral("--window"), window_, QString::number(p.x()),
            QString::number(p.y()), QStringLiteral("click"), QString::number(button) });
}

bool TestWindow::keys(const QStringList& names)
{
    return xdo(QStringList { QStringLiteral("key") } + names);
}

bool TestWindow::typeInBox(const QString& text)
{
    // All of the box's text selected, so that the new text replaces it.
    if (!syncBox()) {
        return false;
    }
    // The box takes twelve characters at most.
    boxText_ = text.left(12);
    const bool keyed
        = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 128; });
    if (keyed) {
        return xdo({ QStringLiteral("type"), QStringLiteral("--"), text })
            || fail(QStringLiteral("xdotool could not type %1").arg(text));
    }
    // A character with no key comes in as users bring it, pasted: xdotool would have to map a key
    // for it for a moment, and a program busy elsewhere reads the key after it is gone. xclip holds
    // the clipboard for the paste and lets it go after, so that later rows find it free.
    QProcess xclip;
    xclip.setProcessEnvironment(env_);
    xclip.setStandardErrorFile(QProcess::nullDevice());
    xclip.start(QStringLiteral("xclip"),
        { QStringLiteral("-quiet"), QStringLiteral("-selection"), QStringLiteral("clipboard") });
    xclip.waitForStarted(waitMs);
    xclip.write(text.toUtf8());
    xclip.waitForBytesWritten(waitMs);
    xclip.closeWriteChannel();
    const bool held = poll([this, &text] {
        QByteArray out;
        return run(QStringLiteral("xclip"),
                   { QStringLiteral("-o"), QStringLiteral("-selection"),
                       QStringLiteral("clipboard") },
                   &out)
            && QString::fromUtf8(out) == text;
    });
    const bool pasted = held && keys({ QStringLiteral("ctrl+v") }) && syncBox(false);
    xclip.terminate();
    xclip.waitForFinished(waitMs);
    return pasted || fail(QStringLiteral("pasting %1: %2").arg(text, fault_));
}

bool TestWindow::act(Action action)
{
    switch (action) {
    case Action::Click:
        return click(onButton);
    case Action::Return:
        return keys({ QStringLiteral("Return") });
    case Action::TabSpace:
        return keys({ QStringLiteral("Tab"), QStringLiteral("space") });
    }
    return false;
}

// X11 hands the box's selected text out as the primary selection. Two selections in a row, each
// a change from the one before whatever was selected earlier: once the second is out, Project1
// has handled every input sent before them. It leaves the focus in the box, all text selected.
bool TestWindow::syncBox(bool clickFirst, int ms)
{
    if (clickFirst && !click(inEdit)) {
        return fail(QStringLiteral("cannot click into the box"));
    }
    const QByteArray whole = boxText_.toUtf8();
    const QByteArray last = boxText_.right(1).toUtf8();
    if (!keys({ QStringLiteral("End"), QStringLiteral("shift+Left") })
        || !poll([&] { return selection("primary") == last; }, ms)) {
        return fail(QStringLiteral("the box never selected its last character '%1'; the "
                                   "primary selection holds '%2'")
                        .arg(QString::fromUtf8(last), QString::fromUtf8(selection("primary"))));
    }
    if (!keys({ QStringLiteral("ctrl+a") })
        || !poll([&] { return selection("primary") == whole; }, ms)) {
        return fail(QStringLiteral("ctrl+a never selected '%1' in the box; the primary "
                                   "selection holds '%2'")
                        .arg(boxText_, QString::fromUtf8(selection("primary"))));
    }
    return true;
}

bool TestWindow::generate(const TestCode& code)
{
    const QString typed = QLatin1String(code.code);
    if (typed != boxText_ && !typeInBox(typed)) {
        return false;
    }
    if (!click(onButton) || !syncBox()) {
        return false;
    }
    const QString wanted = reading(&code);
    if (waitFor([&](const QImage& image) { return decode(image) == wanted; }).isNull()) {
        return fail(QStringLiteral("zbar never read %1; it reads '%2'").arg(wanted, decode(last_)));
    }
    return true;
}

// The windows an xdotool search finds, searched again until `complete` holds of them. Polled
// rather than "xdotool search --sync": xdotool dies of BadWindow when a window it walks past is
// destroyed during the search, which windows coming and going under a window manager make likely;
// that search is only tried again.
QStringList TestWindow::searchWindows(
    const QStringList& search, const std::function<bool(const QStringList&)>& complete)
{
    QStringList windows;
    poll([&] {
        QByteArray found;
        run(QStringLiteral("xdotool"), QStringList { QStringLiteral("search") } + search, &found);
        windows = QString::fromLatin1(found).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        return complete(windows);
    });
    return windows;
}

// The first window found, or empty.
QString TestWindow::findWindow(const QStringList& search)
{
    return searchWindows(search, [](const QStringList& windows) {
        return !windows.isEmpty();
    }).value(0);
}

// The window's place on the screen and size, as xwininfo tells them.
QRect TestWindow::geometryOf(const QString& window)
{
    QByteArray info;
    if (!run(QStringLiteral("xwininfo"), { QStringLiteral("-id"), window }, &info)) {
        return {};
    }
    std::map<QByteArray, int> values;
    for (const QByteArray& line : info.split('\n')) {
        const int colon = line.indexOf(':');
        if (colon > 0) {
            values[line.left(colon).trimmed()] = line.mid(colon + 1).trimmed().toInt();
        }
    }
    return QRect(values["Absolute upper-left X"], values["Absolute upper-left Y"], values["Width"],
        values["Height"]);
}

// A property of 32-bit numbers; empty when the window has none.
QList<qint64> TestWindow::cardinals(const QString& window, const char* property)
{
    QByteArray text;
    const QString name = QLatin1String(property);
    if (!run(QStringLiteral("xprop"),
            { QStringLiteral("-id"), window, QStringLiteral("-notype"), QStringLiteral("-f"), name,
                QStringLiteral("32c"), QStringLiteral(" $0+\n"), name },
            &text)
        || !text.startsWith(property + QByteArray(" "))) {
        return {};
    }
    QList<qint64> values;
    for (const QByteArray& value : text.mid(name.size() + 1).split(',')) {
        bool ok = false;
        values << value.trimmed().toLongLong(&ok);
        if (!ok) {
            return {};
        }
    }
    return values;
}

QImage TestWindow::grab(const QString& window)
{
    QByteArray png;
    if (!run(QStringLiteral("import"),
            { QStringLiteral("-window"), window.isEmpty() ? window_ : window,
                QStringLiteral("png:-") },
            &png)) {
        return {};
    }
    last_ = QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32);
    return last_;
}

// Two screenshots in a row that agree: the form's below the input box, another window's whole.
QImage TestWindow::grabSteady(const QString& window)
{
    const auto steadyPart = [&window](const QImage& image) {
        return window.isEmpty() ? pictureRect(image) : image.rect();
    };
    QImage previous = grab(window);
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < waitMs) {
        QThread::msleep(30);
        const QImage image = grab(window);
        if (!image.isNull() && image.size() == previous.size()
            && same(previous, image, steadyPart(previous))) {
            return image;
        }
        previous = image;
    }
    return {};
}

QImage TestWindow::waitFor(const std::function<bool(const QImage&)>& done)
{
    QImage found;
    poll([&] {
        const QImage image = grab();
        if (!image.isNull() && done(image)) {
            found = image;
        }
        return !found.isNull();
    });
    return found;
}

// zbar's reading with its symbology, "EAN-13:…"; empty when it finds nothing.
QString TestWindow::decode(const QImage& image)
{
    const QString file = temp_.filePath(QStringLiteral("shot.png"));
    if (!image.save(file, "PNG")) {
        return QStringLiteral("(cannot save the picture)");
    }
    return decodeFile(file);
}

QString TestWindow::decodeFile(const QString& file)
{
    QByteArray text;
    // zbarimg exits with 4 when it finds nothing; the output is empty then.
    run(QStringLiteral("zbarimg"), { QStringLiteral("-q"), QStringLiteral("--nodbus"), file },
        &text);
    return QString::fromLatin1(text).trimmed();
}

// What the clipboard's owner offers; empty when nobody owns it.
QStringList TestWindow::clipboardTargets()
{
    return QString::fromLatin1(selection("clipboard", QStringLiteral("TARGETS")))
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QByteArray TestWindow::selection(const char* which, const QString& target)
{
    QByteArray data;
    run(QStringLiteral("xclip"),
        { QStringLiteral("-selection"), QLatin1String(which), QStringLiteral("-o"),
            QStringLiteral("-t"), target },
        &data);
    return data;
}

// Project1's visible windows besides the form. The form itself is always among them, so a search
// without it died on the way.
QStringList TestWindow::otherWindows()
{
    QStringList windows = searchWindows(
        { QStringLiteral("--all"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
            QString::number(program_.processId()), QStringLiteral("--name"), QStringLiteral(".*") },
        [this](const QStringList& found) { return found.contains(window_); });
    windows.removeAll(window_);
    return windows;
}

// Right-clicks the window outside its controls; the menu's window, or empty.
QString TestWindow::openMenu()
{
    if (!click(outsideControls, 3)) {
        return {};
    }
    QStringList menus;
    if (!poll([&] { return (menus = otherWindows()).size() == 1; })) {
        fail(QStringLiteral("%1 windows besides the form after a right-click").arg(menus.size()));
        return {};
    }
    return menus.first();
}

// Clicks the middle of the menu, where its one item is.
bool TestWindow::clickMenuItem(const QString& menu)
{
    const QRect where = geometryOf(menu);
    return xdo({ QStringLiteral("mousemove"), QStringLiteral("--window"), menu,
        QString::number(where.width() / 2), QString::number(where.height() / 2),
        QStringLiteral("click"), QStringLiteral("1") });
}

bool TestWindow::menuGone(const QString& menu)
{
    return poll([&] { return !otherWindows().contains(menu); });
}

// The bar code as it left the window, by format: the PNG at 4 px a module, the SVG rasterised at
// 10 px a module and the text, each must be the code.
QString TestWindow::takenOutFaults(const std::map<QString, QByteArray>& data, const TestCode& code)
{
    QStringList faults;
    const QString wanted = reading(&code);
    const QString bars = QLatin1String(code.bars);
    const QString png = temp_.filePath(QStringLiteral("taken.png"));
    const QString svg = temp_.filePath(QStringLiteral("taken.svg"));
    const QString raster = temp_.filePath(QStringLiteral("taken-svg.png"));
    QFile::remove(raster);
    for (const auto& [file, format] :
        { std::pair(png, "image/png"), std::pair(svg, "image/svg+xml") }) {
        QFile out(file);
        const auto found = data.find(QLatin1String(format));
        if (found == data.end() || !out.open(QIODevice::WriteOnly)
            || out.write(found->second) != found->second.size()) {
            faults << QStringLiteral("no %1 to write").arg(format);
        }
    }

    // Bars 69.24 modules tall, rounded to whole pixels.
    const QImage pngImage(png);
    const QString pngRead = decodeFile(png);
    if (pngRead != wanted) {
        faults << QStringLiteral("zbar reads '%1' in the PNG").arg(pngRead);
    }
    const QString pngModules = symbolFaults(pngImage, bars, 4, qRound(69.24 * 4));
    if (!pngModules.isEmpty()) {
        faults << QStringLiteral("PNG: ") + pngModules;
    }

    if (!run(QStringLiteral("rsvg-convert"),
            { QStringLiteral("-w"), QString::number(113 * 10), QStringLiteral("-o"), raster,
                svg })) {
        faults << QStringLiteral("rsvg-convert cannot read the SVG");
    } else {
        const QString svgRead = decodeFile(raster);
        if (svgRead != wanted) {
            faults << QStringLiteral("zbar reads '%1' in the SVG").arg(svgRead);
        }
        const QString svgModules = symbolFaults(
            QImage(raster).convertToFormat(QImage::Format_ARGB32), bars, 10, qRound(69.24 * 10));
        if (!svgModules.isEmpty()) {
            faults << QStringLiteral("SVG: ") + svgModules;
        }
    }

    const auto text = data.find(QStringLiteral("text/plain"));
    if (text == data.end() || text->second != code.full) {
        faults << QStringLiteral("the text is '%1'")
                      .arg(text == data.end() ? QString() : QString::fromUtf8(text->second));
    }
    return faults.join(QLatin1String("; "));
}

// Starts the drop target right of and below the window, on a fresh folder.
bool TestWindow::startDropTarget(QRect* where)
{
    const QString folder = temp_.filePath(QStringLiteral("drop"));
    QDir(folder).removeRecursively();
    if (!QDir().mkpath(folder)) {
        return fail(QStringLiteral("cannot make %1").arg(folder));
    }
    targetOutput_.clear();
    targetSyncs_ = 0;
    target_.setProcessEnvironment(env_);
    target_.setStandardErrorFile(QProcess::nullDevice());
    target_.start(dropTarget_,
        { folder, QStringLiteral("780"), QStringLiteral("480"), QStringLiteral("200"),
            QStringLiteral("200") });
    if (!target_.waitForStarted()) {
        return fail(QStringLiteral("the drop target did not start"));
    }
    const QString window = findWindow({ QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
        QStringLiteral("--pid"), QString::number(target_.processId()), QStringLiteral("--name"),
        QStringLiteral("^Drop target$") });
    if (window.isEmpty()) {
        return fail(QStringLiteral("the drop target shows no window"));
    }
    *where = geometryOf(window);
    return true;
}

// The drop target has handled everything sent to it before: it says so when it is resized.
bool TestWindow::syncTarget()
{
    const QString window = findWindow(
        { QStringLiteral("--all"), QStringLiteral("--pid"), QString::number(target_.processId()),
            QStringLiteral("--name"), QStringLiteral("^Drop target$") });
    const int width = 201 + targetSyncs_++;
    const QByteArray said = QByteArray("size ") + QByteArray::number(width) + "x200";
    if (window.isEmpty()
        || !xdo(
            { QStringLiteral("windowsize"), window, QString::number(width), QStringLiteral("200") })
        || !poll([&] { return targetLines().contains(said); })) {
        return fail(QStringLiteral("the drop target never said '%1'").arg(QLatin1String(said)));
    }
    return true;
}

QList<QByteArray> TestWindow::targetLines()
{
    // Without an event loop the output arrives only while waiting for it.
    target_.waitForReadyRead(10);
    targetOutput_ += target_.readAllStandardOutput();
    return targetOutput_.split('\n');
}

// Presses the left button at `from` in the window, moves in steps to `to` on the screen, lingers
// there so that the target can answer, and lets go.
bool TestWindow::drag(QPoint from, QPoint to)
{
    const QPoint start = client_.topLeft() + from;
    QStringList args = { QStringLiteral("mousemove"), QStringLiteral("--window"), window_,
        QString::number(from.x()), QString::number(from.y()), QStringLiteral("mousedown"),
        QStringLiteral("1") };
    const auto moveTo = [&args](QPoint p, const char* pause) {
        args << QStringLiteral("sleep") << QLatin1String(pause) << QStringLiteral("mousemove")
             << QString::number(p.x()) << QString::number(p.y());
    };
    constexpr int steps = 8;
    for (int step = 1; step <= steps; ++step) {
        moveTo(start + (to - start) * step / steps, "0.03");
    }
    for (const QPoint nudge : { QPoint(2, 2), QPoint(0, 0), QPoint(-2, 1), QPoint(0, 0) }) {
        moveTo(to + nudge, "0.05");
    }
    args << QStringLiteral("sleep") << QStringLiteral("0.05") << QStringLiteral("mouseup")
         << QStringLiteral("1");
    return xdo(args);
}

QTEST_GUILESS_MAIN(TestWindow)
#include "tst_window.moc"
