#ifndef SYMBOL_H
#define SYMBOL_H

#include <QByteArray>
#include <QSize>

#include <string>

class QMimeData;
class QPainter;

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

// At `module` pixels a module, with the resolution that prints it at the nominal size.
QByteArray png(const std::string& bars, const std::string& digits, int module);
// At the nominal size in millimetres, the digits as outlines.
QByteArray svg(const std::string& bars, const std::string& digits);

// The three formats of one symbol: image/png at pngModule pixels a module, image/svg+xml and the
// digits as text/plain.
QMimeData* mimeData(const std::string& bars, const std::string& digits, int pngModule);

} // namespace symbol

#endif
