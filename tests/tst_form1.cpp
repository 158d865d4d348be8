// The window on the offscreen platform: start-up state, the generate command, and the pixels of
// the drawn bar code at whatever device pixel ratio QT_SCALE_FACTOR gives.
#include "formfixture.h"
#include "pixels.h"
#include "testcodes.h"
#include "window/Unit1.h"
#include "zbar.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QFile>
#include <QFontMetrics>
#include <QMenu>
#include <QMimeData>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

// Where the drawing starts below the controls and the message line.
const int belowControls = 96;

// What monospaced means here: every digit, a narrow and a wide letter, all one advance. (Faces
// such as Noto Sans Mono are monospaced without fontconfig saying so.)
bool monospaced(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int advance = metrics.horizontalAdvance(QLatin1Char('0'));
    for (QChar c : QStringLiteral("0123456789iW")) {
        if (metrics.horizontalAdvance(c) != advance) {
            return false;
        }
    }
    return true;
}

bool isDark(QRgb pixel) { return qGray(pixel) < 128; }

// The device pixel (row or column) where the pixel at v begins.
int device(int v, qreal ratio) { return int(std::floor(v * ratio + 0.5)); }

// The drawing's places in device pixels at a ratio, from the worked table; module 0 where the
// table has no row for it.
struct Places {
    int module = 0;
    int left = 0; // module 1's first column
    int top = 0; // the bars' first row

    int moduleLeft(int i) const { return left + (i - 1) * module; }
    int middle() const { return top + 12 * module; }
    int barEnd() const { return top + 25 * module; } // first row below a bar
    int guardEnd() const { return top + 30 * module; } // first row below a guard
    // Where a piece of the digits (0, 1, 2) starts: its designed place, in modules from the start
    // guard's designed left edge.
    int textLeft(int piece) const
    {
        return left + int(std::floor((drawn::textLeft[piece] - 202) * module / 4.0));
    }
};
Places placesAt(qreal ratio)
{
    for (const drawn::AtRatio& at : drawn::atRatios) {
        // Qt keeps the scale factor in single precision: 1.1 comes back as 1.0999999.
        if (std::abs(at.ratio - ratio) < 1e-4) {
            return { at.module, at.left, at.top };
        }
    }
    return {};
}

// Device columns of module i (1-based).
struct Columns {
    int first;
    int count;
};
Columns moduleColumns(int module, qreal ratio)
{
    const Places at = placesAt(ratio);
    return { at.moduleLeft(module), at.module };
}

bool inGuardColumn(int column, qreal ratio)
{
    for (int g : guardModules) {
        const Columns c = moduleColumns(g, ratio);
        if (column >= c.first && column < c.first + c.count) {
            return true;
        }
    }
    return false;
}

// Dark pixels of piece (0, 1, 2) of the digits, over its first characters (7 modules each), in
// the 15 modules' rows below the bars, guard bars left out.
int textInk(const QImage& image, int piece, int characters)
{
    const qreal r = image.devicePixelRatio();
    const Places at = placesAt(r);
    int ink = 0;
    for (int y = at.barEnd(); y < at.barEnd() + 15 * at.module; ++y) {
        for (int c = at.textLeft(piece); c < at.textLeft(piece) + 7 * at.module * characters; ++c) {
            ink += !inGuardColumn(c, r) && isDark(image.pixel(c, y));
        }
    }
    return ink;
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::Paint;
        return false;
    }
};

// Modules from `first` on as the screen itself holds them, along row 150, as far as the grab
// reaches: above ratio 1 the offscreen platform hands back only the top-left width x height
// device pixels.
struct ScreenCheck {
    int modules = 0; // checked
    QString fault;
};
ScreenCheck onScreen(QWidget& form, const char* bars, int first)
{
    const qreal r = form.devicePixelRatioF();
    const QImage screen = form.screen()->grabWindow(form.winId()).toImage();
    ScreenCheck check;
    for (int module = first; module <= 95; ++module) {
        const QPoint pixel(moduleColumns(module, r).first, placesAt(r).middle());
        if (!screen.rect().contains(pixel)) {
            break;
        }
        if (isDark(screen.pixel(pixel)) != (bars[module - 1] == '1')) {
            check.fault = QString("module %1 on the screen").arg(module);
            break;
        }
        ++check.modules;
    }
    return check;
}

QImage grabbed(QWidget& w) { return w.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The drawing area: everything below the controls, where no caret or focus frame can differ.
QImage drawing(const QImage& image)
{
    const qreal r = image.devicePixelRatio();
    const int top = device(belowControls, r);
    return image.copy(0, top, image.width(), image.height() - top);
}

bool allWhite(const QImage& image) { return allOf(image, image.rect(), qRgb(255, 255, 255)); }

} // namespace

class TestForm1 : public QObject, private FormFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsAsDesigned();
    void boxTakesWhatTheKindTakes_data();
    void boxTakesWhatTheKindTakes();
    void kindRefusesWhatItDoesNotTake_data();
    void kindRefusesWhatItDoesNotTake();
    void kindRemembered();
    void familyDrawnClearOfTheControls_data();
    void familyDrawnClearOfTheControls();
    void familyRedrawnForEachCode_data();
    void familyRedrawnForEachCode();
    void missingFacesFallBackByKind_data();
    void missingFacesFallBackByKind();
    void fontSetWhenShown();
    void generates_data();
    void generates();
    void secondGenerationReplaces();
    void rejectedInput_data();
    void rejectedInput();
    void setAsAPaste_data();
    void setAsAPaste();
    void boxKeeps_data();
    void boxKeeps();
    void pasteUndoesInOneStep_data();
    void pasteUndoesInOneStep();
    void refusalHoldsGenerate_data();
    void refusalHoldsGenerate();
    void messageStaysUntilEdited();
    void upcAOffered_data();
    void upcAOffered();
    void bookLineWithoutRangesSaysWhy_data();
    void bookLineWithoutRangesSaysWhy();
    void altChordsTypeNothing_data();
    void altChordsTypeNothing();
    void focusedButtonLooksDifferent();
    void everyModuleOnItsPixels_data();
    void everyModuleOnItsPixels();
    void guardsLongerDigitsBeneath();
    void onScreenBeforeHandlerReturns();
    void drawingLargerThanTheLastShowsWhole();
    void shortCaption();
    void nothingOfTheOldCodeRemains();
    void repaintAndResizeKeepTheDrawing();
    void neverLargerThanTheDesktop();
    void zbarReadsTheWindow_data();
    void zbarReadsTheWindow();
    void colourSchemes_data();
    void colourSchemes();
};

void TestForm1::init() { openForm(); }

void TestForm1::cleanup() { closeForm(); }

