// Drives the real Project1 on its own Xvfb display as a user would, with keys, clicks and drags
// sent through XTest (xsession.h), and checks what the screen shows and what leaves the window:
// zbar must read the bar code, every module must sit on its pixels, and the copied or dragged bar
// code must read too.
//
// WINDOW_DESKTOP picks the desktop around the window: "bare" (no window manager), "openbox" (a
// reparenting window manager with a frame) or "dark" (qt6ct's "darker" colour scheme). Every row
// starts its own Project1, so rows stand alone and run in any order.
#include "../cupsserver.h"
#include "../labelsheet.h"
#include "../pdfsymbol.h"
#include "../pixels.h"
#include "../testcodes.h"
#include "xsession.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <map>

using Desktop = XSession::Desktop;
using Window = XSession::Window;
using Selection = XSession::Selection;

// How the user asks for the check digit.
// AltF3Return: Alt+F, which no shortcut takes and which types nothing, then 3 and Enter.
enum class Action { Click, Return, TabSpace, AltF3Return };
Q_DECLARE_METATYPE(Action)

// A worked code from tests/testcodes.h.
using Worked = const TestCode*;
Q_DECLARE_METATYPE(Worked)

// How the user copies the bar code.
enum class CopyBy { KeysInBox, KeysOnButton, ContextMenu };
Q_DECLARE_METATYPE(CopyBy)

// How the user pastes into the input box: Ctrl+V from the clipboard, or the middle button from
// the primary selection.
enum class PasteBy { CtrlV, MiddleButton };
Q_DECLARE_METATYPE(PasteBy)

// A step of a test that says why it failed.
#define STEP(step) QVERIFY2(step, qPrintable(fault_))

namespace {

// The client area as the form describes it; under a window manager the frame takes this place.
const QRect designed(123, 108, 630, 326);
const QRect labelArea(23, 45, 104, 15);
// The message line, below the label and above the bars.
const QRect messageArea(20, 64, 560, 30);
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
// Where the drop target stands, clear of the window.
const QRect dropPlace(780, 480, 200, 200);

const QString defaultText = QStringLiteral("858380101021");
const QString startLabel = QStringLiteral("0000000000000");

const QRgb black = qRgb(0, 0, 0);
const QRgb white = qRgb(255, 255, 255);

// The worked code of the form's own text.
const TestCode* formCode() { return findCode("8583801010215"); }

// What zbar reads in a worked code's bar code.
QString reading(const TestCode* code)
{
    return QStringLiteral("EAN-13:") + QLatin1String(code->full);
}

// The label, the message line and the drawing: everything below the input box, whose cursor
// blinks.
QRect pictureRect(const QImage& image) { return QRect(0, 44, image.width(), image.height() - 44); }

// The drawing alone, below the message line.
QRect drawingRect(const QImage& image) { return QRect(0, 96, image.width(), image.height() - 96); }

// Where the label or the drawing differ; the message line may.
QString labelOrDrawingChanged(const QImage& before, const QImage& after)
{
    QStringList found
        = { difference(before, after, labelArea), difference(before, after, drawingRect(before)) };
    found.removeAll(QString());
    return found.join(QLatin1String("; "));
}

// The message line's dark ink: its text reads on the white form whatever the colour scheme.
int messageInk(const QImage& image) { return darkPixels(image.copy(messageArea)); }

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
    add(expectArea(image, QRect(0, 96, width, 4), white, "above the bars"));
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
                    .arg(pointName(x, y), colourName(pixel))
                    .arg(qAlpha(pixel))
                    .arg(ink ? "dark" : "light");
            }
        }
    }
    return {};
}

} // namespace

class TestWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void placedAsDesigned();
    void startsWithoutBarcode();
    void generates_data();
    void generates();
    void rejectedInputChangesNothing_data();
    void rejectedInputChangesNothing();
    void pastesMakeOnlyTheCodeMeant_data();
    void pastesMakeOnlyTheCodeMeant();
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
    void savesWhereTyped_data();
    void savesWhereTyped();
    void failedSaveCannotBeMissed();
    void printsOnEnter();
    void labelsFromTheKeyboard_data();
    void labelsFromTheKeyboard();
    void labelsDialogOnTheScreen_data();
    void labelsDialogOnTheScreen();
    void carriesIcon();
    void destroyedFromOutsideEnds();
    void cleanup();

private:
    // Project1 on a fresh window; false (with the reason in fault_) if it never shows.
    bool openWindow(bool plainScheme = false);
    // The same after generating code, if one is given.
    bool openShowing(Worked code, bool plainScheme = false)
    {
        return openWindow(plainScheme) && (!code || generate(*code));
    }
    bool click(QPoint p, int button = 1) { return x_.click(window_, p, button) || failX(); }
    // Once Project1's window named title has shown itself whole and has the keyboard's focus,
    // types text and presses keys there: keys sent before would go elsewhere, or nowhere.
    bool answer(const QString& title, const QString& text, const QStringList& keys);
    bool keys(const QStringList& names) { return x_.keys(names) || failX(); }
    bool typeInBox(const QString& text);
    bool act(Action action);
    bool syncBox(bool clickFirst = true);
    bool generate(const TestCode& code);
    // The window's picture once it stands still below the input box.
    QImage grabSteady() { return x_.grabSteady(window_, pictureRect); }
    QImage waitFor(const std::function<bool(const QImage&)>& done)
    {
        return x_.waitFor(window_, done);
    }
    QStringList clipboardTargets() { return x_.targets(Selection::Clipboard); }
    QList<Window> otherWindows();
    bool pasteInBox(const QString& text, PasteBy by, const std::function<bool()>& taken);
    // The window once its message line shows a message; null if it never does.
    QImage messageShown();
    // The message line as said stays: the same for a while, while it is looked at.
    bool messageStays(const QImage& said);
    bool messageGone();
    Window openMenu();
    bool clickMenuItem(Window menu);
    bool menuGone(Window menu);
    QString takenOutFaults(const std::map<QString, QByteArray>& data, const TestCode& code);
    bool fail(const QString& why)
    {
        fault_ = why;
        return false;
    }
    bool failX() { return fail(x_.fault()); }

    XSession x_;
    // The printer the window's print dialog offers first: an A4 queue of a CUPS scheduler of the
    // test's own, writing PDF to a file.
    CupsServer cups_;
    QString printed_;
    QTemporaryDir home_;
    QString project1_;
    QString dropTarget_;
    QProcess program_;
    Window window_ = 0;
    // The client area on the screen, as the window manager left it.
    QRect client_;
    // The window as it first showed, before any input.
    QImage start_;
    // What the input box holds, as far as the test typed it.
    QString boxText_;
    // Why the last helper that returned false did.
    QString fault_;
    bool opened_ = false;
    // The row ends Project1 itself.
    bool mayEnd_ = false;
};

