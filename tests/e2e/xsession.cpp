/*
 * Drives a private X display for end-to-end tests. XSession starts a virtual X server with a
 * chosen desktop setup and connects to it over XCB. It then launches programs into the display,
 * finds and inspects their windows, grabs their pixels, fakes keys, clicks and drags through
 * XTest, and reads selections. start must succeed before any other call, because it fills in the
 * environment, connection, root window and keycode table that every later request uses. Failures
 * go through fail, which records a reason and returns false so steps can be chained with && and
 * ||. DropTarget runs a helper program through a session and turns its printed reports and saved
 * files into the data a drop delivered.
 */
#include "xsession.h"

#include "../pixels.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <poll.h>
#include <sys/prctl.h>
#include <type_traits>
#include <vector>

namespace {

// Deleter for the replies and errors XCB allocates, which must be released with free rather than
// delete.
struct Free {
    void operator()(void* p) const { std::free(p); }
};
// Owns one XCB reply so that every return path frees it.
template <typename T> using Reply = std::unique_ptr<T, Free>;

// The reply to a request, or null when it failed (a window gone meanwhile, say); its error is
// dropped, so that it never reaches the event queue.
template <typename F, typename Cookie> auto reply(F f, xcb_connection_t* c, Cookie cookie)
{
    using T = std::remove_pointer_t<
        std::invoke_result_t<F, xcb_connection_t*, Cookie, xcb_generic_error_t**>>;
    // T is deduced from the reply function's return type, so xcb_get_property_reply gives a
    // Reply<xcb_get_property_reply_t>. Passing an error pointer makes XCB hand the error back here
    // instead of queueing it, and free on null does nothing, so a success needs no check.
    xcb_generic_error_t* error = nullptr;
    Reply<T> r(f(c, cookie, &error));
    std::free(error);
    return r;
}

// The keysyms of the keys a test names, as X11's keysymdef.h has them.
const std::map<QString, std::uint32_t> keysyms = {
    { QStringLiteral("BackSpace"), 0xff08 },
    { QStringLiteral("Tab"), 0xff09 },
    { QStringLiteral("Return"), 0xff0d },
    { QStringLiteral("Escape"), 0xff1b },
    { QStringLiteral("Home"), 0xff50 },
    { QStringLiteral("Left"), 0xff51 },
    { QStringLiteral("Up"), 0xff52 },
    { QStringLiteral("Right"), 0xff53 },
    { QStringLiteral("Down"), 0xff54 },
    { QStringLiteral("Page_Up"), 0xff55 },
    { QStringLiteral("Page_Down"), 0xff56 },
    { QStringLiteral("End"), 0xff57 },
    { QStringLiteral("Insert"), 0xff63 },
    { QStringLiteral("Menu"), 0xff67 },
    { QStringLiteral("Delete"), 0xffff },
    { QStringLiteral("space"), 0x20 },
    { QStringLiteral("shift"), 0xffe1 },
    { QStringLiteral("ctrl"), 0xffe3 },
    { QStringLiteral("alt"), 0xffe9 },
    { QStringLiteral("super"), 0xffeb },
};
// fakeKey presses this first for any keysym found in a keycode's Shift column; it must match the
// "shift" entry above.
constexpr std::uint32_t shiftKeysym = 0xffe1;

// Looks up the table first, so "space" resolves by name. Otherwise it takes one printable
// character as its own keysym, and anything else gives 0, which fakeKey reports as having no key.
// For example, "Left" gives 0xff51 and "a" gives 0x61, while " " and unlisted multi-letter names
// give 0.
std::uint32_t keysymOf(const QString& key)
{
    const auto named = keysyms.find(key);
    if (named != keysyms.end()) {
        return named->second;
    }
    if (key.size() == 1 && key[0].unicode() > 0x20 && key[0].unicode() < 0x7f) {
        return key[0].unicode(); // printable ASCII keysyms are the characters' codes
    }
    return 0;
}

} // namespace

// Checks done at once and then every 10 ms until it holds or ms milliseconds pass, then checks
// once more after the deadline so a condition that came true during the last sleep still counts.
// It blocks the thread, so no Qt event loop runs meanwhile, and checks that need I/O must pump it
// themselves, as the lambdas in this file do.
bool poll(const std::function<bool()>& done, int ms)
{
    QElapsedTimer timer;
    timer.start();
    do {
        if (done()) {
            return true;
        }
        QThread::msleep(10);
    } while (timer.elapsed() < ms);
    return done();
}

// Disconnects first, then stops the window manager before the server it runs on; stop leaves alone
// any process that never started.
XSession::~XSession()
{
    if (connection_) {
        xcb_disconnect(connection_);
    }
    stop(wm_);
    stop(xvfb_);
}

// Reads WINDOW_DESKTOP, where unset means "bare"; an unknown name returns false and leaves
// *desktop untouched.
bool XSession::desktopFromEnvironment(Desktop* desktop)
{
    const QString name = qEnvironmentVariable("WINDOW_DESKTOP", QStringLiteral("bare"));
    const std::map<QString, Desktop> desktops = { { QStringLiteral("bare"), Desktop::Bare },
        { QStringLiteral("openbox"), Desktop::Openbox },
        { QStringLiteral("dark"), Desktop::Dark } };
    const auto found = desktops.find(name);
    if (found == desktops.end()) {
        return false;
    }
    *desktop = found->second;
    return true;
}

