#ifndef PDFSYMBOL_H
#define PDFSYMBOL_H

// Measures a bar code symbol in a PDF with poppler's tools: the page, what the page is made of,
// and the symbol's bars on a rendering fine enough for 0.05 mm (at 2400 dpi a pixel is 0.011 mm).
#include <QImage>
#include <QPointF>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QTemporaryDir>

#include <cmath>

namespace pdfsymbol {

constexpr double module = 0.33; // mm, the nominal module
constexpr double barFoot = 22.85; // mm below the top: 69.24 modules, to 0.01 mm
constexpr double guardFoot = 24.50; // 5 modules more
constexpr double tolerance = 0.05; // mm

inline double points(double mm) { return mm / 25.4 * 72; }

// A tool's standard output, or an empty string where it failed.
inline QString tool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        return {};
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

struct Facts {
    int pages = 0;
    QSizeF page; // points
    int fonts = -1; // fonts the pages use
    int images = -1; // images on the pages
};

inline Facts facts(const QString& pdf)
{
    Facts f;
    const QString info = tool(QStringLiteral("pdfinfo"), { pdf });
    const auto pages = QRegularExpression(
        QStringLiteral("^Pages: +(\\d+)$"), QRegularExpression::MultilineOption)
                           .match(info);
    const auto size = QRegularExpression(QStringLiteral("^Page size: +([\\d.]+) x ([\\d.]+) pts"),
        QRegularExpression::MultilineOption)
                          .match(info);
    if (pages.hasMatch() && size.hasMatch()) {
        f.pages = pages.captured(1).toInt();
        f.page = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
    }
    // Both list one line a font or an image under two lines of heading.
    const auto listed = [](const QString& out) {
        return out.isEmpty() ? -1
                             : int(out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size()) - 2;
    };
    f.fonts = listed(tool(QStringLiteral("pdffonts"), { pdf }));
    f.images = listed(tool(QStringLiteral("pdfimages"), { QStringLiteral("-list"), pdf }));
    return f;
}

// The part of the first page that `region` covers (millimetres from the page's top left corner),
// rendered in grey at dpi; a null image where pdftoppm failed.
inline QImage render(const QString& pdf, double dpi, const QRectF& region)
{
    QTemporaryDir dir;
    const auto px = [dpi](double mm) { return QString::number(std::lround(mm / 25.4 * dpi)); };
    const QString out = dir.filePath(QStringLiteral("page"));
    tool(QStringLiteral("pdftoppm"),
        { QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"), QStringLiteral("-x"),
            px(region.left()), QStringLiteral("-y"), px(region.top()), QStringLiteral("-W"),
            px(region.width()), QStringLiteral("-H"), px(region.height()),
            QStringLiteral("-singlefile"), pdf, out });
    return QImage(out + QStringLiteral(".pgm"));
}

// Faults of the symbol of a 95-module pattern on a rendering at dpi, against the nominal size (or
// moduleMm a module) with the symbol's top left corner at topLeft (millimetres from the rendering's corner): every bar's
// two edges along a row through the bars, the top of the bars, and where a bar and a guard end.
// Each within 0.05 mm; an empty string where all are.
inline QString faults(const QImage& image, double dpi, QPointF topLeft, const QString& bars,
    double moduleMm = module)
{
    // The bars' and guards' feet scale with the module: 69.24 and 74.24 modules down.
    const double barFoot = pdfsymbol::barFoot * moduleMm / module;
    const double guardFoot = pdfsymbol::guardFoot * moduleMm / module;
    if (image.isNull() || bars.size() != 95) {
        return QStringLiteral("no rendering");
    }
    const auto toPx = [dpi](double mm) { return int(std::lround(mm / 25.4 * dpi)); };
    const auto toMm = [dpi](int px) { return px * 25.4 / dpi; };
    const auto dark = [&image](int x, int y) {
        return x >= 0 && y >= 0 && x < image.width() && y < image.height()
            && qGray(image.pixel(x, y)) < 128;
    };
    const auto off = [](double got, double want) { return std::abs(got - want) > tolerance; };

    // Dark runs along a row halfway down the bars, as edges in millimetres from the symbol's left.
    QList<QPair<double, double>> seen;
    const int row = toPx(topLeft.y() + barFoot / 2);
    const int from = toPx(topLeft.x());
    const int to = toPx(topLeft.x() + 113 * moduleMm);
    for (int x = from; x <= to; ++x) {
        if (dark(x, row) && !dark(x - 1, row)) {
            seen.append({ toMm(x) - topLeft.x(), 0 });
        }
        if (!dark(x, row) && dark(x - 1, row) && !seen.isEmpty()) {
            seen.last().second = toMm(x) - topLeft.x();
        }
    }
    // Worked from the pattern: modules i..j dark (from 1) stand from (10 + i) to (11 + j) modules.
    QList<QPair<double, double>> wanted;
    for (int i = 1; i <= 95; ++i) {
        if (bars[i - 1] == QLatin1Char('1') && (i == 1 || bars[i - 2] != QLatin1Char('1'))) {
            int j = i;
            while (j < 95 && bars[j] == QLatin1Char('1')) {
                ++j;
            }
            wanted.append({ (10 + i) * moduleMm, (11 + j) * moduleMm });
        }
    }
    if (seen.size() != wanted.size()) {
        return QStringLiteral("%1 bars along the row at %2 mm, not %3")
            .arg(seen.size())
            .arg(toMm(row))
            .arg(wanted.size());
    }
    for (int k = 0; k < wanted.size(); ++k) {
        if (off(seen[k].first, wanted[k].first) || off(seen[k].second, wanted[k].second)) {
            return QStringLiteral("bar %1 from %2 to %3 mm, not %4 to %5 mm")
                .arg(k + 1)
                .arg(seen[k].first, 0, 'f', 3)
                .arg(seen[k].second, 0, 'f', 3)
                .arg(wanted[k].first, 0, 'f', 3)
                .arg(wanted[k].second, 0, 'f', 3);
        }
    }

    // Down the middle of a module: where the first dark run starts and ends.
    const auto column = [&](int i, double foot, const char* what) -> QString {
        const int x = toPx(topLeft.x() + (10 + i + 0.5) * moduleMm);
        int y = std::max(0, toPx(topLeft.y() - 1));
        while (y < image.height() && !dark(x, y)) {
            ++y;
        }
        const int top = y;
        while (y < image.height() && dark(x, y)) {
            ++y;
        }
        const double topMm = toMm(top) - topLeft.y();
        const double footMm = toMm(y) - topLeft.y();
        if (off(topMm, 0) || off(footMm, foot)) {
            return QStringLiteral("%1 (module %2) from %3 to %4 mm below the top, not 0 to %5 mm")
                .arg(QLatin1String(what))
                .arg(i)
                .arg(topMm, 0, 'f', 3)
                .arg(footMm, 0, 'f', 3)
                .arg(foot, 0, 'f', 2);
        }
        return {};
    };
    // The first dark module past the start guard is a bar, not a guard.
    int bar = 4;
    while (bar < 45 && bars[bar - 1] != QLatin1Char('1')) {
        ++bar;
    }
    return column(1, guardFoot, "guard") + column(bar, barFoot, "bar");
}

} // namespace pdfsymbol

#endif
