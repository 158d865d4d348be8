#ifndef GESTURES_H
#define GESTURES_H

#include <QList>
#include <QObject>
#include <QPoint>

class QAction;
class QLineEdit;
class QMimeData;
class TForm1;

// Lets the form's bar code out: Ctrl+C in the input box with nothing selected (or wherever no
// control takes it), a menu on the window outside its controls, and a drag from the drawn bar
// code. Before the first bar code there is nothing to take.
class BarcodeGestures : public QObject {
public:
    explicit BarcodeGestures(TForm1& form);

    // The bar code menu's actions, in its order, enabled once there is a bar code. The menu and
    // the input box's menu take them from here.
    const QList<QAction*>& actions() const { return actions_; }
    // The form has a new bar code.
    void barcodeChanged();
    // Opens the bar code menu at a point of the screen.
    void showMenu(QPoint globalAt);

    // The bar code as it stands, or nullptr before the first one.
    QMimeData* mimeData() const;
    // Puts it on the clipboard; false, with the clipboard untouched, when there is none.
    bool copy() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void drag();

    TForm1& form_;
    QLineEdit* const box_; // the input box
    QList<QAction*> actions_;
    // Where a press on the bar code began a possible drag.
    QPoint pressedAt_;
    bool pressed_ = false;
};

#endif
