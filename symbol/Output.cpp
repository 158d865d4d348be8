#include "Output.h"

#include <QSaveFile>

#include <cerrno>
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

QByteArray bytes(const Code& code, Type type, int pngModule)
{
    switch (type) {
    case Type::Svg:
        return svg(code);
    case Type::Png:
        return png(code, pngModule);
    case Type::Pdf:
        return pdf(code);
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

} // namespace symbol
