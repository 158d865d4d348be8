#ifndef SYMBOL_DOTS_H
#define SYMBOL_DOTS_H

#include "Symbol.h"

#include <QByteArray>
#include <QString>

class QPainter;

// The symbol for a printer of whole dots: where the resolution is known every module is the same
// whole number of dots and every edge falls on a dot, so that no edge rounds its own way.
namespace symbol {

// What the output is made for: the printer's resolution (0 where not known) and a bar width
// reduction for printers and presses that grow bars.
struct Target {
    int dpi = 0;
    double reduction = 0; // mm
};

// The most a reduction may take off, as a share of the module: a one-module bar keeps half.
constexpr double largestReduction = 0.5;

struct Dots {
    int dpi = 0;
    int module = 0; // dots a module; 0 where no whole number of dots is within 80-200 %
    int reduction = 0; // dots off every bar, onto every space

    double moduleMillimetres() const { return dpi > 0 ? module * 25.4 / dpi : 0; }
    double magnification() const { return moduleMillimetres() * 1000 / nominalModuleMicrometres; }
};

// At dpi, the module of whole dots nearest 0.33 mm x magnification within the standard's
// 80-200 %; the reduction rounded to whole dots.
Dots dots(int dpi, double reduction = 0, double magnification = 1);

// "0.375 mm per module (114 %): 3 dots at 203 dpi", and the reduction where there is one.
QString describe(const Dots& dots);
// "bars 0.03 mm narrower", for a reduction without a resolution.
QString describeReduction(double reduction);

// The file's bytes for the target: as symbol::png, svg and pdf make them where it has no
// resolution; else a PNG of a pixel a dot that says its dpi, an SVG whose unit is a dot, and a PDF
// page whose dots all fall on the printer's.
QByteArray png(const Code& code, int module, const Target& target);
QByteArray svg(const Code& code, const Target& target);
QByteArray pdf(const Code& code, const Target& target);

} // namespace symbol

#endif
