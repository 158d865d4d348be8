#ifndef SAVING_H
#define SAVING_H

#include <QString>

#include <memory>

class QSettings;
class QWidget;

namespace saving {

// Where the program keeps what it remembers between runs: under its organisation's name and its
// own, or its own twice where it has no organisation.
std::unique_ptr<QSettings> settings();

// The path a save dialog gave, with `.suffix` added: for a name typed with an extension that names
// no type of the save, which is kept, as a dot in a name is often no extension at all ("label.v2",
// "shelf 2.5"). The dialog asked about replacing the name typed, so a file of the longer name is
// asked about here, under the dialog's title; empty where the user keeps that file.
QString withSuffix(
    QWidget* parent, const QString& title, const QString& path, const QString& suffix);

// Where the save dialogs of a window open: the pictures folder (else home) at first, then the one
// saved to last, for the run. The bar code's save and the labels dialog's share one.
class Folder {
public:
    QString path();
    void savedTo(const QString& file);

private:
    QString path_;
};

} // namespace saving

#endif
