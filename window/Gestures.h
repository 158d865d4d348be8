#ifndef GESTURES_H
#define GESTURES_H

#include <QObject>
#include <QPoint>

class QLineEdit;
class QMimeData;
class TForm1;

// Lets the form's bar code out: Ctrl+C in the input box with nothing selected (or wherever no
// control takes it), a menu on the window outside its controls, and a drag from the drawn bar
// code. Before the first bar code there is nothing to take.
class BarcodeGestures : public QObject {
public:
    explicit BarcodeGestures(TForm1& form);

    // The bar code as it stands, or nullptr before the first one.
    QMimeData* mimeData() const;
    // Puts it on the clipboard; false, with the clipboard untouched, when there is none.
    bool copy() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void contextMenu(QPoint globalAt);
    void drag();

    TForm1& form_;
    QLineEdit* const box_; // the input box
    // Where a press on the bar code began a possible drag.
    QPoint pressedAt_;
    bool pressed_ = false;
};

#endif
