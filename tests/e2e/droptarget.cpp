// A window that takes whatever is dropped on it, for driving a drag between two programs:
//   droptarget FOLDER [X Y WIDTH HEIGHT]
// It prints "enter" when a drag comes in and "over" each time the drag moves over it. On a drop it
// writes each offered format's data to FOLDER, in a file named after the format ("image/svg+xml"
// becomes "image_svg+xml"), then prints the formats, one a line, and a line "dropped". Each time
// its window takes a new size it prints "size WIDTHxHEIGHT": resizing it from outside shows that it
// has handled everything sent to it before.
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QResizeEvent>
#include <QWidget>

#include <cstdio>

namespace {

class DropTarget : public QWidget {
public:
    explicit DropTarget(const QString& folder)
        : folder_(folder)
    {
        setWindowTitle(QStringLiteral("Drop target"));
        setAcceptDrops(true);
        setAutoFillBackground(true);
    }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override
    {
        event->acceptProposedAction();
        say("enter");
    }

    // A second "over" means the drag's source had the answer to the first.
    void dragMoveEvent(QDragMoveEvent* event) override
    {
        event->acceptProposedAction();
        say("over");
    }

    void resizeEvent(QResizeEvent* event) override
    {
        say(qPrintable(
            QStringLiteral("size %1x%2").arg(event->size().width()).arg(event->size().height())));
    }

    void dropEvent(QDropEvent* event) override
    {
        const QMimeData* data = event->mimeData();
        const QStringList formats = data->formats();
        for (const QString& format : formats) {
            QString name = format;
            name.replace(QLatin1Char('/'), QLatin1Char('_'));
            QFile file(QDir(folder_).filePath(name));
            if (file.open(QIODevice::WriteOnly)) {
                file.write(data->data(format));
            }
        }
        event->acceptProposedAction();
        // Files first: whoever reads the list finds them written.
        for (const QString& format : formats) {
            std::printf("%s\n", qPrintable(format));
        }
        std::printf("dropped\n");
        std::fflush(stdout);
    }

private:
    static void say(const char* line)
    {
        std::printf("%s\n", line);
        std::fflush(stdout);
    }

    QString folder_;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() != 2 && args.size() != 6) {
        std::fprintf(stderr, "usage: droptarget FOLDER [X Y WIDTH HEIGHT]\n");
        return 2;
    }
    if (!QDir(args.at(1)).exists()) {
        std::fprintf(stderr, "droptarget: no folder %s\n", qPrintable(args.at(1)));
        return 2;
    }
    DropTarget target(args.at(1));
    if (args.size() == 6) {
        target.setGeometry(
            args.at(2).toInt(), args.at(3).toInt(), args.at(4).toInt(), args.at(5).toInt());
    } else {
        target.resize(200, 200);
    }
    target.show();
    return app.exec();
}