void TestForm1::startsAsDesigned()
{
    QCOMPARE(form->windowTitle(), QString("Form1"));
    QCOMPARE(form->pos(), QPoint(123, 108));
    QCOMPARE(form->size(), QSize(630, 326));
    QCOMPARE(form->Color(), clWhite);

    QCOMPARE(form->ean12in->geometry(), QRect(20, 20, 151, 23));
    // The button as designed, widened to the right only by what a face's caption needs beyond
    // the style's room (a pixel or two for English in DejaVu Sans).
    const QRect button = form->enacngb->geometry();
    QCOMPARE(button.topLeft(), QPoint(175, 20));
    QCOMPARE(button.height(), 23);
    QVERIFY2(button.width() >= 96 && button.width() <= 100, qPrintable(rectName(button)));
    QCOMPARE(form->ean13l->geometry(), QRect(23, 45, 104, 15));
    QCOMPARE(form->enacngb->text(), QString("Generate check"));
    QCOMPARE(form->ean12in->MaxLength(), 12);
    QCOMPARE(form->ean12in->nextInFocusChain(), form->enacngb);

    // The message line: empty, below the label, clear of the controls and above the bars; the
    // offer in it hidden.
    QCOMPARE(form->msgl->geometry(), QRect(20, 64, 560, 30));
    QCOMPARE(form->msgl->text(), QString());
    QVERIFY(!form->upcb->isVisible());

    // Fonts of the form description: 12 px monospaced for the box and the label, the form's
    // 11 px sans-serif for the button.
    for (QWidget* control :
        { static_cast<QWidget*>(form->ean12in), static_cast<QWidget*>(form->ean13l) }) {
        QCOMPARE(control->font().pixelSize(), 12);
        QVERIFY(monospaced(control->font()));
    }
    QCOMPARE(form->enacngb->font().pixelSize(), 11);
    QVERIFY(!monospaced(form->enacngb->font()));
    QCOMPARE(form->ean12in->FontCharset(), EASTEUROPE_CHARSET);
    QCOMPARE(form->FontCharset(), DEFAULT_CHARSET);

    QCOMPARE(form->ean12in->Text(), std::string("858380101021"));
    QCOMPARE(form->ean13l->Caption(), std::string("0000000000000"));
    QVERIFY(ean_bars.empty());
    QVERIFY(allWhite(drawing(grabbed(*form))));
}

void TestForm1::missingFacesFallBackByKind_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("mono");

    QTest::newRow("Courier") << "Courier" << true;
    QTest::newRow("Fixedsys") << "Fixedsys" << true;
    QTest::newRow("MS Sans Serif") << "MS Sans Serif" << false;
}

// Faces the system may lack fall back to one of the same kind.
void TestForm1::missingFacesFallBackByKind()
{
    QFETCH(QString, name);
    QFETCH(bool, mono);

    QFont font;
    setFontName(font, name);
    QCOMPARE(monospaced(font), mono);
}

// Once shown, a font setting takes effect at once.
void TestForm1::fontSetWhenShown()
{
    form->ean13l->setFontHeight(-20);
    QCOMPARE(form->ean13l->font().pixelSize(), 20);
    form->ean13l->setFontName("MS Sans Serif");
    QVERIFY(!monospaced(form->ean13l->font()));
    QCOMPARE(form->ean13l->font().pixelSize(), 20);
}

// How the user asks for the check digit.
enum class Action { Click, Return, Enter, TabSpace };
Q_DECLARE_METATYPE(Action)

void TestForm1::generates_data()
{
    QTest::addColumn<QString>("typed"); // null: the box keeps the form's text
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("full");

    QTest::newRow("form's text, button") << QString() << Action::Click << "8583801010215";
    QTest::newRow("Return in the box") << QString() << Action::Return << "8583801010215";
    QTest::newRow("Enter on the keypad") << "012345678901" << Action::Enter << "0123456789012";
    QTest::newRow("Tab to the button, Space") << QString() << Action::TabSpace << "8583801010215";
}

// The label shows the code with its check digit and the pattern is drawn, however the user asks.
void TestForm1::generates()
{
    QFETCH(QString, typed);
    QFETCH(Action, action);
    QFETCH(QString, full);
    const TestCode* code = findCode(full.toLatin1().constData());
    QVERIFY(code);

    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    form->ean12in->setFocus();
    if (!typed.isNull()) {
        form->ean12in->setText(typed);
    }
    switch (action) {
    case Action::Click:
        QTest::mouseClick(form->enacngb, Qt::LeftButton);
        break;
    case Action::Return:
        QTest::keyClick(form->ean12in, Qt::Key_Return);
        break;
    case Action::Enter:
        QTest::keyClick(form->ean12in, Qt::Key_Enter, Qt::KeypadModifier);
        break;
    case Action::TabSpace:
        QTest::keyClick(form->ean12in, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form->enacngb);
        QTest::keyClick(form->enacngb, Qt::Key_Space);
        break;
    }
    QCOMPARE(form->ean13l->Caption(), std::string(code->full));
    QCOMPARE(ean_bars, std::string(code->bars));
    QVERIFY(!allWhite(drawing(grabbed(*form))));
}

void TestForm1::secondGenerationReplaces()
{
    QTest::mouseClick(form->enacngb, Qt::LeftButton);
    generate("400638133393");
    QCOMPARE(form->ean13l->Caption(), std::string("4006381333931"));
    QCOMPARE(ean_bars, std::string(findCode("4006381333931")->bars));
}

void TestForm1::rejectedInput_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("why");

    QTest::newRow("empty") << ""
                           << "The box is empty: twelve digits are needed";
    QTest::newRow("11 digits") << "85838010102"
                               << "11 digits: twelve are needed";
    QTest::newRow("letter") << "85838010102A"
                            << "“A” is not a digit";
    // Set as a whole, text comes in as a paste of it: spaces and dashes dropped.
    QTest::newRow("space, dropped") << "8583801 1021"
                                    << "11 digits: twelve are needed";
    QTest::newRow("plus sign") << "+85838010102"
                               << "“+” is not a digit";
    QTest::newRow("minus sign, dropped") << "-85838010102"
                                         << "11 digits: twelve are needed";
    QTest::newRow("emoji") << "8583801010😀"
                           << "“😀” is not a digit";
}

// Nothing changes: not the label, not the stored pattern, not the drawing; before and after a
// generation. The message line says why, and what is shown, in one line.
void TestForm1::rejectedInput()
{
    QFETCH(QString, text);
    QFETCH(QString, why);

    for (bool generatedBefore : { false, true }) {
        if (generatedBefore) {
            generate("901234567890");
        }
        const std::string caption = form->ean13l->Caption();
        const std::string bars = ean_bars;
        const QImage before = drawing(grabbed(*form));

        generate(text);
        QCOMPARE(form->ean13l->Caption(), caption);
        QCOMPARE(ean_bars, bars);
        QCOMPARE(drawing(grabbed(*form)), before);
        QCOMPARE(message(),
            why + ". "
                + (generatedBefore ? "The bar code shown is still the last one"
                                   : "There is no bar code yet"));
    }
}

void TestForm1::setAsAPaste_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("message");

    const QString form = "858380101021";
    QTest::newRow("Arabic-Indic digits") << "٨٥٨٣٨٠١٠١٠٢١" << form << "";
    QTest::newRow("full-width digits") << "８５８３８０１０１０２１" << form << "";
    QTest::newRow("zero-width space") << "400638\u200B133393"
                                      << "400638133393"
                                      << "";
    QTest::newRow("a code among other text") << "EAN: 4006381333931."
                                             << "400638133393"
                                             << "Left out of the code: “EAN:” and “.”";
    QTest::newRow("more than twelve digits")
        << "12345678901234567890123456789" << form
        << "29 digits: a code has twelve, or thirteen with its check digit";
    QTest::newRow("wrong check digit")
        << "4006381333937" << form
        << "4006381333937: the check digit of these twelve is 1, not "
           "7";
    QTest::newRow("emptied") << ""
                             << ""
                             << "";
}

