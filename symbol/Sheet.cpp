#include "Sheet.h"

#include "Dots.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QRawFont>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>

namespace labels {

namespace {

    // A printer's margins are not known closer than this: a symbol that far over the edge is not
    // cut.
    constexpr int slack = 5; // µm

    // Between the text and the bars' top, or the right quiet zone's edge.
    constexpr int textGap = 500; // µm
    // Beside the symbol, text takes a column no narrower than this, about 16 characters at 6 pt.
    constexpr int narrowestColumn = 20000; // µm
    // Text sizes go in half points, as a user picks them.
    constexpr int largestHalfPoints = 20;
    constexpr int smallestHalfPoints = 12;
    // Bars shortened to fit stand no shorter than an 80 % symbol's, 69.24 x 0.264 mm.
    constexpr double shortestBars = symbol::barHeight * smallestModule; // µm

    int units(double mm) { return qRound(mm * unitsPerMm); }

    int textPixels(int halfPoints) { return qRound(halfPoints * 25.4 * unitsPerMm / 144); }

    // One code for each size of symbol a job holds: its kind, its add-on's length and its book
    // line's (the line's face is monospaced) set it. A plain EAN-13 where the job has no codes.
    using Shapes = std::vector<symbol::Code>;
    using ShapeKey = std::tuple<int, std::size_t, int>;

    ShapeKey keyOf(const symbol::Code& code)
    {
        return { int(code.kind), code.addOn.size(), int(code.bookLine.size()) };
    }

    Shapes shapesOf(const std::vector<symbol::Code>& codes)
    {
        std::map<ShapeKey, const symbol::Code*> seen;
        for (const symbol::Code& code : codes) {
            seen.emplace(keyOf(code), &code);
        }
        Shapes shapes;
        for (const auto& [key, code] : seen) {
            shapes.push_back(*code);
        }
        if (shapes.empty()) {
            shapes.emplace_back();
        }
        return shapes;
    }

    // A symbol's width with its quiet zones, and how far down it is printed, at `module` units.
    struct Extent {
        int width = 0;
        double height = 0;
    };

    // The digits' outlines are worked out anew at each size: kept, as the dialog asks again on
    // every key.
    Extent extentOf(int module, const symbol::Code& code)
    {
        static std::map<std::pair<int, ShapeKey>, Extent> known;
        const auto key = std::make_pair(module, keyOf(code));
        const auto found = known.find(key);
        if (found != known.end()) {
            return found->second;
        }
        return known[key]
            = { symbol::size(module, code).width(), symbol::printedHeight(module, code) };
    }

    // The room the largest of the shapes takes.
    Extent extentOf(int module, const Shapes& shapes)
    {
        Extent most;
        for (const symbol::Code& code : shapes) {
            const Extent e = extentOf(module, code);
            most.width = std::max(most.width, e.width);
            most.height = std::max(most.height, e.height);
        }
        return most;
    }

    // The messages' translations are found under this context.
    struct Labels {
        Q_DECLARE_TR_FUNCTIONS(Labels)
    };

    QString percent(int module)
    {
        return QLocale().toString(100.0 * module / nominalModule, 'f', 1);
    }

    // The largest module whose symbol takes no more than width by height, µm; 0 for none.
    int largestModule(int width, int height, const Shapes& shapes)
    {
        for (int module = nominalModule; module >= smallestModule; --module) {
            const Extent e = extentOf(module, shapes);
            if (e.width <= width && e.height <= height) {
                return module;
            }
        }
        return 0;
    }

    // The largest text size whose lines take no more than height, in half points; at least 6 pt.
    int textHalfPoints(int lines, int height)
    {
        int halfPoints = largestHalfPoints;
        while (halfPoints > smallestHalfPoints
            && lines * lineHeight(textPixels(halfPoints)) > height) {
            --halfPoints;
        }
        return halfPoints;
    }

