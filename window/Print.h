#ifndef PRINT_H
#define PRINT_H

#include "symbol/Dots.h"
#include "symbol/Stocks.h"
#include "symbol/Symbol.h"

#include <optional>

class QPrintDialog;
class QPrinter;
class QWidget;

namespace print {

enum class Printed { Yes, AreaTooSmall, NotOpened };
// Prints the symbol in the top left corner of the printable area of a printer set up already (by
// the print dialog), asking CUPS not to scale it: on a printer, in whole dots of its resolution on
// its dot grid; in a file, at the nominal size. Bars narrower by `reduction` mm, in whole dots on
// a printer. Nothing is printed where the printable area is smaller than the symbol, or the
// printer cannot be opened. The dots used go to `used` where given.
Printed symbol(QPrinter& printer, const symbol::Code& code, double reduction = 0,
    symbol::Dots* used = nullptr);

// The dots the symbol is printed in on the printer; no resolution for a file.
symbol::Dots dots(QPrinter& printer, double reduction = 0);
// The symbol's size on the printer, mm. Each asks the scheduler for the queue's resolution, which
// takes some milliseconds.
QSizeF size(QPrinter& printer, const symbol::Code& code);

// CUPS fits a job to the queue's page unless told not to: a job on a page other than the queue's
// default came out at 85 %, centred. Asks it not to, for a printer the print dialog set up.
void askNotToScale(QPrinter& printer);

// Sets the printer's page for a stock of labels: the printer's own page of that size, within a
// millimetre, where it has one (a label printer's driver names each label, in whole points), else
// the stock's; the margins the least the printer takes, where its driver prints. The stock as it
// is printed there: a roll's label is the printer's page. Nothing where the printer takes no page
// of that size.
std::optional<labels::Stock> setStockPage(QPrinter& printer, const labels::Stock& stock);

// The bar width reduction kept for the printer, by its name, or for printing to a file; mm.
double keptReduction(const QPrinter& printer);
void keepReduction(const QPrinter& printer, double reduction);
// The print dialog's tab of the bar code's options: the bar width reduction, starting from the
// one kept for the dialog's printer and kept for the printer chosen once the dialog is accepted.
QWidget* optionsTab(QPrintDialog& dialog);

} // namespace print

#endif