// Text set as a whole by code (the form description's, a test's) comes in as a paste over all of
// the box's text: by the same rules, never more than twelve characters.
void TestForm1::setAsAPaste()
{
    QFETCH(QString, text);
    QFETCH(QString, kept);
    QFETCH(QString, message);

    form->ean12in->setText(text);
    QCOMPARE(form->ean12in->text(), kept);
    QCOMPARE(this->message(), message);
    // Nothing to undo, as after any setText.
    QVERIFY(!form->ean12in->isUndoAvailable());
}

enum class Way { Typed, CtrlV, ShiftInsert, Menu, Drop };
Q_DECLARE_METATYPE(Way)

namespace {

// Types text a character at a time, as a keyboard layout of its script would.
void type(QWidget* box, const QString& text)
{
    for (char32_t c : text.toStdU32String()) {
        const QString character = QString::fromStdU32String(std::u32string(1, c));
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key(character.toUpper()[0].unicode()), character,
            Qt::NoModifier);
    }
}

// Pastes text through the clipboard, or drops it at the end of the box's text, as a user does.
void bring(TEdit* box, Way way, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    switch (way) {
    case Way::Typed:
        type(box, text);
        break;
    case Way::CtrlV:
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        break;
    case Way::ShiftInsert:
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Way::Menu: {
        // The box's own menu, as the Menu key opens it.
        QContextMenuEvent event(
            QContextMenuEvent::Keyboard, QPoint(5, 5), box->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(box, &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QAction* paste = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->text().startsWith("&Paste")) {
                paste = action;
            }
        }
        QVERIFY(paste && paste->isEnabled());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(paste).center());
        break;
    }
    case Way::Drop: {
        QMimeData data;
        data.setText(text);
        const QPointF at(box->width() - 4, box->height() / 2);
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &enter);
        QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &move);
        QVERIFY(move.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &drop);
        break;
    }
    }
}

} // namespace

// What the input box keeps of what is typed, pasted or dropped, and what it says.
void TestForm1::boxKeeps_data()
{
    QTest::addColumn<Way>("way");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("from"); // the selection, or the cursor where it is empty
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("message");

    const QString code = "400638133393";
    const QString form = "858380101021";
    const QString wrongCheck = "4006381333937: the check digit of these twelve is 1, not 7";

    // Typed: digits of any script as 0-9, at most twelve characters.
    QTest::newRow("typed Arabic-Indic digits")
        << Way::Typed << "" << 0 << 0 << "٤٠٠٦٣٨١٣٣٣٩٣" << code << "";
    QTest::newRow("typed Persian and full-width digits")
        << Way::Typed << "" << 0 << 0 << "۸۵۸۳۸۰１０１０２１" << form << "";
    QTest::newRow("typed 13th digit, the check digit")
        << Way::Typed << "" << 0 << 0 << "4006381333931" << code
        << "The box takes the first twelve digits; the check digit, 1, is worked out";
    QTest::newRow("typed 13th digit, not the check digit")
        << Way::Typed << "" << 0 << 0 << "4006381333937" << code
        << wrongCheck + ". A digit is wrong: check all thirteen against the article";
    QTest::newRow("typed letter into the full box")
        << Way::Typed << form << 12 << 0 << "A" << form
        << "The box is full: it holds twelve characters";
    QTest::newRow("typed over a selection in the full box") << Way::Typed << form << 11 << 1 << "٧"
                                                            << "858380101027"
                                                            << "";
    QTest::newRow("typed emoji is one character") << Way::Typed << "858380101A" << 10 << 0 << "😀A"
                                                  << "858380101A😀A"
                                                  << "";

    // A whole code replaces the text, whatever is selected.
    QTest::newRow("whole code, nothing selected")
        << Way::CtrlV << form << 5 << 0 << code << code << "";
    QTest::newRow("whole code, part selected")
        << Way::CtrlV << form << 0 << 3 << code << code << "";
    QTest::newRow("whole code with its check digit")
        << Way::CtrlV << form << 12 << 0 << "4006381333931" << code << "";
    QTest::newRow("wrong check digit")
        << Way::CtrlV << form << 0 << 12 << "4006381333937" << form << wrongCheck;
    QTest::newRow("Arabic-Indic digits")
        << Way::CtrlV << form << 0 << 0 << "٤٠٠٦٣٨١٣٣٣٩٣" << code << "";
    QTest::newRow("full-width digits")
        << Way::CtrlV << code << 0 << 0 << "８５８３８０１０１０２１" << form << "";
    QTest::newRow("spaces") << Way::CtrlV << form << 0 << 0 << "400638 133393" << code << "";
    QTest::newRow("hyphens") << Way::CtrlV << form << 0 << 0 << "4-006381-33393" << code << "";
    QTest::newRow("zero-width space and direction mark")
        << Way::CtrlV << form << 0 << 0 << "\u200F4006\u200B38133393" << code << "";
    QTest::newRow("leading spaces")
        << Way::CtrlV << code << 0 << 0 << "  858380101021" << form << "";
    QTest::newRow("spreadsheet's line end") << Way::CtrlV << form << 0 << 0 << "400638133393\n"
                                            << code << "";
    QTest::newRow("Shift+Insert") << Way::ShiftInsert << form << 0 << 0 << "4006 3813 3393" << code
                                  << "";
    QTest::newRow("the box's menu")
        << Way::Menu << form << 0 << 0 << "4006-3813-3393" << code << "";
    QTest::newRow("the box's menu, wrong check digit")
        << Way::Menu << form << 0 << 0 << "4006381333937" << form << wrongCheck;
    QTest::newRow("dropped code") << Way::Drop << form << 0 << 0 << "4006 3813 3393" << code << "";
    QTest::newRow("dropped, wrong check digit")
        << Way::Drop << form << 0 << 0 << "4006381333937" << form << wrongCheck;

    // Other digits go in where they fit whole.
    QTest::newRow("part at the cursor") << Way::CtrlV << "4006" << 4 << 0 << "381 333"
                                        << "4006381333"
                                        << "";
    QTest::newRow("part over a selection")
        << Way::CtrlV << "400699993393" << 4 << 4 << "3813" << code << "";
    QTest::newRow("part that does not fit") << Way::CtrlV << "40063813" << 8 << 0 << "33393"
                                            << "40063813"
                                            << "5 digits do not fit: the box has room for 4 more";
    QTest::newRow("dropped part") << Way::Drop << "4006" << 0 << 0 << "381 333"
                                  << "4006381333"
                                  << "";
    QTest::newRow("dropped part that does not fit")
        << Way::Drop << "40063813" << 0 << 0 << "33393"
        << "40063813"
        << "5 digits do not fit: the box has room for 4 more";
    QTest::newRow("20 digits") << Way::CtrlV << form << 0 << 12 << "12345678901234567890" << form
                               << "20 digits: a code has twelve, or thirteen with its check digit";

    // Text that is more than digits goes in as it is, where it fits whole.
    QTest::newRow("letters with digits") << Way::CtrlV << "" << 0 << 0 << "ABC ١٢"
                                         << "ABC 12"
                                         << "";
    QTest::newRow("a code with a word") << Way::CtrlV << form << 0 << 12 << "EAN 4006381333931"
                                        << code << "Left out of the code: \u201CEAN\u201D";
    QTest::newRow("two numbers") << Way::CtrlV << form << 0 << 12 << "EAN13 4006381333931" << form
                                 << "19 characters do not fit: the box holds twelve; \u201CE\u201D "
                                    "is not a digit";
    QTest::newRow("only spaces") << Way::CtrlV << form << 0 << 12 << "   " << form
                                 << "Nothing to paste but spaces or dashes";
    QTest::newRow("emoji ending at the 12th UTF-16 unit")
        << Way::CtrlV << form << 0 << 12 << "8583801010😀"
        << "8583801010😀"
        << "";
    QTest::newRow("half of a character, from a broken paste")
        << Way::CtrlV << form << 0 << 12 << QString("858380") + QChar(0xDC00) + "10102"
        << "858380\uFFFD10102"
        << "";
}

