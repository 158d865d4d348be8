#ifndef EAN_FAMILY_H
#define EAN_FAMILY_H

// The other kinds of the EAN/UPC family and their add-ons, from the same number sets as EAN-13.
// Plain C++, like ean13_utl: every function takes any text and answers with a refusal for anything
// that is not the digits it wants.

#include <string>

namespace ean {

enum class Kind { Ean13, UpcA, UpcE, Ean8 };

enum class Refusal {
    None,
    NotDigits, // a byte other than 0-9
    Length, // a count of digits the kind does not take
    CheckDigit, // the last digit is not the check digit of the others
    UpcENumberSystem, // UPC-E carries only GTIN-12s beginning with 0
    UpcENotSuppressible, // the GTIN-12 has too few zeros where UPC-E leaves them out
    UpcENotCanonical, // six digits whose GTIN-12 is written otherwise in UPC-E
    AddOnLength, // an add-on of other than 2 or 5 digits
    AddOnWithEan8, // add-ons go with EAN-13, UPC-A and UPC-E only
};

struct Encoded {
    // What is printed under the bars: EAN-13 13 digits, UPC-A 12, UPC-E 8 (number system, six
    // encoded digits, check digit), EAN-8 8. Empty when refused.
    std::string digits;
    // The GTIN the symbol carries: 13 digits for EAN-13, 12 for UPC-A and UPC-E, 8 for EAN-8.
    std::string gtin;
    std::string bars; // "1" dark, "0" light, from the first bar to the last; empty when refused
    Refusal refusal = Refusal::None;
};

// Takes, without or with its check digit: EAN-13 12 or 13 digits, UPC-A 11 or 12, EAN-8 7 or 8;
// UPC-E the six encoded digits, 7 or 8 with the number system (and check digit) around them, or
// the GTIN-12 in 11 or 12 digits, which is zero-suppressed.
Encoded encode(Kind kind, const std::string& text);

// Modules of a 2- or 5-digit add-on from its start pattern to its last bar; empty for other text.
std::string addOnBars(const std::string& digits);

// The check digit of digits (any count), as the GS1 modulo 10: weights 3, 1, 3, ... from the
// right. '\0' when a byte is not a digit.
char checkDigit(const std::string& digits);

// UPC-E's six digits for the eleven digits of a GTIN-12 before its check digit, or "" with why.
std::string suppressZeros(const std::string& eleven, Refusal* why = nullptr);
// The eleven digits of a GTIN-12 before its check digit for six UPC-E digits, or "".
std::string expandZeros(const std::string& six);

// Quiet zones in modules, left of the first bar and right of the last, as the standard asks.
int leftQuietZone(Kind kind);
int rightQuietZone(Kind kind);
// Light modules between the main symbol's last bar and the add-on's first.
int addOnGap(Kind kind);
// Light modules right of an add-on's last bar.
constexpr int addOnRightQuietZone = 5;
// Whether digits can be an add-on of kind: Refusal::None or why not.
Refusal checkAddOn(Kind kind, const std::string& digits);

} // namespace ean

#endif
