#ifndef LABELSSTATUS_H
#define LABELSSTATUS_H

#include "input/CodeList.h"
#include "symbol/Sheet.h"

#include <QSizeF>
#include <QString>

#include <vector>

namespace labels {

// What the labels dialog knows when it speaks.
struct StatusFacts {
    std::vector<input::ListedCode> read; // the codes field, line by line (row by row)
    QString listError; // why the table as a whole cannot be read, or nothing
    QString listRead; // why the list file opened last could not be read, or nothing
    QSizeF label; // the stock's label, mm
    int perSheet = 0; // labels a page: a roll's 1
    Layout pdf; // the job as a PDF has it
    Layout printed; // the job on the printer, its printable area leaving some labels blank
    QString printer; // the printer's name
    QString done; // what the last print or save did, or nothing
};

// The dialog's status: why nothing can be printed or saved (bad lines, no codes, a stock too
// small), or how many labels on how many sheets and at what size, what the printer leaves out; then
// what was made of lines that were more than a code, and what the last print or save did.
QString status(const StatusFacts& facts);

} // namespace labels

#endif
