#ifndef SYMBOL_H
#define SYMBOL_H

#include <QByteArray>
#include <QSize>
#include <QSizeF>

#include <string>

class QMimeData;
class QPainter;
class QPrinter;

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
// At the nominal size the unit is 0.01 mm, so a module of the nominal 0.33 mm is 33 units.
constexpr int nominalModule = 33;

// Size of the symbol, white ground included, at `module` units a module.
QSize size(int module);

// Draws the symbol of a 95-module pattern ("1" dark) and its 13 digits from (0, 0), ground first,
// at `module` units a module; every bar edge falls on a whole module.
void draw(QPainter& painter, int module, const std::string& bars, const std::string& digits);

// Size of the symbol in millimetres at the nominal module.
QSizeF nominalMillimetres();

// Draws the symbol at its nominal size from (0, 0) on a device of any resolution: the painter
// is scaled so that a unit is 0.01 mm.
void drawNominal(QPainter& painter, const std::string& bars, const std::string& digits);

// At `module` pixels a module, with the resolution that prints it at the nominal size.
QByteArray png(const std::string& bars, const std::string& digits, int module);
// At the nominal size in millimetres, the digits as outlines.
QByteArray svg(const std::string& bars, const std::string& digits);
// One page the size of the symbol (Qt rounds it up to whole points), the symbol at the nominal
// size in its top left corner, in vectors with the digits as outlines.
QByteArray pdf(const std::string& bars, const std::string& digits);

enum class Printed { Yes, AreaTooSmall, NotOpened };
// Prints the symbol at the nominal size in the top left corner of the printable area of a printer
// set up already (by the print dialog), asking CUPS not to scale it. Nothing is printed where the
// printable area is smaller than the symbol, or the printer cannot be opened.
Printed print(QPrinter& printer, const std::string& bars, const std::string& digits);

// The three formats of one symbol: image/png at pngModule pixels a module, image/svg+xml and the
// digits as text/plain.
QMimeData* mimeData(const std::string& bars, const std::string& digits, int pngModule);

} // namespace symbol

#endif
