#ifndef SYMBOL_SHEET_H
#define SYMBOL_SHEET_H

#include "Stocks.h"
#include "Symbol.h"

#include <QByteArray>
#include <QFont>
#include <QPageSize>
#include <QPoint>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <functional>
#include <vector>

class QPainter;

// Codes laid out on sheets of labels, one symbol a label, all its ink and its text at least 1 mm
// inside the label's edges. Without text the symbol is centred: across, with its quiet zones (and
// its add-on's); down, what is printed of it, from the bars' top (or its book line's) to the
// digits' foot. Text stands above the symbol where
// that keeps the symbol as large as beside it, else beside it, right of its quiet zone, where a
// column of 20 mm is left. The symbol stands at its nominal size where that fits, else at the
// largest magnification down to 80 % that fits, the same on every label; it is never distorted or
// cut.
namespace labels {

// A sheet is laid out in micrometres, so that every module from 0.264 to 0.330 mm is a whole number
// of units and the bar edges fall on whole units.
constexpr int unitsPerMm = 1000;
constexpr int nominalModule = symbol::nominalModuleMicrometres;
constexpr int smallestModule = 264; // 80 %
// A sheet fed a little off still keeps every label's ink on its own label.
constexpr int inkMargin = 1000; // µm
constexpr int maxTextLines = 2;

struct Fit {
    int module = 0; // µm a module; 0 where the labels are too small even at 80 %
    QSizeF needs; // the least label, mm, that takes the symbol at 80 % (and its text at 6 pt)
    int textLines = 0; // the lines of text room on every label
    bool beside = false; // the text stands right of the symbol, not above it
    int textSize = 0; // µm, the face's pixel size the text room takes: 10 pt down to 6 pt
    bool turned = false; // a quarter turn clockwise, on a label narrower than the symbol
    int dpi = 0; // the printer's resolution it is made for; 0 for none
    int dots = 0; // with a resolution, dots a module; module is then their µm, rounded
    QSize nominal; // µm, the largest symbol at the nominal module, as printedSize
    // With a resolution, where no whole-dot module fits the label's height: dots off every bar's
    // height, and the bars' height that leaves, mm.
    int shorter = 0;
    double bars = 0;
};
// How large the symbols stand on the stock's labels, with room for so many lines of text: the
// largest of the codes' symbols (any kind, add-on and book line) decides, a plain EAN-13 where
// there are none. At dpi, a module of whole dots: the nearest the nominal that fits, down to 80 %.
Fit fit(const Stock& stock, int textLines = 0, int dpi = 0,
    const std::vector<symbol::Code>& codes = {});
// "the nominal size, 0.33 mm per module", "96.1 % of the nominal size, 0.317 mm per module",
// and where the bars were shortened, shortened(fit) after the module.
QString describe(const Fit& fit);
// "bars shortened to 24.6 mm to fit the label"; empty where they were not.
QString shortened(const Fit& fit);

// The width of a plain EAN-13 symbol with its quiet zones, and the height of what is printed, µm.
QSize printedSize(int module);

struct Job {
    Stock stock;
    std::vector<symbol::Code> codes;
    // Up to two lines of text for each code's labels, as many as codes or none.
    std::vector<QStringList> texts;
    int copies = 1; // each code this many times, side by side
    int first = 1; // the first label to use on the first sheet, from 1
    QPointF offset; // mm added to every label's place, right and down, for a printer a little off
    QRectF printable; // the printer's printable area, mm from the page's corner; null for none
    int dpi = 0; // the printer's resolution: every module whole dots, every symbol on its dots
    double reduction = 0; // mm off every bar and onto every space; whole dots with a resolution
};

struct Placed {
    int page; // from 0
    int label; // on its sheet, from 1, across then down
    // The symbol's top left corner (its quiet zone's, at the bars' top or its book line's), µm;
    // on a page, its top right where the symbol is turned. Where the job's symbols differ in size
    // it is the largest's: a smaller one stands centred in that room.
    QPoint corner;
    std::size_t code; // in the job's codes
};

// A code's text as its labels carry it.
struct Lettering {
    QStringList lines; // shortened with "…" where they did not fit at 6 pt
    int size = 0; // µm, the face's pixel size
    // Where each line is drawn from its line's top left corner in the text box, µm: its advance's
    // left end across, its baseline down.
    QList<QPoint> at;
};

struct Layout {
    Fit fit;
    // Each code's text, as many as the job's codes where any has text, else none.
    std::vector<Lettering> lettering;
    // Where the text lines stand, from the symbol's corner (Placed::corner), µm; one line a
    // lineHeight(lettering's size) below the other.
    QRect textBox;
    // The codes (in the job's codes) whose text was cut with "…" to fit.
    std::vector<std::size_t> cut;
    // Why nothing can be laid out: a stock too small, a first label not on the sheet, no codes.
    QString error;
    std::vector<Placed> placed;
    // The labels of every sheet left blank, their symbol falling partly outside the printable area.
    std::vector<int> outside;
    int pages = 0;
    int reduction = 0; // off every bar: dots with a resolution, else µm
    // Each code's symbol from the room's corner (Placed::corner), where the job's symbols differ
    // in size: dots with a resolution, else µm; none where they are all the same size.
    std::vector<QPoint> shift;
};
Layout layOut(const Job& job);

// The text's face at a pixel size: fontconfig's sans-serif, the same in the window and on the
// command line.
QFont textFont(int size);
// The height of a line of text in that face, µm.
int lineHeight(int size);

// "1, 2, 3 and 22": the labels of a sheet, for a message.
QString labelList(const std::vector<int>& labels);

// Draws one page of the layout with the painter's unit a micrometre from the page's top left
// corner; the labels themselves are not drawn. With a resolution each symbol stands on the dot
// grid, whose rows start gridDown dots below the page's top.
void paintPage(
    QPainter& painter, const Job& job, const Layout& layout, int page, double gridDown = 0);

// Paints every page of the layout, calling newPage before each but the first, on a painter whose
// device is a page: a printer, its origin at the printable area's corner, or a PDF writer. False
// where a page could not be begun.
bool paintPages(
    QPainter& painter, const Job& job, const Layout& layout, const std::function<bool()>& newPage);

// The sheets as a PDF: a page of the stock's size each, the symbols in vectors.
QByteArray pdf(const Job& job, const Layout& layout);

} // namespace labels

#endif
