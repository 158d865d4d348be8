#ifndef PIXELS_H
#define PIXELS_H

// Pixel checks shared by the tests: each names the first pixel that is wrong, so that a failure
// says where to look.
#include <QImage>
#include <QRect>
#include <QString>

#include <cstring>

inline QString pointName(int x, int y) { return QStringLiteral("(%1,%2)").arg(x).arg(y); }

inline QString colourName(QRgb colour)
{
    return QStringLiteral("#%1").arg(colour & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

inline QString rectName(const QRect& r)
{
    return QStringLiteral("%1x%2 at %3,%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

// Every pixel of rect, as far as the image reaches, must be colour; the first that is not is
// named, after what.
inline QString expectArea(const QImage& image, const QRect& rect, QRgb colour, const QString& what)
{
    const QRect inside = rect.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (pixel != colour) {
                return QStringLiteral("%1: pixel %2 is %3, not %4")
                    .arg(what, pointName(x, y), colourName(pixel), colourName(colour));
            }
        }
    }
    return {};
}

inline bool allOf(const QImage& image, const QRect& rect, QRgb colour)
{
    return expectArea(image, rect, colour, {}).isEmpty();
}

// Within rect, actual must be expected pixel for pixel; where it first differs is named.
inline QString difference(const QImage& expected, const QImage& actual, const QRect& rect)
{
    if (!expected.rect().contains(rect) || !actual.rect().contains(rect)) {
        return QStringLiteral("pictures of %1x%2 and %3x%4 do not both hold %5")
            .arg(expected.width())
            .arg(expected.height())
            .arg(actual.width())
            .arg(actual.height())
            .arg(rectName(rect));
    }
    // Rows alike byte for byte are alike; only the others are looked at pixel by pixel.
    const bool comparable = expected.format() == actual.format() && expected.depth() == 32;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        if (comparable
            && std::memcmp(expected.constScanLine(y) + 4 * rect.left(),
                   actual.constScanLine(y) + 4 * rect.left(), 4 * std::size_t(rect.width()))
                == 0) {
            continue;
        }
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (expected.pixel(x, y) != actual.pixel(x, y)) {
                return QStringLiteral("pixel %1 is %2, not %3")
                    .arg(pointName(x, y), colourName(actual.pixel(x, y)),
                        colourName(expected.pixel(x, y)));
            }
        }
    }
    return {};
}

inline bool same(const QImage& a, const QImage& b, const QRect& rect)
{
    return difference(a, b, rect).isEmpty();
}

// Pixels darker than mid grey.
inline int darkPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
        }
    }
    return count;
}

inline double meanGrey(const QImage& image, const QRect& rect)
{
    const QRect inside = rect.intersected(image.rect());
    if (inside.isEmpty()) {
        return 0;
    }
    double sum = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            sum += qGray(image.pixel(x, y));
        }
    }
    return sum / (double(inside.width()) * inside.height());
}

#endif
