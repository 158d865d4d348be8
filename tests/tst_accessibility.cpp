// The window as assistive technology reads it through Qt's accessibility interfaces, on the
// offscreen platform: names and roles, the drawn bar code as an image, and the events a screen
// reader speaks; and the bar code menu from the keyboard. tests/e2e/atspi.py reads the same over
// AT-SPI from the real program.
#include "formfixture.h"
#include "testcodes.h"
#include "window/Unit1.h"

#include "window/Gestures.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

// An event as the platform's bridge would have taken it.
struct Sent {
    QAccessible::Event type;
    QAccessible::Role role;
    QString name;
    QObject* object;
};
std::vector<Sent> sent;

void record(QAccessibleEvent* event)
{
    QAccessibleInterface* iface = event->accessibleInterface();
    sent.push_back({ event->type(), iface ? iface->role() : QAccessible::NoRole,
        iface ? iface->text(QAccessible::Name) : QString(), iface ? iface->object() : nullptr });
}

int countSent(QAccessible::Event type, QAccessible::Role role)
{
    int n = 0;
    for (const Sent& s : sent) {
        n += s.type == type && s.role == role;
    }
    return n;
}

// Whether the focus was said to be on object.
bool focusSentTo(const QObject* object)
{
    return std::any_of(sent.begin(), sent.end(),
        [object](const Sent& s) { return s.type == QAccessible::Focus && s.object == object; });
}

// Whether the focus was said to be on the menu item named name.
bool focusSentToItem(const QString& name)
{
    return std::any_of(sent.begin(), sent.end(), [&name](const Sent& s) {
        return s.type == QAccessible::Focus && s.role == QAccessible::MenuItem && s.name == name;
    });
}

// The name of the last notification shown, or a null string.
QString lastShown()
{
    QString name;
    for (const Sent& s : sent) {
        if (s.type == QAccessible::ObjectShow && s.role == QAccessible::Notification) {
            name = s.name;
        }
    }
    return name;
}

// A code as it is heard: its digits one by one, a space between each.
QString digitByDigit(const char* code)
{
    QStringList digits;
    for (const char* c = code; *c; ++c) {
        digits << QString(QChar::fromLatin1(*c));
    }
    return digits.join(' ');
}

// The form's children of one role.
QList<QAccessibleInterface*> childrenOf(QAccessibleInterface* form, QAccessible::Role role)
{
    QList<QAccessibleInterface*> found;
    for (int i = 0; i < form->childCount(); ++i) {
        if (form->child(i) && form->child(i)->role() == role) {
            found << form->child(i);
        }
    }
    return found;
}

// How a menu is opened.
enum class Opener { MenuKey, ShiftF10, RightClick };

// Copy bar code in an open menu, as a screen reader reads it and as the user chooses it.
struct MenuCopy {
    QString active; // the item active once the menu has the keyboard: its object name or text
    QString itemName; // its accessible name; empty when the item is dead
    bool enabled = false;

    // Reads the item at index, chooses it when enabled, and closes the menu.
    void take(QMenu* menu, int index)
    {
        // A menu takes the keyboard as it shows; what it does then has been done once the events
        // waiting have been taken.
        QTRY_COMPARE(QGuiApplication::focusWindow(), menu->windowHandle());
        QCoreApplication::processEvents();
        if (const QAction* current = menu->activeAction()) {
            active = current->objectName().isEmpty() ? current->text() : current->objectName();
        }
        QAccessibleInterface* item = QAccessible::queryAccessibleInterface(menu)->child(index);
        itemName = item && item->isValid() ? item->text(QAccessible::Name) : QString();
        QAction* action = menu->actions().value(index);
        enabled = action && action->isEnabled();
        if (enabled) {
            action->trigger();
        }
        menu->close();
    }
};

} // namespace

Q_DECLARE_METATYPE(Opener)

