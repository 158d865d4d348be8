#include "Menus.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <functional>

namespace {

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

// Takes a step once the menu has shown, and Qt has said so to a screen reader.
class OnShown : public QObject {
public:
    OnShown(QMenu& menu, std::function<void()> step)
        : QObject(&menu)
        , step_(std::move(step))
    {
        menu.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            deleteLater();
            QTimer::singleShot(0, parent(), step_);
        }
        return false;
    }

private:
    const std::function<void()> step_;
};

// Wayland's popups take the keyboard without Qt's focus window ever being theirs (Qt 6.4 on Weston
// 10): there the menu's first item waits for nothing but the menu's showing, and no window's
// activation comes after it to cover it (the wayland test).
bool popupsTakeFocus()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void chooseFirstItem(QMenu& menu)
{
    const QList<QAction*> actions = menu.actions();
    const auto item
        = [](const QAction* action) { return !action->isSeparator() && action->isVisible(); };
    const auto chosen = std::find_if(actions.begin(), actions.end(),
        [item](const QAction* action) { return item(action) && action->isEnabled(); });
    if (chosen != actions.end()) {
        menu.setActiveAction(*chosen);
        return;
    }
    // None can be chosen, and none can be active: the first is heard, greyed, so that the menu is
    // not silent.
    const auto first = std::find_if(actions.begin(), actions.end(), item);
    if (first != actions.end()) {
        QAccessibleEvent focus(&menu, QAccessible::Focus);
        focus.setChild(int(first - actions.begin()));
        QAccessible::updateAccessibility(&focus);
    }
}

} // namespace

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

// Desktop menus opened from the keyboard are heard at once; Qt leaves no item active until an
// arrow key, and says nothing until then (Qt 6.4; tst_accessibility's barcodeMenuFromKeys). The
// first item that can be chosen is made active, which a screen reader speaks and Enter chooses.
// On X it waits until the menu holds the keyboard: as the menu's window takes the focus Qt tells
// AT-SPI that the form's window was activated, and Orca, had it heard of the item first, would
// move from the item to the window and say that instead (the Orca test). When the menu closes, Qt
// gives the focus back to the control it came from without a word; the control is heard again once
// the form's window has the keyboard back.
void startOnFirstItem(QMenu& menu)
{
    const QPointer<QMenu> guarded(&menu);
    const auto choose = [guarded] {
        if (guarded) {
            chooseFirstItem(*guarded);
        }
    };
    auto isMenus
        = [guarded](QWindow* window) { return guarded && window == guarded->windowHandle(); };
    if (popupsTakeFocus()) {
        new OnFocusWindow(menu, isMenus, choose);
    } else {
        new OnShown(menu, choose);
    }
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