void TestForm1::boxKeeps()
{
    QFETCH(Way, way);
    QFETCH(QString, before);
    QFETCH(int, from);
    QFETCH(int, selected);
    QFETCH(QString, text);
    QFETCH(QString, kept);
    QFETCH(QString, message);

    TEdit* box = form->ean12in;
    box->setText(before);
    box->setSelection(from, selected);
    bring(box, way, text);
    QCOMPARE(box->text(), kept);
    QCOMPARE(this->message(), message);
}

void TestForm1::pasteUndoesInOneStep_data()
{
    QTest::addColumn<Way>("way");
    QTest::addColumn<QString>("typed"); // after "4006"
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pasted");

    QTest::newRow("whole code") << Way::CtrlV << ""
                                << "858380101021"
                                << "858380101021";
    QTest::newRow("part, after typing") << Way::CtrlV << "38"
                                        << "1333"
                                        << "4006381333";
    QTest::newRow("dropped, after typing") << Way::Drop << "38"
                                           << "1333"
                                           << "4006381333";
}

// Undo takes back the paste alone, and redo brings it again.
void TestForm1::pasteUndoesInOneStep()
{
    QFETCH(Way, way);
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(QString, pasted);

    TEdit* box = form->ean12in;
    box->setText("4006");
    QTest::keyClicks(box, typed);
    bring(box, way, text);
    QCOMPARE(box->text(), pasted);
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box->text(), "4006" + typed);
    box->redo();
    QCOMPARE(box->text(), pasted);
}

void TestForm1::refusalHoldsGenerate_data()
{
    QTest::addColumn<Way>("way");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("held"); // what Generate says; "" when it makes the box's code

    // What to do next, and not the refusal again, which was said as it happened.
    const QString pasted = "Nothing made: the paste was refused, and the box holds what it held "
                           "before. Edit it, or paste the code again. There is no bar code yet";
    const QString typed = "Nothing made: the check digit typed did not fit the twelve in the box. "
                          "Correct the digit that is wrong, then press Enter. There is no bar code "
                          "yet";
    QTest::newRow("pasted, wrong check digit") << Way::CtrlV << "4006381333937" << pasted;
    QTest::newRow("pasted, does not fit") << Way::CtrlV << "EAN13 4006381333931" << pasted;
    QTest::newRow("typed 13th digit, wrong") << Way::Typed << "7" << typed;
    QTest::newRow("typed 13th digit, the check digit") << Way::Typed << "5"
                                                       << "";
}

// After a refusal the box still holds the text from before, not what the user meant: Enter and
// the button make nothing of it, and say why, until the box is edited.
void TestForm1::refusalHoldsGenerate()
{
    QFETCH(Way, way);
    QFETCH(QString, text);
    QFETCH(QString, held);

    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    TEdit* box = form->ean12in;
    box->setFocus();
    box->end(false);
    bring(box, way, text);
    QCOMPARE(box->Text(), std::string("858380101021"));

    QTest::keyClick(box, Qt::Key_Return);
    if (held.isEmpty()) {
        QCOMPARE(form->ean13l->Caption(), std::string("8583801010215"));
        return;
    }
    QCOMPARE(form->ean13l->Caption(), std::string("0000000000000"));
    QVERIFY(ean_bars.empty());
    QCOMPARE(this->message(), held);
    QTest::mouseClick(form->enacngb, Qt::LeftButton);
    QCOMPARE(form->ean13l->Caption(), std::string("0000000000000"));
    QCOMPARE(this->message(), held);

    // Edited, even back to the same text, the box makes its code again.
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, "1");
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(form->ean13l->Caption(), std::string("8583801010215"));
}

// A message stays in the window until the box's text is edited or Generate is pressed: other
// keys, the pointer going, a dialog opening and closing leave it, as a tool tip would not.
void TestForm1::messageStaysUntilEdited()
{
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    TEdit* box = form->ean12in;
    box->setFocus();
    box->setText("85838010102");
    const QString eleven = "11 digits: twelve are needed. There is no bar code yet";
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(message(), eleven);

    for (Qt::Key key : { Qt::Key_Shift, Qt::Key_Left, Qt::Key_End }) {
        QTest::keyClick(box, key);
    }
    QTest::mouseMove(form.get(), QPoint(300, 150));
    QTest::mouseMove(box, box->rect().center());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(form.get(), &leave);
    {
        // Another window active, then the form again.
        QDialog dialog(form.get());
        QTimer::singleShot(0, &dialog, [&dialog] {
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            dialog.accept();
        });
        dialog.exec();
    }
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QCOMPARE(message(), eleven);

    // An edit takes it away; a refused key brings another, which Generate answers in turn.
    QTest::keyClicks(box, "1");
    QCOMPARE(message(), QString());
    QTest::keyClicks(box, "9");
    QCOMPARE(message(),
        "8583801010219: the check digit of these twelve is 5, not 9. A digit is wrong: check all "
        "thirteen against the article");
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(message(),
        "Nothing made: the check digit typed did not fit the twelve in the box. Correct the digit "
        "that is wrong, then press Enter. There is no bar code yet");

    // Generate takes away a message that no edit made: a copy's.
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, "1");
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(form->ean13l->Caption(), std::string("8583801010215"));
    QCOMPARE(message(), QString());
    QTest::keySequence(box, QKeySequence::Copy);
    QCOMPARE(message(), "Copied bar code \u20688583801010215\u2069: a picture and its digits");
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(message(), QString());
}

// How the user takes the offer.
enum class Take { Click, AltM, TabEnter, TabSpace };
Q_DECLARE_METATYPE(Take)

void TestForm1::upcAOffered_data()
{
    QTest::addColumn<Take>("take");
    QTest::newRow("a click") << Take::Click;
    QTest::newRow("Alt+M") << Take::AltM;
    QTest::newRow("Tab to it, Enter") << Take::TabEnter;
    QTest::newRow("Tab to it, Space") << Take::TabSpace;
}

