// Measures a window program from outside, on the X display in DISPLAY: starts it, waits for its
// window "Form1" to be mapped and for its first painted frame (white background and the dark
// digits of the label on a light ground, read back from the screen), optionally clicks the
// button, then reads the process's peak resident memory and ends it. The program runs as it is,
// without arguments.
//
//   startprobe [--click] [--expect-bars] PROGRAM
//
// Prints "startup_us N", "mapped_us N", "hwm_kb N", "rss_kb N"; exits non-zero on a timeout.
#include "measure.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

using bench::Clock;

long long microsSince(Clock::time_point t0)
{
    return static_cast<long long>(bench::microseconds(t0, Clock::now()));
}

// A window that is being unmapped or destroyed makes XGetImage fail; the caller just tries again.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

bool isDark(unsigned long pixel)
{
    return ((pixel >> 16) & 0xFF) < 0x80 && ((pixel >> 8) & 0xFF) < 0x80 && (pixel & 0xFF) < 0x80;
}

// The first frame is there when the background far from the controls is white and the label
// shows dark text on a light ground; an unpainted window is one flat colour.
bool painted(Display* dpy, Window w)
{
    XImage* bg = XGetImage(dpy, w, 600, 300, 1, 1, AllPlanes, ZPixmap);
    if (!bg) {
        return false;
    }
    const bool white = (XGetPixel(bg, 0, 0) & 0xFFFFFF) == 0xFFFFFF;
    XDestroyImage(bg);
    if (!white) {
        return false;
    }
    XImage* label = XGetImage(dpy, w, 23, 45, 104, 15, AllPlanes, ZPixmap);
    if (!label) {
        return false;
    }
    bool dark = false;
    bool light = false;
    for (int y = 0; y < label->height; ++y) {
        for (int x = 0; x < label->width; ++x) {
            const unsigned long p = XGetPixel(label, x, y) & 0xFFFFFF;
            dark = dark || isDark(p);
            light = light || p == 0xFFFFFF;
        }
    }
    XDestroyImage(label);
    return dark && light;
}

bool barsShown(Display* dpy, Window w)
{
    // Module 1, a dark guard bar, covers columns 202..205 from row 100.
    XImage* img = XGetImage(dpy, w, 204, 150, 1, 1, AllPlanes, ZPixmap);
    if (!img) {
        return false;
    }
    const bool dark = isDark(XGetPixel(img, 0, 0) & 0xFFFFFF);
    XDestroyImage(img);
    return dark;
}

bool alive(pid_t pid)
{
    int status = 0;
    return waitpid(pid, &status, WNOHANG) == 0;
}

long statusKb(pid_t pid, const char* field)
{
    const std::string path = "/proc/" + std::to_string(pid) + "/status";
    return bench::statusKb(field, path.c_str());
}

bool isForm1(Display* dpy, Window w)
{
    char* name = nullptr;
    const bool match = XFetchName(dpy, w, &name) && name && std::strcmp(name, "Form1") == 0;
    if (name) {
        XFree(name);
    }
    return match;
}

void stop(pid_t pid)
{
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
}

int fail(pid_t pid, const char* why)
{
    std::fprintf(stderr, "startprobe: %s\n", why);
    if (pid > 0 && alive(pid)) {
        stop(pid);
    }
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    bool click = false;
    bool expectBars = false;
    int arg = 1;
    for (; arg < argc && argv[arg][0] == '-'; ++arg) {
        if (std::strcmp(argv[arg], "--click") == 0) {
            click = true;
        } else if (std::strcmp(argv[arg], "--expect-bars") == 0) {
            expectBars = true;
        } else {
            break;
        }
    }
    if (arg + 1 != argc) {
        std::fprintf(stderr, "usage: startprobe [--click] [--expect-bars] PROGRAM\n");
        return 2;
    }
    const char* program = argv[arg];

    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        std::fprintf(stderr, "startprobe: cannot open the display\n");
        return 1;
    }
    XSetErrorHandler(ignoreErrors);
    fcntl(ConnectionNumber(dpy), F_SETFD, FD_CLOEXEC);
    const Window root = DefaultRootWindow(dpy);
    XSelectInput(dpy, root, SubstructureNotifyMask);
    XSync(dpy, False);

    const Clock::time_point t0 = Clock::now();
    const pid_t pid = fork();
    if (pid < 0) {
        return fail(-1, "fork failed");
    }
    if (pid == 0) {
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }

    // Wait for the window to be mapped.
    Window form = 0;
    while (!form) {
        if (microsSince(t0) > 20'000'000) {
            return fail(pid, "no window Form1 was mapped within 20 s");
        }
        if (!alive(pid)) {
            return fail(-1, "the program ended before its window was mapped");
        }
        if (!XPending(dpy)) {
            pollfd fd { ConnectionNumber(dpy), POLLIN, 0 };
            poll(&fd, 1, 10);
            continue;
        }
        XEvent event;
        XNextEvent(dpy, &event);
        if (event.type == MapNotify && isForm1(dpy, event.xmap.window)) {
            form = event.xmap.window;
        }
    }
    const long long mappedUs = microsSince(t0);

    // Then for its first painted frame.
    while (!painted(dpy, form)) {
        if (microsSince(t0) > 20'000'000) {
            return fail(pid, "the window was not painted within 20 s");
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    const long long startupUs = microsSince(t0);

    if (click) {
        const std::string command
            = "xdotool mousemove --window " + std::to_string(form) + " 223 31 click 1 >/dev/null";
        if (std::system(command.c_str()) != 0) {
            return fail(pid, "xdotool failed");
        }
        if (expectBars) {
            const Clock::time_point c0 = Clock::now();
            while (!barsShown(dpy, form)) {
                if (microsSince(c0) > 5'000'000) {
                    return fail(pid, "no bar code appeared within 5 s of the click");
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
    }
    // Let any work the click started finish before reading the peak.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const long hwm = statusKb(pid, "VmHWM");
    const long rss = statusKb(pid, "VmRSS");
    stop(pid);
    XCloseDisplay(dpy);

    std::printf(
        "startup_us %lld\nmapped_us %lld\nhwm_kb %ld\nrss_kb %ld\n", startupUs, mappedUs, hwm, rss);
    return 0;
}
