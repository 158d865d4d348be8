#ifndef EXPORT_H
#define EXPORT_H

#include <QObject>
#include <QPoint>
#include <QSize>

#include <string>

class QLineEdit;
class QMimeData;
class QPainter;
class TForm1;

// The bar code as it leaves the window: the standard's EAN-13 symbol at its nominal proportions,
// not the window's shorter drawing. Modules of equal width, bars 69.24 modules tall (22.85 mm at
// the nominal 0.33 mm), the guards 5 modules longer, the digits beneath in the window's face and
// placement, and quiet zones of 11 modules left of the first bar and 7 right of the last.
namespace symbol {

constexpr int quietLeft = 11;
constexpr int quietRight = 7;
constexpr int modules = 95;
constexpr double barHeight = 69.24;
constexpr int guardExtra = 5;
// The SVG's unit is 0.01 mm, so a module of the nominal 0.33 mm is 33 units.
constexpr int svgModule = 33;

// Size of the symbol, white ground included, at `module` units a module.
QSize size(int module);

// Draws the symbol of a 95-module pattern ("1" dark) and its 13 digits from (0, 0), ground first,
// at `module` units a module; every bar edge falls on a whole module.
void draw(QPainter& painter, int module, const std::string& bars, const std::string& digits);

// The three formats of one symbol: image/png at pngModule pixels a module, image/svg+xml at the
// nominal size in millimetres with the digits as outlines, and the digits as text/plain.
QMimeData* mimeData(const std::string& bars, const std::string& digits, int pngModule);

} // namespace symbol

// Lets the form's bar code out without files or dialogs: Ctrl+C in the input box with nothing
// selected (or wherever no control takes it), a one-item context menu on the window outside its
// controls, and a drag from the drawn bar code. Before the first bar code there is nothing to copy.
class BarcodeExport : public QObject {
public:
    explicit BarcodeExport(TForm1& form);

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
