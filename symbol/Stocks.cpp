#include "Stocks.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

namespace labels {

namespace {

    constexpr double in = 25.4; // mm

    // The messages' translations are found under this context.
    struct Labels {
        Q_DECLARE_TR_FUNCTIONS(Labels)
    };

    struct Row {
        const char* name;
        QPageSize::PageSizeId page;
        int columns;
        int rows;
        double width, height; // label
        double left, top; // margins
        double across, down; // pitch
        const char* fits;
    };

    // The label stocks, one row each, in millimetres. The makers' own template pages were not to
    // be had where these were written: the figures come from the public pages and tables each row
    // names, and those a row works out from the others are said. The product numbers after the
    // first are the same layout's other products (inkjet twins, other finishes) as commonly
    // listed, not checked against a maker's page. Every row was checked by hand to fit its page:
    // the right margin is page - left - (columns - 1) x across - width, the bottom one likewise,
    // and where a stock has margins both come out as the left and top ones (to 0.1 mm).
    const Row table[] = {
        // 21 a sheet: top 15.15, left 7.2, a 2.5 gap across (pitch 66.0), rows touching (pitch
        // 38.1), as printreadykit.pages.dev/label-templates/address-labels gives the A4 layout of
        // 63.5 x 38.1 mm labels. Right 7.3, bottom 15.15.
        { "L7160", QPageSize::A4, 3, 7, 63.5, 38.1, 7.2, 15.15, 66.0, 38.1, "L7160, J8160" },
        // 24 a sheet: top 12.9 and left 7.2 as third-party label tables on GitHub give L7159; the
        // columns worked out as L7160's (the same labels' width, pitch 66.0), rows touching.
        // Right 7.3, bottom 297 - 12.9 - 8 x 33.9 = 12.9.
        { "L7159", QPageSize::A4, 3, 8, 63.5, 33.9, 7.2, 12.9, 66.0, 33.9, "L7159, J8159" },
        // 14 a sheet: top 15.15 and left 4.65 as the same tables give L7163; the pitch across
        // worked out for equal side margins: 210 - 2 x 4.65 - 2 x 99.1 = 2.5 between the columns,
        // 101.6. Bottom 15.15.
        { "L7163", QPageSize::A4, 2, 7, 99.1, 38.1, 4.65, 15.15, 101.6, 38.1, "L7163, J8163" },
        // 8 a sheet: top 13.1 and left 4.65 as the same tables give L7165; across as L7163.
        // Bottom 297 - 13.1 - 4 x 67.7 = 13.1.
        { "L7165", QPageSize::A4, 2, 4, 99.1, 67.7, 4.65, 13.1, 101.6, 67.7, "L7165, J8165" },
        // 24 a sheet, 70 x 37 mm, edge to edge across: no side margins, so left 0 and pitch 70;
        // the 1 mm that 8 x 37 leaves of 297 worked out as equal top and bottom margins, 0.5.
        { "70x37", QPageSize::A4, 3, 8, 70, 37, 0, 0.5, 70, 37,
            QT_TRANSLATE_NOOP("Labels", "24-up 70 × 37 mm stock") },
        // 30 a sheet: top 0.5 in, left 0.188 in (3/16), a 0.125 in gap across (pitch 2.75 in),
        // rows touching, as the CSV of Avery sheets at gist.github.com/armadsen/5084458 gives
        // 5160; the label-template page of wiki.trackandtrace.tools gives 8160 the same. Right
        // 3/16 in, bottom 0.5 in.
        { "5160", QPageSize::Letter, 3, 10, 2.625 * in, 1 * in, 0.1875 * in, 0.5 * in, 2.75 * in,
            1 * in, "5160, 8160" },
        // 20 a sheet: top 0.5 in, left 0.156 in (5/32), a 0.188 in gap (3/16, pitch 4.1875 in), as
        // the same CSV gives 5161. Right 5/32 in, bottom 0.5 in.
        { "5161", QPageSize::Letter, 2, 10, 4 * in, 1 * in, 0.15625 * in, 0.5 * in, 4.1875 * in,
            1 * in, "5161, 5261, 5961, 8161, 8461" },
        // 10 a sheet: top 0.5 in, left 5/32 in, gap 3/16 in as third-party label tables on GitHub
        // give 5163: the columns of 5161, the same 4 in labels. Bottom 11 - 0.5 - 5 x 2 = 0.5 in.
        { "5163", QPageSize::Letter, 2, 5, 4 * in, 2 * in, 0.15625 * in, 0.5 * in, 4.1875 * in,
            2 * in, "5163, 5263, 5963, 8163, 8463" },
        // 80 a sheet: top 0.5 in, left 0.3 in, a 0.3 in gap (pitch 2.05 in), as third-party label
        // tables on GitHub give 5167 (one gives left 0.3125 and gap 0.28125, which leave unequal
        // side margins). Right 8.5 - 0.3 - 3 x 2.05 - 1.75 = 0.3 in, bottom 0.5 in.
        { "5167", QPageSize::Letter, 4, 20, 1.75 * in, 0.5 * in, 0.3 * in, 0.5 * in, 2.05 * in,
            0.5 * in, "5167, 8167" },
    };