class TestAccessibility : public QObject, private FormFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void namesAndRoles();
    void imageNamesTheFamily_data();
    void imageNamesTheFamily();
    void boxNamedByTheKind_data();
    void boxNamedByTheKind();
    void childrenAgreeWithTheirParent();
    void imageOverTheDrawing();
    void imageNamedByEachCode();
    void generationIsHeard();
    void rejectionIsHeard_data();
    void rejectionIsHeard();
    void codesInMessagesHeardDigitByDigit_data();
    void codesInMessagesHeardDigitByDigit();
    void upcAOfferHeardAndPressed();
    void textInterfaceTakesTheRules_data();
    void textInterfaceTakesTheRules();
    void boxTextReadsWhole_data();
    void boxTextReadsWhole();
    void barcodeMenuFromKeys_data();
    void barcodeMenuFromKeys();
    void boxMenuEndsWithCopy_data();
    void boxMenuEndsWithCopy();

private:
    // Focuses target, opens a menu there as opener does and hands it to inspect; returns the
    // menu's items, or none when no menu opened.
    QStringList openMenu(
        QWidget* target, Opener opener, const std::function<void(QMenu*)>& inspect);
    const QMimeData* clipboard() const { return QGuiApplication::clipboard()->mimeData(); }

    QAccessibleInterface* formInterface() const
    {
        return QAccessible::queryAccessibleInterface(form.get());
    }
    QAccessibleInterface* image() const
    {
        const QList<QAccessibleInterface*> images
            = childrenOf(formInterface(), QAccessible::Graphic);
        return images.size() == 1 ? images.first() : nullptr;
    }
};

void TestAccessibility::initTestCase()
{
    // Events reach the handler only while accessibility is on, as it is when a screen reader
    // runs; only the platform can switch it on, as Qt's own tests do.
    QPlatformAccessibility* platform
        = QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform);
    platform->setActive(true);
    QVERIFY(QAccessible::isActive());
    QAccessible::installUpdateHandler(record);
}

void TestAccessibility::init()
{
    openForm();
    sent.clear();
}

void TestAccessibility::cleanup() { closeForm(); }

void TestAccessibility::namesAndRoles()
{
    QAccessibleInterface* window = formInterface();
    QVERIFY(window);
    // A frame, which AT-SPI calls what Qt calls a window.
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QString("Form1"));

    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(form->ean12in);
    QCOMPARE(box->role(), QAccessible::EditableText);
    QCOMPARE(box->text(QAccessible::Name), QString("First twelve digits of the article number"));

    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(form->enacngb);
    QCOMPARE(button->role(), QAccessible::Button);
    QCOMPARE(button->text(QAccessible::Name), QString("Generate check"));

    // The label shows the digits together and is named by them one by one.
    QAccessibleInterface* label = QAccessible::queryAccessibleInterface(form->ean13l);
    QCOMPARE(label->role(), QAccessible::StaticText);
    QCOMPARE(form->ean13l->text(), QString("0000000000000"));
    QCOMPARE(label->text(QAccessible::Name), QString("0 0 0 0 0 0 0 0 0 0 0 0 0"));
    QCOMPARE(label->text(QAccessible::Description),
        QString("The full article number with its check digit"));

    // Before the first bar code the image says there is none, and how to make one.
    QAccessibleInterface* barcode = image();
    QVERIFY(barcode);
    QCOMPARE(barcode->text(QAccessible::Name), QString("No EAN-13 bar code yet"));
    QVERIFY(barcode->text(QAccessible::Description).contains("Generate check"));
    QVERIFY(childrenOf(window, QAccessible::Notification).isEmpty());
}

// A screen reader walks down by index and up by parent; both ways must meet, the image and the
// message included.
void TestAccessibility::childrenAgreeWithTheirParent()
{
    generate("123456789012");
    QAccessibleInterface* window = formInterface();
    // The box, the button, the label, the message line, the offer in it, the image and the
    // message heard.
    QCOMPARE(window->childCount(), 7);
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface* child = window->child(i);
        QVERIFY2(child, qPrintable(QString::number(i)));
        QCOMPARE(window->indexOfChild(child), i);
        QCOMPARE(child->parent(), window);
        QVERIFY(child->isValid());
    }
    QCOMPARE(window->child(window->childCount()), nullptr);
    QCOMPARE(childrenOf(window, QAccessible::Notification).size(), 1);
}