// Twelve digits that are also a whole UPC-A number make the code of the twelve; the message line
// says so and offers the UPC-A number's EAN-13, "0" and the twelve, which one step makes.
void TestForm1::upcAOffered()
{
    QFETCH(Take, take);
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    TEdit* box = form->ean12in;
    box->setFocus();
    box->setText("036000291452");
    QTest::keyClick(box, Qt::Key_Return);

    QCOMPARE(form->ean13l->Caption(), std::string("0360002914522"));
    QCOMPARE(message(), "036000291452 is also a whole UPC-A number, whose EAN-13 is 0036000291452");
    QVERIFY(form->upcb->isVisible());
    // Named by the code it makes, digit by digit for a screen reader.
    QCOMPARE(form->upcb->accessibleName(), "Make EAN-13 0 0 3 6 0 0 0 2 9 1 4 5 2");
    // In the message line, beside its text, clear of the label and of the bars.
    const QRect offer = form->upcb->geometry();
    QVERIFY(!offer.intersects(form->msgl->geometry()));
    QVERIFY(offer.top() > form->ean13l->geometry().bottom() && offer.bottom() < 100);
    QVERIFY(offer.left() >= 20 && offer.right() < 580);
    // A later message, while the box still holds the twelve, goes before the offer.
    QTest::keySequence(box, QKeySequence::Copy);
    QCOMPARE(message(),
        "Copied bar code \u20680360002914522\u2069: a picture and its digits. 036000291452 is also "
        "a "
        "whole "
        "UPC-A number, whose EAN-13 is 0036000291452");
    QVERIFY(form->upcb->isVisible());
    QVERIFY(!form->upcb->geometry().intersects(form->msgl->geometry()));

    switch (take) {
    case Take::Click:
        QTest::mouseClick(form->upcb, Qt::LeftButton);
        break;
    case Take::AltM:
        // A mnemonic clicks its button once the button has shown itself pressed.
        QTest::keyClick(box, Qt::Key_M, Qt::AltModifier);
        QTRY_VERIFY(!form->upcb->isVisible());
        break;
    case Take::TabEnter:
    case Take::TabSpace:
        QTest::keyClick(box, Qt::Key_Tab);
        QTest::keyClick(form->enacngb, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form->upcb);
        QTest::keyClick(form->upcb, take == Take::TabEnter ? Qt::Key_Return : Qt::Key_Space);
        break;
    }
    QCOMPARE(form->ean13l->Caption(), std::string("0036000291452"));
    QCOMPARE(box->text(), "003600029145");
    QCOMPARE(zbarRead(grabbed(*form)), "0036000291452");
    QCOMPARE(message(), QString());
    QVERIFY(!form->upcb->isVisible());

    // Twelve digits that are no UPC-A number offer nothing.
    generate("400638133393");
    QCOMPARE(message(), QString());
    QVERIFY(!form->upcb->isVisible());
}

void TestForm1::bookLineWithoutRangesSaysWhy_data()
{
    QTest::addColumn<QString>("file"); // in a folder of the test's own; "" for the folder
    QTest::addColumn<QByteArray>("content"); // written where not null
    QTest::addColumn<QString>("said"); // %1 is the ranges' path
    QTest::newRow("not installed")
        << "isbn.dat" << QByteArray()
        << "The ISBN is not hyphenated: the ISBN agency's ranges are not installed (Debian's "
           "python3-stdnum has them)";
    QTest::newRow("a folder") << "" << QByteArray()
                              << "The ISBN is not hyphenated: %1 cannot be read: ";
    QTest::newRow("no ranges in it") << "isbn.dat" << QByteArray("# nothing but a comment\n")
                                     << "The ISBN is not hyphenated: %1 holds no ISBN ranges";
}

// Where the ISBN agency's ranges cannot be read, a book's line stands unhyphenated and the message
// line says why: once, as the code is made, and gone with the next edit like any other message.
void TestForm1::bookLineWithoutRangesSaysWhy()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(QString, said);
    QTemporaryDir dir;
    const QString path = file.isEmpty() ? dir.path() : dir.filePath(file);
    if (!content.isNull()) {
        QFile written(path);
        QVERIFY(written.open(QIODevice::WriteOnly));
        QCOMPARE(written.write(content), content.size());
    }
    said = said.contains("%1") ? said.arg(path) : said;
    qputenv("PROJECT1_ISBN_DAT", path.toLocal8Bit());
    const auto unset = qScopeGuard([] { qunsetenv("PROJECT1_ISBN_DAT"); });

    generate("978316148410");
    QVERIFY(form->barcode());
    QCOMPARE(form->barcode()->bookLine, QString("ISBN 9783161484100"));
    QVERIFY2(message().startsWith(said), qPrintable(message()));
    // Not every paint: a repaint after the edit that took it away leaves the line empty.
    form->repaint();
    QVERIFY2(message().startsWith(said), qPrintable(message()));
    QTest::keyClick(form->ean12in, Qt::Key_Backspace);
    form->repaint();
    QCOMPARE(message(), QString());
    // Each book's code made says it again; a serial's line needs no ranges.
    generate("978030640615");
    QCOMPARE(form->barcode()->bookLine, QString("ISBN 9780306406157"));
    QVERIFY2(message().startsWith(said), qPrintable(message()));
    generate("977123456700");
    QCOMPARE(form->barcode()->bookLine, QString("ISSN 1234-5679"));
    QCOMPARE(message(), QString());
}

void TestForm1::altChordsTypeNothing_data()
{
    QTest::addColumn<QString>("generated"); // made before the key; "" for none
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("text"); // what the keyboard layout types
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("message");

    const Qt::KeyboardModifiers alt = Qt::AltModifier;
    // An Alt chord no shortcut takes puts nothing in and says nothing.
    QTest::newRow("Alt+F") << ""
                           << "40063813339" << int(Qt::Key_F) << alt << "f"
                           << "40063813339"
                           << "";
    QTest::newRow("Alt+Shift+F") << ""
                                 << "40063813339" << int(Qt::Key_F) << (alt | Qt::ShiftModifier)
                                 << "F"
                                 << "40063813339"
                                 << "";
    QTest::newRow("Alt+1") << ""
                           << "40063813339" << int(Qt::Key_1) << alt << "1"
                           << "40063813339"
                           << "";
    QTest::newRow("Alt+M, no offer, full box") << ""
                                               << "858380101021" << int(Qt::Key_M) << alt << "m"
                                               << "858380101021"
                                               << "";
    // With the offer Alt+M makes the offer's code.
    QTest::newRow("Alt+M, the offer") << "036000291452"
                                      << "036000291452" << int(Qt::Key_M) << alt << "m"
                                      << "003600029145"
                                      << "";
    // AltGr types: X11 reports it as GroupSwitch, Windows as Ctrl+Alt.
    QTest::newRow("AltGr digit, X11")
        << ""
        << "40063813339" << int(Qt::Key_3) << Qt::KeyboardModifiers(Qt::GroupSwitchModifier) << "3"
        << "400638133393"
        << "";
    QTest::newRow("AltGr digit, Ctrl+Alt")
        << ""
        << "40063813339" << int(Qt::Key_3) << (alt | Qt::ControlModifier) << "3"
        << "400638133393"
        << "";
    QTest::newRow("AltGr letter, full box")
        << ""
        << "858380101021" << int(Qt::Key_E) << Qt::KeyboardModifiers(Qt::GroupSwitchModifier) << "€"
        << "858380101021"
        << "The box is full: it holds twelve characters";
}

void TestForm1::altChordsTypeNothing()
{
    QFETCH(QString, generated);
    QFETCH(QString, before);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, text);
    QFETCH(QString, kept);
    QFETCH(QString, message);

    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    TEdit* box = form->ean12in;
    box->setFocus();
    if (!generated.isEmpty()) {
        generate(generated);
        QVERIFY(form->upcb->isVisible());
    }
    box->setText(before);
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key(key), text, modifiers);
    // A mnemonic clicks its button once the button has shown itself pressed.
    QTRY_COMPARE(box->text(), kept);
    QCOMPARE(this->message(), message);
}

