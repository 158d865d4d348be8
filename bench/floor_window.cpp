// The floor for start-up and memory: a bare Qt window that looks like Project1's before any
// generation (same title, place, size, colour, controls, texts, fonts and icon), with no form
// layer and no encoding.
#include <QApplication>
#include <QFont>
#include <QIcon>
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

class IconAfterFirstPaint : public QObject {
public:
    explicit IconAfterFirstPaint(QWidget* window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this,
                [] {
                    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(EAN13_APP_ID),
                        QIcon(QStringLiteral(":/icons/" EAN13_APP_ID ".svg"))));
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(EAN13_APP_ID));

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
    // The icon after the first frame, as Project1 sets it.
    IconAfterFirstPaint icon(&window);
    return QApplication::exec();
}