// The image lies over the drawn area. At ratio 1: from the leading digit at 4 * 40 + 1 to the end
// guard's right edge at 4 * 145 + 2, from the top of the bars at 100 to the foot of the 48 px
// digits at 200 + 48. At other ratios the drawing is scaled to whole device pixels a module about
// the start guard's left edge, x = 202 on the device pixel nearest it (tests/testcodes.h), and the
// image takes the whole pixels around it.
void TestAccessibility::imageOverTheDrawing()
{
    struct Drawn {
        double ratio;
        QRect drawn;
    };
    const Drawn worked[] = {
        { 1, QRect(QPoint(161, 100), QPoint(581, 247)) },
        // 4 device pixels a module from column 222 (201.82), a scale of 4 / 4.4: 161 becomes
        // 201.82 - 41 x 0.909 = 164.55, 582 becomes 547.27, 248 becomes 100 + 148 x 0.909.
        { 1.1, QRect(QPoint(164, 100), QPoint(547, 234)) },
        // 5 from column 242 (201.67), 5 / 4.8: 158.96, 597.5, 254.17.
        { 1.2, QRect(QPoint(158, 100), QPoint(597, 254)) },
        // As designed, from column 253 (202.4) instead of 252.5: 161.4, 582.4.
        { 1.25, QRect(QPoint(161, 100), QPoint(582, 247)) },
        { 1.5, QRect(QPoint(161, 100), QPoint(581, 247)) },
        // From column 354 (202.29): 161.29, 582.29.
        { 1.75, QRect(QPoint(161, 100), QPoint(582, 247)) },
        { 2, QRect(QPoint(161, 100), QPoint(581, 247)) },
    };
    QRect drawn;
    for (const Drawn& w : worked) {
        // Qt keeps the scale factor in single precision: 1.1 comes back as 1.0999999.
        drawn = std::abs(form->devicePixelRatioF() - w.ratio) < 1e-4 ? w.drawn : drawn;
    }
    QVERIFY2(!drawn.isNull(), "no worked place at this ratio");
    generate("400638133393");
    QCOMPARE(image()->rect(), QRect(form->mapToGlobal(drawn.topLeft()), drawn.size()));

    // Found at a point on the bars, and the controls where they are.
    QAccessibleInterface* window = formInterface();
    const QPoint onBars = form->mapToGlobal(QPoint(300, 150));
    QCOMPARE(window->childAt(onBars.x(), onBars.y()), image());
    const QPoint onBox = form->ean12in->mapToGlobal(form->ean12in->rect().center());
    QCOMPARE(window->childAt(onBox.x(), onBox.y()),
        QAccessible::queryAccessibleInterface(form->ean12in));
}

void TestAccessibility::imageNamedByEachCode()
{
    QAccessibleInterface* label = QAccessible::queryAccessibleInterface(form->ean13l);
    for (const TestCode& c : testCodes) {
        generate(c.code);
        QCOMPARE(image()->text(QAccessible::Name), "EAN-13 bar code " + digitByDigit(c.full));
        QCOMPARE(label->text(QAccessible::Name), digitByDigit(c.full));
        QCOMPARE(form->ean13l->text(), QString(c.full));
        QCOMPARE(image()->text(QAccessible::Description),
            QString("Ctrl+C copies it on the Generate check button, and in the input box when "
                    "nothing is selected there (with text selected it copies the text); so does "
                    "the bar code menu: the Menu key or Shift+F10"));
    }
    // A rejected code leaves the last one's name.
    generate("12345");
    QCOMPARE(
        image()->text(QAccessible::Name), QString("EAN-13 bar code 8 5 8 3 8 0 1 0 1 0 2 1 5"));
}