// Keyboard users see where they are: the focused button differs from the unfocused (the default
// button) by more than a shade.
void TestForm1::focusedButtonLooksDifferent()
{
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    form->ean12in->setFocus();
    const QImage unfocused = grabbed(*form->enacngb);
    QTest::keyClick(form->ean12in, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->enacngb);
    const QImage focused = grabbed(*form->enacngb);

    QCOMPARE(focused.size(), unfocused.size());
    int changed = 0;
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
            const QRgb a = focused.pixel(x, y);
            const QRgb b = unfocused.pixel(x, y);
            changed += std::max({ std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                           std::abs(qBlue(a) - qBlue(b)) })
                > 24;
        }
    }
    // At least a ring of one device pixel around the caption, inside the button's frame.
    const qreal r = focused.devicePixelRatio();
    QVERIFY2(changed > int(150 * r), qPrintable(QString::number(changed)));
}

void TestForm1::everyModuleOnItsPixels_data() { codeRows(); }

// Every module the same whole number of device pixels wide at any ratio (4 px at ratio 1), dark or
// light, at the top, middle and bottom of the short bars; the modules tile, so a module one
// column too wide or too narrow shows as its neighbour's colour.
void TestForm1::everyModuleOnItsPixels()
{
    QFETCH(QString, code);
    QFETCH(QString, bars);

    generate(code);
    const QImage image = grabbed(*form);
    const qreal r = image.devicePixelRatio();
    const Places at = placesAt(r);
    QVERIFY2(at.module > 0, qPrintable(QString("no worked places at ratio %1").arg(r)));
    for (int module = 1; module <= 95; ++module) {
        const bool dark = bars[module - 1] == '1';
        const Columns columns = moduleColumns(module, r);
        for (int row : { at.top, at.middle(), at.barEnd() - 1 }) {
            for (int c = columns.first; c < columns.first + columns.count; ++c) {
                if (isDark(image.pixel(c, row)) != dark) {
                    QFAIL(qPrintable(QString("module %1 at device column %2, row %3 should be %4")
                                         .arg(module)
                                         .arg(c)
                                         .arg(row)
                                         .arg(dark ? "dark" : "light")));
                }
            }
        }
    }
    // Quiet zones on either side of the bars, and nothing above them.
    for (int row : { at.top, at.middle() }) {
        QVERIFY(!isDark(image.pixel(moduleColumns(1, r).first - 1, row)));
        QVERIFY(!isDark(image.pixel(moduleColumns(95, r).first + moduleColumns(95, r).count, row)));
    }
    QCOMPARE(image.pixel(moduleColumns(1, r).first - 1, at.middle()), qRgb(255, 255, 255));
    QVERIFY(!isDark(image.pixel(moduleColumns(1, r).first, at.top - 1)));
}

// Below the short bars only the guards go on to row 219; the digits stand in their three places
// and nothing is drawn left of the first.
void TestForm1::guardsLongerDigitsBeneath()
{
    QTest::mouseClick(form->enacngb, Qt::LeftButton);
    const QImage image = grabbed(*form);
    const qreal r = image.devicePixelRatio();
    const Places at = placesAt(r);
    QVERIFY2(at.module > 0, qPrintable(QString("no worked places at ratio %1").arg(r)));

    // Rows above the digits' ink (4 modules): dark exactly in the guard columns.
    for (int row = at.barEnd(); row < at.barEnd() + 4 * at.module; ++row) {
        for (int c = at.left - 10 * at.module; c < at.moduleLeft(96) + 5 * at.module; ++c) {
            QCOMPARE(isDark(image.pixel(c, row)), inGuardColumn(c, r));
        }
    }
    for (int g : guardModules) {
        const Columns c = moduleColumns(g, r);
        QVERIFY(isDark(image.pixel(c.first, at.guardEnd() - 1)));
        QVERIFY(isDark(image.pixel(c.first + c.count - 1, at.guardEnd() - 1)));
        QVERIFY(!isDark(image.pixel(c.first, at.guardEnd())));
        QVERIFY(!isDark(image.pixel(c.first, at.top - 1)));
    }
    // The guards stop where no digit stands beside them.
    for (int g : { 1, 95 }) {
        const Columns c = moduleColumns(g, r);
        for (int row = at.guardEnd(); row < image.height(); ++row) {
            QVERIFY(!isDark(image.pixel(c.first + 1, row)));
        }
    }

    // Ink in each piece of text: "8", "583801", "010215".
    const int widths[] = { 1, 6, 6 };
    for (int piece = 0; piece < 3; ++piece) {
        const int ink = textInk(image, piece, widths[piece]);
        QVERIFY2(ink > 50 * widths[piece], qPrintable(QString("piece %1: %2").arg(piece).arg(ink)));
    }
    for (int row = device(belowControls, r); row < image.height(); ++row) {
        for (int c = 0; c < at.textLeft(0); ++c) {
            QCOMPARE(image.pixel(c, row), qRgb(255, 255, 255));
        }
    }
}

// The click handler puts the new bar code on the screen itself: it is there before the event loop
// runs again, also for a second click handled in the same turn of the loop.
void TestForm1::onScreenBeforeHandlerReturns()
{
    PaintCounter paints;
    form->installEventFilter(&paints);
    for (const char* full : { "8583801010215", "4006381333931" }) {
        const TestCode* code = findCode(full);
        QVERIFY(code);
        form->ean12in->setText(code->code);
        const int before = paints.count;
        form->enacngb->click();
        QVERIFY(paints.count > before);

        const ScreenCheck check = onScreen(*form, code->bars, 1);
        QVERIFY2(check.fault.isEmpty(), qPrintable(QString("%1: %2").arg(full, check.fault)));
        QVERIFY(check.modules >= 25);
    }

    // Drawing again from the same handler paints nothing more.
    form->ean12in->setText("000000000000");
    form->enacngbClick(nullptr);
    const int painted = paints.count;
    form->DrawBarcode();
    QCOMPARE(paints.count, painted);
}

// The click repaints where the last drawing was; what goes beyond it is on the screen at once too.
void TestForm1::drawingLargerThanTheLastShowsWhole()
{
    // Last drawn: ten modules and no digits.
    ean_bars = "1010101010";
    form->ean13l->setCaption("");
    form->repaint();

    form->enacngb->click();
    const ScreenCheck check = onScreen(*form, findCode("8583801010215")->bars, 11);
    QVERIFY2(check.fault.isEmpty(), qPrintable(check.fault));
    QVERIFY(check.modules >= 15);
}

// Painting prints what the caption has and reads nothing past its end.
void TestForm1::shortCaption()
{
    ean_bars = findCode("0000000000000")->bars;
    form->ean13l->setCaption("12");
    const QImage image = grabbed(*form);
    QVERIFY(textInk(image, 0, 1) > 50);
    QVERIFY(textInk(image, 1, 1) > 50);
    QCOMPARE(textInk(image, 1, 6), textInk(image, 1, 1));
    QCOMPARE(textInk(image, 2, 6), 0);
}

// Every module is drawn again, light ones in white, and every digit on its white background.
void TestForm1::nothingOfTheOldCodeRemains()
{
    QTest::mouseClick(form->enacngb, Qt::LeftButton);
    generate("000000000000");
    const QImage afterTwo = drawing(grabbed(*form));

    cleanup();
    init();
    generate("000000000000");
    QCOMPARE(afterTwo, drawing(grabbed(*form)));
}

