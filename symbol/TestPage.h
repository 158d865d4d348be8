#ifndef SYMBOL_TESTPAGE_H
#define SYMBOL_TESTPAGE_H

#include "Sheet.h"

#include <QByteArray>

class QPainter;

// A page to hold against a stock over a window before printing on it: every label's outline and a
// cross at its centre, where the job's offset puts them, and a ruler in millimetres along the
// page's top and left edges; no codes. Where the outlines fall beside the labels, the ruler reads
// the offset to give.
namespace labels {

// Draws the test page with the painter's unit a micrometre from the page's top left corner.
void paintTestPage(QPainter& painter, const Job& job);

// The test page as a PDF of one page of the stock's size.
QByteArray testPagePdf(const Job& job);

} // namespace labels

#endif