// The image's new name, and a notification with the digits that a screen reader speaks as it
// appears; each code its own notification, the last one alone in the tree.
void TestAccessibility::generationIsHeard()
{
    const QString heard("EAN-13 bar code 4 0 0 6 3 8 1 3 3 3 9 3 1");
    generate("400638133393");
    QCOMPARE(countSent(QAccessible::NameChanged, QAccessible::Graphic), 1);
    QCOMPARE(lastShown(), heard);

    sent.clear();
    generate("400638133393");
    QCOMPARE(countSent(QAccessible::ObjectShow, QAccessible::Notification), 1);
    QCOMPARE(countSent(QAccessible::ObjectCreated, QAccessible::Notification), 1);
    QCOMPARE(countSent(QAccessible::ObjectDestroyed, QAccessible::Notification), 1);
    QCOMPARE(lastShown(), heard);
    const QList<QAccessibleInterface*> messages
        = childrenOf(formInterface(), QAccessible::Notification);
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.first()->text(QAccessible::Name), heard);
}

void TestAccessibility::rejectionIsHeard_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("eleven digits") << "12345678901";
    QTest::newRow("a letter") << "40063813339a";
    QTest::newRow("a space") << "4006381 3393";
    QTest::newRow("a plus sign") << "+40063813339";
}

// Heard every time, the same message twice as well, and the last bar code stays.
void TestAccessibility::rejectionIsHeard()
{
    QFETCH(QString, text);
    generate("890123456789");
    sent.clear();
    for (int time = 1; time <= 2; ++time) {
        generate(text);
        QCOMPARE(countSent(QAccessible::ObjectShow, QAccessible::Notification), time);
        // What the message line says, which a screen reader finds there too.
        QVERIFY(!lastShown().isEmpty());
        QCOMPARE(lastShown(), form->msgl->text());
        QAccessibleInterface* line = QAccessible::queryAccessibleInterface(form->msgl);
        QCOMPARE(line->text(QAccessible::Name), lastShown());
        QCOMPARE(line->text(QAccessible::Description), QString("The last message"));
    }
    QCOMPARE(countSent(QAccessible::NameChanged, QAccessible::Graphic), 0);
    QCOMPARE(
        image()->text(QAccessible::Name), QString("EAN-13 bar code 8 9 0 1 2 3 4 5 6 7 8 9 0"));
}

void TestAccessibility::codesInMessagesHeardDigitByDigit_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<bool>("thenGenerate");
    QTest::addColumn<bool>("thenCopy");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("heard");
    QTest::newRow("a 13th digit typed, not the check digit")
        << "858380101021"
        << "3"
        << "" << false << false
        << "8583801010213: the check digit of these twelve is 5, not 3. A digit is wrong: check "
           "all thirteen against the article"
        << "8 5 8 3 8 0 1 0 1 0 2 1 3: the check digit of these twelve is 5, not 3. A digit is "
           "wrong: check all thirteen against the article";
    // What to do next, and not the refusal again.
    const QString held = "Nothing made: the check digit typed did not fit the twelve in the box. "
                         "Correct the digit that is wrong, then press Enter. There is no bar code "
                         "yet";
    QTest::newRow("then Generate") << "858380101021"
                                   << "3"
                                   << "" << true << false << held << held;
    QTest::newRow("thirteen digits pasted, a wrong check digit")
        << ""
        << ""
        << "4006381333932" << false << false
        << "4006381333932: the check digit of these twelve is 1, not 2"
        << "4 0 0 6 3 8 1 3 3 3 9 3 2: the check digit of these twelve is 1, not 2";
    // A count is a number, and heard as one.
    QTest::newRow("eleven digits")
        << "12345678901"
        << ""
        << "" << true << false << "11 digits: twelve are needed. There is no bar code yet"
        << "11 digits: twelve are needed. There is no bar code yet";
    // The isolates that keep the code in order in a right-to-left line are not heard.
    QTest::newRow("a copy")
        << "400638133393"
        << ""
        << "" << true << true
        << "Copied bar code \u20684006381333931\u2069: a picture and its digits"
        << "Copied bar code 4 0 0 6 3 8 1 3 3 3 9 3 1: a picture and its digits";
}