// Stores the reason for fault() and returns false, so a method can end with return fail(...) or
// put it after ||.
bool XSession::fail(const QString& why)
{
    fault_ = why;
    return false;
}

// The steps run in order: server, environment, theme configuration, connection, and then, for the
// Openbox desktop, the window manager. launch needs the environment, and the window manager check
// needs the connection. Any failing step returns false with a reason and leaves whatever already
// started for the destructor to stop.
bool XSession::start(Desktop desktop)
{
    desktop_ = desktop;
    if (!temp_.isValid()) {
        return fail(QStringLiteral("no scratch folder"));
    }
    // Xvfb picks a free display and writes its number to the given descriptor.
    xvfb_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    xvfb_.setStandardErrorFile(QProcess::nullDevice());
    // -displayfd 1 makes the server pick a free display number and print it on its stdout, so
    // parallel runs need no fixed number. -noreset keeps the server from resetting when its last
    // client leaves.
    xvfb_.start(QStringLiteral("Xvfb"),
        { QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"),
            QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-screen"),
            QStringLiteral("0"), QStringLiteral("1024x768x24") });
    if (!xvfb_.waitForStarted()) {
        return fail(QStringLiteral("Xvfb did not start"));
    }
    QByteArray number;
    // Collects stdout until a full line arrives or the server exits. For example, "3\n" becomes
    // display :3 below, while an exit before printing leaves nothing to parse.
    poll([&] {
        xvfb_.waitForReadyRead(10);
        number += xvfb_.readAllStandardOutput();
        return number.endsWith('\n') || xvfb_.state() != QProcess::Running;
    });
    bool ok = false;
    const int display = number.trimmed().toInt(&ok);
    if (!ok) {
        return fail(QStringLiteral("Xvfb did not report a display"));
    }

    // Nothing of this machine's desktop settings reaches the programs.
    env_ = QProcessEnvironment::systemEnvironment();
    env_.insert(QStringLiteral("DISPLAY"), QStringLiteral(":%1").arg(display));
    env_.insert(QStringLiteral("XDG_RUNTIME_DIR"), temp_.path());
    env_.insert(QStringLiteral("XDG_CONFIG_HOME"), temp_.filePath(QStringLiteral("config")));
    env_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    for (const char* name : { "WAYLAND_DISPLAY", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
             "QT_ENABLE_HIGHDPI_SCALING", "QT_FONT_DPI", "XAUTHORITY", "QT_QPA_PLATFORMTHEME",
             "QT_STYLE_OVERRIDE", "DBUS_SESSION_BUS_ADDRESS", "QT_PLUGIN_PATH",
             "QT_QPA_PLATFORM_PLUGIN_PATH", "QT_QPA_GENERIC_PLUGINS", "QT_QPA_FONTDIR" }) {
        env_.remove(QLatin1String(name));
    }
    // Copied before any platform theme is added, so environment(true) gives programs Qt's own look
    // even on a themed desktop.
    plainEnv_ = env_;
    if (!QDir().mkpath(temp_.filePath(QStringLiteral("config/qt6ct")))) {
        return fail(QStringLiteral("cannot make a configuration folder"));
    }
    // A desktop's faces and sizes through its Qt platform theme, as GNOME (Cantarell 11) and Plasma
    // (Noto Sans 10) give them; the bare display keeps Qt's own, in the setup's faces alone.
    if (desktop != Desktop::Bare) {
        // Face and point size lead each font string. The dark desktop also points qt6ct at its
        // darker colour scheme and turns on the custom palette.
        QByteArray conf = "[Fonts]\n";
        if (desktop == Desktop::Openbox) {
            conf += "general=\"Cantarell,11,-1,5,400,0,0,0,0,0,0,0,0,0,0,1\"\n";
        } else {
            const QString scheme = QStringLiteral("/usr/share/qt6ct/colors/darker.conf");
            // Checked up front so a missing scheme fails with a hint rather than leaving the
            // palette plain.
            if (!QFile::exists(scheme)) {
                return fail(QStringLiteral("qt6ct's darker scheme is missing; scripts/setup "
                                           "installs qt6ct"));
            }
            conf += "general=\"Noto Sans,10,-1,5,400,0,0,0,0,0,0,0,0,0,0,1\"\n"
                    "[Appearance]\ncolor_scheme_path="
                + scheme.toUtf8() + "\ncustom_palette=true\n";
        }
        QFile file(temp_.filePath(QStringLiteral("config/qt6ct/qt6ct.conf")));
        // Either a failed open or a failed write stops the start; the file closes when it leaves
        // scope.
        if (!file.open(QIODevice::WriteOnly) || file.write(conf) < 0) {
            return fail(QStringLiteral("cannot write qt6ct's configuration"));
        }
        // Only env_ gets the theme; plainEnv_ keeps it unset.
        env_.insert(QStringLiteral("QT_QPA_PLATFORMTHEME"), QStringLiteral("qt6ct"));
    }

    if (!connect(display)) {
        return false;
    }
    if (desktop == Desktop::Openbox) {
        wm_.setStandardOutputFile(QProcess::nullDevice());
        wm_.setStandardErrorFile(QProcess::nullDevice());
        // --sm-disable keeps the window manager from connecting to a session manager.
        if (!launch(wm_, QStringLiteral("openbox"), { QStringLiteral("--sm-disable") })) {
            return false;
        }
        // The window manager is up once it names its check window on the root.
        if (!poll([this] { return rootWindowProperty("_NET_SUPPORTING_WM_CHECK") != 0; })) {
            return fail(QStringLiteral("openbox never took over the display"));
        }
    }
    return true;
}

