#ifndef GESTURES_H
#define GESTURES_H

#include "symbol/Output.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>

#include <memory>

class LabelsDialog;
class QAction;
class QLineEdit;
class QMimeData;
class QPrinter;
class TForm1;

// Lets the form's bar code out: copy, save and print through keys and the bar code menu, and a
// drag from the drawn bar code. Ctrl+C in the input box copies the bar code when nothing is
// selected there. The menu opens on the window outside its controls. Before the first bar code
// there is nothing to take.
class BarcodeGestures : public QObject {
    Q_OBJECT
public:
    explicit BarcodeGestures(TForm1& form);
    ~BarcodeGestures() override;

    // Copy, save and print, in the menu's order, each with its text and key, enabled once there is
    // a bar code, then print labels, enabled from the start. The menu, the input box's menu and
    // the keys take them from here; so do the accessible names.
    const QList<QAction*>& actions() const { return actions_; }
    // The form has a new bar code.
    void barcodeChanged();

    // Opens the bar code menu at a point of the screen.
    void showMenu(QPoint globalAt);

    // The bar code as it stands, or nullptr before the first one.
    QMimeData* mimeData() const;
    // Puts it on the clipboard and says so; false, with the clipboard untouched, when there is
    // none.
    bool copy();

    using Format = symbol::Type;
    // The desktop's file dialog, then the bar code written where it says.
    void saveAs();
    // Writes the bar code to path whole or not at all: a file already there stays as it was when
    // the writing fails. Says so in the message line (where the name typed was typedName, that the
    // format's extension was added to it); when it fails, false, and a message box as well as the
    // message line says why.
    bool save(const QString& path, Format format, const QString& typedName = QString());

    // The desktop's print dialog, then the bar code printed as it says.
    void print();
    // Prints the bar code on a printer set up already, and says where it was sent; false, with a
    // message box as well as the message line, when nothing was printed.
    bool printOn(QPrinter& printer);

    // The labels dialog, opened where it was left: sheets of labels of many codes.
    void printLabels();
    // The labels dialog, or nullptr before it first opened.
    LabelsDialog* labelsDialog() const { return labels_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int pngModule() const;
    void drag();
    // A save or a print failed: the message line and a modal message box say so.
    void failed(const QString& title, const QString& message);

    TForm1& form_;
    QLineEdit* const box_; // the input box
    QList<QAction*> actions_;
    // Where the file dialog opens: the user's pictures at first, then the folder last saved in,
    // for as long as the program runs.
    QString folder_;
    // Made on the first print; keeps the dialog's printer and page for the next.
    std::unique_ptr<QPrinter> printer_;
    // Made on first use, a child of the form; keeps what was typed into it.
    LabelsDialog* labels_ = nullptr;
    // Where a press on the bar code began a possible drag.
    QPoint pressedAt_;
    bool pressed_ = false;
};

#endif
