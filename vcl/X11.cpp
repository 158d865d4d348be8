#include "X11.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

namespace x11 {

namespace {

    // How long a form waits before it is shown for the window manager to tell its frame; the
    // answer usually takes a millisecond. The watcher alone would fit the frame only after the
    // window is mapped (Qt 6.4 maps it in show()), and the window would then move and shrink
    // under the user's first click: tst_window under openbox misses the button that way.
    constexpr auto frameWait = std::chrono::milliseconds(250);

    struct Free {
        void operator()(void* p) const { std::free(p); }
    };
    template <class Reply> using Owned = std::unique_ptr<Reply, Free>;

    xcb_connection_t* connection()
    {
        const auto* x11
            = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        return x11 ? x11->connection() : nullptr;
    }

    // The atoms, asked for together so that they cost one round trip.
    std::vector<xcb_atom_t> atoms(xcb_connection_t* c, std::initializer_list<const char*> names)
    {
        std::vector<xcb_intern_atom_cookie_t> cookies;
        for (const char* name : names) {
            cookies.push_back(xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name));
        }
        std::vector<xcb_atom_t> result;
        for (xcb_intern_atom_cookie_t cookie : cookies) {
            const Owned<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(c, cookie, nullptr));
            result.push_back(reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE));
        }
        return result;
    }

    // The 32-bit values of a window's property, none when it is missing.
    std::vector<std::uint32_t> property(
        xcb_connection_t* c, xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
    {
        const Owned<xcb_get_property_reply_t> reply(xcb_get_property_reply(
            c, xcb_get_property(c, 0, window, name, type, 0, 1024), nullptr));
        if (!reply || reply->format != 32) {
            return {};
        }
        const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
        return std::vector<std::uint32_t>(
            values, values + xcb_get_property_value_length(reply.get()) / 4);
    }

    std::optional<Frame> frameOf(xcb_connection_t* c, xcb_window_t window, xcb_atom_t extents)
    {
        const std::vector<std::uint32_t> v = property(c, window, extents, XCB_ATOM_CARDINAL);
        if (v.size() != 4) {
            return {};
        }
        return Frame { int(v[0]), int(v[1]), int(v[2]), int(v[3]) };
    }

} // namespace

std::optional<Frame> requestFrame(WId window)
{
    xcb_connection_t* c = connection();
    if (!c) {
        return {};
    }
    const std::vector<xcb_atom_t> a = atoms(c,
        { "_NET_SUPPORTING_WM_CHECK", "_NET_SUPPORTED", "_NET_REQUEST_FRAME_EXTENTS",
            "_NET_FRAME_EXTENTS" });
    const xcb_atom_t check = a[0], supported = a[1], request = a[2], extents = a[3];

    const Owned<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, xcb_window_t(window)), nullptr));
    if (!geometry) {
        return {};
    }
    const xcb_window_t root = geometry->root;

    // A window manager is running when the window it names on the root names itself; it answers
    // when it says it supports the request.
    const std::vector<std::uint32_t> wm = property(c, root, check, XCB_ATOM_WINDOW);
    if (wm.size() != 1 || property(c, wm[0], check, XCB_ATOM_WINDOW) != wm) {
        return {};
    }
    const std::vector<std::uint32_t> offers = property(c, root, supported, XCB_ATOM_ATOM);
    if (std::find(offers.begin(), offers.end(), request) == offers.end()) {
        return {};
    }

    xcb_client_message_event_t message {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = xcb_window_t(window);
    message.type = request;
    xcb_send_event(c, 0, root,
        XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
        reinterpret_cast<const char*>(&message));
    xcb_flush(c);

    const auto until = std::chrono::steady_clock::now() + frameWait;
    do {
        if (const std::optional<Frame> frame = frameOf(c, xcb_window_t(window), extents)) {
            return frame;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } while (std::chrono::steady_clock::now() < until);
    return {};
}

std::string displayProblem()
{
    const char* display = std::getenv("DISPLAY");
    if (!display) {
        return "cannot open a display: DISPLAY is not set";
    }
    if (!*display) {
        return "cannot open a display: DISPLAY is empty";
    }
    xcb_connection_t* c = xcb_connect(display, nullptr);
    const bool failed = xcb_connection_has_error(c);
    xcb_disconnect(c);
    return failed ? "cannot open display \"" + std::string(display) + "\"" : std::string();
}

Watcher::Watcher(std::function<void(WId, Frame)> frameKnown, std::function<bool(WId)> destroyed)
    : frameKnown_(std::move(frameKnown))
    , destroyed_(std::move(destroyed))
{
    xcb_connection_t* c = connection();
    if (!c) {
        return;
    }
    frameExtents_ = atoms(c, { "_NET_FRAME_EXTENTS" }).front();
    qGuiApp->installNativeEventFilter(this);
    installed_ = true;
}

Watcher::~Watcher()
{
    if (installed_ && qGuiApp) {
        qGuiApp->removeNativeEventFilter(this);
    }
}

bool Watcher::nativeEventFilter(const QByteArray& type, void* message, qintptr*)
{
    if (type != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & 0x7F) {
    case 0: {
        // Errors about a window that another client destroyed are expected, not news.
        const auto* error = reinterpret_cast<const xcb_generic_error_t*>(event);
        return std::find(gone_.begin(), gone_.end(), WId(error->resource_id)) != gone_.end();
    }
    case XCB_PROPERTY_NOTIFY: {
        const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (notify->atom == frameExtents_ && notify->state == XCB_PROPERTY_NEW_VALUE) {
            if (const std::optional<Frame> frame
                = frameOf(connection(), notify->window, frameExtents_)) {
                frameKnown_(WId(notify->window), *frame);
            }
        }
        return false;
    }
    case XCB_DESTROY_NOTIFY: {
        const auto* notify = reinterpret_cast<const xcb_destroy_notify_event_t*>(event);
        if (notify->window == notify->event && destroyed_(WId(notify->window))) {
            gone_.push_back(WId(notify->window));
        }
        return false;
    }
    default:
        return false;
    }
}

} // namespace x11