void TestWindow::initTestCase()
{
    Desktop desktop = Desktop::Bare;
    QVERIFY2(XSession::desktopFromEnvironment(&desktop), "WINDOW_DESKTOP is bare, openbox or dark");
    project1_ = qEnvironmentVariable("PROJECT1");
    dropTarget_ = qEnvironmentVariable("DROPTARGET");
    QVERIFY2(QFileInfo(project1_).isExecutable(), "PROJECT1 must name the built program");
    QVERIFY2(QFileInfo(dropTarget_).isExecutable(), "DROPTARGET must name the drop target");
    QStringList tools = { "Xvfb", "xclip", "rsvg-convert" };
    if (desktop == Desktop::Openbox) {
        tools << QStringLiteral("openbox");
    }
    for (const QString& tool : tools) {
        QVERIFY2(!QStandardPaths::findExecutable(tool).isEmpty(),
            qPrintable(QStringLiteral("%1 is missing; scripts/setup installs it").arg(tool)));
    }
    // A home of the test's own, whose pictures folder the save dialog opens in; then the
    // scheduler. Both first: the programs on the display take HOME and CUPS_SERVER from here.
    QVERIFY(home_.isValid() && QDir().mkpath(home_.filePath(QStringLiteral("Pictures"))));
    qputenv("HOME", home_.path().toLocal8Bit());
    const QString cups = cups_.start();
    QVERIFY2(cups.isEmpty(), qPrintable(cups));
    printed_ = cups_.outputFolder() + QStringLiteral("/a4.pdf");
    QString queue = cups_.addQueue(QStringLiteral("a4"), QStringLiteral("A4"), printed_);
    queue += queue.isEmpty() ? cups_.setDefault(QStringLiteral("a4")) : QString();
    QVERIFY2(queue.isEmpty(), qPrintable(queue));
    QVERIFY2(x_.start(desktop), qPrintable(x_.fault()));

    // The controls must look as the desktop says, or this run proves nothing about it.
    STEP(openWindow());
    const double edit = meanGrey(start_, editGround);
    const double button = meanGrey(start_, buttonArea.adjusted(2, 2, -2, -2));
    const QString look = QStringLiteral("input box grey %1, button grey %2").arg(edit).arg(button);
    if (desktop == Desktop::Dark) {
        QVERIFY2(edit < 100 && button < 128,
            qPrintable(QStringLiteral("the dark scheme did not take: ") + look));
    } else {
        QVERIFY2(edit > 200 && button > 180,
            qPrintable(QStringLiteral("not Qt's default light look: ") + look));
    }
    qInfo("%s", qPrintable(look));
}

void TestWindow::placedAsDesigned()
{
    STEP(openWindow());
    if (x_.desktop() != Desktop::Openbox) {
        // No window manager moves it: its client area stands where the form says.
        QVERIFY2(
            client_ == designed, qPrintable(QStringLiteral("client area ") + rectName(client_)));
        QVERIFY2(
            x_.cardinals(window_, "_NET_FRAME_EXTENTS").isEmpty(), "a frame without a manager");
        return;
    }
    // The frame stands where the form says; the client area is what remains inside it. The
    // manager may still be settling the window when it first shows.
    QList<qint64> extents;
    QRect frame;
    poll(
        [&] {
            extents = x_.cardinals(window_, "_NET_FRAME_EXTENTS");
            if (extents.size() != 4) {
                return false;
            }
            client_ = x_.geometry(window_);
            frame = client_.adjusted(
                -int(extents[0]), -int(extents[2]), int(extents[1]), int(extents[3]));
            return frame == designed;
        },
        2000);
    QVERIFY2(extents.size() == 4, "openbox set no _NET_FRAME_EXTENTS on the window");
    QVERIFY2(frame == designed,
        qPrintable(QStringLiteral("frame %1 (extents left, right, top, bottom: %2, %3, %4, %5; "
                                  "client area %6), not %7")
                       .arg(rectName(frame))
                       .arg(extents[0])
                       .arg(extents[1])
                       .arg(extents[2])
                       .arg(extents[3])
                       .arg(rectName(client_), rectName(designed))));
}

void TestWindow::startsWithoutBarcode()
{
    STEP(openWindow());
    const QString blank
        = expectArea(start_, drawingRect(start_), white, QStringLiteral("before any bar code"));
    QVERIFY2(blank.isEmpty(), qPrintable(blank));
    const QString quiet
        = expectArea(start_, messageArea, white, QStringLiteral("the message line at start"));
    QVERIFY2(quiet.isEmpty(), qPrintable(quiet));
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
    QTest::newRow("Alt+F types nothing")
        << "40063813339" << Action::AltF3Return << findCode("4006381333931");
    QTest::newRow("13 digits typed, the box keeps 12")
        << "4006381333931" << Action::Click << findCode("4006381333931");
}

void TestWindow::generates()
{
    QFETCH(QString, typed);
    QFETCH(Action, action);
    QFETCH(Worked, code);
    QVERIFY2(code, "the row names a code that is not among the worked codes");

    STEP(openWindow());
    if (!typed.isNull()) {
        STEP(typeInBox(typed));
    } else if (action != Action::Click) {
        STEP(click(inEdit));
    }
    STEP(act(action));

    const QString bars = QLatin1String(code->bars);
    const QImage shown
        = waitFor([&](const QImage& image) { return barFaults(image, bars).isEmpty(); });
    QVERIFY2(!shown.isNull(),
        qPrintable(QStringLiteral("the bar code never showed: ") + barFaults(x_.lastGrab(), bars)));
    const QImage after = grabSteady();
    QVERIFY2(!after.isNull(), qPrintable(x_.fault()));
    QCOMPARE(decode(after), reading(code));
    const QString modules = barFaults(after, bars);
    QVERIFY2(modules.isEmpty(), qPrintable(modules));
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
    // A typed space goes nowhere, as in a paste: eleven digits are left.
    QTest::newRow("space among 12, Enter")
        << findCode("0123456789012") << "400638 33393" << Action::Return;
    QTest::newRow("sign among 12, Tab and Space")
        << findCode("9012345678906") << "+40063813339" << Action::TabSpace;
}

void TestWindow::rejectedInputChangesNothing()
{
    QFETCH(Worked, before);
    QFETCH(QString, typed);
    QFETCH(Action, action);

    STEP(openShowing(before));
    const QImage reference = grabSteady();
    QVERIFY2(!reference.isNull(), qPrintable(x_.fault()));
    STEP(typeInBox(typed));
    STEP(act(action));
    // The message line says why.
    QVERIFY2(!messageShown().isNull(), qPrintable(fault_));
    // Once the box has handled later keys, the action has been handled and painted too.
    STEP(syncBox());

    const QImage after = grabSteady();
    QVERIFY2(!after.isNull(), qPrintable(x_.fault()));
    const QString changed = labelOrDrawingChanged(reference, after);
    QVERIFY2(changed.isEmpty(),
        qPrintable(QStringLiteral("label or bar code changed although the text makes no code: ")
            + changed));
    QCOMPARE(decode(after), before ? reading(before) : QString());

    // The message stays while the box is clicked and the pointer goes, until an edit.
    STEP(x_.moveTo(QPoint(0, 0)) || failX());
    STEP(syncBox());
    STEP(messageStays(after));
    STEP(keys({ "End", "BackSpace" }));
    STEP(messageGone());
}

