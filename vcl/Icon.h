#ifndef VCL_ICON_H
#define VCL_ICON_H

// The application's icon, built in by ean13_add_icon() as raw square pixels named by their size,
// so that showing it decodes nothing.
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>

inline QIcon applicationIcon()
{
    QIcon icon;
    for (const QFileInfo& file : QDir(QStringLiteral(":/application/icon")).entryInfoList()) {
        const QResource pixels(file.filePath());
        const int size = file.fileName().toInt();
        if (size > 0 && pixels.size() == qint64(size) * size * 4) {
            icon.addPixmap(QPixmap::fromImage(
                QImage(pixels.data(), size, size, QImage::Format_ARGB32_Premultiplied)));
        }
    }
    return icon;
}

#endif
