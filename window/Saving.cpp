#include "Saving.h"

#include "input/Bidi.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace saving {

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