    // A code's lines of text, at most two, each on one line; trailing empty ones dropped.
    QStringList textOf(const Job& job, std::size_t code)
    {
        QStringList lines;
        if (code < job.texts.size()) {
            for (const QString& line : job.texts[code].mid(0, maxTextLines)) {
                lines << line.simplified();
            }
        }
        while (!lines.isEmpty() && lines.constLast().isEmpty()) {
            lines.removeLast();
        }
        return lines;
    }

    // The face's metrics at each size a layout asks for, made once for the layout.
    class Metrics {
    public:
        const QFontMetricsF& at(int halfPoints)
        {
            auto found = made_.find(halfPoints);
            if (found == made_.end()) {
                found = made_.emplace(halfPoints, QFontMetricsF(textFont(textPixels(halfPoints))))
                            .first;
            }
            return found->second;
        }
        std::vector<double> advances(const QStringList& lines, int halfPoints)
        {
            std::vector<double> advances;
            for (const QString& line : lines) {
                advances.push_back(at(halfPoints).horizontalAdvance(line));
            }
            return advances;
        }
        // Some character is drawn from a fallback face, whose marks may stand taller than the
        // line: only then is the ink worked out, which costs more than the advance.
        bool fallsBack(const QString& line)
        {
            if (!primary_.isValid()) {
                primary_ = QRawFont::fromFont(textFont(textPixels(largestHalfPoints)));
            }
            for (const uint c : line.toUcs4()) {
                if (!primary_.supportsCharacter(c)) {
                    return true;
                }
            }
            return false;
        }

    private:
        std::map<int, QFontMetricsF> made_;
        QRawFont primary_;
    };

    double widest(const std::vector<double>& advances)
    {
        return advances.empty() ? 0 : *std::max_element(advances.begin(), advances.end());
    }

    // The lines at one size, each cut with "…" where wider than the box, and placed in its line:
    // centred, or from the side where its script starts. The baseline stands at the face's ascent,
    // lower where a fallback face's marks rise higher; false where a line's ink is taller than
    // the line.
    bool place(Lettering& lettering, const QStringList& lines, std::vector<double> advances,
        int halfPoints, int width, bool centred, Metrics& metrics, bool& cut)
    {
        const QFontMetricsF& face = metrics.at(halfPoints);
        const int height = lineHeight(textPixels(halfPoints));
        lettering = { {}, textPixels(halfPoints), {} };
        cut = false;
        bool fits = true;
        for (int k = 0; k < lines.size(); ++k) {
            QString text = lines[k];
            double& advance = advances[std::size_t(k)];
            if (advance > width) {
                text = face.elidedText(text, Qt::ElideRight, width);
                advance = face.horizontalAdvance(text);
                cut = true;
            }
            double baseline = face.ascent();
            if (metrics.fallsBack(text)) {
                const QRectF ink = face.tightBoundingRect(text);
                baseline = std::max(baseline, -ink.top());
                fits = fits && baseline + ink.bottom() <= height;
            }
            const double left
                = centred ? (width - advance) / 2 : (text.isRightToLeft() ? width - advance : 0);
            lettering.lines << text;
            lettering.at << QPoint(qRound(left), qCeil(baseline));
        }
        return fits;
    }

    // The lines at the largest size up to halfPoints at which the widest fits width, down to
    // 6 pt; there, each line still wider is cut with "…". Smaller than 6 pt only where a fallback
    // face's marks stand taller than the line.
    Lettering letter(const QStringList& lines, int halfPoints, int width, bool centred,
        Metrics& metrics, bool& cut)
    {
        std::vector<double> advances = metrics.advances(lines, halfPoints);
        const double first = widest(advances);
        if (first > width) {
            // The advance grows with the size: the size that fits is about this one.
            halfPoints
                = std::clamp(int(halfPoints * width / first), smallestHalfPoints, halfPoints - 1);
            advances = metrics.advances(lines, halfPoints);
            while (halfPoints > smallestHalfPoints && widest(advances) > width) {
                advances = metrics.advances(lines, --halfPoints);
            }
        }
        Lettering lettering;
        while (!place(lettering, lines, advances, halfPoints, width, centred, metrics, cut)
            && halfPoints > 1) {
            advances = metrics.advances(lines, --halfPoints);
        }
        return lettering;
    }

} // namespace

QSize printedSize(int module)
{
    const Extent e = extentOf(module, symbol::Code {});
    return QSize(e.width, qCeil(e.height));
}

namespace {

