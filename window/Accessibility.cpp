#include "Accessibility.h"

#include "Drawing.h"
#include "Gestures.h"
#include "Unit1.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <functional>

// A code is heard digit by digit: speech reads a run of digits as one number, "four trillion six
// billion ...", which no listener can check against a label. Counts in messages are shorter than
// five digits and stay numbers.
QString digitByDigit(const QString& text)
{
    QString spoken;
    int run = 0; // digits before i, in a row
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool digit = i < text.size() && text[i] >= u'0' && text[i] <= u'9';
        if (digit) {
            ++run;
            continue;
        }
        const QStringView digits = QStringView(text).mid(i - run, run);
        if (run >= 5) {
            for (qsizetype d = 0; d < digits.size(); ++d) {
                spoken += d ? QStringLiteral(" ") : QString();
                spoken += digits[d];
            }
        } else {
            spoken += digits;
        }
        if (i < text.size()) {
            spoken += text[i];
        }
        run = 0;
    }
    return spoken;
}

namespace {

// A part of the window that is no widget: it has no object of its own, and the window's interface
// is its parent.
class Part : public QAccessibleInterface {
public:
    explicit Part(TForm1& form)
        : form_(&form)
    {
    }

    bool isValid() const override { return form_; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return form_ ? form_->windowHandle() : nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override
    {
        return form_ ? QAccessible::queryAccessibleInterface(form_) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override { }
    QAccessible::State state() const override { return {}; }

protected:
    QPointer<TForm1> form_;
};

// The drawn bar code, over the area it is drawn on, named by its digits.
class BarcodeImage : public Part {
    Q_DECLARE_TR_FUNCTIONS(BarcodeImage)
public:
    using Part::Part;

    QString text(QAccessible::Text t) const override
    {
        const bool made = form_ && form_->barcode();
        switch (t) {
        case QAccessible::Name:
            if (made) {
                //: The drawn bar code's name for a screen reader; %1 is its 13 digits
                return tr("EAN-13 bar code %1")
                    .arg(digitByDigit(QString::fromStdString(form_->barcode()->digits)));
            }
            //: The drawn bar code's name for a screen reader before the first code
            return tr("No EAN-13 bar code yet");
        case QAccessible::Description:
            if (made) {
                //: The drawn bar code's description for a screen reader: how to copy it;
                //: "Generate check" is the button's caption, the Menu key the keyboard's
                return tr("Ctrl+C copies it on the Generate check button, and in the input box "
                          "when nothing is selected there (with text selected it copies the "
                          "text); so does the bar code menu: the Menu key or Shift+F10");
            }
            //: The drawn bar code's description before the first code; "Generate check" is the
            //: button's caption
            return tr("Generate check makes one from the twelve digits typed");
        default:
            return {};
        }
    }
    QRect rect() const override
    {
        if (!form_) {
            return {};
        }
        const QRect drawn = drawing::drawnBarcode(form_->devicePixelRatioF());
        return QRect(form_->mapToGlobal(drawn.topLeft()), drawn.size());
    }
    QAccessible::Role role() const override { return QAccessible::Graphic; }
};

// A message, at the control it is about.
class Notification : public Part {
public:
    Notification(TForm1& form, QWidget& at, const QString& text)
        : Part(form)
        , at_(&at)
        , text_(text)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? text_ : QString();
    }
    QRect rect() const override
    {
        return at_ ? QRect(at_->mapToGlobal(QPoint(0, 0)), at_->size()) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }

private:
    QPointer<QWidget> at_;
    const QString text_;
};

void send(QAccessibleInterface* iface, QAccessible::Event type)
{
    QAccessibleEvent event(iface, type);
    QAccessible::updateAccessibility(&event);
}

// The window: a frame named by its title, with the controls, the bar code and the last message
// as children, in that order.
class FormInterface : public QAccessibleWidget {
public:
    explicit FormInterface(TForm1& form)
        : QAccessibleWidget(&form, QAccessible::Window)
        , form_(form)
        , image_(new BarcodeImage(form))
        , imageId_(QAccessible::registerAccessibleInterface(image_))
    {
    }

    ~FormInterface() override
    {
        forget(image_, imageId_);
        forget(message_, messageId_);
    }

    int childCount() const override { return controls() + 1 + (message_ ? 1 : 0); }

    QAccessibleInterface* child(int index) const override
    {
        if (index < controls()) {
            return QAccessibleWidget::child(index);
        }
        if (index == controls()) {
            return image_;
        }
        return index == controls() + 1 ? message_ : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (child && child == image_) {
            return controls();
        }
        if (child && child == message_) {
            return controls() + 1;
        }
        return QAccessibleWidget::indexOfChild(child);
    }

