#include "Stocks.h"

namespace labels {

namespace {

    constexpr double in = 25.4; // mm

    struct Row {
        const char* name;
        Page page;
        int columns;
        int rows;
        double width, height; // label
        double left, top; // margins
        double across, down; // pitch
        const char* fits;
    };

    // The label stocks, one row each, in millimetres. The makers' own template pages were not to
    // be had where these were written; each row says where its figures come from and which are
    // worked out from the others. Every row was checked by hand to fit its page: the right margin
    // is page − left − (columns − 1) × across − width, the bottom one likewise, and on the stocks
    // that have margins both come out equal to the left and top ones.
    const Row table[] = {
        // 21 a sheet: top 15.15, left 7.2, a 2.5 gap across (pitch 66.0), rows touching (pitch
        // 38.1), as printreadykit.pages.dev/label-templates/address-labels gives the A4 63.5 ×
        // 38.1 mm layout. Right 7.3, bottom 15.15.
        { "L7160", Page::A4, 3, 7, 63.5, 38.1, 7.2, 15.15, 66.0, 38.1, "L7160, J8160" },
        // 24 a sheet: top 12.9 and left 7.2 as the published L7159 rows of public label tables
        // give them; the columns are L7160's (same width and gap, pitch 66.0), rows touching.
        // Right 7.3, bottom 297 − 12.9 − 8 × 33.9 = 12.9.
        { "L7159", Page::A4, 3, 8, 63.5, 33.9, 7.2, 12.9, 66.0, 33.9, "L7159, J8159" },
        // 14 a sheet: top 15.15, left 4.65 as the published L7163 rows give them; the pitch across
        // (101.6) worked out for equal side margins, 210 − 2 × 4.65 − 2 × 99.1 = 2.5 mm between
        // the columns. Bottom 15.15.
        { "L7163", Page::A4, 2, 7, 99.1, 38.1, 4.65, 15.15, 101.6, 38.1, "L7163, J8163" },
        // 8 a sheet: top 13.1, left 4.65 as the published L7165 rows give them; across as L7163.
        // Bottom 297 − 13.1 − 4 × 67.7 = 13.1.
        { "L7165", Page::A4, 2, 4, 99.1, 67.7, 4.65, 13.1, 101.6, 67.7, "L7165, J8165" },
        // 24 a sheet, 70 × 37 mm, edge to edge across: no side margins, so left 0 and pitch 70;
        // the 1 mm that 8 × 37 leaves of 297 is worked out as equal top and bottom margins, 0.5.
        { "70x37", Page::A4, 3, 8, 70, 37, 0, 0.5, 70, 37, "24-up 70 × 37 mm stock" },
        // 30 a sheet: top 0.5 in, left 0.188 in (3/16), a 0.125 in gap across (pitch 2.75 in),
        // rows touching, as a published table of Avery sheets gives them (the label-dimension CSV
        // of gist.github.com/armadsen/5084458); 8160 has the same figures in the
        // trackandtrace.tools
        // label-template page. Right 3/16 in, bottom 0.5 in.
        { "5160", Page::Letter, 3, 10, 2.625 * in, 1 * in, 0.1875 * in, 0.5 * in, 2.75 * in, 1 * in,
            "5160, 8160" },
        // 20 a sheet: top 0.5 in, left 0.156 in (5/32), a 0.188 in gap (3/16, pitch 4.1875 in),
        // from the same table. Right 5/32 in, bottom 0.5 in.
        { "5161", Page::Letter, 2, 10, 4 * in, 1 * in, 0.15625 * in, 0.5 * in, 4.1875 * in, 1 * in,
            "5161, 5261, 5961, 8161, 8461" },
        // 10 a sheet: the columns of 5161 (the same 4 in labels, left 5/32 in, gap 3/16 in) and top
        // 0.5 in, as published label tables give 5163. Bottom 11 − 0.5 − 5 × 2 = 0.5 in.
        { "5163", Page::Letter, 2, 5, 4 * in, 2 * in, 0.15625 * in, 0.5 * in, 4.1875 * in, 2 * in,
            "5163, 5263, 5963, 8163, 8463" },
        // 80 a sheet: top 0.5 in, left 0.3 in, a 0.3 in gap (pitch 2.05 in), as published label
        // tables give 5167. Right 8.5 − 0.3 − 3 × 2.05 − 1.75 = 0.3 in, bottom 0.5 in.
        { "5167", Page::Letter, 4, 20, 1.75 * in, 0.5 * in, 0.3 * in, 0.5 * in, 2.05 * in, 0.5 * in,
            "5167, 8167" },
    };

} // namespace

// Up to two decimals, none that are zeros: 63.5, 66.68, 70.
QString mm(double value)
{
    QString text = QString::number(value, 'f', 2);
    while (text.endsWith(QLatin1Char('0'))) {
        text.chop(1);
    }
    if (text.endsWith(QLatin1Char('.'))) {
        text.chop(1);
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

QSizeF pageSize(Page page)
{
    return page == Page::Letter ? QSizeF(8.5 * in, 11 * in) : QSizeF(210, 297);
}

QString pageName(Page page)
{
    switch (page) {
    case Page::A4:
        return QStringLiteral("A4");
    case Page::Letter:
        return QStringLiteral("Letter");
    case Page::Custom:
        break;
    }
    return QStringLiteral("custom");
}

const std::vector<Stock>& stocks()
{
    static const std::vector<Stock> all = [] {
        std::vector<Stock> made;
        for (const Row& row : table) {
            Stock stock;
            stock.name = QLatin1String(row.name);
            stock.page = row.page;
            stock.pageSize = pageSize(row.page);
            stock.columns = row.columns;
            stock.rows = row.rows;
            stock.label = QSizeF(row.width, row.height);
            stock.margin = QPointF(row.left, row.top);
            stock.pitch = QSizeF(row.across, row.down);
            stock.fits = QString::fromUtf8(row.fits);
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

QString whyNotAStock(const Stock& s)
{
    // A hundredth of a millimetre is as close as the figures are given.
    constexpr double slack = 0.005;
    if (s.columns < 1 || s.rows < 1) {
        return QStringLiteral("a sheet needs at least one column and one row of labels");
    }
    if (s.label.width() <= 0 || s.label.height() <= 0) {
        return QStringLiteral("a label needs a width and a height");
    }
    if (s.margin.x() < 0 || s.margin.y() < 0) {
        return QStringLiteral("the margins cannot be less than nothing");
    }
    if (s.columns > 1 && s.pitch.width() + slack < s.label.width()) {
        return QStringLiteral("the pitch across (%1 mm) is less than a label's width (%2 mm)")
            .arg(mm(s.pitch.width()), mm(s.label.width()));
    }
    if (s.rows > 1 && s.pitch.height() + slack < s.label.height()) {
        return QStringLiteral("the pitch down (%1 mm) is less than a label's height (%2 mm)")
            .arg(mm(s.pitch.height()), mm(s.label.height()));
    }
    const double right = s.margin.x() + (s.columns - 1) * s.pitch.width() + s.label.width();
    const double bottom = s.margin.y() + (s.rows - 1) * s.pitch.height() + s.label.height();
    if (right > s.pageSize.width() + slack) {
        return QStringLiteral("the labels reach %1 mm across a page %2 mm wide")
            .arg(mm(right), mm(s.pageSize.width()));
    }
    if (bottom > s.pageSize.height() + slack) {
        return QStringLiteral("the labels reach %1 mm down a page %2 mm tall")
            .arg(mm(bottom), mm(s.pageSize.height()));
    }
    return {};
}

QString describe(const Stock& s)
{
    return QStringLiteral("%1, %2 \u00d7 %3, %4 \u00d7 %5 mm")
        .arg(s.page == Page::Custom ? QStringLiteral("%1 \u00d7 %2 mm")
                                          .arg(mm(s.pageSize.width()), mm(s.pageSize.height()))
                                    : pageName(s.page))
        .arg(s.columns)
        .arg(s.rows)
        .arg(mm(s.label.width()), mm(s.label.height()));
}

} // namespace labels
