#ifndef GESTURES_H
#define GESTURES_H

#include "Saving.h"
#include "symbol/Output.h"
#include "symbol/Symbol.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class LabelsDialog;
class QAction;
class QLineEdit;
class QMimeData;
class QPrinter;
class QWidget;

// Lets the window's bar code out: copy, save and print through keys and the bar code menu, and a
// drag from the drawn bar code. Ctrl+C in the input box copies the bar code when nothing is
// selected there. Before the first bar code there is nothing to take.
//
// The one owner of the bar code menu: it opens by right-click on the window outside its controls,
// and by the Menu key or Shift+F10 on the window or the button; in the input box those open the
// box's own menu, which, like its right-click menu, ends with Copy bar code. A menu a key opens
// starts at its first item, heard at once.
class BarcodeGestures : public QObject {
    Q_OBJECT
public:
    // The bar code as the window shows it; nothing before the first one.
    using Current = std::function<std::optional<symbol::Code>()>;
    // The gestures of window, whose input box is box.
    BarcodeGestures(QWidget& window, QLineEdit& box, Current current);
    ~BarcodeGestures() override;

    // Copy, save and print, in the menu's order, each with its text and key, enabled once there is
    // a bar code, then print labels, enabled from the start; then, after a separator, the kinds
    // and Add-on…. The menu, the input box's menu and
    // the keys take them from here; so do the accessible names.
    const QList<QAction*>& actions() const { return actions_; }
    // The window has a new bar code.
    void barcodeChanged();

    // The kind's item is checked in the menu.
    void showKind(ean::Kind kind);

    // Opens the bar code menu at a point of the screen; from the keyboard, on its first item.
    void showMenu(QPoint globalAt, bool fromKeyboard = false);

    // The bar code as it stands, or nullptr before the first one.
    QMimeData* mimeData() const;
    // Puts it on the clipboard and says so; false, with the clipboard untouched, when there is
    // none.
    bool copy();

    using Format = symbol::Type;
    // The desktop's file dialog, then the bar code written where it says.
    void saveAs();
    // Writes the bar code to path whole or not at all: a file already there stays as it was when
    // the writing fails. Says so (where the name typed was typedName, that the format's extension
    // was added to it); when it fails, false, and a message box as well says why.
    bool save(const QString& path, Format format, const QString& typedName = QString());

    // The desktop's print dialog, then the bar code printed as it says.
    void print();
    // The printer the print dialog opens on, made on the first print; it keeps the dialog's
    // choices for the next.
    QPrinter& printer();
    // Prints the bar code on a printer set up already, and says where it was sent; false, with a
    // message box as well, when nothing was printed.
    bool printOn(QPrinter& printer);

    // The labels dialog, opened where it was left: sheets of labels of many codes.
    void printLabels();
    // The labels dialog, or nullptr before it first opened.
    LabelsDialog* labelsDialog() const { return labels_; }

signals:
    // Every confirmation and refusal, for the window's message line.
    void told(const QString& message);
    // A kind chosen in the menu, and its Add-on… item.
    void kindChosen(ean::Kind kind);
    void addOnAsked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool boxEvent(QEvent* event);
    bool windowEvent(QEvent* event);
    // The box's own menu, then Copy bar code.
    void showBoxMenu(QPoint globalAt, bool fromKeyboard);
    int pngModule() const;
    void drag();
    // A save or a print failed: the message line and a modal message box say so.
    void failed(const QString& title, const QString& message);

    QWidget& window_;
    QLineEdit& box_;
    const Current current_;
    QAction* const copyAction_;
    QAction* const saveAction_;
    QAction* const printAction_;
    QAction* const labelsAction_;
    // EAN-13, UPC-A, UPC-E and EAN-8, one of them checked, after a separator.
    QList<QAction*> kindActions_;
    QAction* const addOnAction_;
    QList<QAction*> actions_;
    // Where the file dialogs open, this one's and the labels dialog's.
    saving::Folder folder_;
    std::unique_ptr<QPrinter> printer_;
    // Made on first use, a child of the window; keeps what was typed into it.
    LabelsDialog* labels_ = nullptr;
    // Where a press on the bar code began a possible drag.
    QPoint pressedAt_;
    bool pressed_ = false;
};

#endif