    double micrometres(double dots, int dpi) { return dots * 25.4 * unitsPerMm / dpi; }

    // The room a symbol of `dots` a module takes, µm: a dot more each way, so that it may move to
    // the dot grid and stay inside.
    QSize dotsSize(int dots, int dpi, const Shapes& shapes, int shorter = 0)
    {
        const Extent e = extentOf(dots, shapes);
        return QSize(
            qCeil(micrometres(e.width + 1, dpi)), qCeil(micrometres(e.height - shorter + 1, dpi)));
    }

    QSize moduleSize(int module, const Shapes& shapes)
    {
        const Extent e = extentOf(module, shapes);
        return QSize(e.width, qCeil(e.height));
    }

    // The room the fit's symbol takes, µm.
    QSize symbolSize(const Fit& f, const Shapes& shapes)
    {
        return f.dots > 0 ? dotsSize(f.dots, f.dpi, shapes, f.shorter)
                          : moduleSize(f.module, shapes);
    }

    // At dpi, the most dots a module whose symbol takes no more than width by height: from the
    // whole dots nearest the nominal module down to 80 %; 0 for none.
    int largestDots(int width, int height, int dpi, const Shapes& shapes)
    {
        const int least = symbol::dots(dpi, 0, 0.8).module;
        for (int dots = symbol::dots(dpi).module; dots >= least && dots > 0; --dots) {
            const QSize size = dotsSize(dots, dpi, shapes);
            if (size.width() <= width && size.height() <= height) {
                return dots;
            }
        }
        return 0;
    }

    // The most dots bars of `dots` a module may lose and stand no shorter than shortestBars.
    int mostShorter(int dots, int dpi)
    {
        return qRound(symbol::barHeight * dots) - qCeil(shortestBars * dpi / (25.4 * unitsPerMm));
    }

    // At dpi, where no whole-dot module fits the height: the least within 80 % where it fits the
    // width, its bars shortened just enough, never below an 80 % symbol's; false for none.
    bool shortenBars(Fit& f, int width, int height, const Shapes& shapes)
    {
        const int dots = symbol::dots(f.dpi, 0, 0.8).module;
        if (dots <= 0 || dotsSize(dots, f.dpi, shapes).width() > width) {
            return false;
        }
        const Extent e = extentOf(dots, shapes);
        int shorter = std::max(1, qCeil(e.height + 1 - height * f.dpi / (25.4 * unitsPerMm)));
        while (dotsSize(dots, f.dpi, shapes, shorter).height() > height) {
            ++shorter;
        }
        if (shorter > mostShorter(dots, f.dpi)) {
            return false;
        }
        const int bars = qRound(symbol::barHeight * dots) - shorter;
        f.dots = dots;
        f.module = qRound(micrometres(dots, f.dpi));
        f.shorter = shorter;
        f.bars = micrometres(bars, f.dpi) / unitsPerMm;
        return true;
    }

    // The module that fits width by height: µm, or dots where f has a resolution.
    int largest(const Fit& f, int width, int height, const Shapes& shapes)
    {
        return f.dpi > 0 ? largestDots(width, height, f.dpi, shapes)
                         : largestModule(width, height, shapes);
    }

    void take(Fit& f, int module)
    {
        if (f.dpi > 0) {
            f.dots = module;
            f.module = qRound(micrometres(module, f.dpi));
        } else {
            f.module = module;
        }
    }

