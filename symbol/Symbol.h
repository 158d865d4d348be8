#ifndef SYMBOL_H
#define SYMBOL_H

#include "encoding/ean_family.h"

#include <QByteArray>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <cstddef>
#include <optional>
#include <string>

class QPainter;

// The standard's EAN-13 symbol at its nominal proportions, as it leaves the program: modules of
// equal width, bars 69.24 modules tall (22.85 mm at the nominal 0.33 mm), the guards 5 modules
// longer, the digits beneath in the window's face and placement, and quiet zones of 11 modules
// left of the first bar and 7 right of the last. Qt GUI and Qt SVG only: no widgets, no display.
namespace symbol {

// A code as a value: its 13 digits and its 95-module pattern ("1" dark), as the encoding made them.
// The other kinds of the family carry their own digits and pattern; any kind may carry an add-on
// right of it and a book's line above it.
struct Code {
    std::string digits;
    std::string bars;
    ean::Kind kind = ean::Kind::Ean13;
    std::string addOn; // 2 or 5 digits, or none
    std::string addOnBars;
    QString bookLine; // "ISBN 978-…", or none
};
// The code of twelve digits 0-9 with their check digit; nothing for any other text.
std::optional<Code> make(const std::string& twelve);
// A code of any kind, with an add-on where addOn is not empty; nothing, and why, where the kind
// does not take the digits or the add-on.
std::optional<Code> make(ean::Kind kind, const std::string& digits, const std::string& addOn,
    ean::Refusal* why = nullptr);
// "EAN-13", "UPC-A", "UPC-E" or "EAN-8".
QString kindName(ean::Kind kind);
// The kind of a name in any case, with or without its hyphen: "ean13", "UPC-A", "upc-e"; nothing
// for any other.
std::optional<ean::Kind> kindNamed(const QString& name);
// A file's name for the code, without its extension: its digits, and "+" and its add-on's.
QString fileStem(const Code& code);

constexpr int quietLeft = 11;
constexpr int quietRight = 7;
constexpr int modules = 95;
constexpr double barHeight = 69.24;
constexpr int guardExtra = 5;
// The nominal module, 0.33 mm, in micrometres.
constexpr int nominalModuleMicrometres = 330;
// At the nominal size the unit is 0.01 mm, so a module of the nominal 0.33 mm is 33 units.
constexpr int nominalModule = nominalModuleMicrometres / 10;

// The dark modules of the start, centre and end guards (from 1), which reach further down.
constexpr bool isGuardModule(std::size_t i)
{
    return i == 1 || i == 3 || i == 47 || i == 49 || i == 93 || i == 95;
}

// The digits in three pieces, as the window places them: the leading digit left of the start
// guard, then six under each half. The window draws each piece just before the bar it follows.
struct DigitPiece {
    std::size_t beforeModule; // the module (from 1) the window draws the piece before
    std::size_t first; // characters first..last (from 1) of the 13 digits
    std::size_t last;
    double left; // the piece's left edge, in modules from the symbol's (quiet zone included)
};
constexpr DigitPiece digitPieces[]
    = { { 1, 1, 1, 0.75 }, { 3, 2, 7, 13.75 }, { 49, 8, 13, 59.75 } };

// The piece's characters of digits, or as many of them as digits has.
inline std::string characters(const std::string& digits, const DigitPiece& piece)
{
    return piece.first <= digits.size()
        ? digits.substr(piece.first - 1, piece.last - piece.first + 1)
        : std::string();
}

// Size of the symbol, white ground included, at `module` units a module.
QSize size(int module);
// The same for any code: its kind's quiet zones, its add-on and its book line included.
QSize size(int module, const Code& code);

// Draws the symbol from (0, 0), ground first, at `module` units a module; every bar edge falls on
// a whole module. A bar width reduction of `reduction` units narrows every bar and widens every
// space by it, for printers that grow bars: the bar keeps its centre, an odd unit comes off its
// right edge.
void draw(QPainter& painter, int module, const Code& code, int reduction = 0);
// How the digits are drawn: as outlines, so that they look the same wherever the file goes, face or
// no face; or as text in the face, which a PDF embeds once for all the digits of a sheet of labels
// (outlines made ten pages of 240 labels 1.1 MB and five times as slow to write).
enum class Digits { Outlines, Text };
// The same without the ground, on a ground that is white already (a label). Bars `shorter` units
// less tall than the nominal proportion, for a label that takes the symbol's width but not its
// height: every bar and the add-on's lose the same from their foot, and the digits move up.
void drawInk(QPainter& painter, int module, const Code& code, Digits digits = Digits::Outlines,
    int reduction = 0, int shorter = 0);
// How far down the symbol is printed at `module` units a module: from the bars' top to the foot of
// the guards or of the digits, whichever is lower, for any digits; the white ground below the
// digits is left out.
double printedHeight(int module);
double printedHeight(int module, const Code& code, int shorter = 0);

// Size of the symbol in millimetres at the nominal module.
QSizeF nominalMillimetres();
QSizeF nominalMillimetres(const Code& code);

// Draws the symbol at its nominal size from (0, 0) on a device of any resolution: the painter
// is scaled so that a unit is 0.01 mm, and so is the bar width reduction.
void drawNominal(QPainter& painter, const Code& code, int reduction = 0);

// At `module` pixels a module, with the resolution that prints it at the nominal size, or dpi
// where given; bars narrower by `reduction` pixels.
QByteArray png(const Code& code, int module, int reduction = 0, int dpi = 0);
// At the nominal size in millimetres, the digits as outlines; bars narrower by `reduction` units of
// 0.01 mm.
QByteArray svg(const Code& code, int reduction = 0);
// One page the size of the symbol (Qt rounds it up to whole points), the symbol at the nominal
// size in its top left corner, in vectors with the digits as outlines; bars narrower by
// `reduction` units of 0.01 mm.
QByteArray pdf(const Code& code, int reduction = 0);

} // namespace symbol

#endif
