#ifndef XSESSION_H
#define XSESSION_H

// A private X display for tests of real windows, and a user's hands and eyes on it: Xvfb with an
// optional window manager, programs started on it, windows looked up, the screen read, keys,
// clicks and drags sent through XTest, and the selections read, all over one X connection of the
// test's own. Nothing here waits a fixed time where it can wait for something to happen instead.
#include "../zbar.h"

#include <QImage>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>
#include <functional>
#include <map>

struct xcb_connection_t;

// How long any wait lasts before it counts as failed.
constexpr int waitMs = 8000;

// Tries done until it holds or ms pass; whether it held.
bool poll(const std::function<bool()>& done, int ms = waitMs);

// zbar's reading of an image, "EAN-13:…" with the symbology's name, one line a symbol; empty
// when it finds nothing.
inline QString decode(const QImage& image) { return zbarSymbols(image); }

class XSession {
public:
    // The desktops a window is tried under: a bare X server; openbox, a reparenting window manager
    // with a frame; a bare X server with qt6ct's "darker" colour scheme.
    enum class Desktop { Bare, Openbox, Dark };
    enum class Selection { Primary, Clipboard };
    using Window = std::uint32_t;

    XSession() = default;
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    // The desktop WINDOW_DESKTOP names ("bare", "openbox" or "dark", bare if unset); false if it
    // names none.
    static bool desktopFromEnvironment(Desktop* desktop);

    // Starts Xvfb (1024 x 768, 24 bits) on a free display, the desktop's window manager, and
    // connects. False if any of it fails; fault() says why, as after any call that returns false.
    bool start(Desktop desktop);
    Desktop desktop() const { return desktop_; }
    const QString& fault() const { return fault_; }
    QSize screenSize() const { return screen_; }
    // A path in the session's scratch folder.
    QString scratch(const QString& name) const { return temp_.filePath(name); }

    // What a program on the display sees: the display, a fresh runtime and configuration folder,
    // none of this machine's desktop settings, and the desktop's colour scheme unless plainScheme.
    QProcessEnvironment environment(bool plainScheme = false) const;
    // Starts program on the display. Whatever ends the test ends it too.
    bool launch(QProcess& process, const QString& program, const QStringList& args = {},
        bool plainScheme = false);
    // Runs a tool on the display to its end; its standard output goes to output.
    bool run(const QString& program, const QStringList& args, QByteArray* output = nullptr);
    // Ends process, killing it if it does not end when asked.
    static void stop(QProcess& process);

    // The viewable windows of process pid, named name if one is given, as they are now. A window
    // that goes while they are looked up is left out.
    QList<Window> windows(qint64 pid, const QString& name = {});
    // The first such window, waited for; 0 if none shows.
    Window findWindow(qint64 pid, const QString& name);
    // The window's inside on the screen; null when it is gone.
    QRect geometry(Window window);
    // A property of 32-bit numbers; empty when the window has none.
    QList<qint64> cardinals(Window window, const char* property);
    // A root window property naming a window, as a window manager sets them; 0 if there is none.
    Window rootWindowProperty(const char* property);
    // Asks for a new size, as another program would; what the window makes of it is its own.
    bool resize(Window window, QSize size);
    // Waits until the keyboard's focus is in window (it or a window inside it), so that keys
    // typed then go to it; false if it never comes.
    bool waitForFocus(Window window);
    // Each waits until the window is unmapped, or viewable again.
    bool unmap(Window window);
    bool map(Window window);
    bool destroy(Window window);

    // The window's pixels as the screen shows them, the part within the screen; null if the window
    // is gone or its top left corner is off the screen.
    QImage grab(Window window);
    // The last picture grab() took, kept for a look when a test fails.
    const QImage& lastGrab() const { return last_; }
    // The first picture for which done holds; null if none does in time.
    QImage waitFor(Window window, const std::function<bool(const QImage&)>& done);
    // Two pictures in a row that agree within steadyPart (the whole picture if not given).
    QImage grabSteady(Window window, const std::function<QRect(const QImage&)>& steadyPart = {});

