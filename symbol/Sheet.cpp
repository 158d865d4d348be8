#include "Sheet.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QtMath>

#include <algorithm>
#include <map>

namespace labels {

namespace {

    constexpr int symbolModules = symbol::quietLeft + symbol::modules + symbol::quietRight;
    // A printer's margins are not known closer than this: a symbol that far over the edge is not
    // cut.
    constexpr int slack = 5; // µm

    int units(double mm) { return qRound(mm * unitsPerMm); }

    // The digits' outlines are worked out anew at each size: kept, as the dialog asks again on
    // every key.
    double printedHeight(int module)
    {
        static std::map<int, double> known;
        const auto found = known.find(module);
        if (found != known.end()) {
            return found->second;
        }
        return known[module] = symbol::printedHeight(module);
    }

    // The messages' translations are found under this context.
    struct Labels {
        Q_DECLARE_TR_FUNCTIONS(Labels)
    };

    QString percent(int module)
    {
        return QLocale().toString(100.0 * module / nominalModule, 'f', 1);
    }

} // namespace

QSize printedSize(int module)
{
    return QSize(symbolModules * module, qCeil(printedHeight(module)));
}

Fit fit(const Stock& stock)
{
    Fit f;
    const QSize label(units(stock.label.width()), units(stock.label.height()));
    for (int module = nominalModule; module >= smallestModule; --module) {
        if (symbolModules * module <= label.width() && printedHeight(module) <= label.height()) {
            f.module = module;
            break;
        }
    }
    // A label narrower than the symbol takes it turned, where it stands larger so.
    if (label.width() < symbolModules * nominalModule) {
        for (int module = nominalModule; module > std::max(f.module, smallestModule - 1);
             --module) {
            if (symbolModules * module <= label.height()
                && printedHeight(module) <= label.width()) {
                f.module = module;
                f.turned = true;
                break;
            }
        }
    }
    const QSize least = printedSize(smallestModule);
    f.needs = QSizeF(least) / unitsPerMm;
    return f;
}

QString describe(const Fit& fit)
{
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
    layout.fit = fit(stock);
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

    // Where each label's symbol stands, the same on every sheet.
    const int module = layout.fit.module;
    const QSize symbol = layout.fit.turned ? printedSize(module).transposed() : printedSize(module);
    const QRect printable = job.printable.isNull()
        ? QRect()
        : QRect(QPoint(units(job.printable.left()), units(job.printable.top())),
            QPoint(units(job.printable.right()), units(job.printable.bottom())));
    std::vector<QPoint> corners;
    for (int label = 1; label <= stock.perSheet(); ++label) {
        const QPointF at = stock.labelCorner(label) + job.offset;
        // Centred: halves of odd units go left and up.
        const QPoint corner(units(at.x()) + (units(stock.label.width()) - symbol.width()) / 2,
            units(at.y()) + (units(stock.label.height()) - symbol.height()) / 2);
        corners.push_back(corner);
        const QRect drawn(corner, symbol);
        if (!printable.isNull()
            && !printable.adjusted(-slack, -slack, slack, slack).contains(drawn)) {
            layout.outside.push_back(label);
        }
    }
    if (int(layout.outside.size()) == stock.perSheet()) {
        layout.error = Labels::tr("no label of the sheet lies within the printable area");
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
    return layout;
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

void paintPage(QPainter& painter, const Job& job, const Layout& layout, int page)
{
    for (const Placed& placed : layout.placed) {
        if (placed.page != page) {
            continue;
        }
        painter.save();
        painter.translate(placed.corner);
        if (layout.fit.turned) {
            // Clockwise about the corner, then back across by what is now the width.
            painter.translate(printedSize(layout.fit.module).height(), 0);
            painter.rotate(90);
        }
        symbol::drawInk(painter, layout.fit.module, job.codes[placed.code], symbol::Digits::Text);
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
    for (int page = 0; page < layout.pages; ++page) {
        if (page > 0 && !newPage()) {
            return false;
        }
        painter.save();
        painter.scale(scale, scale);
        painter.translate(-origin * unitsPerMm);
        paintPage(painter, job, layout, page);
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
    writer.setTitle(QStringLiteral("EAN-13 labels, %1").arg(job.stock.name));
    writer.setCreator(QStringLiteral("Project1"));
    QPainter painter(&writer);
    paintPages(painter, job, layout, [&writer] { return writer.newPage(); });
    painter.end();
    return pdf;
}

} // namespace labels
