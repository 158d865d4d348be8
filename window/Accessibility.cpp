#include "Accessibility.h"

#include "Drawing.h"
#include "Gestures.h"
#include "Unit1.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QWidget>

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
public:
    using Part::Part;

    QString text(QAccessible::Text t) const override
    {
        const bool made = form_ && form_->barcode();
        switch (t) {
        case QAccessible::Name:
            return made ? QStringLiteral("EAN-13 bar code ")
                    + QString::fromStdString(form_->barcode()->digits)
                        : QStringLiteral("No EAN-13 bar code yet");
        case QAccessible::Description:
            return made
                ? QStringLiteral("Ctrl+C copies it on the Generate check button, and in the "
                                 "input box when nothing is selected there; so does the "
                                 "bar code menu: the Menu key or Shift+F10")
                : QStringLiteral("Generate check makes one from the twelve digits typed");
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
        announce(*form_.ean13l, andThen.isEmpty() ? name : name + QStringLiteral(". ") + andThen);
    }

    // Each message is a new notification, so that no screen reader can take an old name it keeps
    // for the new one; the old one goes.
    void announce(QWidget& at, const QString& text)
    {
        Notification* const old = message_;
        const QAccessible::Id oldId = messageId_;
        message_ = new Notification(form_, at, text);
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

QAccessibleInterface* formInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String("TForm1") && object) {
        return new FormInterface(*static_cast<TForm1*>(object));
    }
    return nullptr;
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
                boxMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
                return true;
            }
            if (isShiftF10(event)) {
                // Where Qt puts a menu that a key opens: at the text cursor.
                const QPoint cursor
                    = box_->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
                boxMenu(box_->mapToGlobal(cursor));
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
            // Over the bar code it is about.
            form_.gestures()->showMenu(
                form_.mapToGlobal(drawing::drawnBarcode(form_.devicePixelRatioF()).topLeft()));
            return true;
        }
        return false;
    }

private:
    // The box's own menu, then Copy bar code: the first of the bar code menu's actions.
    void boxMenu(QPoint globalAt)
    {
        QMenu* menu = box_->createStandardContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->addSeparator();
        menu->addAction(form_.gestures()->actions().constFirst());
        forgetItemsWithMenu(*menu);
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