    void barcodeChanged(const QString& andThen)
    {
        send(image_, QAccessible::NameChanged);
        send(image_, QAccessible::DescriptionChanged);
        const QString name = image_->text(QAccessible::Name);
        announce(*form_.ean13l,
            andThen.isEmpty()
                ? name
                //: Heard after a new code: the code's name, then more about it
                : QCoreApplication::translate("FormInterface", "%1. %2").arg(name, andThen));
    }

    // Each message is a new notification, so that no screen reader can take an old name it keeps
    // for the new one; the old one goes.
    void announce(QWidget& at, const QString& text)
    {
        Notification* const old = message_;
        const QAccessible::Id oldId = messageId_;
        message_ = new Notification(form_, at, digitByDigit(text));
        messageId_ = QAccessible::registerAccessibleInterface(message_);
        if (old) {
            send(old, QAccessible::ObjectDestroyed);
            forget(old, oldId);
        }
        send(message_, QAccessible::ObjectCreated);
        send(message_, QAccessible::ObjectShow);
    }

private:
    int controls() const { return QAccessibleWidget::childCount(); }

    // Deletes a part, unless Qt has already: at exit it deletes every interface it holds.
    static void forget(QAccessibleInterface* part, QAccessible::Id id)
    {
        if (part && QAccessible::accessibleInterface(id) == part) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    TForm1& form_;
    // Qt's cache of interfaces owns the parts.
    BarcodeImage* const image_;
    const QAccessible::Id imageId_;
    Notification* message_ = nullptr; // none before the first message
    QAccessible::Id messageId_ = 0;
};

// A label of the window shows a code, which names it digit by digit; as Qt's own, it is named by
// its text unless given a name.
class CodeLabel : public QAccessibleWidget {
public:
    explicit CodeLabel(QLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name) {
            return QAccessibleWidget::text(t);
        }
        const QString name = widget()->accessibleName();
        return digitByDigit(name.isEmpty() ? static_cast<QLabel*>(widget())->text() : name);
    }
};

QAccessibleInterface* formInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String("TForm1") && object) {
        return new FormInterface(*static_cast<TForm1*>(object));
    }
    // The label may be read while the form makes it, before the form's member points at it.
    if (className == QLatin1String("TLabel") && object && qobject_cast<TForm1*>(object->parent())) {
        return new CodeLabel(static_cast<QLabel*>(object));
    }
    return nullptr;
}

// Takes a step once the focus window is right for it: on X, a menu takes the keyboard some time
// after it shows, and gives it back some time after it closes.
class OnFocusWindow : public QObject {
public:
    OnFocusWindow(QObject& context, std::function<bool(QWindow*)> ready, std::function<void()> step)
        : QObject(&context)
        , ready_(std::move(ready))
        , step_(std::move(step))
    {
        connect(qApp, &QGuiApplication::focusWindowChanged, this, &OnFocusWindow::check);
        check(QGuiApplication::focusWindow());
    }

private:
    void check(QWindow* focus)
    {
        if (!done_ && focus && ready_(focus)) {
            done_ = true;
            deleteLater();
            step_();
        }
    }

    const std::function<bool(QWindow*)> ready_;
    const std::function<void()> step_;
    bool done_ = false;
};

// A menu opened from the keyboard is heard at once, as desktop menus are: Qt leaves no item
// active until an arrow key, and says nothing until then. Its first item that can be chosen is
// made active, which a screen reader speaks and Enter chooses. It waits until the menu holds the
// keyboard: as the menu's window takes the focus Qt tells AT-SPI that the form's window was
// activated, and Orca, had it heard of the item first, would move from the item to the window
// and say that instead. When the menu closes, Qt gives the focus back to the control it came from
// without a word; the control is heard again once the form's window has the keyboard back.
void announceKeyboardMenu(QMenu& menu)
{
    const QPointer<QMenu> guarded(&menu);
    auto isMenus
        = [guarded](QWindow* window) { return guarded && window == guarded->windowHandle(); };
    new OnFocusWindow(menu, isMenus, [guarded] {
        const QList<QAction*> actions = guarded->actions();
        const auto item
            = [](const QAction* action) { return !action->isSeparator() && action->isVisible(); };
        const auto chosen = std::find_if(actions.begin(), actions.end(),
            [item](const QAction* action) { return item(action) && action->isEnabled(); });
        if (chosen != actions.end()) {
            guarded->setActiveAction(*chosen);
            return;
        }
        // None can be chosen, and none can be active: the first is heard, greyed, so that the
        // menu is not silent.
        const auto first = std::find_if(actions.begin(), actions.end(), item);
        if (first != actions.end()) {
            QAccessibleEvent focus(guarded.data(), QAccessible::Focus);
            focus.setChild(int(first - actions.begin()));
            QAccessible::updateAccessibility(&focus);
        }
    });
    QWidget* const form = menu.parentWidget() ? menu.parentWidget()->window() : nullptr;
    if (!form) {
        return;
    }
    QObject::connect(
        &menu, &QMenu::aboutToHide, form,
        [form, isMenus] {
            new OnFocusWindow(
                *form, [isMenus](QWindow* window) { return !isMenus(window); },
                [] {
                    if (QWidget* control = QApplication::focusWidget()) {
                        QAccessibleEvent focus(control, QAccessible::Focus);
                        QAccessible::updateAccessibility(&focus);
                    }
                });
        },
        Qt::SingleShotConnection);
}

