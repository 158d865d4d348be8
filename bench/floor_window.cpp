// The floor for start-up and memory: a bare Qt window that looks like Project1's before any
// generation (same title, place, size, colour, controls, texts, fonts and icon), with no form
// layer and no encoding.
#include "vcl/Icon.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QWidget>

namespace {

QFont face(const QFont& base, const QString& name, const QString& fallback, bool mono, int pixels)
{
    QFont font = base;
    font.setFamilies({ name, fallback });
    font.setStyleHint(mono ? QFont::TypeWriter : QFont::SansSerif);
    font.setFixedPitch(mono);
    font.setPixelSize(pixels);
    return font;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setWindowIcon(applicationIcon());

    QWidget window;
    window.setWindowTitle(QStringLiteral("Form1"));
    window.resize(630, 326);
    window.move(123, 108);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::white);
    window.setPalette(palette);
    window.setFont(face(
        window.font(), QStringLiteral("MS Sans Serif"), QStringLiteral("sans-serif"), false, 11));
    const QFont fixed
        = face(window.font(), QStringLiteral("Fixedsys"), QStringLiteral("monospace"), true, 12);

    QLineEdit edit(QStringLiteral("858380101021"), &window);
    edit.setGeometry(20, 20, 151, 23);
    edit.setMaxLength(12);
    edit.setFont(fixed);

    QPushButton button(QStringLiteral("Generate check"), &window);
    button.setGeometry(175, 20, 96, 23);
    button.setDefault(true);

    QLabel label(QStringLiteral("0000000000000"), &window);
    label.setGeometry(23, 45, 104, 15);
    label.setFont(fixed);

    window.show();
    return QApplication::exec();
}
