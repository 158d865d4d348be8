#ifndef SYMBOL_OUTPUT_H
#define SYMBOL_OUTPUT_H

#include "Symbol.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The symbol as a file: its three types, and writing one whole or not at all.
namespace symbol {

enum class Type { Svg, Png, Pdf };

// "svg", "png" or "pdf".
const char* suffix(Type type);
// The type a suffix names, in any case; nothing for any other.
std::optional<Type> typeOfSuffix(const QString& suffix);

// The file's bytes; a PNG at pngModule pixels a module.
QByteArray bytes(const Code& code, Type type, int pngModule);

// Writes bytes to path whole or not at all: a file already there stays as it was when the writing
// fails. Empty when written, else why not.
QString writeWhole(const QString& path, const QByteArray& bytes);

} // namespace symbol

#endif