void TestWindow::pastesMakeOnlyTheCodeMeant_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<PasteBy>("by");
    QTest::addColumn<Worked>("code"); // what Enter then makes; null: the paste is refused

    const Worked code4 = findCode("4006381333931");
    QTest::newRow("whole code with its check digit") << "4006381333931" << PasteBy::CtrlV << code4;
    QTest::newRow("whole code, wrong check digit") << "4006381333937" << PasteBy::CtrlV << Worked();
    QTest::newRow("Arabic-Indic digits") << "٤٠٠٦٣٨١٣٣٣٩٣" << PasteBy::CtrlV << code4;
    QTest::newRow("a full-width digit among 12") << "40063813339３" << PasteBy::CtrlV << code4;
    QTest::newRow("number with spaces")
        << "7300 0110 0001" << PasteBy::CtrlV << findCode("7300011000017");
    QTest::newRow("number with spaces, wrong check digit")
        << "730001 100001 8" << PasteBy::CtrlV << Worked();
    QTest::newRow("spreadsheet cell") << "901234567890\n"
                                      << PasteBy::CtrlV << findCode("9012345678906");
    QTest::newRow("middle button, number with dashes")
        << "4-006381-33393" << PasteBy::MiddleButton << code4;
    QTest::newRow("middle button, wrong check digit")
        << "4006381333937" << PasteBy::MiddleButton << Worked();
}

// The label and the bar code on the screen change only for a paste of the code meant. The window
// shows the form's code and the box holds another, which Enter would make: after a refused paste,
// Enter must make nothing at all, and say why.
void TestWindow::pastesMakeOnlyTheCodeMeant()
{
    QFETCH(QString, pasted);
    QFETCH(PasteBy, by);
    QFETCH(Worked, code);

    STEP(openShowing(formCode()));
    STEP(typeInBox(QStringLiteral("012345678901")));
    const QImage reference = grabSteady();
    QVERIFY2(!reference.isNull(), qPrintable(x_.fault()));
    STEP(syncBox());
    if (code) {
        // Taken once the box holds the code's twelve digits.
        boxText_ = QLatin1String(code->code);
        STEP(pasteInBox(pasted, by, [this] { return syncBox(false); }));
    } else {
        // Refused: the box keeps its text, and a message says why.
        STEP(pasteInBox(pasted, by, [this] { return !messageShown().isNull(); }));
        STEP(syncBox());
    }
    const QImage refusal = x_.grab(window_);
    STEP(keys({ "Return" }));

    if (code) {
        const QString wanted = reading(code);
        const QImage shown = x_.waitFor(window_, [&](const QImage& image) {
            return decode(image) == wanted && image.copy(labelArea) != reference.copy(labelArea);
        });
        QVERIFY2(!shown.isNull(),
            qPrintable(QStringLiteral("zbar never read %1 under a new label; it reads '%2'")
                           .arg(wanted, decode(x_.lastGrab()))));
        const QString bars = barFaults(grabSteady(), QLatin1String(code->bars));
        QVERIFY2(bars.isEmpty(), qPrintable(bars));
        return;
    }
    // Another message: that Generate made nothing of what the refusal left.
    const QImage held = x_.waitFor(window_, [&](const QImage& image) {
        return messageInk(image) > 0 && image.copy(messageArea) != refusal.copy(messageArea);
    });
    QVERIFY2(!held.isNull(), "Enter after a refused paste said nothing new");
    STEP(syncBox());
    const QImage after = grabSteady();
    QVERIFY2(!after.isNull(), qPrintable(x_.fault()));
    const QString changed = labelOrDrawingChanged(reference, after);
    QVERIFY2(changed.isEmpty(),
        qPrintable(QStringLiteral("label or bar code changed after a refused paste: ") + changed));
    QCOMPARE(decode(after), reading(formCode()));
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
    STEP(openShowing(second));
    const QImage alone = grabSteady();
    QVERIFY2(!alone.isNull(), qPrintable(x_.fault()));

    STEP(openShowing(first));
    const QImage before = grabSteady();
    STEP(generate(*second));
    const QImage after = grabSteady();
    QVERIFY2(!before.isNull() && !after.isNull(), qPrintable(x_.fault()));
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

    STEP(openShowing(code));
    const QImage before = grabSteady();
    QVERIFY2(!before.isNull(), qPrintable(x_.fault()));
    QVERIFY2(x_.unmap(window_), qPrintable(x_.fault()));
    QVERIFY2(x_.map(window_), qPrintable(x_.fault()));
    const QImage after = waitFor([&before](const QImage& image) {
        return image.size() == before.size() && same(before, image, pictureRect(before));
    });
    QVERIFY2(!after.isNull(),
        qPrintable(QStringLiteral("after unmap and map the picture is not the same: ")
            + difference(before, x_.lastGrab(), pictureRect(before))));
    QCOMPARE(decode(after), code ? reading(code) : QString());
}

// Sized from outside far past the screen (32767 x 32767, 4 GB at 4 bytes a pixel), the window
// stays within the screen; with no window manager it takes itself back, and goes on working.
void TestWindow::neverLargerThanTheScreen()
{
    const Worked code = formCode();
    QVERIFY(code);
    STEP(openShowing(code));
    QVERIFY2(x_.resize(window_, QSize(32767, 32767)), qPrintable(x_.fault()));
    const QSize screen = x_.screenSize();
    QRect client;
    const bool within = poll([&] {
        client = x_.geometry(window_);
        return client.width() <= screen.width() && client.height() <= screen.height()
            && client.width() > designed.width();
    });
    QVERIFY2(within, qPrintable(QStringLiteral("the window is %1").arg(rectName(client))));
    QCOMPARE(decode(grabSteady()), reading(code));
}

void TestWindow::resizeKeepsTheDrawingInPlace_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("back"); // then back to the first size

    // Within the screen, also with a frame around.
    QTest::newRow("bigger") << QSize(880, 640) << false;
    QTest::newRow("bigger, then back") << QSize(880, 640) << true;
    QTest::newRow("smaller than the bar code") << QSize(400, 210) << false;
    QTest::newRow("smaller than the quiet zone") << QSize(180, 90) << false;
    QTest::newRow("smaller, then back") << QSize(400, 210) << true;
}

// The least client area: the end guard's right edge at 582 and the digits' foot at 248 (the
// message line ends at 580), and the controls' margin of 20 beyond.
const QSize least(602, 268);