    // The fit on a label of `label` units across and down.
    Fit fitOn(const QSize& label, int textLines, int dpi, const Shapes& shapes)
    {
        Fit f;
        f.dpi = std::max(dpi, 0);
        f.textLines = std::clamp(textLines, 0, maxTextLines);
        const QSize room(label.width() - 2 * inkMargin, label.height() - 2 * inkMargin);
        const int reserved = f.textLines > 0
            ? f.textLines * lineHeight(textPixels(smallestHalfPoints)) + textGap
            : 0;
        take(f, largest(f, room.width(), room.height() - reserved, shapes));
        if (f.textLines > 0) {
            // Beside only where it gives the symbol more room than above.
            const int beside
                = largest(f, room.width() - textGap - narrowestColumn, room.height(), shapes);
            if (beside > (f.dpi > 0 ? f.dots : f.module)) {
                take(f, beside);
                f.beside = true;
            }
        }
        // Shorter bars only where no whole-dot module fits, the text above them or beside.
        if (f.module == 0 && f.dpi > 0) {
            shortenBars(f, room.width(), room.height() - reserved, shapes);
        }
        if (f.textLines > 0) {
            const int textRoom = f.beside || f.module == 0
                ? room.height()
                : room.height() - symbolSize(f, shapes).height() - textGap;
            f.textSize = textPixels(textHalfPoints(f.textLines, textRoom));
        }
        const int leastDots = f.dpi > 0 ? symbol::dots(f.dpi, 0, 0.8).module : 0;
        const QSize least = leastDots > 0
            ? dotsSize(leastDots, f.dpi, shapes, std::max(0, mostShorter(leastDots, f.dpi)))
            : moduleSize(smallestModule, shapes);
        f.needs = QSizeF(least.width() + 2 * inkMargin, least.height() + 2 * inkMargin + reserved)
            / unitsPerMm;
        return f;
    }

} // namespace

namespace {