bool XSession::connect(int display)
{
    connection_ = xcb_connect(QStringLiteral(":%1").arg(display).toLatin1().constData(), nullptr);
    // xcb_connect returns a connection object even on failure, with the failure recorded as an
    // error state, and the destructor still disconnects it.
    if (xcb_connection_has_error(connection_)) {
        return fail(QStringLiteral("cannot connect to display :%1").arg(display));
    }
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    // Only the first screen is used, and the server was started with just one.
    const xcb_screen_t* screen = xcb_setup_roots_iterator(setup).data;
    root_ = screen->root;
    screen_ = QSize(screen->width_in_pixels, screen->height_in_pixels);
    // Screenshots are read as 32-bit pixels, blue first.
    if (screen->root_depth != 24 || setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST) {
        return fail(QStringLiteral("the display is not 24 bits deep, least significant first"));
    }
    const auto xtest
        = reply(xcb_test_get_version_reply, connection_, xcb_test_get_version(connection_, 2, 2));
    if (!xtest) {
        return fail(QStringLiteral("the display has no XTest extension"));
    }

    // This 1x1 input-only window is never shown; selection uses it as the requestor whose property
    // receives the owner's answer.
    requestor_ = xcb_generate_id(connection_);
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, requestor_, root_, 0, 0, 1, 1, 0,
        XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);

    // Which key gives which keysym, by itself or with Shift.
    const std::uint8_t first = setup->min_keycode;
    // Covers every keycode the server reports; for example, a minimum of 8 and a maximum of 255
    // give 248.
    const int count = setup->max_keycode - first + 1;
    const auto mapping = reply(xcb_get_keyboard_mapping_reply, connection_,
        xcb_get_keyboard_mapping(connection_, first, std::uint8_t(count)));
    if (!mapping) {
        return fail(QStringLiteral("cannot read the keyboard mapping"));
    }
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(mapping.get());
    const int per = mapping->keysyms_per_keycode;
    // Column 0 holds the unshifted keysym and column 1 the shifted one. All of column 0 is walked
    // before column 1, so a keysym reachable without Shift always maps to its plain key. Among
    // several keys giving one keysym, the lowest keycode wins, and the bool marks keysyms that
    // need Shift.
    for (int column = 0; column < std::min(per, 2); ++column) {
        for (int key = 0; key < count; ++key) {
            const xcb_keysym_t sym = syms[key * per + column];
            if (sym != 0 && !keycodes_.count(sym)) {
                keycodes_[sym] = { std::uint8_t(first + key), column == 1 };
            }
        }
    }
    return sync();
}

// The server handles requests in order, and GetInputFocus waits for its reply, so once it returns
// every earlier request on this connection has been processed. A missing reply means the
// connection itself is gone.
bool XSession::sync()
{
    if (!reply(xcb_get_input_focus_reply, connection_, xcb_get_input_focus(connection_))) {
        return fail(QStringLiteral("the X connection broke"));
    }
    return true;
}

// plainScheme selects the environment without the platform theme.
QProcessEnvironment XSession::environment(bool plainScheme) const
{
    return plainScheme ? plainEnv_ : env_;
}

// Stops whatever the QProcess was running first, so the same object can be reused. The child gets
// the session's environment and dies with the test. Only the start is awaited, so the program may
// still be opening its window when this returns.
bool XSession::launch(
    QProcess& process, const QString& program, const QStringList& args, bool plainScheme)
{
    stop(process);
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    process.setProcessEnvironment(environment(plainScheme));
    process.start(program, args);
    if (!process.waitForStarted()) {
        return fail(QStringLiteral("%1 did not start").arg(program));
    }
    return true;
}

// Runs a command to completion in the themed environment, discarding stderr. A timeout kills the
// command and fails. Output is filled before the exit check, so a caller can still read what a
// failing command printed.
bool XSession::run(const QString& program, const QStringList& args, QByteArray* output)
{
    QProcess process;
    process.setProcessEnvironment(env_);
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, args);
    if (!process.waitForFinished(waitMs)) {
        process.kill();
        process.waitForFinished();
        return fail(QStringLiteral("%1 %2 did not finish").arg(program, args.join(' ')));
    }
    if (output) {
        *output = process.readAllStandardOutput();
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        return fail(QStringLiteral("%1 failed").arg(program));
    }
    return true;
}

