#ifndef DRAWING_H
#define DRAWING_H

#include "symbol/Symbol.h"
#include "vcl/Graphics.h"

#include <QRect>
#include <QRectF>
#include <QTransform>
#include <QtGlobal>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>

// Where the window draws its bar code. Horizontal places are in modules of w pixels, w being the
// pen's width as read back from the canvas; vertical places are pixels. All as designed at 96
// pixels per inch.
namespace drawing {

constexpr int moduleWidth = 4; // the pen's width in pixels
using symbol::modules;
constexpr int moduleOffset = 50; // module i (from 1) is the line at x = w * (i + 50)
constexpr int barTop = 100;
constexpr int barBottom = 200; // the short bars end where the digits start
constexpr int guardBottom = 220;
constexpr int textTop = 200;

constexpr char digitFace[] = "Courier";
constexpr int digitSize = 9; // points per pixel of module width: 36 pt bold at w = 4

// The dark modules of the start, centre and end guards, drawn down to guardBottom.
using symbol::isGuardModule;

// The left edge of the start guard's first bar: module i (from 1) is the line at x = w * (i + 50),
// w wide about it.
constexpr int firstBarLeft(int w) { return w * (1 + moduleOffset) - w / 2; }

// Where a piece of the digits starts: where the symbol has it, counted from its first bar (161,
// 213 and 397 at w = 4).
inline int digitsLeft(int w, const symbol::DigitPiece& piece)
{
    return firstBarLeft(w) + qRound(w * (piece.left - symbol::quietLeft));
}

// Where the drawing goes at a device pixel ratio: every module the same whole number of device
// pixels. Where w pixels are no whole number of device pixels, the drawing is scaled to the
// nearest (1.1: 4 device pixels, 9 % smaller; 1.2: 5, 4 % larger) about the start guard's top
// left corner, which stays where designed, on the device pixel nearest to it. At 1, 1.25, 1.5,
// 1.75 and 2 it is the drawing as designed, moved less than a device pixel at most.
inline QTransform placement(qreal ratio)
{
    const int w = moduleWidth;
    const int devicePixels = std::max(1, qRound(w * ratio));
    const qreal scale = devicePixels / (w * ratio);
    const int left = firstBarLeft(w);
    QTransform placed;
    placed.translate(qRound(left * ratio) / ratio, barTop);
    placed.scale(scale, scale);
    placed.translate(-left, -barTop);
    return placed;
}

// The drawn bar code in the window at a device pixel ratio: from the leading digit to the end
// guard, from the top of the bars to the foot of the digits.
inline QRect drawnBarcode(qreal ratio)
{
    const int w = moduleWidth;
    const int left = digitsLeft(w, symbol::digitPieces[0]);
    const int right = w * (modules + moduleOffset) + w / 2;
    const int bottom = textTop + pixelsFromPoints(digitSize * w);
    return placement(ratio)
        .mapRect(QRectF(left, barTop, right - left, bottom - barTop))
        .toAlignedRect();
}

// Whether the window draws code its own way, as it always has: an EAN-13 with nothing more. The
// others, and an EAN-13 with an add-on or a book line, are drawn as they leave the window.
inline bool isPlain(const symbol::Code& code)
{
    return code.kind == ean::Kind::Ean13 && code.addOn.empty() && code.bookLine.isEmpty();
}

// Pixels a module of the symbol as it leaves, drawn in the window: its bars 69 modules tall and an
// add-on fit the window where 4 would not.
constexpr int symbolModule = 2;

// Where the symbol as it leaves is drawn, white ground included: its first bar where the window's
// EAN-13 has its first, its top where the window's bars start, so the message line stays clear.
inline QRect drawnSymbol(const symbol::Code& code)
{
    const QPoint origin(
        firstBarLeft(moduleWidth) - ean::leftQuietZone(code.kind) * symbolModule, barTop);
    return QRect(origin, symbol::size(symbolModule, code));
}

// The same for the code the window shows: the symbol as it leaves where the window does not draw
// it its own way.
inline QRect drawnBarcode(qreal ratio, const std::optional<symbol::Code>& code)
{
    if (code && !isPlain(*code)) {
        return placement(ratio).mapRect(QRectF(drawnSymbol(*code))).toAlignedRect();
    }
    return drawnBarcode(ratio);
}

} // namespace drawing

#endif