    struct RollRow {
        const char* name;
        double width, length; // mm: across the print head, then along the roll
        const char* fits;
    };

    // The common rolls of label printers, one label a page. The figures are the label sizes the
    // makers print on the products' names and boxes (Brother's DK rolls and DYMO's LabelWriter
    // rolls in mm, Zebra's in inches), as issue 30 lists them; not checked against a maker's
    // template. Brother's continuous DK-22205 (62 mm wide, cut to any length) is a size:
    // "62x40mm".
    const RollRow rollTable[] = {
        { "DK-11201", 29, 90, "Brother DK-11201" },
        { "DK-11209", 29, 62, "Brother DK-11209" },
        { "99010", 28, 89, "DYMO 99010" },
        { "99012", 36, 89, "DYMO 99012" },
        { "11354", 57, 32, "DYMO 11354" },
        { "2.25x1.25in", 2.25 * in, 1.25 * in, "Zebra 2.25 × 1.25 in" },
        { "4x6in", 4 * in, 6 * in, "Zebra 4 × 6 in" },
    };

    Stock roll(const QString& name, QSizeF label, const QString& fits)
    {
        Stock stock;
        stock.name = name;
        stock.page = QPageSize(label, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
        stock.columns = 1;
        stock.rows = 1;
        stock.label = label;
        stock.pitch = label;
        stock.fits = fits;
        return stock;
    }

} // namespace

// Up to two decimals, none that are zeros: 63.5, 66.68, 70.
QString mm(double value)
{
    // As the user's language writes numbers.
    const QLocale locale;
    QString text = locale.toString(value, 'f', 2);
    const QString zero = locale.zeroDigit();
    const QString point = locale.decimalPoint();
    while (text.endsWith(zero)) {
        text.chop(zero.size());
    }
    if (text.endsWith(point)) {
        text.chop(point.size());
    }
    return text;
}

QPointF Stock::labelCorner(int index) const
{
    const int k = index - 1;
    const int column = columns > 0 ? k % columns : 0;
    const int row = columns > 0 ? k / columns : 0;
    return margin + QPointF(column * pitch.width(), row * pitch.height());
}

QString pageName(const QPageSize& page)
{
    switch (page.id()) {
    case QPageSize::A4:
        return QStringLiteral("A4");
    case QPageSize::Letter:
        //: The US paper size
        return Labels::tr("Letter");
    default:
        break;
    }
    const QSizeF size = page.size(QPageSize::Millimeter);
    return Labels::tr("%1 \u00d7 %2 mm").arg(mm(size.width()), mm(size.height()));
}

const std::vector<Stock>& stocks()
{
    static const std::vector<Stock> all = [] {
        std::vector<Stock> made;
        for (const Row& row : table) {
            Stock stock;
            stock.name = QLatin1String(row.name);
            stock.page = QPageSize(row.page);
            stock.columns = row.columns;
            stock.rows = row.rows;
            stock.label = QSizeF(row.width, row.height);
            stock.margin = QPointF(row.left, row.top);
            stock.pitch = QSizeF(row.across, row.down);
            // Product numbers stay as they are; a description is in the user's language.
            stock.fits = Labels::tr(row.fits);
            made.push_back(stock);
        }
        return made;
    }();
    return all;
}

const Stock* findStock(const QString& name)
{
    for (const Stock& stock : stocks()) {
        if (stock.name.compare(name, Qt::CaseInsensitive) == 0) {
            return &stock;
        }
    }
    return nullptr;
}

const std::vector<Stock>& rolls()
{
    static const std::vector<Stock> all = [] {
        std::vector<Stock> made;
        for (const RollRow& row : rollTable) {
            made.push_back(roll(QLatin1String(row.name), QSizeF(row.width, row.length),
                QString::fromUtf8(row.fits)));
        }
        return made;
    }();
    return all;
}

std::optional<Stock> findRoll(const QString& name)
{
    for (const Stock& stock : rolls()) {
        if (stock.name.compare(name, Qt::CaseInsensitive) == 0) {
            return stock;
        }
    }
    static const QRegularExpression size(
        QStringLiteral("^(\\d+(?:[.,]\\d+)?)x(\\d+(?:[.,]\\d+)?)(mm|in)$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = size.match(name);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const auto number = [&match](int k) {
        return match.captured(k).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    };
    const double unit
        = match.captured(3).compare(QLatin1String("in"), Qt::CaseInsensitive) == 0 ? in : 1;
    const QSizeF label(number(1) * unit, number(2) * unit);
    // A size of nothing or of metres is a roll still, which whyNotAStock refuses with why.
    return roll(name, label,
        Labels::tr("a roll of %1 × %2 mm labels").arg(mm(label.width()), mm(label.height())));
}

QString whyNotAStock(const Stock& s)
{
    // A hundredth of a millimetre is as close as the figures are given.
    constexpr double slack = 0.005;
    if (s.columns < 1 || s.rows < 1) {
        return Labels::tr("a sheet needs at least one column and one row of labels");
    }
    if (s.label.width() <= 0 || s.label.height() <= 0) {
        return Labels::tr("a label needs a width and a height");
    }
    // A label of metres is a typing slip.
    if (s.label.width() > largestLabel || s.label.height() > largestLabel) {
        return Labels::tr("a label is at most %1 mm each way").arg(mm(largestLabel));
    }
    if (s.margin.x() < 0 || s.margin.y() < 0) {
        return Labels::tr("the margins cannot be less than nothing");
    }
    if (s.columns > 1 && s.pitch.width() + slack < s.label.width()) {
        return Labels::tr("the pitch across (%1 mm) is less than a label's width (%2 mm)")
            .arg(mm(s.pitch.width()), mm(s.label.width()));
    }
    if (s.rows > 1 && s.pitch.height() + slack < s.label.height()) {
        return Labels::tr("the pitch down (%1 mm) is less than a label's height (%2 mm)")
            .arg(mm(s.pitch.height()), mm(s.label.height()));
    }
    const double right = s.margin.x() + (s.columns - 1) * s.pitch.width() + s.label.width();
    const double bottom = s.margin.y() + (s.rows - 1) * s.pitch.height() + s.label.height();
    if (right > s.pageSize().width() + slack) {
        return Labels::tr("the labels reach %1 mm across a page %2 mm wide")
            .arg(mm(right), mm(s.pageSize().width()));
    }
    if (bottom > s.pageSize().height() + slack) {
        return Labels::tr("the labels reach %1 mm down a page %2 mm tall")
            .arg(mm(bottom), mm(s.pageSize().height()));
    }
    return {};
}

QString describe(const Stock& s)
{
    //: A label stock: its page, columns x rows, and the label's width x height.
    return Labels::tr("%1, %2 \u00d7 %3, %4 \u00d7 %5 mm")
        .arg(pageName(s.page))
        .arg(s.columns)
        .arg(s.rows)
        .arg(mm(s.label.width()), mm(s.label.height()));
}

} // namespace labels