// Sends SIGTERM and waits up to 3 s, then kills and waits another 3 s; a process that is not
// running is left alone.
void XSession::stop(QProcess& process)
{
    if (process.state() != QProcess::NotRunning) {
        process.terminate();
        if (!process.waitForFinished(3000)) {
            process.kill();
            process.waitForFinished(3000);
        }
    }
}

// Interns each name once and caches the result, including XCB_ATOM_NONE for a failed request, so
// repeated lookups need no round trip. The 0 for only_if_exists makes the server create an atom
// that is new.
std::uint32_t XSession::atom(const char* name)
{
    const auto known = atoms_.find(QByteArray(name));
    if (known != atoms_.end()) {
        return known->second;
    }
    const auto r = reply(xcb_intern_atom_reply, connection_,
        xcb_intern_atom(connection_, 0, std::uint16_t(std::strlen(name)), name));
    const std::uint32_t value = r ? r->atom : std::uint32_t(XCB_ATOM_NONE);
    atoms_[QByteArray(name)] = value;
    return value;
}

// Caches names by atom; an atom the server rejects maps to a null QString, which is cached as
// well.
QString XSession::atomName(std::uint32_t atom)
{
    const auto known = atomNames_.find(atom);
    if (known != atomNames_.end()) {
        return known->second;
    }
    const auto r
        = reply(xcb_get_atom_name_reply, connection_, xcb_get_atom_name(connection_, atom));
    const QString name = r ? QString::fromLatin1(xcb_get_atom_name_name(r.get()),
                             xcb_get_atom_name_name_length(r.get()))
                           : QString();
    atomNames_[atom] = name;
    return name;
}

// Reads the whole property whatever its type. The length is counted in 4-byte units, so UINT32_MAX
// / 4 asks for as much as the protocol allows. With remove set, the server deletes the property
// after the read. *type is set when asked, and is XCB_ATOM_NONE when the read fails.
QByteArray XSession::property(
    Window window, std::uint32_t property, std::uint32_t* type, bool remove)
{
    const auto r = reply(xcb_get_property_reply, connection_,
        xcb_get_property(
            connection_, remove, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, UINT32_MAX / 4));
    if (type) {
        *type = r ? r->type : std::uint32_t(XCB_ATOM_NONE);
    }
    if (!r) {
        return {};
    }
    return QByteArray(static_cast<const char*>(xcb_get_property_value(r.get())),
        xcb_get_property_value_length(r.get()));
}

// Walks the window tree breadth first. All queries for one level go out before any reply is read,
// so each level costs one round trip, and windows destroyed meanwhile simply drop out.
QList<XSession::Window> XSession::windows(qint64 pid, const QString& name)
{
    // Every window on the display, a level of the tree at a time.
    std::vector<Window> all;
    std::vector<Window> level = { root_ };
    while (!level.empty()) {
        std::vector<xcb_query_tree_cookie_t> asked;
        for (const Window w : level) {
            asked.push_back(xcb_query_tree(connection_, w));
        }
        std::vector<Window> next;
        for (const auto& cookie : asked) {
            const auto tree = reply(xcb_query_tree_reply, connection_, cookie);
            if (tree) {
                const xcb_window_t* children = xcb_query_tree_children(tree.get());
                next.insert(
                    next.end(), children, children + xcb_query_tree_children_length(tree.get()));
            }
        }
        all.insert(all.end(), next.begin(), next.end());
        level = std::move(next);
    }

    // Those of the process, then those of them viewable and named so.
    const std::uint32_t pidAtom = atom("_NET_WM_PID");
    // The pid reads are batched the same way and ask for one 32-bit CARDINAL. A window with no
    // _NET_WM_PID, or with one of another type, returns an empty value and is skipped.
    std::vector<xcb_get_property_cookie_t> pids;
    for (const Window w : all) {
        pids.push_back(xcb_get_property(connection_, 0, w, pidAtom, XCB_ATOM_CARDINAL, 0, 1));
    }
    QList<Window> found;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const auto r = reply(xcb_get_property_reply, connection_, pids[i]);
        if (r && r->format == 32 && xcb_get_property_value_length(r.get()) == 4
            && *static_cast<const std::uint32_t*>(xcb_get_property_value(r.get())) == pid) {
            found << all[i];
        }
    }
    QList<Window> shown;
    for (const Window w : found) {
        const auto attributes = reply(xcb_get_window_attributes_reply, connection_,
            xcb_get_window_attributes(connection_, w));
        // A window that is unmapped, or that has an unmapped ancestor, is not viewable and is left
        // out.
        if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE) {
            continue;
        }
        // A null name accepts any title, whereas an empty non-null name matches only a window
        // whose titles are empty. _NET_WM_NAME is preferred, and WM_NAME is read only when
        // _NET_WM_NAME is empty or absent.
        if (!name.isNull()) {
            QByteArray title = property(w, atom("_NET_WM_NAME"));
            if (title.isEmpty()) {
                title = property(w, XCB_ATOM_WM_NAME);
            }
            if (QString::fromUtf8(title) != name) {
                continue;
            }
        }
        shown << w;
    }
    return shown;
}