// A message shows a code with its digits together and says it digit by digit; the message line,
// read again, says it as it was heard.
void TestAccessibility::codesInMessagesHeardDigitByDigit()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(bool, thenGenerate);
    QFETCH(bool, thenCopy);
    QFETCH(QString, shown);
    QFETCH(QString, heard);
    form->ean12in->setText(box);
    if (!typed.isEmpty()) {
        QTest::keyClicks(form->ean12in, typed);
    }
    if (!pasted.isEmpty()) {
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(form->ean12in, Qt::Key_V, Qt::ControlModifier);
    }
    if (thenGenerate) {
        QTest::mouseClick(form->enacngb, Qt::LeftButton);
    }
    if (thenCopy) {
        QTest::keyClick(form->enacngb, Qt::Key_C, Qt::ControlModifier);
    }
    QCOMPARE(form->msgl->text(), shown);
    QCOMPARE(lastShown(), heard);
    QCOMPARE(QAccessible::queryAccessibleInterface(form->msgl)->text(QAccessible::Name), heard);
    QCOMPARE(form->ean12in->text(), box);
}

void TestAccessibility::boxTextReadsWhole_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("length");
    QTest::newRow("twelve digits") << "400638133393" << 12;
    QTest::newRow("four digits") << "4006" << 4;
    QTest::newRow("empty") << "" << 0;
}

// The box's text as a screen reader reads it: whole, in one run of text attributes from the first
// character to the last (where Qt's own line edit gives an empty run at each character, from which
// Orca builds a line one character short), and each character where it is drawn.
void TestAccessibility::boxTextReadsWhole()
{
    QFETCH(QString, text);
    QFETCH(int, length);
    form->ean12in->setText(text);
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(form->ean12in);
    QAccessibleTextInterface* read = box->textInterface();
    QVERIFY(read);
    QVERIFY(box->editableTextInterface());
    QCOMPARE(box->text(QAccessible::Value), text);
    QVERIFY(box->state().editable);
    QCOMPARE(read->characterCount(), length);
    QCOMPARE(read->text(0, length), text);
    for (int offset = 0; offset <= length; ++offset) {
        int start = -1;
        int end = -1;
        QCOMPARE(read->attributes(offset, &start, &end), QString());
        QCOMPARE(start, 0);
        QCOMPARE(end, length);
    }
    const QRect boxArea(form->ean12in->mapToGlobal(QPoint(0, 0)), form->ean12in->size());
    int left = boxArea.left();
    for (int offset = 0; offset < length; ++offset) {
        const QRect character = read->characterRect(offset);
        QVERIFY2(boxArea.contains(character), qPrintable(QString::number(offset)));
        QVERIFY(character.left() >= left);
        left = character.right();
        // Just inside its left edge the pointer is nearest the place before it.
        QCOMPARE(read->offsetAtPoint(QPoint(character.left() + 1, character.center().y())), offset);
    }
    QCOMPARE(read->characterRect(length), QRect());
}

// Twelve digits that are also a whole UPC-A number: heard with the new code, the offer a button a
// screen reader finds and presses.
void TestAccessibility::upcAOfferHeardAndPressed()
{
    generate("036000291452");
    QCOMPARE(lastShown(),
        QString("EAN-13 bar code 0 3 6 0 0 0 2 9 1 4 5 2 2. 0 3 6 0 0 0 2 9 1 4 5 2 is also a "
                "whole UPC-A number, whose EAN-13 is 0 0 3 6 0 0 0 2 9 1 4 5 2. Alt+M makes it"));
    QAccessibleInterface* offer = QAccessible::queryAccessibleInterface(form->upcb);
    QCOMPARE(offer->role(), QAccessible::Button);
    QCOMPARE(offer->text(QAccessible::Name), QString("Make EAN-13 0 0 3 6 0 0 0 2 9 1 4 5 2"));
    QVERIFY(!offer->state().invisible);
    QAccessibleActionInterface* actions = offer->actionInterface();
    QVERIFY(actions);
    actions->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(
        image()->text(QAccessible::Name), QString("EAN-13 bar code 0 0 3 6 0 0 0 2 9 1 4 5 2"));
    QVERIFY(offer->state().invisible);
}