    // The pointer to p on the screen.
    bool moveTo(QPoint p);
    // Clicks at p inside window.
    bool click(Window window, QPoint p, int button = 1);
    // Presses and releases each of keys in turn: a key name ("Return", "Tab", "space", "End",
    // "Left"…, see xsession.cpp) or one printable ASCII character, after modifiers joined with
    // '+' ("ctrl+a", "shift+Left", "ctrl+shift+z").
    bool keys(const QStringList& keys);
    // Types text, printable ASCII, on the keyboard one key after another.
    bool type(const QString& text);
    // Text of any kind as users bring what no key types: held on the clipboard (by xclip), pasted
    // with Ctrl+V, and let go once taken() holds.
    bool paste(const QString& text, const std::function<bool()>& taken);
    // Presses the left button at from in window, moves in steps to `to` on the screen and lingers
    // there, moving a little, until ready() holds (or for lingerMs without it), then lets go.
    bool drag(
        Window window, QPoint from, QPoint to, const std::function<bool()>& ready, int lingerMs);

    // What a selection's owner gives for target; empty when there is no owner or it gives none.
    QByteArray selection(Selection which, const char* target = "UTF8_STRING");
    // The targets the owner of a selection offers; empty when nobody owns it.
    QStringList targets(Selection which);

private:
    bool connect(int display);
    std::uint32_t atom(const char* name);
    QString atomName(std::uint32_t atom);
    QByteArray property(
        Window window, std::uint32_t property, std::uint32_t* type = nullptr, bool remove = false);
    bool fakeInput(std::uint8_t type, std::uint8_t detail, QPoint p = {});
    bool fakeKey(const QString& key);
    bool buttonsUp();
    bool sync();
    // Polls until the window is in state (an xcb map state); whether it came to be.
    bool waitForMapState(Window window, std::uint8_t state);
    bool fail(const QString& why);

    Desktop desktop_ = Desktop::Bare;
    QTemporaryDir temp_;
    QProcess xvfb_;
    QProcess wm_;
    QProcessEnvironment env_;
    QProcessEnvironment plainEnv_;
    xcb_connection_t* connection_ = nullptr;
    Window root_ = 0;
    // An unmapped window of the test's own, where selections are delivered.
    Window requestor_ = 0;
    QSize screen_;
    // Keysym to key code, and whether Shift makes it.
    std::map<std::uint32_t, std::pair<std::uint8_t, bool>> keycodes_;
    std::map<QByteArray, std::uint32_t> atoms_;
    std::map<std::uint32_t, QString> atomNames_;
    QImage last_;
    QString fault_;
};

// The drop target (droptarget.cpp) on a session's display: another program for a drag to end in.
class DropTarget {
public:
    DropTarget(XSession& session, const QString& program)
        : session_(session)
        , program_(program)
    {
    }
    ~DropTarget() { stop(); }

    // Starts it with its window at place, on a fresh folder.
    bool start(const QRect& place);
    void stop() { XSession::stop(process_); }
    XSession::Window window() const { return window_; }
    // Its window on the screen as it showed.
    const QRect& geometry() const { return geometry_; }
    // What it said so far, a line each: "enter" and "over" as a drag comes in and moves over it,
    // the formats of a drop and "dropped".
    QList<QByteArray> lines();
    // Waits until it has handled everything sent to it before: resized, it says so.
    bool sync();
    // The data of each format dropped on it.
    std::map<QString, QByteArray> dropped();
    const QString& fault() const { return fault_; }

private:
    bool fail(const QString& why);

    XSession& session_;
    QString program_;
    QProcess process_;
    QString folder_;
    XSession::Window window_ = 0;
    QRect geometry_;
    QByteArray output_;
    int syncs_ = 0;
    QString fault_;
};

#endif
