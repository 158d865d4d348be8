#include "Output.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace symbol {

const char* suffix(Type type)
{
    switch (type) {
    case Type::Svg:
        return "svg";
    case Type::Png:
        return "png";
    case Type::Pdf:
        return "pdf";
    }
    return "";
}

std::optional<Type> typeOfSuffix(const QString& suffix)
{
    for (Type type : { Type::Svg, Type::Png, Type::Pdf }) {
        if (suffix.compare(QLatin1String(symbol::suffix(type)), Qt::CaseInsensitive) == 0) {
            return type;
        }
    }
    return std::nullopt;
}

QByteArray bytes(const Code& code, Type type, int pngModule, const Target& target)
{
    switch (type) {
    case Type::Svg:
        return svg(code, target);
    case Type::Png:
        return png(code, pngModule, target);
    case Type::Pdf:
        return pdf(code, target);
    }
    return {};
}

QString writeWhole(const QString& path, const QByteArray& bytes)
{
    // Written beside it and renamed over it only when whole; given up, it is removed. Unbuffered,
    // as QSaveFile commits a file whose last buffered write fell short (Qt 6.4); after a short
    // write the rest goes again, so that the write that fails says why.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return file.errorString();
    }
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 step = file.write(bytes.constData() + written, bytes.size() - written);
        if (step <= 0) {
            return file.errorString();
        }
        written += step;
    }
    // On the disk before the rename. Commit syncs too, but says nothing when that fails.
    if (::fdatasync(file.handle()) != 0) {
        return qt_error_string(errno);
    }
    if (!file.commit()) {
        return file.errorString();
    }
    return {};
}

namespace {

    QString failed(const QString& path, int error)
    {
        return path + QStringLiteral(": ") + qt_error_string(error);
    }

    // Runs a system call again when a signal broke into it.
    template <typename Call> auto again(Call call)
    {
        decltype(call()) result;
        do {
            result = call();
        } while (result < 0 && errno == EINTR);
        return result;
    }

} // namespace

Batch::~Batch()
{
    if (!done_) {
        undo();
    }
    for (const auto& folder : folders_) {
        ::close(folder.second);
    }
}

QString Batch::makeFolder(const QString& folder)
{
    // The folders missing, deepest first, up to the first that is there.
    std::vector<QString> missing;
    QString path = QDir::cleanPath(folder);
    QFileInfo info(path);
    while (!info.exists() && !info.isSymLink()) {
        missing.push_back(path);
        const QString up = info.path();
        if (up == path) {
            break;
        }
        path = up;
        info = QFileInfo(path);
    }
    // A file in the way is named, rather than the folder that cannot be made through it.
    if (info.exists() && !info.isDir()) {
        return failed(path, ENOTDIR);
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        const QByteArray name = QFile::encodeName(*it);
        if (::mkdir(name.constData(), 0777) != 0) {
            return failed(*it, errno);
        }
        madeFolders_.push_back(name);
    }
    return {};
}

QString Batch::add(const QString& path, const QByteArray& bytes)
{
    File file;
    file.path = path;
    file.target = QFile::encodeName(path);
    // The folder is held from before its first file, so that its sync reports any fault in
    // writing them out.
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    if (folders_.count(folder) == 0) {
        const int fd
            = again([&] { return ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
        if (fd < 0) {
            return failed(path, errno);
        }
        folders_[folder] = fd;
    }
    struct stat old { };
    file.existed = ::stat(file.target.constData(), &old) == 0;
    // A passing name beside the file, new to the folder; private until it takes the old file's
    // permissions, as QSaveFile does, else a new file's.
    int fd = -1;
    for (int tries = 0; fd < 0 && tries < 100; ++tries) {
        file.temporary = file.target + '.'
            + QByteArray::number(QRandomGenerator::global()->generate() % 0x1000000, 36);
        fd = again([&] {
            return ::open(file.temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                file.existed ? 0600 : 0666);
        });
        if (fd < 0 && errno != EEXIST) {
            return failed(path, errno);
        }
    }
    if (fd < 0) {
        return failed(path, EEXIST);
    }
    files_.push_back(file);
    int error = 0;
    for (qsizetype written = 0; error == 0 && written < bytes.size();) {
        const ssize_t step = again([&] {
            return ::write(fd, bytes.constData() + written, std::size_t(bytes.size() - written));
        });
        if (step < 0) {
            error = errno;
        } else {
            written += step;
        }
    }
    if (error == 0 && file.existed && ::fchmod(fd, old.st_mode & 07777) != 0) {
        error = errno;
    }
    // The disk starts on it now; the commit waits for it.
    if (error == 0) {
        ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    }
    if (::close(fd) != 0 && error == 0) {
        error = errno;
    }
    return error == 0 ? QString() : failed(path, error);
}

QString Batch::commit()
{
    // Every file on the disk before any takes its place: one sync of each file system, which
    // waits on the journal once rather than once a file (a thousand files took 1.9 s synced one
    // by one, 0.07 s so).
    for (const auto& [name, fd] : folders_) {
        if (::syncfs(fd) != 0) {
            return failed(QFile::decodeName(name), errno);
        }
    }
    for (File& file : files_) {
        const QString why = place(file);
        if (!why.isEmpty()) {
            return why;
        }
    }
    // The new names on the disk too.
    for (const auto& [name, fd] : folders_) {
        if (::fsync(fd) != 0) {
            return failed(QFile::decodeName(name), errno);
        }
    }
    done_ = true;
    for (const File& file : files_) {
        if (file.existed) {
            ::unlink(file.old.constData());
        }
    }
    return {};
}

QString Batch::place(File& file)
{
    if (file.existed) {
        // Swapped in one step where the file system can, so that the name never goes missing;
        // else the old file is moved aside first.
        if (::renameat2(AT_FDCWD, file.temporary.constData(), AT_FDCWD, file.target.constData(),
                RENAME_EXCHANGE)
            == 0) {
            file.old = file.temporary;
            file.placed = true;
            return {};
        }
        if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) {
            return failed(file.path, errno);
        }
        file.old = file.temporary + ".old";
        if (::rename(file.target.constData(), file.old.constData()) != 0) {
            const int error = errno;
            file.old.clear();
            return failed(file.path, error);
        }
    }
    if (::rename(file.temporary.constData(), file.target.constData()) != 0) {
        return failed(file.path, errno);
    }
    file.placed = true;
    return {};
}

void Batch::undo()
{
    // Last placed first, so that a path given twice ends as it began.
    for (auto it = files_.rbegin(); it != files_.rend(); ++it) {
        File& file = *it;
        if (file.placed && !file.existed) {
            ::unlink(file.target.constData());
        } else if (!file.old.isEmpty()) {
            // The old file back under its name; where that fails it stays where it waits.
            if (::rename(file.old.constData(), file.target.constData()) != 0) {
                continue;
            }
        }
        if (file.old != file.temporary) {
            ::unlink(file.temporary.constData());
        }
    }
    for (auto it = madeFolders_.rbegin(); it != madeFolders_.rend(); ++it) {
        ::rmdir(it->constData());
    }
    files_.clear();
    madeFolders_.clear();
}

} // namespace symbol
