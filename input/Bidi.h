#ifndef INPUT_BIDI_H
#define INPUT_BIDI_H

#include <QString>

namespace input {

// A left-to-right piece inside a sentence of either direction (a path, a code, a printer's name, a
// number with its unit), set apart with Unicode's first-strong isolate so that a right-to-left
// sentence neither reorders it nor is reordered by it.
inline QString isolated(const QString& piece) { return QChar(0x2068) + piece + QChar(0x2069); }

} // namespace input

#endif
