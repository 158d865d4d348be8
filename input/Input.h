#ifndef INPUT_H
#define INPUT_H

#include "encoding/ean_family.h"

#include <QString>

// How a code is read out of typed or pasted text, and what is said when none is: the rules of the
// window's input box and of the command line's codes, as plain functions over text (with Qt's
// Unicode tables), so that they can be tested on their own. A wrong but valid code is the
// worst thing the program can make: nothing that comes in is turned into another code without a
// word.
namespace input {

// The digits of a code without its check digit; the box holds as many characters.
constexpr int codeLength = 12;

// The value of a decimal digit of any script (Unicode general category Nd), or -1.
int digitValue(char32_t c);
// What a paste is cleaned of: white space of every kind, hyphens and dashes, invisible format
// characters (zero-width spaces, direction marks and overrides, the byte-order mark) and control
// characters.
bool isDropped(char32_t c);
// The text with every decimal digit as 0-9.
QString asciiDigits(const QString& text);
// What a key types into the box: its digits as 0-9, without what a paste is cleaned of.
QString typed(const QString& key);

// What becomes of text that arrives at once: a paste or a drop. A whole code replaces the box's
// text: twelve digits, thirteen whose last is their check digit, one such code among other text
// with no other digits (message says what was left out), or an ISBN-10 (message says which
// EAN-13 it is). Thirteen digits with a wrong check digit, an ISBN-10 with a wrong one, and a
// number a spreadsheet has rounded are refused. Other text goes in where it fits whole.
struct Arrival {
    enum Action {
        Keep, // the box stays as it was; message says why
        Insert, // text goes in where the paste or drop goes
        Replace, // text, a whole code, becomes all of the box's text; message says what was made
                 // of the text, where it was more than the code
    };
    Action action;
    QString text;
    QString message;
};
// room: how many characters fit where the text would go (a selection it replaces counts as room).
Arrival arrive(const QString& text, qsizetype room);

// A code given whole, as on the command line, read by the rules of a paste. Either code holds the
// twelve digits (and message, if anything, what was made of the text) or message says why not.
struct Reading {
    QString code;
    QString message;
};
Reading readCode(const QString& text);

// A code of UPC-A, UPC-E or EAN-8 given whole: its digits, cleaned as a paste is (the kind's own
// count, with or without the check digit), or message says why the kind does not take them.
Reading readKind(ean::Kind kind, const QString& text);
// Why an add-on is refused for kind; "" where it is taken.
QString whyNoAddOn(ean::Kind kind, const QString& digits);

// Twelve digits that are also a whole UPC-A number (their last digit its check digit): the twelve
// digits of that number's EAN-13, "0" and the first eleven; empty where they are not, or where
// that is the same code.
QString upcA(const QString& twelve);
// What is said of such twelve digits, which make the code of the twelve: "" where they are not.
QString alsoUpcA(const QString& twelve);

// Typed text (already with digits 0-9) that does not fit in the box: why it is refused. Typed at
// the end of twelve digits, a 13th digit is read as their check digit.
struct Refusal {
    QString message;
    bool wrongCheckDigit; // the code typed is not the one the box holds
};
Refusal refuseTyped(const QString& box, const QString& typed, bool atEnd);

// Why text makes no bar code: "" for twelve digits 0-9, else the first thing wrong with it.
QString whyNoCode(const QString& text);
// What Generate says of the text a refusal left in the box, which it makes no bar code of: what to
// do next, without the refusal again, which was said as it happened. Typed, the check digit typed
// after twelve digits did not fit them; else a paste or a drop was refused.
QString heldBack(bool typed);
// The answer to a generate command that made nothing: why, and what the window shows instead.
QString notGenerated(const QString& why, bool barcodeShown);

} // namespace input

#endif
