#ifndef INPUT_CODELIST_H
#define INPUT_CODELIST_H

#include <QString>

#include <vector>

// Lists of codes, one per line, as the labels dialog and the command line's -i read them.
namespace input {

// A line of a list that holds something, and the code read from it by the rules of a paste.
struct ListedCode {
    int line = 0; // the list's own line, from 1, blank and comment lines counted
    QString code; // the twelve digits; empty where the line is no code
    QString message; // why it is no code, or what was made of a line that was more than one
};

// Every line but blank ones and those starting with #, in order. Lines end in LF or CRLF; a
// byte-order mark before the first is dropped.
std::vector<ListedCode> readCodeList(const QString& text);

} // namespace input

#endif
