#include "Forms.h"

#include <QIcon>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

TForm::TForm(QWidget* parent)
    : TControl(parent)
{
    // The paint event fills its whole area with Color, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setColor(color_);
}

void TForm::setColor(TColor color)
{
    color_ = color;
    QPalette p = palette();
    p.setColor(QPalette::Window, toQColor(color, p));
    setPalette(p);
    update();
}

void TForm::setLeft(int left)
{
    outer_.moveLeft(left);
    move(left, y());
}

void TForm::setTop(int top)
{
    outer_.moveTop(top);
    move(x(), top);
}

void TForm::setWidth(int width)
{
    outer_.setWidth(width);
    resize(width, height());
}

void TForm::setHeight(int height)
{
    outer_.setHeight(height);
    resize(width(), height);
}

void TForm::showEvent(QShowEvent* event)
{
    // Only a window has a desktop to fit and a frame to ask for; a form placed inside another
    // widget is neither.
    if (!event->spontaneous() && isWindow()) {
        limitToDesktop();
        connect(windowHandle(), &QWindow::screenChanged, this, &TForm::limitToDesktop,
            Qt::UniqueConnection);
        // Asked before the window is mapped, so that it appears at its size without a jump.
        if (!framed_) {
            if (const std::optional<x11::Frame> frame = x11::requestFrame(winId())) {
                fitFrame(*frame);
            }
        }
    }
    TControl::showEvent(event);
}

void TForm::fitFrame(const x11::Frame& frame)
{
    if (framed_ || outer_.isEmpty()) {
        return;
    }
    framed_ = true;
    const qreal ratio = devicePixelRatioF();
    resize(outer_.width() - qRound((frame.left + frame.right) / ratio),
        outer_.height() - qRound((frame.top + frame.bottom) / ratio));
    // A resize places the client area; the frame goes back to where it was designed.
    windowHandle()->setFramePosition(outer_.topLeft());
}

void TForm::resizeEvent(QResizeEvent* event)
{
    // Without a window manager nothing holds another program to the minimum and maximum sizes:
    // the form takes itself back within them before anything is painted at the other size.
    const QSize allowed = size().boundedTo(maximumSize()).expandedTo(minimumSize());
    if (allowed != size()) {
        resize(allowed);
    }
    TControl::resizeEvent(event);
}

void TForm::limitToDesktop()
{
    if (QScreen* desktop = screen()) {
        setMaximumSize(desktop->virtualSize().expandedTo(outer_.size()));
        // The desktop grows and shrinks with its screens.
        connect(desktop, &QScreen::virtualGeometryChanged, this, &TForm::limitToDesktop,
            Qt::UniqueConnection);
    }
}

void TForm::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), toQColor(color_, palette()));
    canvas_.painting_ = &painter;
    emit Paint(this);
    canvas_.painting_ = nullptr;
}

void TForm::keyPressEvent(QKeyEvent* event)
{
    // Enter presses the default button, as in a dialog; an edit box passes Enter on to its form.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        for (QPushButton* button : findChildren<QPushButton*>()) {
            if (button->isDefault() && button->isEnabled() && button->isVisible()) {
                button->click();
                return;
            }
        }
    }
    TControl::keyPressEvent(event);
}

// Never destroyed: when the display goes away Qt calls exit() from inside Run(), and destroying
// the forms after Qt's own globals are gone would crash.
TApplication* Application = new TApplication;

