#ifndef SYMBOL_OUTPUT_H
#define SYMBOL_OUTPUT_H

#include "Dots.h"
#include "Symbol.h"

#include <QByteArray>
#include <QString>

#include <map>
#include <optional>
#include <vector>

// The symbol as a file: its three types, and writing one whole or not at all.
namespace symbol {

enum class Type { Svg, Png, Pdf };

// "svg", "png" or "pdf".
const char* suffix(Type type);
// The type a suffix names, in any case; nothing for any other.
std::optional<Type> typeOfSuffix(const QString& suffix);

// The file's bytes; a PNG at pngModule pixels a module where the target has no resolution.
QByteArray bytes(const Code& code, Type type, int pngModule, const Target& target = {});

// Writes bytes to path whole or not at all: a file already there stays as it was when the writing
// fails. Empty when written, else why not.
QString writeWhole(const QString& path, const QByteArray& bytes);

// Many files written as one, whole or none: each is written beside its place under a passing
// name, and only when all are there and synced are they renamed into place. Any failure, or a
// batch never committed, takes back what the batch made and leaves every file that was there
// before as it was. Each step gives nothing when done, else "path: the system's reason".
class Batch {
public:
    Batch() = default;
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    ~Batch();

    // Makes folder and the folders above it that are missing, as mkdir -p does.
    QString makeFolder(const QString& folder);
    // Writes bytes under a passing name in path's folder.
    QString add(const QString& path, const QByteArray& bytes);
    // Syncs the files, then renames each into place, then syncs the folders.
    QString commit();

private:
    struct File {
        QString path;
        QByteArray target; // path, encoded for the system
        QByteArray temporary;
        QByteArray old; // where the file that was there waits until the commit is done
        bool existed = false;
        bool placed = false;
    };
    QString place(File& file);
    void undo();

    std::vector<File> files_;
    std::map<QByteArray, int> folders_; // each folder written to, open
    std::vector<QByteArray> madeFolders_; // outermost first
    bool done_ = false;
};

} // namespace symbol

#endif
