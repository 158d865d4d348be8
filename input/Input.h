#ifndef INPUT_H
#define INPUT_H

#include <cstddef>
#include <string>

// What the input box takes and what it says when it takes nothing, as plain functions over
// UTF-32 text with no Qt, so that the rules can be tested on their own. A wrong but valid code is
// the worst thing the program can make: nothing that comes in is turned into another code
// without a word.
namespace input {

// The digits of a code without its check digit; the box holds as many characters.
constexpr std::size_t codeLength = 12;

// The value of a decimal digit of any script (Unicode general category Nd), or -1.
int digitValue(char32_t c);
// What a paste is cleaned of: white space of every kind, hyphens and dashes, invisible format
// characters (zero-width spaces, direction marks and overrides, the byte-order mark) and control
// characters.
bool isDropped(char32_t c);
// The text with every decimal digit as 0-9.
std::u32string asciiDigits(std::u32string text);

// What becomes of text that arrives at once: a paste or a drop.
struct Arrival {
    enum Action {
        Keep, // the box stays as it was; message says why
        Insert, // text goes in where the paste or drop goes
        Replace, // text, a whole code, becomes all of the box's text
    };
    Action action;
    std::u32string text;
    std::u32string message;
};
// room: how many characters fit where the text would go (a selection it replaces counts as room).
Arrival arrive(const std::u32string& text, std::size_t room);

// A code given whole, as on the command line, read by the rules of a paste: twelve digits, or
// thirteen whose last is their check digit. Either code holds the twelve or message says why not.
struct Reading {
    std::u32string code;
    std::u32string message;
};
Reading readCode(const std::u32string& text);

// Typed text (already with digits 0-9) that does not fit in the box: why it is refused. Typed at
// the end of twelve digits, a 13th digit is read as their check digit.
struct Refusal {
    std::u32string message;
    bool wrongCheckDigit; // the code typed is not the one the box holds
};
Refusal refuseTyped(const std::u32string& box, const std::u32string& typed, bool atEnd);

// Why text makes no bar code: "" for twelve digits 0-9, else the first thing wrong with it.
std::u32string whyNoCode(const std::u32string& text);
// Why the text a refusal left in the box makes no bar code: the refusal, and how to go on.
std::u32string heldBack(const std::u32string& refusal);
// The answer to a generate command that made nothing: why, and what the window shows instead.
std::u32string notGenerated(const std::u32string& why, bool barcodeShown);

} // namespace input

#endif