void TestForm1::repaintAndResizeKeepTheDrawing()
{
    QTest::mouseClick(form->enacngb, Qt::LeftButton);
    const QImage drawn = drawing(grabbed(*form));

    form->repaint();
    QCOMPARE(drawing(grabbed(*form)), drawn);

    // Larger: the bar code keeps its place and the new area stays white.
    form->resize(900, 500);
    QImage large = drawing(grabbed(*form));
    QCOMPARE(large.copy(QRect(QPoint(0, 0), drawn.size())), drawn);
    const qreal r = large.devicePixelRatio();
    QVERIFY(allWhite(
        large.copy(drawn.width() + 1, 0, large.width() - drawn.width() - 1, large.height())));

    // Smaller: the window stops where the bar code, its digits and the message line are whole,
    // and they keep their places.
    form->resize(400, 230);
    QCOMPARE(form->size(), form->minimumSize());
    QVERIFY(form->width() > 400 && form->height() > 230);
    const QImage least = grabbed(*form);
    const Places at = placesAt(r);
    QVERIFY2(at.module > 0, qPrintable(QString("no worked places at ratio %1").arg(r)));
    QVERIFY(least.width() > at.moduleLeft(96) && least.height() > at.barEnd() + 12 * at.module);
    QVERIFY(form->rect().contains(form->msgl->geometry()));
    const QImage small = drawing(least);
    QCOMPARE(small, drawn.copy(QRect(QPoint(0, 0), small.size())));
    QCOMPARE(zbarRead(least), QString("8583801010215"));

    form->resize(630, 326);
    QCOMPARE(drawing(grabbed(*form)), drawn);
}

// However it is resized, the window stays within the desktop, where a larger one would show
// nothing more and cost 4 bytes a pixel.
void TestForm1::neverLargerThanTheDesktop()
{
    const QSize desktop = form->screen()->virtualSize();
    QVERIFY(desktop.width() > 630 && desktop.height() > 326);
    form->resize(32767, 32767);
    QCOMPARE(form->size(), desktop);
    form->resize(desktop.width() + 1, 400);
    QCOMPARE(form->size(), QSize(desktop.width(), 400));
}

void TestForm1::zbarReadsTheWindow_data() { codeRows(); }

// A scanner's reading of the grabbed window: zbar must find the 13-digit code.
void TestForm1::zbarReadsTheWindow()
{
    QFETCH(QString, code);
    QFETCH(QString, full);
    generate(code);
    QCOMPARE(zbarRead(grabbed(*form)), full);
}

// A desktop's colours: window, window text, base and text of the edit box, button and its text.
struct Scheme {
    QColor window;
    QColor windowText;
    QColor base;
    QColor text;
    QColor button;
    QColor buttonText;
};
Q_DECLARE_METATYPE(Scheme)

void TestForm1::colourSchemes_data()
{
    QTest::addColumn<Scheme>("scheme");
    QTest::addColumn<QColor>("ink"); // of the label and the digits, on the form's white

    const QColor black(0, 0, 0);
    QTest::newRow("dark grey, white text")
        << Scheme { "#353535", "#ffffff", "#2a2a2a", "#ffffff", "#353535", "#ffffff" } << black;
    // qt6ct's "darker" scheme.
    QTest::newRow("darker") << Scheme { "#222020", "#ffffff", "#3d3d3d", "#ffffff", "#424245",
        "#ffffff" } << black;
    QTest::newRow("black, light grey text")
        << Scheme { "#000000", "#eeeeee", "#101010", "#eeeeee", "#202020", "#eeeeee" } << black;
    // On white, #777777 contrasts 4.48 : 1 and #767676 4.54 : 1, either side of 4.5.
    QTest::newRow("light, #777777 text")
        << Scheme { "#f0f0f0", "#777777", "#ffffff", "#000000", "#e0e0e0", "#000000" } << black;
    QTest::newRow("light, #767676 text") << Scheme { "#f0f0f0", "#767676", "#ffffff", "#000000",
        "#e0e0e0", "#000000" } << QColor("#767676");
    QTest::newRow("light, navy text") << Scheme { "#efefef", "#000080", "#ffffff", "#000080",
        "#e0e0e0", "#000080" } << QColor("#000080");
}

// Whatever the desktop's colours, the label and the digits read on the form's white, in the
// desktop's window text where that reads, and black otherwise; the edit box and the button keep
// the desktop's look.
void TestForm1::colourSchemes()
{
    QFETCH(Scheme, scheme);
    QFETCH(QColor, ink);

    generate("858380101021");
    const QImage defaultDrawing = drawing(grabbed(*form));
    cleanup();

    const QPalette before = QApplication::palette();
    QPalette desktop = before;
    desktop.setColor(QPalette::Window, scheme.window);
    desktop.setColor(QPalette::WindowText, scheme.windowText);
    desktop.setColor(QPalette::Base, scheme.base);
    desktop.setColor(QPalette::Text, scheme.text);
    desktop.setColor(QPalette::Button, scheme.button);
    desktop.setColor(QPalette::ButtonText, scheme.buttonText);
    QApplication::setPalette(desktop);
    init();
    generate("858380101021");
    // And a message.
    form->ean12in->setText("1");
    QTest::mouseClick(form->enacngb, Qt::LeftButton);
    const QImage image = grabbed(*form);
    const QImage edit = grabbed(*form->ean12in);
    QApplication::setPalette(before);

    const qreal r = image.devicePixelRatio();
    // The inkiest pixel: the one farthest from white.
    const auto fromWhite = [](QRgb p) { return 765 - qRed(p) - qGreen(p) - qBlue(p); };
    const auto inkiest = [&image, r, fromWhite](const QRect& area) {
        QRgb found = qRgb(255, 255, 255);
        for (int y = int(area.top() * r); y < int((area.bottom() + 1) * r); ++y) {
            for (int x = int(area.left() * r); x < int((area.right() + 1) * r); ++x) {
                const QRgb p = image.pixel(x, y);
                if (!inGuardColumn(x, r) && fromWhite(p) > fromWhite(found)) {
                    found = p;
                }
            }
        }
        return QColor(found);
    };
    // The text is drawn in the ink: its inkiest pixel is the ink, or a shade lighter where a
    // face's antialiasing never covers a pixel whole (#010101 for black in Noto Sans).
    const auto inInk = [&ink](const QColor& found) {
        const auto near = [](int channel, int inkChannel) {
            return channel >= inkChannel && channel <= inkChannel + 12;
        };
        return near(found.red(), ink.red()) && near(found.green(), ink.green())
            && near(found.blue(), ink.blue());
    };
    const Places at = placesAt(r);
    const QRect digits(QPoint(int(at.textLeft(1) / r), int(at.barEnd() / r) + 1),
        QSize(int(6 * 7 * at.module / r), int(15 * at.module / r)));
    for (const auto& [what, area] : { std::pair { "label", form->ean13l->geometry() },
             std::pair { "message line", form->msgl->geometry() },
             std::pair { "digits", digits } }) {
        const QColor found = inkiest(area);
        QVERIFY2(inInk(found),
            qPrintable(QStringLiteral("the %1's inkiest pixel is %2, not %3")
                           .arg(QLatin1String(what), found.name(), ink.name())));
    }
    if (ink == QColor(Qt::black)) {
        QCOMPARE(drawing(image), defaultDrawing);
    }

    // The edit box: its text and ground are the desktop's.
    QCOMPARE(form->ean12in->palette().color(QPalette::Text), scheme.text);
    QCOMPARE(form->enacngb->palette().color(QPalette::ButtonText), scheme.buttonText);
    QCOMPARE(QColor(edit.pixel(edit.width() - int(6 * r), edit.height() / 2)), scheme.base);
}

