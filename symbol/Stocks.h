#ifndef SYMBOL_STOCKS_H
#define SYMBOL_STOCKS_H

#include <QPageSize>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include <optional>
#include <vector>

// Sheets of labels as their makers lay them out, in millimetres from the page's top left corner.
namespace labels {

struct Stock {
    QString name; // as --labels takes it
    QPageSize page = QPageSize(QPageSize::A4);
    int columns = 0;
    int rows = 0;
    QSizeF label; // mm
    QPointF margin; // the first label's top left corner: left and top margin, mm
    QSizeF pitch; // from one label to the next across and down, mm
    QString fits; // the product numbers it fits

    int perSheet() const { return columns * rows; }
    QSizeF pageSize() const { return page.size(QPageSize::Millimeter); } // mm
    // The top left corner of label `index` (from 1, across then down), mm.
    QPointF labelCorner(int index) const;
};

// The stocks the program knows, A4 first, then Letter.
const std::vector<Stock>& stocks();
// The stock of that name, in any case; nullptr for none.
const Stock* findStock(const QString& name);

// Rolls of a label printer: one label a page, the page the label's size, width across the print
// head first. The label printers' common rolls, then any roll named by its size.
const std::vector<Stock>& rolls();
// The roll of that name, in any case: one of rolls(), or a size, "57x32mm", "2.25x1.25in" (a point
// or a comma before decimals), which whyNotAStock may refuse; nothing for any other name.
std::optional<Stock> findRoll(const QString& name);

// "A4", "Letter", or a custom page's size: "100 × 150 mm".
QString pageName(const QPageSize& page);

// The longest a label may be each way, mm.
constexpr double largestLabel = 1000;
// Why figures typed in make no stock (a count of nothing, a label of metres, labels wider than
// their pitch, a sheet larger than its page); empty when they make one.
QString whyNotAStock(const Stock& stock);

// A length in mm with up to two decimals, none of them a trailing zero: 63.5, 66.68, 70.
QString mm(double value);

// "A4, 3 × 7, 63.5 × 38.1 mm".
QString describe(const Stock& stock);

} // namespace labels

#endif