// For the bar code menu about to open, which runs its own event loop: it is found once shown.
void announceBarcodeMenu()
{
    QTimer::singleShot(0, qApp, [] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            announceKeyboardMenu(*menu);
        }
    });
}

bool isShiftF10(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto* key = static_cast<const QKeyEvent*>(event);
    return key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier;
}

// Qt turns the Menu key into a context menu event for the focused control, which the button
// passes on to the window; Shift+F10 it leaves a key, which both pass on.
class KeyboardMenus : public QObject {
public:
    explicit KeyboardMenus(TForm1& form)
        : QObject(&form)
        , form_(form)
        , box_(form.ean12in)
    {
        // Filters run last installed first: these come before the gestures' right-click menu.
        form.installEventFilter(this);
        form.ean12in->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only the pointers are compared here: the form sends events while it is being destroyed.
        if (watched == box_) {
            if (event->type() == QEvent::ContextMenu) {
                const auto* menuEvent = static_cast<QContextMenuEvent*>(event);
                boxMenu(menuEvent->globalPos(), menuEvent->reason() == QContextMenuEvent::Keyboard);
                return true;
            }
            if (isShiftF10(event)) {
                // Where Qt puts a menu that a key opens: at the text cursor.
                const QPoint cursor
                    = box_->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
                boxMenu(box_->mapToGlobal(cursor), true);
                return true;
            }
            return false;
        }
        if (watched != &form_) {
            return false;
        }
        const bool menuKey = event->type() == QEvent::ContextMenu
            && static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard;
        if (menuKey || isShiftF10(event)) {
            announceBarcodeMenu();
            // Over the bar code it is about.
            form_.gestures()->showMenu(
                form_.mapToGlobal(drawing::drawnBarcode(form_.devicePixelRatioF()).topLeft()));
            return true;
        }
        return false;
    }

private:
    // The box's own menu, then Copy bar code: the first of the bar code menu's actions.
    void boxMenu(QPoint globalAt, bool fromKeyboard)
    {
        QMenu* menu = box_->createStandardContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        // The language's way, as the bar code menu (see BarcodeGestures::showMenu).
        menu->setLayoutDirection(QGuiApplication::layoutDirection());
        menu->addSeparator();
        menu->addAction(form_.gestures()->actions().constFirst());
        forgetItemsWithMenu(*menu);
        if (fromKeyboard) {
            announceKeyboardMenu(*menu);
        }
        menu->popup(globalAt);
    }

    TForm1& form_;
    QLineEdit* const box_; // the input box
};

FormInterface* interfaceOf(QWidget& window)
{
    return dynamic_cast<FormInterface*>(QAccessible::queryAccessibleInterface(&window));
}

} // namespace

void makeFormsAccessible()
{
    static const bool installed = (QAccessible::installFactory(formInterface), true);
    Q_UNUSED(installed);
}

void addKeyboardMenus(TForm1& form) { new KeyboardMenus(form); }

void forgetItemsWithMenu(QMenu& menu)
{
    QObject::connect(&menu, &QObject::destroyed, [actions = menu.actions()] {
        for (QAction* action : actions) {
            if (QAccessibleInterface* item = QAccessible::queryAccessibleInterface(action)) {
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(item));
            }
        }
    });
}

void announceBarcode(TForm1& form, const QString& andThen)
{
    if (FormInterface* iface = interfaceOf(form)) {
        iface->barcodeChanged(andThen);
    }
}

void announce(QWidget& at, const QString& text)
{
    if (FormInterface* iface = interfaceOf(*at.window())) {
        iface->announce(at, text);
    }
}