void TestForm1::boxTakesWhatTheKindTakes_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("said");
    QTest::newRow("UPC-A: twelve")
        << "UPC-A"
        << "0360002914521"
        << "036000291452"
        << "13 digits: UPC-A takes eleven, or twelve with the check digit";
    QTest::newRow("UPC-E: eight") << "UPC-E"
                                  << "012364321"
                                  << "01236432"
                                  << "9 digits: UPC-E takes its six digits";
    QTest::newRow("EAN-8: eight") << "EAN-8"
                                  << "963850749"
                                  << "96385074"
                                  << "9 digits: EAN-8 takes seven, or eight with the check digit";
    // Pasted, a UPC-A number for UPC-E goes in as the eight digits its symbol prints.
    QTest::newRow("UPC-E: a UPC-A number pasted") << "UPC-E"
                                                  << "paste 042100005264"
                                                  << "04252614"
                                                  << "";
    QTest::newRow("EAN-8: a letter pasted") << "EAN-8"
                                            << "paste 963850A"
                                            << ""
                                            << "\u201CA\u201D is not a digit";
}

// The box stops at the kind's count of digits and says why; a paste goes in whole or not at all.
void TestForm1::boxTakesWhatTheKindTakes()
{
    QFETCH(QString, kind);
    QFETCH(QString, keys);
    QFETCH(QString, box);
    QFETCH(QString, said);
    chooseKind(kind);
    form->ean12in->clear();
    form->ean12in->setFocus();
    if (keys.startsWith("paste ")) {
        QGuiApplication::clipboard()->setText(keys.mid(6));
        QTest::keyClick(form->ean12in, Qt::Key_V, Qt::ControlModifier);
    } else {
        QTest::keyClicks(form->ean12in, keys);
    }
    QCOMPARE(form->ean12in->text(), box);
    QVERIFY2(
        said.isEmpty() ? message().isEmpty() : message().startsWith(said), qPrintable(message()));
}

void TestForm1::kindRefusesWhatItDoesNotTake_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("addOn");
    QTest::addColumn<QString>("said");
    QTest::newRow("UPC-E of number system 1") << "UPC-E"
                                              << "1123643"
                                              << ""
                                              << "UPC-E carries only numbers that begin with 0";
    QTest::newRow("UPC-A, wrong check digit") << "UPC-A"
                                              << "036000291453"
                                              << ""
                                              << "the check digit is 2, not 3";
    QTest::newRow("EAN-8, five digits") << "EAN-8"
                                        << "12345"
                                        << ""
                                        << "5 digits: EAN-8 takes seven";
    QTest::newRow("EAN-8, an add-on") << "EAN-8"
                                      << "9638507"
                                      << "12"
                                      << "EAN-8";
    QTest::newRow("UPC-A, an add-on of three") << "UPC-A"
                                               << "03600029145"
                                               << "123"
                                               << "3";
}

// What the kind does not take makes no code and says why; an add-on the kind does not take is
// not taken.
void TestForm1::kindRefusesWhatItDoesNotTake()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QString, addOn);
    QFETCH(QString, said);
    chooseKind(kind);
    if (!addOn.isEmpty()) {
        chooseAddOn(addOn);
        QVERIFY2(message().contains(said), qPrintable(message()));
        QCOMPARE(form->addOn(), std::string());
    }
    generate(text);
    if (addOn.isEmpty()) {
        QVERIFY2(message().contains(said), qPrintable(message()));
        QVERIFY(!form->barcode());
    } else {
        QVERIFY(form->barcode());
        QCOMPARE(form->barcode()->addOn, std::string());
    }
}

void TestForm1::kindRemembered()
{
    chooseKind("UPC-E");
    form = std::make_unique<TForm1>();
    QCOMPARE(int(form->kind()), int(ean::Kind::UpcE));
    QVERIFY(menuAction("UPC-E")->isChecked());
    QVERIFY(!menuAction("EAN-13")->isChecked());
    QCOMPARE(form->ean12in->MaxLength(), 8);
}

void TestForm1::familyRedrawnForEachCode_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("addOn");
    QTest::addColumn<QString>("then"); // typed and made, or the add-on chosen after "+"
    QTest::addColumn<QString>("read"); // zbar's names, sorted; check digits worked by hand
    QTest::newRow("a book, then another") << "EAN-13"
                                          << "978316148410"
                                          << ""
                                          << "978030640615"
                                          << "EAN-13:9780306406157";
    QTest::newRow("UPC-A + 5, then another") << "UPC-A"
                                             << "03600029145"
                                             << "51995"
                                             << "04210000526"
                                             << "EAN-5:51995\nUPC-A:042100005264";
    QTest::newRow("UPC-A + 2, then + 5") << "UPC-A"
                                         << "03600029145"
                                         << "12"
                                         << "+51995"
                                         << "EAN-5:51995\nUPC-A:036000291452";
}

// The window keeps the picture of the code it draws for its repaints: the next code, or a new
// add-on on the same one, is drawn anew, and nothing of the last stays.
void TestForm1::familyRedrawnForEachCode()
{
    QFETCH(QString, kind);
    QFETCH(QString, first);
    QFETCH(QString, addOn);
    QFETCH(QString, then);
    QFETCH(QString, read);
    chooseKind(kind);
    if (!addOn.isEmpty()) {
        chooseAddOn(addOn);
    }
    generate(first);
    form->repaint();
    if (then.startsWith('+')) {
        chooseAddOn(then.mid(1));
    } else {
        generate(then);
    }
    QStringList symbols = zbarSymbols(grabbed(*form), true).split('\n', Qt::SkipEmptyParts);
    symbols.sort();
    QCOMPARE(symbols.join('\n'), read);
}

void TestForm1::familyDrawnClearOfTheControls_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("addOn");
    QTest::newRow("UPC-A + 5") << "UPC-A"
                               << "03600029145"
                               << "90000";
    QTest::newRow("a book + 5") << "EAN-13"
                                << "978316148410"
                                << "51995";
    QTest::newRow("EAN-8") << "EAN-8"
                           << "9638507"
                           << "";
}

// The symbol as it leaves, add-on and book line included, stands whole in the window, below the
// message line, and the window holds it.
void TestForm1::familyDrawnClearOfTheControls()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QString, addOn);
    chooseKind(kind);
    if (!addOn.isEmpty()) {
        chooseAddOn(addOn);
    }
    generate(text);
    QVERIFY(form->barcode());
    // Everything that differs from the form's ground below the message line: the drawing.
    const QImage shot = form->grab().toImage();
    const qreal ratio = form->devicePixelRatioF();
    const QRgb ground = shot.pixel(qRound(5 * ratio), qRound(5 * ratio));
    const int below = qRound((form->msgl->geometry().bottom() + 1) * ratio);
    QRect ink;
    for (int y = below; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if (shot.pixel(x, y) != ground) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    QVERIFY(!ink.isEmpty());
    QVERIFY2(
        ink.top() > below && ink.right() < shot.width() - 1 && ink.bottom() < shot.height() - 1,
        qPrintable(QString("%1 %2 %3 %4 in %5 x %6")
                       .arg(ink.left())
                       .arg(ink.top())
                       .arg(ink.right())
                       .arg(ink.bottom())
                       .arg(shot.width())
                       .arg(shot.height())));
    // And all of it is the code that leaves.
    QVERIFY(!zbarSymbols(shot.copy(ink), true).isEmpty());
}

QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