// Retries until the first match appears, because a freshly launched program maps its window some
// time after starting. On timeout it returns 0 with the reason recorded, so callers test for 0.
XSession::Window XSession::findWindow(qint64 pid, const QString& name)
{
    Window found = 0;
    if (!poll([&] {
            found = windows(pid, name).value(0);
            return found != 0;
        })) {
        fail(QStringLiteral("no window named %1").arg(name));
    }
    return found;
}

QRect XSession::geometry(Window window)
{
    // Both requests go out before either reply is read. Geometry alone gives the position relative
    // to the parent, which under a window manager is its frame, so the origin is translated to
    // root coordinates instead.
    const auto askedSize = xcb_get_geometry(connection_, window);
    const auto askedPlace = xcb_translate_coordinates(connection_, window, root_, 0, 0);
    const auto size = reply(xcb_get_geometry_reply, connection_, askedSize);
    const auto place = reply(xcb_translate_coordinates_reply, connection_, askedPlace);
    if (!size || !place) {
        return {};
    }
    return QRect(place->dst_x, place->dst_y, size->width, size->height);
}

// Reads a CARDINAL property as 32-bit values in native order, which is how XCB delivers format-32
// data. Any other type, or a missing property, gives an empty list. For example, 8 bytes holding
// 10 and 20 give {10, 20}, and trailing bytes short of 4 are ignored.
QList<qint64> XSession::cardinals(Window window, const char* name)
{
    std::uint32_t type = 0;
    const QByteArray data = property(window, atom(name), &type);
    QList<qint64> values;
    if (type != XCB_ATOM_CARDINAL) {
        return values;
    }
    for (int i = 0; i + 4 <= data.size(); i += 4) {
        std::uint32_t value = 0;
        std::memcpy(&value, data.constData() + i, 4);
        values << qint64(value);
    }
    return values;
}

// Returns the window a root property names, or 0 unless the property is exactly one WINDOW value.
XSession::Window XSession::rootWindowProperty(const char* name)
{
    std::uint32_t type = 0;
    const QByteArray data = property(root_, atom(name), &type);
    if (type != XCB_ATOM_WINDOW || data.size() != 4) {
        return 0;
    }
    Window window = 0;
    std::memcpy(&window, data.constData(), 4);
    return window;
}

// Sets width and height only, leaving the position alone; sync confirms that the request was
// handled, not what size resulted.
bool XSession::resize(Window window, QSize size)
{
    const std::uint32_t values[] = { std::uint32_t(size.width()), std::uint32_t(size.height()) };
    xcb_configure_window(
        connection_, window, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, values);
    return sync();
}

// Waits on the map state instead of syncing, since the change may go through a window manager and
// lag behind the request.
bool XSession::unmap(Window window)
{
    xcb_unmap_window(connection_, window);
    return waitForMapState(window, XCB_MAP_STATE_UNMAPPED)
        || fail(QStringLiteral("the window stays mapped"));
}

bool XSession::map(Window window)
{
    xcb_map_window(connection_, window);
    return waitForMapState(window, XCB_MAP_STATE_VIEWABLE)
        || fail(QStringLiteral("the window never shows again"));
}

// Polls the window's attributes; a destroyed window never matches, so the wait runs out.
bool XSession::waitForMapState(Window window, std::uint8_t state)
{
    return poll([&] {
        const auto attributes = reply(xcb_get_window_attributes_reply, connection_,
            xcb_get_window_attributes(connection_, window));
        return attributes && attributes->map_state == state;
    });
}

// Focus counts when it is on the window or on any of its descendants. For a child c of window w,
// c's parent is w, so the climb stops with w equal to window; reaching the root or None means some
// other window has focus.
bool XSession::waitForFocus(Window window)
{
    const bool focused = poll([&] {
        const auto focus
            = reply(xcb_get_input_focus_reply, connection_, xcb_get_input_focus(connection_));
        Window w = focus ? focus->focus : Window(XCB_NONE);
        while (w != XCB_NONE && w != root_ && w != window) {
            const auto tree
                = reply(xcb_query_tree_reply, connection_, xcb_query_tree(connection_, w));
            w = tree ? tree->parent : Window(XCB_NONE);
        }
        return w == window;
    });
    return focused
        || fail(
            QStringLiteral("the keyboard's focus never came to window 0x%1").arg(window, 0, 16));
}

bool XSession::destroy(Window window)
{
    xcb_destroy_window(connection_, window);
    return sync();
}

// Captures only when the window's top-left corner is on screen. A window running past the right or
// bottom edge is cut to its visible part, and one starting off screen gives a null image. For
// example, a 300x200 window at (900, 700) on the 1024x768 screen yields a 124x68 image.
QImage XSession::grab(Window window)
{
    const QRect place = geometry(window);
    const QRect shown = place.intersected(QRect(QPoint(0, 0), screen_));
    if (shown.isEmpty() || shown.topLeft() != place.topLeft()) {
        return {};
    }
    // UINT32_MAX as the plane mask asks for every plane.
    const auto image = reply(xcb_get_image_reply, connection_,
        xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0,
            std::uint16_t(shown.width()), std::uint16_t(shown.height()), UINT32_MAX));
    const qsizetype rowBytes = qsizetype(shown.width()) * 4;
    // The length check ensures the layout the QImage below assumes: four bytes per pixel and no
    // row padding.
    if (!image || image->depth != 24
        || xcb_get_image_data_length(image.get()) != rowBytes * shown.height()) {
        return {};
    }
    // Blue, green, red and a byte X leaves undefined: Qt's RGBX, whose fourth byte counts for
    // nothing, with red and blue swapped.
    const QImage bgrx(xcb_get_image_data(image.get()), shown.width(), shown.height(), rowBytes,
        QImage::Format_RGBX8888);
    // bgrx only wraps the reply's buffer, which is freed when image leaves scope, so the converted
    // copy is what gets kept in last_ and returned.
    last_ = bgrx.rgbSwapped().convertToFormat(QImage::Format_RGB32);
    return last_;
}

