// The least a command-line run that writes bar codes can cost: Qt's GUI application started on the
// offscreen platform, as the command line starts it, writing a small file to each path it is
// given. Timed from outside, start to exit, beside `Project1 -o FILE CODE` and `-i FILE`.
#include <QFile>
#include <QGuiApplication>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QPA_OFFSCREEN_NO_GLX", "1");
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    for (int i = 1; i < argc; ++i) {
        QFile file(QString::fromLocal8Bit(argv[i]));
        if (!file.open(QIODevice::WriteOnly) || file.write("<svg/>\n") != 7) {
            return 1;
        }
    }
    return 0;
}
