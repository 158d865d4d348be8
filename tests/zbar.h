#ifndef ZBAR_H
#define ZBAR_H

// A scanner's reading of an image: zbarimg's raw output, or an empty string when it finds nothing.
#include <QImage>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

inline QString zbarRead(const QImage& image)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("image.png"));
    if (!dir.isValid() || !image.save(file)) {
        return QStringLiteral("(cannot save the image)");
    }
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"),
        { QStringLiteral("--quiet"), QStringLiteral("--raw"), QStringLiteral("--nodbus"), file });
    if (!zbar.waitForFinished(20000)) {
        return QStringLiteral("(zbarimg did not run)");
    }
    return QString::fromLatin1(zbar.readAllStandardOutput()).trimmed();
}

#endif