// Grabs until done accepts a frame and returns that frame, or a null image when time runs out.
// Frames that cannot be grabbed are skipped, and no fault is recorded.
QImage XSession::waitFor(Window window, const std::function<bool(const QImage&)>& done)
{
    QImage found;
    poll([&] {
        const QImage image = grab(window);
        if (!image.isNull() && done(image)) {
            found = image;
        }
        return !found.isNull();
    });
    return found;
}

// Returns the second of two consecutive same-sized grabs that agree on the part steadyPart picks,
// or on the whole frame when it is empty, so late repaints settle first. A failed grab becomes
// previous and restarts the comparison.
QImage XSession::grabSteady(Window window, const std::function<QRect(const QImage&)>& steadyPart)
{
    QImage previous;
    QImage steady;
    poll([&] {
        const QImage image = grab(window);
        const QRect part = steadyPart ? steadyPart(image) : image.rect();
        if (!image.isNull() && image.size() == previous.size() && same(previous, image, part)) {
            steady = image;
            return true;
        }
        previous = image;
        return false;
    });
    if (steady.isNull()) {
        fail(QStringLiteral("the window never stood still"));
    }
    return steady;
}

// A checked request makes the server's verdict arrive here, so a rejected keycode or button fails
// at once. Motion is absolute and relative to the root; for keys and buttons the point is not
// used.
bool XSession::fakeInput(std::uint8_t type, std::uint8_t detail, QPoint p)
{
    const xcb_void_cookie_t cookie = xcb_test_fake_input_checked(connection_, type, detail,
        XCB_CURRENT_TIME, type == XCB_MOTION_NOTIFY ? root_ : XCB_NONE, std::int16_t(p.x()),
        std::int16_t(p.y()), 0);
    xcb_generic_error_t* error = xcb_request_check(connection_, cookie);
    std::free(error);
    // error is only compared with null after being freed, never read.
    return error == nullptr || fail(QStringLiteral("XTest refused an input"));
}

// p is in root, that is screen, coordinates.
bool XSession::moveTo(QPoint p) { return fakeInput(XCB_MOTION_NOTIFY, 0, p); }

// p is relative to the window's top-left corner on screen; a window at (100, 50) clicked at (10,
// 5) is pressed at (110, 55). Each step runs only if the previous one succeeded, and buttonsUp
// makes the click land before anything sent after it.
bool XSession::click(Window window, QPoint p, int button)
{
    const QRect place = geometry(window);
    if (place.isNull()) {
        return fail(QStringLiteral("no window to click"));
    }
    return moveTo(place.topLeft() + p) && fakeInput(XCB_BUTTON_PRESS, std::uint8_t(button))
        && fakeInput(XCB_BUTTON_RELEASE, std::uint8_t(button)) && buttonsUp();
}

// A window manager may hold the pointer after a press (a grab of its own, to focus and raise the
// window) and pass the click on later, while keys go on at once. The buttons show as up once the
// click has reached the window, so that keys sent after it arrive after it.
bool XSession::buttonsUp()
{
    // Buttons 1 to 5, the wheel buttons included.
    const std::uint16_t buttons = XCB_BUTTON_MASK_1 | XCB_BUTTON_MASK_2 | XCB_BUTTON_MASK_3
        | XCB_BUTTON_MASK_4 | XCB_BUTTON_MASK_5;
    const bool up = poll([&] {
        const auto pointer
            = reply(xcb_query_pointer_reply, connection_, xcb_query_pointer(connection_, root_));
        return pointer && (pointer->mask & buttons) == 0;
    });
    return up || fail(QStringLiteral("the pointer's buttons never came up"));
}

// Presses the keys in order and releases them in reverse, adding Shift once, before the first key
// that needs it. For "ctrl+A", held becomes ctrl, shift, A, and the releases go A, shift, ctrl.
// Every name is resolved before any press, so an unknown key sends nothing.
bool XSession::fakeKey(const QString& combination)
{
    // Keys joined by '+'; a '+' at the end is that key ("+", "shift++").
    QStringList names = combination.split(QLatin1Char('+'), Qt::SkipEmptyParts);
    // "shift++" splits to just "shift", because empty parts are skipped, and the trailing '+' is
    // added back as a key; "+" alone becomes ["+"].
    if (combination.endsWith(QLatin1Char('+'))) {
        names << QStringLiteral("+");
    }
    QList<std::uint32_t> held;
    for (const QString& name : names) {
        const std::uint32_t sym = keysymOf(name);
        const auto key = keycodes_.find(sym);
        if (sym == 0 || key == keycodes_.end()) {
            return fail(QStringLiteral("no key for '%1'").arg(name));
        }
        // Shift is added at most once, so "A+B" presses it a single time.
        if (key->second.second && !held.contains(shiftKeysym)) {
            held << shiftKeysym;
        }
        held << sym;
    }
    for (const std::uint32_t sym : held) {
        if (!fakeInput(XCB_KEY_PRESS, keycodes_.at(sym).first)) {
            return false;
        }
    }
    for (auto sym = held.crbegin(); sym != held.crend(); ++sym) {
        if (!fakeInput(XCB_KEY_RELEASE, keycodes_.at(*sym).first)) {
            return false;
        }
    }
    return true;
}