    Fit fitFor(const Stock& stock, int textLines, int dpi, const Shapes& shapes)
    {
        const QSize label(units(stock.label.width()), units(stock.label.height()));
        Fit f = fitOn(label, textLines, dpi, shapes);
        // A label narrower than the symbol takes it, and its text, turned, where they stand larger
        // so.
        if (label.width() - 2 * inkMargin < extentOf(nominalModule, shapes).width) {
            Fit turned = fitOn(label.transposed(), textLines, dpi, shapes);
            // Turned, also where it keeps the bars taller at the same module.
            if (turned.module > f.module
                || (turned.module == f.module && turned.shorter < f.shorter)) {
                turned.turned = true;
                turned.needs = f.needs;
                f = turned;
            }
        }
        f.nominal = moduleSize(nominalModule, shapes);
        return f;
    }

} // namespace

Fit fit(const Stock& stock, int textLines, int dpi, const std::vector<symbol::Code>& codes)
{
    return fitFor(stock, textLines, dpi, shapesOf(codes));
}

QString shortened(const Fit& fit)
{
    if (fit.shorter <= 0) {
        return {};
    }
    //: After the module on labels a printer's dots take only with shorter bars
    return Labels::tr("bars shortened to %1 mm to fit the label")
        .arg(QLocale().toString(fit.bars, 'f', 1));
}

QString describe(const Fit& fit)
{
    if (fit.dots > 0) {
        const QString dots = symbol::describe(symbol::Dots { fit.dpi, fit.dots, 0 });
        return fit.shorter > 0 ? dots + QStringLiteral("; ") + shortened(fit) : dots;
    }
    const double module = fit.module / double(unitsPerMm);
    if (fit.module == nominalModule) {
        return Labels::tr("the nominal size, %1 mm per module")
            .arg(QLocale().toString(module, 'f', 2));
    }
    return Labels::tr("%1 % of the nominal size, %2 mm per module")
        .arg(percent(fit.module), QLocale().toString(module, 'f', 3));
}

Layout layOut(const Job& job)
{
    Layout layout;
    const Stock& stock = job.stock;
    const QString notAStock = whyNotAStock(stock);
    if (!notAStock.isEmpty()) {
        layout.error = notAStock;
        return layout;
    }
    int lines = 0;
    for (std::size_t code = 0; code < job.codes.size() && lines < maxTextLines; ++code) {
        lines = std::max(lines, int(textOf(job, code).size()));
    }
    const Shapes shapes = shapesOf(job.codes);
    layout.fit = fitFor(stock, lines, job.dpi, shapes);
    if (layout.fit.module == 0 && layout.fit.dpi > 0) {
        // At a resolution 0.264 mm cannot be printed: the least module is whole dots.
        const symbol::Dots least = symbol::dots(layout.fit.dpi, 0, 0.8);
        //: The least module a printer of whole dots prints: "3 dots a module, 0.375 mm at 203 dpi"
        const QString module
            = Labels::tr("%n dot(s) a module, %1 mm at %2 dpi", nullptr, least.module)
                  .arg(QLocale().toString(least.moduleMillimetres(), 'f', 3),
                      QLocale().toString(least.dpi));
        const QString needs = QLocale().toString(layout.fit.needs.width(), 'f', 2);
        const QString tall = QLocale().toString(layout.fit.needs.height(), 'f', 2);
        if (lines > 0) {
            //: %5 the least module at the printer's resolution: "3 dots a module, 0.375 mm at
            //: 203 dpi"
            layout.error
                = Labels::tr("the labels are %1 \u00d7 %2 mm; a bar code and %n line(s) of "
                             "text need at least %3 \u00d7 %4 mm, even at %5 and the text "
                             "at 6 pt",
                    nullptr, lines)
                      .arg(mm(stock.label.width()), mm(stock.label.height()), needs, tall, module);
        } else {
            //: %5 the least module at the printer's resolution: "3 dots a module, 0.375 mm at
            //: 203 dpi"
            layout.error
                = Labels::tr("the labels are %1 \u00d7 %2 mm; a bar code needs at least "
                             "%3 \u00d7 %4 mm, even at %5")
                      .arg(mm(stock.label.width()), mm(stock.label.height()), needs, tall, module);
        }
        return layout;
    }
    if (layout.fit.module == 0 && lines > 0) {
        layout.error = Labels::tr("the labels are %1 \u00d7 %2 mm; a bar code and %n line(s) of "
                                  "text need at least %3 \u00d7 %4 mm, even at %5 % of its "
                                  "nominal size (%6 mm per module) and the text at 6 pt",
            nullptr, lines)
                           .arg(mm(stock.label.width()), mm(stock.label.height()),
                               QLocale().toString(layout.fit.needs.width(), 'f', 2),
                               QLocale().toString(layout.fit.needs.height(), 'f', 2),
                               QLocale().toString(100 * smallestModule / nominalModule),
                               QLocale().toString(smallestModule / double(unitsPerMm), 'f', 3));
        return layout;
    }
    if (layout.fit.module == 0) {
        layout.error = Labels::tr("the labels are %1 \u00d7 %2 mm; a bar code needs at least "
                                  "%3 \u00d7 %4 mm, even at %5 % of its nominal size (%6 mm per "
                                  "module)")
                           .arg(mm(stock.label.width()), mm(stock.label.height()),
                               QLocale().toString(layout.fit.needs.width(), 'f', 2),
                               QLocale().toString(layout.fit.needs.height(), 'f', 2),
                               QLocale().toString(100 * smallestModule / nominalModule),
                               QLocale().toString(smallestModule / double(unitsPerMm), 'f', 3));
        return layout;
    }
    if (job.codes.empty()) {
        layout.error = Labels::tr("no codes");
        return layout;
    }
    if (job.copies < 1) {
        layout.error = Labels::tr("copies must be 1 or more");
        return layout;
    }
    if (job.first < 1 || job.first > stock.perSheet()) {
        layout.error = Labels::tr("the first label must be one of the sheet's 1 to %1")
                           .arg(stock.perSheet());
        return layout;
    }

    // Where each label's symbol stands, and its text, the same on every sheet.
    // Half a module at most: a one-module bar keeps half its width.
    const int module = layout.fit.dots > 0 ? layout.fit.dots : layout.fit.module;
    layout.reduction = int(
        std::lround(job.dpi > 0 ? job.reduction / 25.4 * job.dpi : job.reduction * unitsPerMm));
    if (!(layout.reduction >= 0 && layout.reduction <= module * symbol::largestReduction)) {
        layout.error = Labels::tr("the bar width reduction must be 0 to %1 mm (half a module)")
                           .arg(QLocale().toString(std::floor(module * symbol::largestReduction)
                                   * (job.dpi > 0 ? 25.4 / job.dpi : 1.0 / unitsPerMm),
                               'f', 3));
        return layout;
    }
    const QSize symbol = symbolSize(layout.fit, shapes);
    // Turned, the symbol and its text are laid out on the label turned a quarter, then turned back.
    const QSize labelUnits(units(stock.label.width()), units(stock.label.height()));
    const QSize labelSize = layout.fit.turned ? labelUnits.transposed() : labelUnits;
    const QSize room = labelSize - QSize(2 * inkMargin, 2 * inkMargin);
    const int textHeight = lines > 0 ? lines * lineHeight(layout.fit.textSize) : 0;
    // Centred: halves of odd units go left and up.
    QPoint inside(
        (labelSize.width() - symbol.width()) / 2, (labelSize.height() - symbol.height()) / 2);
    if (lines > 0 && layout.fit.beside) {
        inside = QPoint(inkMargin, inkMargin + (room.height() - symbol.height()) / 2);
        layout.textBox = QRect(symbol.width() + textGap,
            inkMargin + (room.height() - textHeight) / 2 - inside.y(),
            room.width() - symbol.width() - textGap, textHeight);
    } else if (lines > 0) {
        const int top = inkMargin + (room.height() - textHeight - textGap - symbol.height()) / 2;
        inside.setY(top + textHeight + textGap);
        layout.textBox
            = QRect(inkMargin - inside.x(), -textGap - textHeight, room.width(), textHeight);
    }
    QRect drawn = QRect(QPoint(), symbol).united(layout.textBox).translated(inside);
    if (layout.fit.turned) {
        // Clockwise: the turned frame's (x, y) is the label's (width - y, x).
        inside = QPoint(labelUnits.width() - inside.y(), inside.x());
        drawn = QRect(
            labelUnits.width() - drawn.bottom() - 1, drawn.left(), drawn.height(), drawn.width());
    }
    const QRect printable = job.printable.isNull()
        ? QRect()
        : QRect(QPoint(units(job.printable.left()), units(job.printable.top())),
            QPoint(units(job.printable.right()), units(job.printable.bottom())));
    std::vector<QPoint> corners;
    // The printable area's edges that a label's ink crosses: left, top, right, bottom.
    bool crossed[4] = {};
    for (int label = 1; label <= stock.perSheet(); ++label) {
        const QPointF at = stock.labelCorner(label) + job.offset;
        const QPoint labelCorner(units(at.x()), units(at.y()));
        corners.push_back(labelCorner + inside);
        const QRect area = printable.adjusted(-slack, -slack, slack, slack);
        const QRect ink = drawn.translated(labelCorner);
        if (!printable.isNull() && !area.contains(ink)) {
            layout.outside.push_back(label);
            crossed[0] = crossed[0] || ink.left() < area.left();
            crossed[1] = crossed[1] || ink.top() < area.top();
            crossed[2] = crossed[2] || ink.right() > area.right();
            crossed[3] = crossed[3] || ink.bottom() > area.bottom();
        }
    }
    if (int(layout.outside.size()) == stock.perSheet()) {
        // Which of the printer's margins is in the way, and how wide it is.
        const QSizeF page = stock.pageSize();
        const double margins[4] = { job.printable.left(), job.printable.top(),
            page.width() - job.printable.right(), page.height() - job.printable.bottom() };
        const QString said[4] = { Labels::tr("the printer's left margin of %1 mm is in the way"),
            Labels::tr("the printer's top margin of %1 mm is in the way"),
            Labels::tr("the printer's right margin of %1 mm is in the way"),
            Labels::tr("the printer's bottom margin of %1 mm is in the way") };
        QStringList why;
        for (int side = 0; side < 4; ++side) {
            if (crossed[side]) {
                why << said[side].arg(mm(margins[side]));
            }
        }
        layout.error = Labels::tr("no label of the sheet lies within the printable area");
        if (!why.isEmpty()) {
            //: %1 says why no label lies within the printer's printable area, %2 which of its
            //: margins are in the way, separated by semicolons
            layout.error = Labels::tr("%1: %2").arg(layout.error, why.join(QStringLiteral("; ")));
        }
        return layout;
    }

    // Across, then down; each code as many times as asked, side by side.
    const std::size_t total = job.codes.size() * std::size_t(job.copies);
    int page = 0;
    int label = job.first;
    for (std::size_t k = 0; k < total;) {
        if (label > stock.perSheet()) {
            ++page;
            label = 1;
        }
        if (!std::binary_search(layout.outside.begin(), layout.outside.end(), label)) {
            layout.placed.push_back(
                { page, label, corners[std::size_t(label - 1)], k / std::size_t(job.copies) });
            ++k;
        }
        ++label;
    }
    layout.pages = page + 1;

    // A symbol smaller than the room stands centred in it, on whole dots where there are dots.
    if (shapes.size() > 1) {
        const int unit = layout.fit.dots > 0 ? layout.fit.dots : layout.fit.module;
        const Extent room = extentOf(unit, shapes);
        layout.shift.reserve(job.codes.size());
        for (const symbol::Code& code : job.codes) {
            const Extent own = extentOf(unit, code);
            layout.shift.emplace_back(
                (room.width - own.width) / 2, int((room.height - own.height) / 2));
        }
    }

    if (lines > 0) {
        Metrics metrics;
        const int halfPoints = qRound(layout.fit.textSize * 144 / (25.4 * unitsPerMm));
        layout.lettering.reserve(job.codes.size());
        for (std::size_t code = 0; code < job.codes.size(); ++code) {
            bool cut = false;
            layout.lettering.push_back(letter(textOf(job, code), halfPoints, layout.textBox.width(),
                !layout.fit.beside, metrics, cut));
            if (cut) {
                layout.cut.push_back(code);
            }
        }
    }
    return layout;
}

QFont textFont(int size)
{
    QFont font;
    font.setFamilies({ QStringLiteral("sans-serif") });
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(size);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

int lineHeight(int size)
{
    static std::map<int, int> known;
    const auto found = known.find(size);
    if (found != known.end()) {
        return found->second;
    }
    const QFontMetricsF metrics(textFont(size));
    return known[size] = qCeil(metrics.ascent() + metrics.descent());
}

QString labelList(const std::vector<int>& labels)
{
    QStringList numbers;
    for (int label : labels) {
        numbers << QString::number(label);
    }
    if (numbers.size() < 2) {
        return numbers.join(QString());
    }
    const QString last = numbers.takeLast();
    //: The last of a list of label numbers: "1, 2 and 3".
    return Labels::tr("%1 and %2").arg(numbers.join(Labels::tr(", ")), last);
}

namespace {

    // The lines one under the other in the text box, each in its own direction, so that an
    // Arabic name reads from the right whatever the program's language.
    void paintLettering(QPainter& painter, const Layout& layout, const Lettering& lettering)
    {
        if (lettering.lines.isEmpty()) {
            return;
        }
        painter.setFont(textFont(lettering.size));
        painter.setPen(Qt::black);
        const int height = lineHeight(lettering.size);
        for (int k = 0; k < lettering.lines.size(); ++k) {
            const QString& text = lettering.lines[k];
            painter.setLayoutDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
            painter.drawText(
                layout.textBox.topLeft() + QPoint(0, k * height) + lettering.at[k], text);
        }
    }

} // namespace

void paintPage(QPainter& painter, const Job& job, const Layout& layout, int page, double gridDown)
{
    const int dpi = layout.fit.dots > 0 ? layout.fit.dpi : 0;
    for (const Placed& placed : layout.placed) {
        if (placed.page != page) {
            continue;
        }
        painter.save();
        if (dpi > 0) {
            // Onto the dot grid within the dot the symbol's room has to spare: right and down,
            // or, turned, where it stands left of its corner, left and down.
            const double x = placed.corner.x() * dpi / (25.4 * unitsPerMm);
            const double y = placed.corner.y() * dpi / (25.4 * unitsPerMm) - gridDown;
            const QPointF dot(layout.fit.turned ? std::floor(x + 1e-6) : std::ceil(x - 1e-6),
                std::ceil(y - 1e-6) + gridDown);
            painter.save();
            painter.translate(dot * (25.4 * unitsPerMm / dpi));
            painter.scale(25.4 * unitsPerMm / dpi, 25.4 * unitsPerMm / dpi);
            if (layout.fit.turned) {
                painter.rotate(90);
            }
            if (placed.code < layout.shift.size()) {
                painter.translate(layout.shift[placed.code]);
            }
            symbol::drawInk(painter, layout.fit.dots, job.codes[placed.code], symbol::Digits::Text,
                layout.reduction, layout.fit.shorter);
            painter.restore();
        }
        painter.translate(placed.corner);
        if (layout.fit.turned) {
            // Clockwise about the symbol's corner, which is then its top right.
            painter.rotate(90);
        }
        if (dpi == 0) {
            const QPoint shift
                = placed.code < layout.shift.size() ? layout.shift[placed.code] : QPoint();
            painter.translate(shift);
            symbol::drawInk(painter, layout.fit.module, job.codes[placed.code],
                symbol::Digits::Text, layout.reduction);
            painter.translate(-shift);
        }
        if (placed.code < layout.lettering.size()) {
            paintLettering(painter, layout, layout.lettering[placed.code]);
        }
        painter.restore();
    }
}

bool paintPages(
    QPainter& painter, const Job& job, const Layout& layout, const std::function<bool()>& newPage)
{
    // The layout is in micrometres from the page's corner; the device's origin is where its page
    // layout's paint area starts.
    QPaintDevice* device = painter.device();
    const auto* paged = dynamic_cast<const QPagedPaintDevice*>(device);
    const QPointF origin
        = paged ? paged->pageLayout().paintRect(QPageLayout::Millimeter).topLeft() : QPointF();
    const double scale = device->logicalDpiX() / (25.4 * unitsPerMm);
    // A PDF's page is whole points and its origin the bottom left corner, from which a printer
    // counts its dots: the rows start that part of a dot below the top.
    double gridDown = 0;
    if (paged && layout.fit.dots > 0) {
        const double height = paged->pageLayout().fullRectPoints().height() * layout.fit.dpi / 72.0;
        gridDown = height - std::floor(height + 1e-6);
    }
    for (int page = 0; page < layout.pages; ++page) {
        if (page > 0 && !newPage()) {
            return false;
        }
        painter.save();
        painter.scale(scale, scale);
        painter.translate(-origin * unitsPerMm);
        paintPage(painter, job, layout, page, gridDown);
        painter.restore();
    }
    return true;
}

QByteArray pdf(const Job& job, const Layout& layout)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageLayout(QPageLayout(job.stock.page, QPageLayout::Portrait, QMarginsF()));
    // The codes' kind where they are all of one, as the single symbol's file says it.
    const bool oneKind = std::all_of(job.codes.begin(), job.codes.end(),
        [&job](const symbol::Code& code) { return code.kind == job.codes.front().kind; });
    writer.setTitle(
        QStringLiteral("%1 labels, %2")
            .arg(oneKind && !job.codes.empty() ? symbol::kindName(job.codes.front().kind)
                                               : QStringLiteral("Bar code"),
                job.stock.name));
    writer.setCreator(QStringLiteral("Project1"));
    QPainter painter(&writer);
    paintPages(painter, job, layout, [&writer] { return writer.newPage(); });
    painter.end();
    return pdf;
}

} // namespace labels
