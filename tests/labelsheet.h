#ifndef LABELSHEET_H
#define LABELSHEET_H

// Measures the symbols on sheets of labels in a PDF, as a ruler and a scanner would: a page
// rendered by poppler, and in each label's place the symbol's bars, its ink from the bars' top to
// the digits' foot, its module, its centre and what zbar reads there.
#include "zbar.h"

#include <QImage>
#include <QImageReader>
#include <QPointF>
#include <QProcess>
#include <QRectF>
#include <QString>
#include <QTemporaryDir>

#include <cmath>

namespace labelsheet {

// Where a label is on its page, from the makers' figures: margins, pitch and size in mm.
struct Grid {
    int columns;
    double left, top; // the first label's corner
    double across, down; // pitch
    double width, height; // label
    QRectF label(int index) const // from 1, across then down
    {
        const int k = index - 1;
        return QRectF(left + (k % columns) * across, top + (k / columns) * down, width, height);
    }
};

// Page `page` (from 1) of a PDF, in grey at dpi; a null image where pdftoppm failed.
inline QImage renderPage(const QString& pdf, int page, double dpi)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("page"));
    QProcess tool;
    tool.start(QStringLiteral("pdftoppm"),
        { QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"), QStringLiteral("-f"),
            QString::number(page), QStringLiteral("-l"), QString::number(page),
            QStringLiteral("-singlefile"), pdf, out });
    if (!tool.waitForFinished(120000) || tool.exitCode() != 0) {
        return {};
    }
    // A whole page at 600 dpi is more than Qt reads by default.
    QImageReader::setAllocationLimit(1024);
    return QImage(out + QStringLiteral(".pgm"));
}

struct Measured {
    bool blank = true; // no ink in the label at all
    QString fault; // what could not be measured
    QPointF centre; // of the symbol with its quiet zones across, of its ink down; mm on the page
    double module = 0; // mm, from the first bar's left edge to the last one's right edge over 95
    double top = 0; // mm on the page: the bars' top
    double bottom = 0; // mm on the page: the lowest ink, the digits' foot
    QString read; // what zbar reads in the label
};

// The symbol inside `label` (mm on the page) of a page rendered at dpi.
inline Measured measure(const QImage& page, double dpi, const QRectF& label)
{
    Measured m;
    const auto px = [dpi](double mm) { return int(std::lround(mm / 25.4 * dpi)); };
    const auto mm = [dpi](double px) { return px * 25.4 / dpi; };
    // Inside the label, clear of its edges, so a neighbour's ink never counts.
    const QRect area = QRect(QPoint(px(label.left()) + 1, px(label.top()) + 1),
        QPoint(px(label.right()) - 2, px(label.bottom()) - 2))
                           .intersected(page.rect());
    const auto dark = [&page](int x, int y) { return qGray(page.pixel(x, y)) < 128; };
    int top = -1;
    int bottom = -1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (dark(x, y)) {
                top = top < 0 ? y : top;
                bottom = y;
                break;
            }
        }
    }
    if (top < 0) {
        return m;
    }
    m.blank = false;
    // Along a row a little below the bars' top, well above the digits: the guards' outer edges.
    const int row = top + px(4.5 * 0.264);
    int first = -1;
    int last = -1;
    int runs = 0;
    for (int x = area.left(); x <= area.right(); ++x) {
        if (dark(x, row)) {
            first = first < 0 ? x : first;
            last = x;
            runs += x == area.left() || !dark(x - 1, row);
        }
    }
    // 30 bars: two in each of the three guards, two for each of the twelve digits.
    if (runs != 30) {
        m.fault = QStringLiteral("%1 bars along the row at %2 mm, not 30").arg(runs).arg(mm(row));
        return m;
    }
    const double left = mm(first);
    const double right = mm(last + 1);
    m.module = (right - left) / 95;
    // The quiet zones: 11 modules left of the first bar, 7 right of the last.
    const double symbolLeft = left - 11 * m.module;
    const double symbolRight = right + 7 * m.module;
    m.top = mm(top);
    m.bottom = mm(bottom + 1);
    m.centre = QPointF((symbolLeft + symbolRight) / 2, (m.top + m.bottom) / 2);
    m.read = zbarRead(page.copy(area));
    return m;
}

} // namespace labelsheet

#endif