// Sends each combination in turn and stops at the first that fails.
bool XSession::keys(const QStringList& keys)
{
    for (const QString& key : keys) {
        if (!fakeKey(key)) {
            return false;
        }
    }
    return true;
}

// Each character becomes its own key. A space goes by name because keysymOf takes only characters
// above space, and a character with no key fails the call, leaving the rest untyped.
bool XSession::type(const QString& text)
{
    for (const QChar c : text) {
        if (!fakeKey(c == QLatin1Char(' ') ? QStringLiteral("space") : QString(c))) {
            return false;
        }
    }
    return true;
}

// Puts text on the clipboard through a launched xclip and waits until reading the clipboard back
// gives the same bytes. It then presses ctrl+v and lets taken decide whether the paste arrived.
// -quiet keeps xclip in the foreground as owner until stop ends it.
bool XSession::paste(const QString& text, const std::function<bool()>& taken)
{
    QProcess xclip;
    xclip.setStandardErrorFile(QProcess::nullDevice());
    if (!launch(xclip, QStringLiteral("xclip"),
            { QStringLiteral("-quiet"), QStringLiteral("-selection"),
                QStringLiteral("clipboard") })) {
        return false;
    }
    xclip.write(text.toUtf8());
    xclip.waitForBytesWritten(waitMs);
    // Closing stdin ends xclip's input, after which it holds the text for requests.
    xclip.closeWriteChannel();
    const QByteArray wanted = text.toUtf8();
    // Reading the clipboard back ensures ownership is in place before the keystroke, so the paste
    // cannot race the copy.
    if (!poll([&] { return selection(Selection::Clipboard) == wanted; })) {
        return fail(QStringLiteral("xclip never held '%1' on the clipboard").arg(text));
    }
    const bool pasted = keys({ QStringLiteral("ctrl+v") }) && taken();
    // Let go, so that later tests find the clipboard free.
    stop(xclip);
    return pasted || fail(QStringLiteral("'%1' was never taken from the clipboard").arg(text));
}

// Presses at from, relative to the window, and moves to to in eight steps 10 ms apart. It then
// nudges around to until ready holds or lingerMs runs out, and releases. For a window at the
// origin dragged from (0, 0) to (80, 40), step 3 goes to (30, 15).
bool XSession::drag(
    Window window, QPoint from, QPoint to, const std::function<bool()>& ready, int lingerMs)
{
    const QRect place = geometry(window);
    if (place.isNull()) {
        return fail(QStringLiteral("no window to drag from"));
    }
    const QPoint start = place.topLeft() + from;
    if (!moveTo(start) || !fakeInput(XCB_BUTTON_PRESS, 1)) {
        return false;
    }
    constexpr int steps = 8;
    for (int step = 1; step <= steps; ++step) {
        QThread::msleep(10);
        if (!moveTo(start + (to - start) * step / steps)) {
            return false;
        }
    }
    // A drop target answers each move; the source waits for that answer before it drops.
    const QPoint nudges[] = { QPoint(2, 2), QPoint(0, 0), QPoint(-2, 1), QPoint(0, 0) };
    int nudge = 0;
    // The nudges keep the pointer moving a pixel or two around the target and back, so motion
    // keeps arriving while the poll waits. Without ready, the poll runs the full lingerMs and the
    // drag still succeeds.
    const bool held
        = poll([&] { return moveTo(to + nudges[nudge++ % 4]) && ready && ready(); }, lingerMs);
    // The button is released whether or not the target got ready.
    if (!fakeInput(XCB_BUTTON_RELEASE, 1) || !buttonsUp()) {
        return false;
    }
    return held || !ready || fail(QStringLiteral("the drop target never got ready"));
}