// How an assistive technology brings text through the box's text interface.
enum class Edit { Insert, Replace, Delete, Set };
Q_DECLARE_METATYPE(Edit)

void TestAccessibility::textInterfaceTakesTheRules_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to"); // end of what is replaced or deleted
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("message");

    const QString form = "858380101021";
    QTest::newRow("13th digit, the check digit") << Edit::Insert << 12 << 12 << "5" << form << "";
    QTest::newRow("13th digit, not the check digit")
        << Edit::Insert << 12 << 12 << "7" << form
        << "8583801010217: the check digit of these twelve is 5, not 7";
    QTest::newRow("twenty digits more")
        << Edit::Insert << 12 << 12 << "12345678901234567890" << form
        << "32 digits: a code has twelve, or thirteen with its check digit";
    QTest::newRow("Arabic-Indic digits over all") << Edit::Replace << 0 << 12 << "٤٠٠٦٣٨١٣٣٣٩٣"
                                                  << "400638133393"
                                                  << "";
    QTest::newRow("a code with hyphens set") << Edit::Set << 0 << 0 << "4-006381-33393"
                                             << "400638133393"
                                             << "";
    QTest::newRow("a code among other text set") << Edit::Set << 0 << 0 << "'4006381333931"
                                                 << "400638133393"
                                                 << "Left out of the code: \u201C'\u201D";
    QTest::newRow("part deleted") << Edit::Delete << 6 << 12 << ""
                                  << "858380"
                                  << "";
}

// Text through an assistive technology's text interface goes through the box's rules as a paste
// does: the box never holds more than twelve characters, and a refusal says why.
void TestAccessibility::textInterfaceTakesTheRules()
{
    QFETCH(Edit, edit);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, text);
    QFETCH(QString, kept);
    QFETCH(QString, message);

    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(form->ean12in);
    QAccessibleEditableTextInterface* editable = box->editableTextInterface();
    QVERIFY(editable);
    switch (edit) {
    case Edit::Insert:
        editable->insertText(from, text);
        break;
    case Edit::Replace:
        editable->replaceText(from, to, text);
        break;
    case Edit::Delete:
        editable->deleteText(from, to);
        break;
    case Edit::Set:
        box->setText(QAccessible::Value, text);
        break;
    }
    QCOMPARE(form->ean12in->text(), kept);
    QCOMPARE(box->text(QAccessible::Value), kept);
    QCOMPARE(form->msgl->text(), message);
    // Heard with codes digit by digit; nothing heard where nothing is said.
    QString heard = message;
    heard.replace("8583801010217", digitByDigit("8583801010217"));
    QCOMPARE(lastShown(), heard);
}

QStringList TestAccessibility::openMenu(
    QWidget* target, Opener opener, const std::function<void(QMenu*)>& inspect)
{
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get())) {
        return { "window not active" };
    }
    target->setFocus();
    const QPoint at = target->rect().center();
    return openedMenu(
        [&] {
            switch (opener) {
            case Opener::MenuKey:
                // As the X11 platform passes the Menu key on: a context menu event from the
                // keyboard, which Qt gives the focused control.
                QWindowSystemInterface::handleContextMenuEvent(form->windowHandle(), false,
                    target->mapTo(form.get(), at), target->mapToGlobal(at), Qt::NoModifier);
                QWindowSystemInterface::flushWindowSystemEvents();
                break;
            case Opener::ShiftF10:
                QTest::keyClick(target, Qt::Key_F10, Qt::ShiftModifier);
                break;
            case Opener::RightClick: {
                QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
                QApplication::sendEvent(target, &event);
                break;
            }
            }
        },
        inspect);
}

void TestAccessibility::barcodeMenuFromKeys_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<Opener>("opener");
    QTest::addColumn<bool>("generated");
    for (const bool generated : { false, true }) {
        const char* when = generated ? "after a code" : "before the first code";
        QTest::addRow("Menu key on the button, %s", when)
            << "button" << Opener::MenuKey << generated;
        QTest::addRow("Shift+F10 on the button, %s", when)
            << "button" << Opener::ShiftF10 << generated;
        QTest::addRow("Menu key on the window, %s", when)
            << "window" << Opener::MenuKey << generated;
        QTest::addRow("Shift+F10 on the window, %s", when)
            << "window" << Opener::ShiftF10 << generated;
    }
}

