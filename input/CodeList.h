#ifndef INPUT_CODELIST_H
#define INPUT_CODELIST_H

#include "encoding/ean_family.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

// Lists of codes as the labels dialog, the command line's -i and -d read them: a plain list, one
// code per line, or a table as spreadsheets export it.
namespace input {

// The most labels one row may ask for, as --copies takes for every code.
constexpr int maxQuantity = 1000;

// Something more said of a row, beyond its message: a bad code and a bad quantity are both said.
struct Remark {
    int column = 0;
    QString message;
    bool note = false;
};

// A line of a list that holds something (a row of a table), and the code read from it by the rules
// of a paste.
struct ListedCode {
    int line = 0; // the file's own line, from 1, as a spreadsheet shows it (a header is line 1)
    QString code; // the twelve digits; empty where the row is wrong
    QString message; // why the row is wrong, or a note on what was made of it
    bool note = false; // the message is a note: the row is good
    int column = 0; // the column the message is about, from 1; 0 in a plain list
    int quantity = 1; // labels of this row; 0 skips it
    QStringList texts; // the text columns' fields, in the order they were named
    QString addOn; // the code's own add-on, after a "+", where add-ons are read
    std::vector<Remark> more; // further errors, then notes, of the same row
};

// The columns of a table as the user names them: a header's name (any case) or a number from 1.
// An empty code column is found by its header, else by its content; the others are optional.
struct ColumnChoice {
    QString code;
    QString quantity;
    QStringList texts; // at most two
    // A code's add-on after a "+" is read (9783161484100+51995); else such a code is refused.
    bool addOns = false;
    // The kind the codes are read as: EAN-13 by the rules of a paste, the others whole.
    ean::Kind kind = ean::Kind::Ean13;
};

struct CodeList {
    bool table = false; // read as a table, not as a plain list
    QChar separator; // the table's: comma, semicolon or tab; none for a single column
    bool header = false; // the first line names the columns
    QStringList columns; // the header's names, or empty ones for a table without a header
    int codeColumn = 0; // from 1, as named or found; 0 in a plain list
    int quantityColumn = 0; // 0 for none
    QList<int> textColumns;
    QString error; // why the list as a whole cannot be read (a named column that is not there)
    std::vector<ListedCode> rows;
};

// A list file's text: UTF-8, with or without a byte-order mark, else Windows-1252; UTF-16 (or
// UTF-32) under its byte-order mark.
QString decodeList(const QByteArray& bytes);

// Every line (row) that holds something, in order; blank lines and, in a plain list, lines
// starting with # are left out. Lines end in LF or CRLF; a byte-order mark is dropped. A table's
// row is wrong (its code empty) where its code or its quantity is.
CodeList readList(const QString& text, const ColumnChoice& choice = {});

// The plain list's rows of readList.
std::vector<ListedCode> readCodeList(
    const QString& text, bool addOns = false, ean::Kind kind = ean::Kind::Ean13);

} // namespace input

#endif