// Asks the owner to convert the selection to target onto requestor_'s property. No event loop
// runs, so it drains the connection's event queue itself and discards every event that is not the
// matching SelectionNotify. The property is deleted first so stale data from an earlier transfer
// cannot pass for the answer.
QByteArray XSession::selection(Selection which, const char* target)
{
    const std::uint32_t selection = atom(which == Selection::Primary ? "PRIMARY" : "CLIPBOARD");
    const std::uint32_t into = atom("EAN13_TEST_SELECTION");
    xcb_delete_property(connection_, requestor_, into);
    xcb_convert_selection(connection_, requestor_, selection, atom(target), into, XCB_CURRENT_TIME);
    xcb_flush(connection_);

    // The owner answers with an event, or X itself when the selection has none.
    QElapsedTimer timer;
    timer.start();
    bool given = false;
    bool answered = false;
    while (!answered && timer.elapsed() < waitMs && !xcb_connection_has_error(connection_)) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            const auto* notify = reinterpret_cast<xcb_selection_notify_event_t*>(event);
            // The high bit of response_type marks an event sent by another client, as selection
            // owners send theirs, so it is masked off before the type is compared. A notify whose
            // property is not into means the owner refused the target.
            if ((event->response_type & 0x7f) == XCB_SELECTION_NOTIFY
                && notify->requestor == requestor_ && notify->selection == selection
                && notify->target == atom(target)) {
                answered = true;
                given = notify->property == into;
            }
            std::free(event);
        }
        if (!answered) {
            // Between drains it waits up to 10 ms for the socket to become readable instead of
            // spinning.
            pollfd socket { xcb_get_file_descriptor(connection_), POLLIN, 0 };
            ::poll(&socket, 1, 10);
        }
    }
    if (!given) {
        return {};
    }
    std::uint32_t type = 0;
    // Reading with delete removes the property, so the next request starts from an empty one.
    const QByteArray data = property(requestor_, into, &type, true);
    if (type == atom("INCR")) {
        // Only data past the X server's largest request comes in pieces; none here is that large.
        fail(QStringLiteral("the selection's owner sends %1 in pieces").arg(QLatin1String(target)));
        return {};
    }
    return data;
}

QStringList XSession::targets(Selection which)
{
    // TARGETS arrives as 32-bit atoms, and each becomes its name; 12 bytes give three names, and a
    // refused conversion gives an empty list.
    const QByteArray atoms = selection(which, "TARGETS");
    QStringList names;
    for (int i = 0; i + 4 <= atoms.size(); i += 4) {
        std::uint32_t value = 0;
        std::memcpy(&value, atoms.constData() + i, 4);
        names << atomName(value);
    }
    return names;
}

// Same convention as XSession::fail, with the reason kept on this target.
bool DropTarget::fail(const QString& why)
{
    fault_ = why;
    return false;
}

// Empties a fresh scratch folder and launches the helper with the folder and the requested
// rectangle as arguments. It then waits for the helper's "Drop target" window and records the
// geometry that window actually has.
bool DropTarget::start(const QRect& place)
{
    folder_ = session_.scratch(QStringLiteral("drop"));
    QDir(folder_).removeRecursively();
    if (!QDir().mkpath(folder_)) {
        return fail(QStringLiteral("cannot make %1").arg(folder_));
    }
    // Clearing output_ and syncs_ lets one DropTarget be started again; launch stops the previous
    // helper first.
    output_.clear();
    syncs_ = 0;
    process_.setStandardErrorFile(QProcess::nullDevice());
    if (!session_.launch(process_, program_,
            { folder_, QString::number(place.x()), QString::number(place.y()),
                QString::number(place.width()), QString::number(place.height()) })) {
        return fail(session_.fault());
    }
    window_ = session_.findWindow(process_.processId(), QStringLiteral("Drop target"));
    if (window_ == 0) {
        return fail(QStringLiteral("the drop target shows no window"));
    }
    geometry_ = session_.geometry(window_);
    return true;
}

// Returns everything the helper has printed since start, split on newlines; any text after the
// last newline, possibly half a line, is the final element.
QList<QByteArray> DropTarget::lines()
{
    // Without an event loop the output arrives only while waiting for it.
    process_.waitForReadyRead(5);
    output_ += process_.readAllStandardOutput();
    return output_.split('\n');
}

// Resizes the window and waits for the helper to report the new size, which shows that the helper
// has handled everything sent before. The width alternates between one and two pixels more than
// the recorded geometry, so a width of 200 gives 201, then 202, then 201.
bool DropTarget::sync()
{
    const int width = geometry_.width() + 1 + syncs_++ % 2;
    const QByteArray said
        = "size " + QByteArray::number(width) + "x" + QByteArray::number(geometry_.height());
    if (!session_.resize(window_, QSize(width, geometry_.height()))
        || !poll([&] { return lines().contains(said); })) {
        return fail(QStringLiteral("the drop target never said '%1'").arg(QLatin1String(said)));
    }
    return true;
}

// Takes the lines before the first "dropped" and treats each one that is not enter, over or a size
// report as a format the helper saved to a file. The file name is the format with '/' replaced by
// '_', so text/plain is read from text_plain. Formats whose file cannot be opened are left out,
// and without a "dropped" line indexOf gives -1 and the map stays empty.
std::map<QString, QByteArray> DropTarget::dropped()
{
    std::map<QString, QByteArray> data;
    const QList<QByteArray> said = lines();
    const int end = said.indexOf("dropped");
    for (int i = 0; i < end; ++i) {
        const QString format = QString::fromLatin1(said[i]);
        if (said[i] == "enter" || said[i] == "over" || said[i].startsWith("size ")) {
            continue;
        }
        QFile file(
            QDir(folder_).filePath(QString(format).replace(QLatin1Char('/'), QLatin1Char('_'))));
        if (file.open(QIODevice::ReadOnly)) {
            data[format] = file.readAll();
        }
    }
    return data;
}