namespace {

// The name start-up messages go by, whatever the command was called: the application's title.
std::string programName;

// What Qt says while it starts is held back: should it fail to start, one message of ours takes
// its place, naming the cause, instead of an abort and Qt's advice to reinstall.
struct Held {
    QtMsgType type;
    QByteArray category; // null where Qt gave none
    QString message;
};
std::vector<Held> held;
QtMessageHandler qtHandler = nullptr;
// The platform asked for: Qt's -platform option before QT_QPA_PLATFORM, as Qt takes them.
QByteArray platform;

QMessageLogContext contextOf(const Held& h)
{
    return QMessageLogContext(
        nullptr, 0, nullptr, h.category.isNull() ? nullptr : h.category.data());
}

// Why Qt could not start, as the user can act on it.
std::string whyQtCannotStart(const QString& fatal)
{
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");

    // Where WAYLAND_DISPLAY is set Qt tries Wayland first, and says so when its platform is not
    // installed (Debian has it in a package of its own): Qt 6.4 gives no other sign of it than
    // these words (tst_startup). Should Qt's words change, its own lines below still name it.
    const bool waylandMissing = std::any_of(held.begin(), held.end(), [](const Held& h) {
        return h.message.startsWith(
            QLatin1String("Could not find the Qt platform plugin \"wayland"));
    });
    if (!wayland.isEmpty() && waylandMissing) {
        return "cannot open Wayland display \"" + wayland.toStdString()
            + "\": Qt's Wayland platform is not installed\n"
            + "  install it:   sudo apt-get install qt6-wayland\n"
            + "  or run on X:  QT_QPA_PLATFORM=xcb, DISPLAY naming an X server (Xwayland)";
    }

    // X is the platform where it is asked for, or where Qt chooses and no Wayland display is
    // named: then the X display that cannot be opened says it all.
    if (platform.isEmpty() ? wayland.isEmpty() : platform == "xcb") {
        const std::string display = x11::displayProblem();
        if (!display.empty()) {
            return display;
        }
    }

    // Anything else: what Qt said, which names the cause.
    QString said = QStringLiteral("cannot show the window; Qt says:");
    QStringList lines;
    for (const Held& h : held) {
        lines += qFormatLogMessage(h.type, contextOf(h), h.message).split(QLatin1Char('\n'));
    }
    lines += fatal.split(QLatin1Char('\n'));
    for (const QString& line : std::as_const(lines)) {
        if (!line.trimmed().isEmpty()) {
            said += QLatin1String("\n  ") + line;
        }
    }
    return said.toStdString();
}

void holdWhileStarting(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        held.push_back({ type, QByteArray(context.category), message });
        return;
    }
    std::fprintf(stderr, "%s: %s\n", programName.c_str(), whyQtCannotStart(message).c_str());
    std::fflush(stderr);
    std::_Exit(1);
}

// Runs then once widget has painted for the first time, after that frame has gone to the screen.
void afterFirstPaint(QWidget* widget, std::function<void()> then)
{
    class Watch : public QObject {
    public:
        Watch(QWidget* widget, std::function<void()> then)
            : QObject(widget)
            , then_(std::move(then))
        {
            widget->installEventFilter(this);
        }

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Paint) {
                watched->removeEventFilter(this);
                QMetaObject::invokeMethod(
                    this, [this] { then_(), deleteLater(); }, Qt::QueuedConnection);
            }
            return false;
        }

    private:
        std::function<void()> then_;
    };
    new Watch(widget, std::move(then));
}

} // namespace

void TApplication::Initialize(int& argc, char** argv)
{
    if (QApplication::instance()) {
        return;
    }
    programName = Title.empty() ? std::string(argv[0]) : Title;
    platform = qgetenv("QT_QPA_PLATFORM");
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], "-platform") == 0 || qstrcmp(argv[i], "--platform") == 0) {
            platform = argv[i + 1];
        }
    }
    qtHandler = qInstallMessageHandler(holdWhileStarting);
    app_ = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(qtHandler);
    if (!Title.empty()) {
        QCoreApplication::setApplicationName(QString::fromStdString(Title));
    }
    // So that window managers and task lists find the program's entry (and Run, its icon).
    if (!DesktopId.empty()) {
        QGuiApplication::setDesktopFileName(QString::fromStdString(DesktopId));
    }
    for (const Held& h : held) {
        qtHandler(h.type, contextOf(h), h.message);
    }
    held.clear();
}

int TApplication::Run()
{
    if (forms_.empty()) {
        return 0;
    }
    QWidget* main = forms_.front().form.get();
    main->show();
    // The icon is looked up in the theme and drawn from SVG at each size a window manager takes
    // (30 to 40 ms on a busy two-core machine, Qt 6.4): it is set after the first frame, not
    // before it.
    if (!DesktopId.empty()) {
        afterFirstPaint(main,
            [id = QString::fromStdString(DesktopId), file = QString::fromStdString(IconFile)] {
                QApplication::setWindowIcon(QIcon::fromTheme(id, QIcon(file)));
            });
    }
    const WId mainWindow = main->winId();
    const x11::Watcher watcher(
        [](WId window, const x11::Frame& frame) {
            if (auto* form = qobject_cast<TForm*>(QWidget::find(window))) {
                form->fitFrame(frame);
            }
        },
        // Another program destroyed the main window: nothing is left to show, so the program ends.
        [mainWindow](WId window) {
            if (window != mainWindow) {
                return false;
            }
            QCoreApplication::quit();
            return true;
        });
    const int result = QApplication::exec();
    for (Created& created : forms_) {
        created.forget();
    }
    forms_.clear();
    app_.reset();
    return result;
}
