#ifndef EAN13_UTL_H
#define EAN13_UTL_H

#include <string>

// Check digit of the first twelve characters of code (padded with "0" when shorter), as decimal
// text. Any byte is weighed by its unsigned value minus '0', so text other than digits can give a
// value from "-9" to "9".
std::string ean13_check(const std::string& code);

// The 95-module pattern ("1" dark, "0" light) of code followed by its check digit; code then holds
// all 13 digits. Anything but exactly twelve ASCII digits gives "" and leaves code as it was.
std::string ean13_bars(std::string& code);

#endif
