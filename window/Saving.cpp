#include "Saving.h"

#include "input/Bidi.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>

namespace saving {

std::unique_ptr<QSettings> settings()
{
    const QString application = QCoreApplication::applicationName();
    const QString organisation = QCoreApplication::organizationName();
    return std::make_unique<QSettings>(
        organisation.isEmpty() ? application : organisation, application);
}

QString withSuffix(
    QWidget* parent, const QString& title, const QString& path, const QString& suffix)
{
    const QString longer = path + QLatin1Char('.') + suffix;
    if (QFileInfo::exists(longer)
        && QMessageBox::question(parent, title,
               //: Asked before the save replaces a file; %1 is the file's name
               QCoreApplication::translate(
                   "BarcodeGestures", "%1 already exists.\nDo you want to replace it?")
                   .arg(input::isolated(QFileInfo(longer).fileName())),
               QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            != QMessageBox::Yes) {
        return {};
    }
    return longer;
}

} // namespace saving

namespace saving {

QString Folder::path()
{
    if (path_.isEmpty()) {
        const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        path_ = QDir(pictures).exists() ? pictures : QDir::homePath();
    }
    return path_;
}

void Folder::savedTo(const QString& file) { path_ = QFileInfo(file).absolutePath(); }

} // namespace saving
