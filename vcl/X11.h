#ifndef VCL_X11_H
#define VCL_X11_H

// The few X11 matters Qt leaves to a program: the frame a window manager puts around a form, a
// form's window destroyed by another client, and a display that cannot be opened.
#include <QAbstractNativeEventFilter>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace x11 {

// A window manager's frame around a window, in device pixels.
struct Frame {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

// Before a window is mapped: asks the running window manager for the frame it will put around the
// window and waits briefly for the answer. Empty when Qt does not run on X11, when no window
// manager offers the answer, or when none comes in time.
std::optional<Frame> requestFrame(WId window);

// Why the display in DISPLAY cannot be opened, in a few words naming it; empty when it can.
std::string displayProblem();

// Watches what the X server says about the application's windows: a frame that becomes known, a
// window destroyed. When `destroyed` says the window was one it cares about, the errors that its
// absence brings later are kept quiet.
class Watcher : public QAbstractNativeEventFilter {
public:
    // Installs itself when the application runs on X11.
    Watcher(std::function<void(WId, Frame)> frameKnown, std::function<bool(WId)> destroyed);
    ~Watcher() override;
    Watcher(const Watcher&) = delete;
    Watcher& operator=(const Watcher&) = delete;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

private:
    std::function<void(WId, Frame)> frameKnown_;
    std::function<bool(WId)> destroyed_;
    std::uint32_t frameExtents_ = 0;
    std::vector<WId> gone_;
    bool installed_ = false;
};

} // namespace x11

#endif