// The bar code menu, its items the gestures' one list; its copy copies the bar code once there is
// one, and the clipboard reads it back. Twice: a screen reader must find the item alive in the
// second menu too, whose action the first one showed.
void TestAccessibility::barcodeMenuFromKeys()
{
    QFETCH(QString, target);
    QFETCH(Opener, opener);
    QFETCH(bool, generated);
    if (generated) {
        generate("400638133393");
    }
    QStringList expected;
    for (const QAction* action : form->gestures()->actions()) {
        expected << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    QWidget* const at = target == "button" ? static_cast<QWidget*>(form->enacngb) : form.get();
    for (int time = 1; time <= 2; ++time) {
        QGuiApplication::clipboard()->setText("left on the clipboard");
        sent.clear();
        MenuCopy copy;
        const QStringList items
            = openMenu(at, opener, [&copy](QMenu* menu) { copy.take(menu, 0); });
        QCOMPARE(items, expected);
        QCOMPARE(items.value(0), QString("Copy bar code"));
        // Opened from the keyboard, it starts at its first item that can be chosen; before the
        // first code that is Print labels…, whose codes are typed in its dialog.
        const QString first = generated ? QString("Copy bar code") : QString("Print labels\u2026");
        QCOMPARE(copy.active, first);
        QVERIFY(focusSentToItem(first));
        QCOMPARE(copy.itemName, QString("Copy bar code"));
        QCOMPARE(copy.enabled, generated);
        QCOMPARE(clipboard()->text(),
            generated ? QString("4006381333931") : QString("left on the clipboard"));
        QCOMPARE(clipboard()->hasFormat("image/png"), generated);
        // Once closed, the control the menu came from is heard again when the window has the
        // keyboard back, as the window system gives it.
        form->activateWindow();
        QTRY_VERIFY(focusSentTo(at));
    }
}

void TestAccessibility::boxMenuEndsWithCopy_data()
{
    QTest::addColumn<Opener>("opener");
    QTest::addColumn<bool>("generated");
    for (const bool generated : { false, true }) {
        const char* when = generated ? "after a code" : "before the first code";
        QTest::addRow("Menu key, %s", when) << Opener::MenuKey << generated;
        QTest::addRow("Shift+F10, %s", when) << Opener::ShiftF10 << generated;
        QTest::addRow("right-click, %s", when) << Opener::RightClick << generated;
    }
}

// The box's usual items first, then Copy bar code, disabled before the first bar code; twice, as
// above.
void TestAccessibility::boxMenuEndsWithCopy()
{
    QFETCH(Opener, opener);
    QFETCH(bool, generated);
    if (generated) {
        generate("730001100001");
    }
    QStringList usual;
    {
        const std::unique_ptr<QMenu> standard(form->ean12in->createStandardContextMenu());
        for (const QAction* action : standard->actions()) {
            usual << (action->isSeparator() ? QString("-") : action->text());
        }
    }
    for (int time = 1; time <= 2; ++time) {
        QGuiApplication::clipboard()->setText("left on the clipboard");
        sent.clear();
        MenuCopy copy;
        const QStringList items = openMenu(form->ean12in, opener,
            [&copy](QMenu* menu) { copy.take(menu, menu->actions().size() - 1); });
        QCOMPARE(items, usual + QStringList({ "-", "Copy bar code" }));
        // From the keyboard it starts at its first item that can be chosen: with nothing selected
        // and no edit to undo, Paste. A right-click leaves the choice to the pointer.
        QCOMPARE(copy.active, opener == Opener::RightClick ? QString() : QString("&Paste\tCtrl+V"));
        QCOMPARE(copy.itemName, QString("Copy bar code"));
        QCOMPARE(copy.enabled, generated);
        QCOMPARE(clipboard()->text(),
            generated ? QString("7300011000017") : QString("left on the clipboard"));
        QCOMPARE(clipboard()->hasFormat("image/png"), generated);
        if (opener != Opener::RightClick) {
            form->activateWindow();
            QTRY_VERIFY(focusSentTo(form->ean12in));
        }
        // The box's menu goes when it closes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void TestAccessibility::imageNamesTheFamily_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("addOn");
    QTest::addColumn<QString>("name");
    QTest::newRow("UPC-A") << "UPC-A"
                           << "03600029145"
                           << ""
                           << "UPC-A bar code 0 3 6 0 0 0 2 9 1 4 5 2";
    QTest::newRow("UPC-E + 2") << "UPC-E"
                               << "123643"
                               << "34"
                               << "UPC-E bar code 0 1 2 3 6 4 3 2, add-on 3 4";
    QTest::newRow("EAN-8") << "EAN-8"
                           << "9638507"
                           << ""
                           << "EAN-8 bar code 9 6 3 8 5 0 7 4";
    // The book line, hyphenated or not, is said digit by digit, its hyphens left unsaid.
    QTest::newRow("a book with its price")
        << "EAN-13"
        << "978316148410"
        << "51995"
        << "EAN-13 bar code 9 7 8 3 1 6 1 4 8 4 1 0 0, add-on 5 1 9 9 5, ISBN 9 7 8 3 1 6 1 4 8 4 "
           "1 0 0";
    QTest::newRow("a serial") << "EAN-13"
                              << "977031784710"
                              << ""
                              << "EAN-13 bar code 9 7 7 0 3 1 7 8 4 7 1 0 0, ISSN 0 3 1 7 8 4 7 1";
}

// The image's name says the kind, the digits, the add-on and the book line, every digit on its
// own, and the image stands over the drawing.
void TestAccessibility::imageNamesTheFamily()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QString, addOn);
    QFETCH(QString, name);
    chooseKind(kind);
    if (!addOn.isEmpty()) {
        chooseAddOn(addOn);
    }
    generate(text);
    QAccessibleInterface* barcode = image();
    QVERIFY(barcode);
    QCOMPARE(barcode->text(QAccessible::Name), name);
    // Found at the middle of the drawn symbol.
    const QRect at = barcode->rect();
    QCOMPARE(formInterface()->childAt(at.center().x(), at.center().y()), barcode);
    // Below the message line, and as tall as EAN-8's bars alone: 55 modules of 2 pixels, at
    // least 4 / 4.4 of that where the ratio scales the drawing (1.1).
    QVERIFY(at.top() > form->mapToGlobal(form->msgl->geometry().bottomLeft()).y());
    QVERIFY2(at.height() >= 100, qPrintable(QString::number(at.height())));
}