void TestWindow::resizeKeepsTheDrawingInPlace()
{
    QFETCH(QSize, size);
    QFETCH(bool, back);
    const Worked code = formCode();
    QVERIFY(code);

    STEP(openShowing(code));
    const QImage reference = grabSteady();
    QVERIFY2(!reference.isNull(), qPrintable(x_.fault()));
    const QSize first = reference.size();

    QList<QSize> steps = { size };
    if (back) {
        steps << first;
    }
    for (const QSize& asked : steps) {
        QVERIFY2(x_.resize(window_, asked), qPrintable(x_.fault()));
        // Never smaller than the bar code with its digits: the window manager holds it there, or
        // without one the window takes itself back.
        const QSize step = asked.expandedTo(least);
        // Where old and new size overlap the picture must be the one drawn at the first size;
        // the rest is white. Until the window has drawn it, X shows the new part black.
        const QRect common = pictureRect(reference).intersected(QRect(QPoint(0, 0), step));
        const auto faults = [&](const QImage& image) {
            if (image.size() != step) {
                return QStringLiteral("the window is %1x%2").arg(image.width()).arg(image.height());
            }
            QStringList found = { difference(reference, image, common),
                expectArea(image,
                    QRect(first.width(), 0, step.width() - first.width(), step.height()), white,
                    QStringLiteral("right of the first size")),
                expectArea(image,
                    QRect(0, first.height(), step.width(), step.height() - first.height()), white,
                    QStringLiteral("below the first size")) };
            found.removeAll(QString());
            return found.join(QLatin1String("; "));
        };
        const QImage shown = waitFor([&](const QImage& image) { return faults(image).isEmpty(); });
        QVERIFY2(!shown.isNull(),
            qPrintable(QStringLiteral("at %1x%2: ").arg(step.width()).arg(step.height())
                + faults(x_.lastGrab())));
        const QImage after = grabSteady();
        QVERIFY2(!after.isNull(), qPrintable(x_.fault()));
        const QString kept = faults(after);
        QVERIFY2(kept.isEmpty(), qPrintable(kept));
        // Whole, and where it was.
        QCOMPARE(decode(after), reading(code));
        if (step.width() >= first.width() && step.height() >= first.height()) {
            const QString bars = barFaults(after, QLatin1String(code->bars));
            QVERIFY2(bars.isEmpty(), qPrintable(bars));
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
    if (x_.desktop() != Desktop::Dark) {
        QSKIP("only the dark desktop changes the colour scheme");
    }
    STEP(openShowing(code, true));
    const QImage plain = grabSteady();
    STEP(openShowing(code));
    const QImage dark = grabSteady();
    QVERIFY2(!plain.isNull() && !dark.isNull(), qPrintable(x_.fault()));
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

    STEP(openShowing(earlier));
    QVERIFY2(clipboardTargets().isEmpty(), "the clipboard is taken before anything was copied");
    STEP(generate(*code));
    switch (by) {
    case CopyBy::KeysInBox:
        // The focus is in the box; End leaves nothing selected there. (A click might make a
        // double click with the one before, which selects.)
        STEP(keys({ "End", "ctrl+c" }));
        break;
    case CopyBy::KeysOnButton:
        STEP(keys({ "Tab", "ctrl+c" }));
        break;
    case CopyBy::ContextMenu: {
        const Window menu = openMenu();
        STEP(menu);
        const QRect where = x_.geometry(menu);
        QVERIFY2(where.topLeft() == client_.topLeft() + outsideControls,
            qPrintable(
                QStringLiteral("the menu stands at %1, not at the click").arg(rectName(where))));
        STEP(clickMenuItem(menu));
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
        data[QLatin1String(format)] = x_.selection(Selection::Clipboard, format);
    }
    const char* text = targets.contains(QLatin1String("text/plain")) ? "text/plain" : "UTF8_STRING";
    QVERIFY2(targets.contains(QLatin1String(text)), "the clipboard offers no text");
    data[QStringLiteral("text/plain")] = x_.selection(Selection::Clipboard, text);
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
    STEP(openShowing(code));
    if (!typed.isNull()) {
        STEP(typeInBox(typed));
    }
    // The focus is in the box already.
    STEP(keys(select));
    STEP(keys({ "ctrl+c" }));

    QByteArray text;
    poll([&] {
        text = x_.selection(Selection::Clipboard);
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

    STEP(openWindow());
    QVERIFY2(clipboardTargets().isEmpty(), "the clipboard is taken before anything was copied");
    QImage disabled;
    switch (by) {
    case CopyBy::KeysInBox:
        STEP(click(inEdit));
        STEP(keys({ "ctrl+c" }));
        break;
    case CopyBy::KeysOnButton:
        STEP(click(inEdit));
        STEP(keys({ "Tab", "ctrl+c" }));
        break;
    case CopyBy::ContextMenu: {
        const Window menu = openMenu();
        STEP(menu);
        disabled = x_.grabSteady(menu);
        QVERIFY2(!disabled.isNull(), qPrintable(x_.fault()));
        STEP(clickMenuItem(menu));
        // A disabled item leaves the menu open.
        STEP(keys({ "Escape" }));
        QVERIFY2(menuGone(menu), "the menu stays open after Escape");
        break;
    }
    }
    STEP(syncBox());
    const QStringList targets = clipboardTargets();
    QVERIFY2(targets.isEmpty(),
        qPrintable(QStringLiteral("something was copied before the first bar code: ")
            + targets.join(QLatin1Char(' '))));
    const QImage after = grabSteady();
    QVERIFY2(!after.isNull(), qPrintable(x_.fault()));
    const QString changed = difference(start_, after, pictureRect(start_));
    QVERIFY2(changed.isEmpty(), qPrintable(QStringLiteral("the window changed: ") + changed));
    QCOMPARE(decode(after), QString());

    if (by == CopyBy::ContextMenu) {
        // With a bar code the same item looks otherwise: it was disabled before.
        const Worked code = formCode();
        QVERIFY(code);
        STEP(generate(*code));
        const Window menu = openMenu();
        STEP(menu);
        const QImage enabled = x_.grabSteady(menu);
        STEP(keys({ "Escape" }));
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

    STEP(openWindow());
    DropTarget target(x_, dropTarget_);
    QVERIFY2(target.start(dropPlace), qPrintable(target.fault()));
    QVERIFY2(!target.geometry().intersects(client_), "the drop target covers the window");
    // A click into the window takes the focus back from the drop target's.
    if (code) {
        STEP(generate(*code));
    } else {
        STEP(syncBox());
    }
    const QImage before = grabSteady();
    QVERIFY2(!before.isNull(), qPrintable(x_.fault()));

    // The drop comes once the source has the target's answer to a move: the target has seen a
    // second one.
    const auto answered = [&target] { return target.lines().count("over") >= 2; };
    if (drops) {
        QVERIFY2(x_.drag(window_, from, target.geometry().center(), answered, waitMs),
            qPrintable(x_.fault()));
        const bool dropped = poll([&target] { return target.lines().contains("dropped"); });
        QVERIFY2(dropped, "nothing was dropped on the target");
    } else {
        QVERIFY2(
            x_.drag(window_, from, target.geometry().center(), {}, 100), qPrintable(x_.fault()));
    }
    // Both programs have handled the whole gesture.
    STEP(syncBox());
    QVERIFY2(target.sync(), qPrintable(target.fault()));
    const QList<QByteArray> lines = target.lines();
    QCOMPARE(lines.count("dropped"), drops ? 1 : 0);
    if (drops) {
        const std::map<QString, QByteArray> data = target.dropped();
        for (const char* format : { "image/png", "image/svg+xml", "text/plain" }) {
            QVERIFY2(data.count(QLatin1String(format)),
                qPrintable(QStringLiteral("the drop offers no %1").arg(format)));
        }
        const QString faults = takenOutFaults(data, *code);
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
    } else {
        QVERIFY2(!lines.contains("enter"), "a drag came over the target");
    }
    const QImage after = grabSteady();
    const QString changed = difference(before, after, pictureRect(before));
    QVERIFY2(changed.isEmpty(), qPrintable(QStringLiteral("the window changed: ") + changed));
    QCOMPARE(decode(after), code ? reading(code) : QString());
}

void TestWindow::savesWhereTyped_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("PNG") << "label.png";
    QTest::newRow("PDF") << "label.pdf";
}

// Ctrl+S, a name typed over the offered one, Enter: the file is there, reads, and has the
// nominal size: the PNG 113 modules of 4 px at 0.33 mm a module, the PDF measured.
void TestWindow::savesWhereTyped()
{
    QFETCH(QString, name);
    const TestCode* code = findCode("4006381333931");
    QVERIFY(code);
    // Where the dialog opens: the user's pictures folder.
    const QString path = home_.filePath(QStringLiteral("Pictures/")) + name;
    QFile::remove(path);

    STEP(openShowing(code));
    STEP(keys({ "ctrl+s" }));
    // The offered name is selected, so the typed one takes its place. A name, not a path: while a
    // path is typed the dialog's completer opens lists of the folders on the way, which take keys.
    STEP(answer(QStringLiteral("Save bar code as"), name, { "Return" }));
    QVERIFY2(poll([&] { return QFileInfo(path).size() > 0; }),
        qPrintable(QStringLiteral("no %1 after Enter").arg(path)));
    QVERIFY2(poll([&] {
        return x_.windows(program_.processId(), QStringLiteral("Save bar code as")).isEmpty();
    }),
        "the dialog stays open");
    // The message line says where it went.
    QVERIFY2(!messageShown().isNull(), qPrintable(fault_));

    if (name.endsWith(QLatin1String(".png"))) {
        const QImage png(path);
        QCOMPARE(png.width(), 113 * 4);
        // 4 px in 0.33 mm: 12,121 pixels a metre, so 452 px print 37.29 mm wide.
        QCOMPARE(png.dotsPerMeterX(), 12121);
        QCOMPARE(decode(png), reading(code));
        return;
    }
    const pdfsymbol::Facts facts = pdfsymbol::facts(path);
    QCOMPARE(facts.pages, 1);
    QCOMPARE(facts.page.width(), 106.0); // 37.29 mm in whole points
    QCOMPARE(facts.fonts, 0);
    QCOMPARE(facts.images, 0);
    const QRectF page(0, 0, 37.4, pdfsymbol::guardFoot + 1);
    QCOMPARE(pdfsymbol::faults(pdfsymbol::render(path, 2400, page), 2400, QPointF(0, 0),
                 QLatin1String(code->bars)),
        QString());
    QCOMPARE(
        decode(pdfsymbol::render(path, 400, QRectF(0, 0, 37.4, facts.page.height() / 72 * 25.4))),
        reading(code));
}

// A save that fails cannot be missed: a message box says so, and once it is closed the message
// line still does, also after the pointer has gone and the window is active again. Nothing is
// written.
void TestWindow::failedSaveCannotBeMissed()
{
    const TestCode* code = findCode("4006381333931");
    QVERIFY(code);
    const QString missing = home_.filePath(QStringLiteral("Pictures/missing"));
    QVERIFY(!QFileInfo::exists(missing));

    STEP(openShowing(code));
    QVERIFY2(messageInk(grabSteady()) == 0, "a message before the save");
    STEP(keys({ "ctrl+s" }));
    STEP(answer(
        QStringLiteral("Save bar code as"), QStringLiteral("missing/label.png"), { "Return" }));
    STEP(answer(QStringLiteral("Not saved"), QString(), { "Return" }));
    QVERIFY2(poll([&] {
        return x_.windows(program_.processId(), QStringLiteral("Not saved")).isEmpty();
    }),
        "the message box stays open");

    // Once the window has handled what came after, its repaint where the box stood is done.
    STEP(syncBox());
    QVERIFY2(!messageShown().isNull(), qPrintable(fault_));
    const QImage said = grabSteady();
    QVERIFY2(!said.isNull(), qPrintable(x_.fault()));
    STEP(x_.moveTo(QPoint(0, 0)) || failX());
    STEP(syncBox());
    STEP(messageStays(said));
    QVERIFY(!QFileInfo::exists(missing));
}

// Ctrl+P and Enter on the dialog: the job reaches the scheduler's default queue, asking not to be
// scaled, and its PDF has the symbol in whole dots of the queue's resolution (the Generic PDF
// driver's 600 dpi: 8 dots, 0.339 mm) at the printable area's corner.
void TestWindow::printsOnEnter()
{
    const TestCode* code = findCode("8901234567890");
    QVERIFY(code);
    const QString queue = QStringLiteral("a4");
    STEP(openShowing(code));
    const int before = cups_.jobs(queue);
    QFile::remove(printed_);
    STEP(keys({ "ctrl+p" }));
    STEP(answer(QStringLiteral("Print bar code"), QString(), { "Return" }));
    QVERIFY2(poll([&] { return cups_.jobs(queue) == before + 1; }),
        qPrintable(QStringLiteral("no job reached the queue") + cups_.log()));
    QVERIFY2(cups_.waitDone(queue), qPrintable(cups_.log()));
    QVERIFY2(QFile::exists(printed_), qPrintable(cups_.log()));
    const QStringList options = cups_.lastJobOptions();
    QVERIFY2(options.contains(QLatin1String("print-scaling=none")), qPrintable(options.join(' ')));

    // The message line says where it was sent.
    QVERIFY2(!messageShown().isNull(), qPrintable(fault_));

    const pdfsymbol::Facts facts = pdfsymbol::facts(printed_);
    QCOMPARE(facts.pages, 1);
    QCOMPARE(facts.page, QSizeF(595, 842));
    QCOMPARE(facts.fonts, 0);
    QCOMPARE(facts.images, 0);
    const QPointF corner = CupsServer::printableCorner;
    const QRectF region(corner - QPointF(1, 1), QSizeF(40, 27));
    QCOMPARE(pdfsymbol::faults(pdfsymbol::render(printed_, 2400, region), 2400,
                 corner - region.topLeft(), QLatin1String(code->bars), 8 * 25.4 / 600),
        QString());
    QCOMPARE(decode(pdfsymbol::render(printed_, 400, region)), reading(code));
}

void TestWindow::labelsFromTheKeyboard_data()
{
    QTest::addColumn<bool>("print"); // else saved as a PDF
    QTest::newRow("Print… and Enter") << true;
    QTest::newRow("Save as PDF…, a name typed and Enter") << false;
}

// Before any bar code, Ctrl+L, two codes typed a line each, Tab to the copies, 2: the sheet goes to
// the scheduler's default queue through the print dialog, or into the folder the bar code's save
// opens in; either way its four labels are measured at their centres and read, A A B B.
void TestWindow::labelsFromTheKeyboard()
{
    QFETCH(bool, print);
    const QString queue = QStringLiteral("a4");
    const QString pictures = home_.filePath(QStringLiteral("Pictures"));
    QVERIFY(QDir().mkpath(pictures));
    const QString saved = pictures + QStringLiteral("/sheet.pdf");
    QFile::remove(saved);
    QFile::remove(printed_);
    const int before = cups_.jobs(queue);

    STEP(openWindow());
    // Into the window by the pointer, as a user who can see would, until the program has it; then
    // only keys.
    STEP(syncBox());
    STEP(keys({ "ctrl+l" }));
    STEP(answer(QStringLiteral("Print labels"), QStringLiteral("400638133393"), { "Return" }));
    QVERIFY2(x_.type(QStringLiteral("858380101021")), qPrintable(x_.fault()));
    STEP(keys({ "Tab", "ctrl+a" }));
    QVERIFY2(x_.type(QStringLiteral("2")), qPrintable(x_.fault()));

    QString pdf;
    if (print) {
        STEP(keys({ "alt+p" }));
        STEP(answer(QStringLiteral("Print label sheets"), QString(), { "Return" }));
        QVERIFY2(poll([&] { return cups_.jobs(queue) == before + 1; }),
            qPrintable(QStringLiteral("no job reached the queue") + cups_.log()));
        QVERIFY2(cups_.waitDone(queue), qPrintable(cups_.log()));
        QVERIFY2(cups_.lastJobOptions().contains(QLatin1String("print-scaling=none")),
            qPrintable(cups_.lastJobOptions().join(' ')));
        pdf = printed_;
    } else {
        STEP(keys({ "alt+d" }));
        // The offered name is selected, so the typed one takes its place.
        STEP(answer(QStringLiteral("Save labels as"), QStringLiteral("sheet.pdf"), { "Return" }));
        pdf = saved;
    }
    QVERIFY2(poll([&] { return QFileInfo(pdf).size() > 0; }), qPrintable(pdf));

    const pdfsymbol::Facts facts = pdfsymbol::facts(pdf);
    QCOMPARE(facts.pages, 1);
    QCOMPARE(facts.page, QSizeF(595, 842));
    const QImage page = labelsheet::renderPage(pdf, 1, 600);
    QVERIFY(!page.isNull());
    // L7160, the first stock: left 7.2, top 15.15, pitch 66.0 across, labels 63.5 x 38.1 mm.
    const labelsheet::Grid grid { 3, 7.2, 15.15, 66.0, 38.1, 63.5, 38.1 };
    const QString read[] = { "4006381333931", "4006381333931", "8583801010215", "8583801010215" };
    for (int label = 1; label <= 4; ++label) {
        const labelsheet::Measured m = labelsheet::measure(page, 600, grid.label(label));
        QCOMPARE(m.fault, QString());
        QCOMPARE(m.read, read[label - 1]);
        const QPointF off = m.centre - grid.label(label).center();
        QVERIFY2(std::abs(off.x()) <= 0.1 && std::abs(off.y()) <= 0.1,
            qPrintable(QStringLiteral("label %1 is %2, %3 mm off its centre")
                           .arg(label)
                           .arg(off.x())
                           .arg(off.y())));
        // Printed, whole dots of the queue's 600 dpi (8, 0.339 mm); saved, the nominal 0.33 mm.
        const double module = print ? 8 * 25.4 / 600 : 0.33;
        QVERIFY2(std::abs(m.module - module) <= 0.001, qPrintable(QString::number(m.module)));
    }
    QVERIFY(labelsheet::measure(page, 600, grid.label(5)).blank);
}

void TestWindow::labelsDialogOnTheScreen_data()
{
    QTest::addColumn<bool>("largest");
    QTest::newRow("as it opens") << false;
    QTest::newRow("a custom sheet and a table with bad rows") << true;
}

// Ctrl+L: the labels dialog, its frame and all, within the 1024 x 768 screen with the desktop's
// face, centred over the window as far as the screen leaves room; and still within it at its
// largest, with the custom sheet's fields, a table's columns and a status of bad rows.
void TestWindow::labelsDialogOnTheScreen()
{
    QFETCH(bool, largest);
    STEP(openWindow());
    STEP(syncBox());
    STEP(keys({ "ctrl+l" }));
    const Window dialog = x_.findWindow(program_.processId(), QStringLiteral("Print labels"));
    QVERIFY2(dialog, "no labels dialog showed");
    QVERIFY2(!x_.grabSteady(dialog).isNull(), qPrintable(x_.fault()));
    const auto frameOf = [this](Window window) {
        const QRect client = x_.geometry(window);
        const QList<qint64> e = x_.cardinals(window, "_NET_FRAME_EXTENTS");
        return e.size() == 4 ? client.adjusted(-int(e[0]), -int(e[2]), int(e[1]), int(e[3]))
                             : client;
    };
    const QRect screen(QPoint(0, 0), x_.screenSize());
    QCOMPARE(screen.size(), QSize(1024, 768));
    QRect expected;
    QRect frame;
    // The manager may still be settling the dialog when it first shows.
    poll(
        [&] {
            frame = frameOf(dialog);
            expected = frame;
            expected.moveCenter(frameOf(window_).center());
            expected.moveRight(std::min(expected.right(), screen.right()));
            expected.moveBottom(std::min(expected.bottom(), screen.bottom()));
            expected.moveLeft(std::max(expected.left(), 0));
            expected.moveTop(std::max(expected.top(), 0));
            return screen.contains(frame)
                && (frame.topLeft() - expected.topLeft()).manhattanLength() <= 2;
        },
        2000);
    QVERIFY2(screen.contains(frame), qPrintable(QStringLiteral("frame %1").arg(rectName(frame))));
    QVERIFY2((frame.topLeft() - expected.topLeft()).manhattanLength() <= 2,
        qPrintable(QStringLiteral("frame %1, not %2").arg(rectName(frame), rectName(expected))));
    if (largest) {
        // The shop's table and rows whose check digit is wrong (400638133393 takes 1).
        QByteArray table = "Name;EAN;Qty\r\n\"Blue mug\";400638133393;3\r\nTea;0123456789012;2\r\n";
        for (int k = 1; k <= 40; ++k) {
            table += "\"Red mug " + QByteArray::number(k) + "\";4006381333932;1\r\n";
        }
        const QString path = home_.filePath(QStringLiteral("largest.csv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(table) == table.size());
        file.close();
        // The dialog resized, and then standing still.
        const auto resizedFrom = [&](QSize before) {
            return poll([&] {
                frame = frameOf(dialog);
                return frame.size() != before && !x_.grabSteady(dialog).isNull();
            });
        };
        // The stock list's last entry, the custom sheet; then Open list…, the file's whole path,
        // last, as the keyboard's focus need not come back to the dialog without a manager.
        STEP(keys({ "alt+s", "End" }));
        QVERIFY2(resizedFrom(frame.size()),
            qPrintable(QStringLiteral("no custom fields: frame %1").arg(rectName(frame))));
        const QSize sheet = frame.size();
        STEP(keys({ "alt+l" }));
        STEP(answer(QStringLiteral("Open list"), path, { "Return" }));
        QVERIFY2(resizedFrom(sheet),
            qPrintable(QStringLiteral("no table's columns: frame %1").arg(rectName(frame))));
        frame = frameOf(dialog);
        QVERIFY2(
            screen.contains(frame), qPrintable(QStringLiteral("frame %1").arg(rectName(frame))));
    }
    STEP(keys({ "Escape" }));
}

void TestWindow::carriesIcon()
{
    STEP(openWindow());
    // openbox gives a window without an icon one of its own; Project1's must be another.
    QList<qint64> stock;
    if (x_.desktop() == Desktop::Openbox) {
        DropTarget other(x_, dropTarget_);
        QVERIFY2(other.start(dropPlace), qPrintable(other.fault()));
        poll([&] {
            stock = x_.cardinals(other.window(), "_NET_WM_ICON");
            return !stock.isEmpty();
        });
    }
    // The program sets its icon just after its first frame.
    QList<qint64> icon;
    poll([&] {
        icon = x_.cardinals(window_, "_NET_WM_ICON");
        return icon.size() >= 2 && icon != stock;
    });
    QVERIFY2(icon.size() >= 2, "the window has no _NET_WM_ICON");
    QVERIFY2(icon[0] > 0 && icon[1] > 0 && icon.size() >= 2 + icon[0] * icon[1],
        "_NET_WM_ICON holds no whole picture");
    QVERIFY2(icon != stock, "the window shows openbox's stock icon, not its own");
}

void TestWindow::destroyedFromOutsideEnds()
{
    STEP(openWindow());
    mayEnd_ = true;
    QVERIFY2(x_.destroy(window_), qPrintable(x_.fault()));
    QVERIFY2(
        program_.waitForFinished(5000), "Project1 still runs 5 s after its window was destroyed");
    QVERIFY2(program_.exitStatus() == QProcess::NormalExit,
        qPrintable(QStringLiteral("Project1 ended by signal %1").arg(program_.exitCode())));
    QCOMPARE(program_.exitCode(), 0);
}

void TestWindow::cleanup()
{
    // The last screenshot of a failed row is kept for a look.
    if (QTest::currentTestFailed() && !x_.lastGrab().isNull()) {
        QString name = QStringLiteral("tst_window-%1-%2")
                           .arg(QLatin1String(QTest::currentTestFunction()),
                               QLatin1String(QTest::currentDataTag()));
        name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]+")), QStringLiteral("_"));
        const QString file = QDir::current().filePath(name + QStringLiteral(".png"));
        if (x_.lastGrab().save(file)) {
            qInfo("last screenshot: %s", qPrintable(file));
        }
    }
    const bool gone = opened_ && !mayEnd_ && program_.state() != QProcess::Running;
    const int status = program_.exitCode();
    XSession::stop(program_);
    opened_ = false;
    mayEnd_ = false;
    QVERIFY2(!gone, qPrintable(QStringLiteral("Project1 is gone (status %1)").arg(status)));
}

bool TestWindow::openWindow(bool plainScheme)
{
    XSession::stop(program_);
    program_.setProcessChannelMode(QProcess::ForwardedChannels);
    if (!x_.launch(program_, project1_, {}, plainScheme)) {
        return failX();
    }
    opened_ = true;
    window_ = x_.findWindow(program_.processId(), QStringLiteral("Form1"));
    if (!window_) {
        return failX();
    }
    // The first paint shows the input box and the button on the white form; before it, X shows
    // the window black.
    const QImage first = waitFor([](const QImage& image) {
        return image.width() > buttonArea.right() && image.height() > editArea.bottom()
            && allOf(image, QRect(0, 0, editArea.left(), editArea.top()), white)
            && !allOf(image, buttonArea, white) && !allOf(image, editArea, white);
    });
    if (first.isNull()) {
        return fail(QStringLiteral("the window never showed its controls"));
    }
    // A window manager may still be fitting the window into its frame.
    const bool settled = poll([this] {
        if (x_.desktop() == Desktop::Openbox
            && x_.cardinals(window_, "_NET_FRAME_EXTENTS").isEmpty()) {
            return false;
        }
        start_ = grabSteady();
        client_ = x_.geometry(window_);
        return !start_.isNull() && client_.size() == start_.size();
    });
    if (!settled) {
        return fail(QStringLiteral("the window never stood still: client area %1, screenshot "
                                   "%2x%3")
                        .arg(rectName(client_))
                        .arg(start_.width())
                        .arg(start_.height()));
    }
    boxText_ = defaultText;
    return true;
}

bool TestWindow::typeInBox(const QString& text)
{
    // All of the box's text selected, so that the new text replaces it.
    if (!syncBox()) {
        return false;
    }
    // The box takes twelve characters at most, and no spaces or hyphens, typed or pasted.
    boxText_ = QString(text).remove(QLatin1Char(' ')).remove(QLatin1Char('-')).left(12);
    const bool keyed
        = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 128; });
    // A character with no key comes in as users bring it, pasted.
    return (keyed ? x_.type(text) : x_.paste(text, [this] { return syncBox(false); })) || failX();
}

bool TestWindow::act(Action action)
{
    switch (action) {
    case Action::Click:
        return click(onButton);
    case Action::Return:
        return keys({ "Return" });
    case Action::TabSpace:
        return keys({ "Tab", "space" });
    case Action::AltF3Return:
        return keys({ "alt+f", "3", "Return" });
    }
    return false;
}

// X11 hands the box's selected text out as the primary selection. Two selections in a row, each
// a change from the one before whatever was selected earlier: once the second is out, Project1
// has handled every input sent before them. It leaves the focus in the box, all text selected.
bool TestWindow::syncBox(bool clickFirst)
{
    if (clickFirst && !click(inEdit)) {
        return false;
    }
    const auto primary = [this] { return x_.selection(Selection::Primary); };
    const QByteArray whole = boxText_.toUtf8();
    const QByteArray last = boxText_.right(1).toUtf8();
    if (!keys({ "End", "shift+Left" }) || !poll([&] { return primary() == last; })) {
        return fail(QStringLiteral("the box never selected its last character '%1'; the "
                                   "primary selection holds '%2'")
                        .arg(QString::fromUtf8(last), QString::fromUtf8(primary())));
    }
    if (!keys({ "ctrl+a" }) || !poll([&] { return primary() == whole; })) {
        return fail(QStringLiteral("ctrl+a never selected '%1' in the box; the primary "
                                   "selection holds '%2'")
                        .arg(boxText_, QString::fromUtf8(primary())));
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
    const QString bars = QLatin1String(code.bars);
    const QImage shown
        = waitFor([&](const QImage& image) { return barFaults(image, bars).isEmpty(); });
    if (shown.isNull()) {
        return fail(QStringLiteral("the bar code never showed: ") + barFaults(x_.lastGrab(), bars));
    }
    const QString read = decode(shown);
    return read == reading(&code) || fail(QStringLiteral("zbar reads '%1'").arg(read));
}

// Text held on the clipboard or as the primary selection (by xclip), pasted into the box with
// Ctrl+V or the middle button, and let go once taken() holds.
bool TestWindow::pasteInBox(const QString& text, PasteBy by, const std::function<bool()>& taken)
{
    if (by == PasteBy::CtrlV) {
        return x_.paste(text, taken) || failX();
    }
    QProcess xclip;
    xclip.setStandardErrorFile(QProcess::nullDevice());
    if (!x_.launch(xclip, QStringLiteral("xclip"),
            { QStringLiteral("-quiet"), QStringLiteral("-selection"),
                QStringLiteral("primary") })) {
        return failX();
    }
    xclip.write(text.toUtf8());
    xclip.waitForBytesWritten(waitMs);
    xclip.closeWriteChannel();
    const bool held = poll([&] { return x_.selection(Selection::Primary) == text.toUtf8(); });
    const bool pasted = held && click(inEdit, 2) && taken();
    XSession::stop(xclip);
    return pasted
        || fail(QStringLiteral("'%1' was never taken from the primary selection: %2")
                    .arg(text, held ? fault_ : QStringLiteral("xclip never held it")));
}

bool TestWindow::answer(const QString& title, const QString& text, const QStringList& keys)
{
    const Window window = x_.findWindow(program_.processId(), title);
    if (!window) {
        return fail(QStringLiteral("no window \"%1\" showed").arg(title));
    }
    return (!x_.grabSteady(window).isNull() && x_.waitForFocus(window)
               && (text.isEmpty() || x_.type(text)) && x_.keys(keys))
        || failX();
}

QImage TestWindow::messageShown()
{
    const QImage shown = x_.waitFor(window_, [](const QImage& image) {
        return image.width() > messageArea.right() && messageInk(image) > 0;
    });
    if (shown.isNull()) {
        fail(QStringLiteral("no message in the message line"));
    }
    return shown;
}

bool TestWindow::messageStays(const QImage& said)
{
    // Looked at until the window stands still, several grabs apart.
    const QImage now = grabSteady();
    if (now.isNull()) {
        return failX();
    }
    return same(said, now, messageArea)
        || fail(QStringLiteral("the message line changed: ") + difference(said, now, messageArea));
}

bool TestWindow::messageGone()
{
    return !x_.waitFor(window_, [](const QImage& image) { return messageInk(image) == 0; }).isNull()
        || fail(QStringLiteral("the message never went"));
}

// Project1's viewable windows besides the form.
QList<Window> TestWindow::otherWindows()
{
    QList<Window> windows = x_.windows(program_.processId());
    windows.removeAll(window_);
    return windows;
}

// Right-clicks the window outside its controls; the menu's window, or 0.
Window TestWindow::openMenu()
{
    if (!click(outsideControls, 3)) {
        return 0;
    }
    QList<Window> menus;
    if (!poll([&] { return (menus = otherWindows()).size() == 1; })) {
        fail(QStringLiteral("%1 windows besides the form after a right-click").arg(menus.size()));
        return 0;
    }
    return menus.first();
}

// Clicks the first of the menu's items, Copy bar code: nine items and a separator, the first in
// the menu's top tenth below its frame.
bool TestWindow::clickMenuItem(Window menu)
{
    const QRect where = x_.geometry(menu);
    return x_.click(menu, QPoint(where.width() / 2, where.height() / 15)) || failX();
}

bool TestWindow::menuGone(Window menu)
{
    return poll([&] { return !otherWindows().contains(menu); });
}

// The bar code as it left the window, by format: the PNG at 4 px a module, the SVG drawn by
// librsvg at 10 px a module and the text, each must be the code.
QString TestWindow::takenOutFaults(const std::map<QString, QByteArray>& data, const TestCode& code)
{
    QStringList faults;
    const QString wanted = reading(&code);
    const QString bars = QLatin1String(code.bars);
    const auto format = [&data](const char* name) {
        const auto found = data.find(QLatin1String(name));
        return found == data.end() ? QByteArray() : found->second;
    };

    // Bars 69.24 modules tall, rounded to whole pixels.
    const QImage png = QImage::fromData(format("image/png"), "PNG");
    if (png.isNull()) {
        faults << QStringLiteral("no PNG");
    } else {
        const QString pngRead = decode(png);
        if (pngRead != wanted) {
            faults << QStringLiteral("zbar reads '%1' in the PNG").arg(pngRead);
        }
        const QString pngModules = symbolFaults(png, bars, 4, qRound(69.24 * 4));
        if (!pngModules.isEmpty()) {
            faults << QStringLiteral("PNG: ") + pngModules;
        }
    }

    // librsvg, not the Qt that wrote it, draws the SVG.
    const QString svg = x_.scratch(QStringLiteral("taken.svg"));
    QFile out(svg);
    const bool written = out.open(QIODevice::WriteOnly) && out.write(format("image/svg+xml")) > 0;
    out.close();
    QByteArray raster;
    if (!written) {
        faults << QStringLiteral("no SVG to write");
    } else if (!x_.run(QStringLiteral("rsvg-convert"),
                   { QStringLiteral("-w"), QString::number(113 * 10), svg }, &raster)) {
        faults << QStringLiteral("rsvg-convert cannot read the SVG");
    } else {
        const QImage drawn = QImage::fromData(raster, "PNG").convertToFormat(QImage::Format_ARGB32);
        const QString svgRead = decode(drawn);
        if (svgRead != wanted) {
            faults << QStringLiteral("zbar reads '%1' in the SVG").arg(svgRead);
        }
        const QString svgModules = symbolFaults(drawn, bars, 10, qRound(69.24 * 10));
        if (!svgModules.isEmpty()) {
            faults << QStringLiteral("SVG: ") + svgModules;
        }
    }

    const QByteArray text = format("text/plain");
    if (text != code.full) {
        faults << QStringLiteral("the text is '%1'").arg(QString::fromUtf8(text));
    }
    return faults.join(QLatin1String("; "));
}

QTEST_GUILESS_MAIN(TestWindow)
#include "tst_window.moc"