void TestAccessibility::boxNamedByTheKind_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name");
    QTest::newRow("UPC-A") << "UPC-A"
                           << "UPC-A number, 11 or 12 digits";
    QTest::newRow("UPC-E") << "UPC-E"
                           << "UPC-E number, 6 to 8 digits";
    QTest::newRow("EAN-8") << "EAN-8"
                           << "EAN-8 number, 7 or 8 digits";
    QTest::newRow("EAN-13") << "EAN-13"
                            << "First twelve digits of the article number";
}

// The box's name says what the kind chosen in the menu takes, and a screen reader is told it
// changed; back to EAN-13, it says twelve digits again.
void TestAccessibility::boxNamedByTheKind()
{
    QFETCH(QString, kind);
    QFETCH(QString, name);
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(form->ean12in);
    // From another kind, so that every row changes the name.
    chooseKind(kind == "UPC-A" ? "EAN-8" : "UPC-A");
    sent.clear();
    chooseKind(kind);
    QCOMPARE(box->text(QAccessible::Name), name);
    QVERIFY(std::any_of(sent.begin(), sent.end(), [&](const Sent& s) {
        return s.type == QAccessible::NameChanged && s.object == form->ean12in && s.name == name;
    }));
    chooseKind("EAN-13");
    QCOMPARE(box->text(QAccessible::Name), QString("First twelve digits of the article number"));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
