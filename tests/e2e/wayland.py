#!/usr/bin/python3
"""The real Project1 on Wayland, as GNOME on Debian 12 runs it, heard over AT-SPI.

Run inside a private D-Bus session (dbus-run-session), as atspi.py is, whose helpers it shares.
Weston's kiosk shell runs nested in an Xvfb (the program's window fills the screen and has the
keyboard), the program on Qt's Wayland platform, and the keys go to Weston's window through XTest
(xdotool). Makes a code, opens the bar code menu with Shift+F10 and hears its first item at once,
which Enter chooses; then, with no printer, Ctrl+P's Print to File offers a file named by the code,
and Enter prints there. Exits 1 naming every check that failed.
"""

import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atspi as common  # noqa: E402
from atspi import Atspi, check, children, pump, xdotool, WAIT  # noqa: E402
from atspi_labels import descendants  # noqa: E402

CODE = "4006381333931"
SPOKEN = " ".join(CODE)
SOCKET = "wayland-test"


def start_weston(display, runtime):
    """Weston's kiosk shell in a window of the X display; its X window, or None."""
    env = dict(os.environ, DISPLAY=display, XDG_RUNTIME_DIR=runtime)
    env.pop("WAYLAND_DISPLAY", None)
    weston = subprocess.Popen(
        ["weston", "--backend=x11-backend.so", "--shell=kiosk-shell.so", "--socket=" + SOCKET,
         "--width=1024", "--height=768", "--idle-time=0", "--no-config"],
        env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    window = []

    def shown():
        if not os.path.exists(os.path.join(runtime, SOCKET)):
            return False
        out = subprocess.run(["xdotool", "search", "--class", "^Weston Compositor$"], env=env,
                             capture_output=True, text=True, timeout=WAIT)
        window[:] = out.stdout.split()[:1]
        return bool(window)

    pump(WAIT, shown)
    return weston, (window[0] if window else None)


def main():
    program = common.program_under_test(("Xvfb", "xdotool", "weston"))
    if not program:
        return 1
    events, listener = common.listen("object:state-changed:showing",
                                     "object:state-changed:focused")

    temp = tempfile.TemporaryDirectory()
    runtime = os.path.join(temp.name, "runtime")
    home = os.path.join(temp.name, "home")
    os.mkdir(runtime, 0o700)
    os.makedirs(os.path.join(home, "Pictures"))
    xvfb, display = common.start_xvfb()
    weston, window = start_weston(display, runtime)
    project1 = None
    try:
        if not check(window is not None, "Weston shows its window on the X display"):
            return 1
        # Keys typed on the X display go to Weston's window, and from there to the program.
        xenv = dict(os.environ, DISPLAY=display)
        xdotool(xenv, "windowfocus", "--sync", window)
        # No X display for the program: it is on Wayland or nowhere. No printer: the scheduler
        # named is not there.
        env = dict(os.environ, XDG_RUNTIME_DIR=runtime, WAYLAND_DISPLAY=SOCKET,
                   QT_QPA_PLATFORM="wayland", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", HOME=home,
                   XDG_CONFIG_HOME=os.path.join(temp.name, "config"),
                   CUPS_SERVER=os.path.join(temp.name, "no-cups"))
        for name in ("DISPLAY", "XAUTHORITY", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                     "QT_FONT_DPI", "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE"):
            env.pop(name, None)
        project1 = subprocess.Popen([program], env=env)
        return run(xenv, events, os.path.join(home, "Pictures", CODE + ".pdf"))
    finally:
        for process in (project1, weston, xvfb):
            if process:
                process.terminate()
                process.wait(WAIT)


def heard_notification(events, text):
    return any(text in name for kind, detail, role, name, _ in events
               if kind == "object:state-changed:showing" and detail == 1
               and role == Atspi.Role.NOTIFICATION)


def press(env, keys):
    """Keys pressed as a hand presses them, held a tenth of a second. Shift+F10 pressed and
    released at once opened no menu once, in a run of the whole suite on a loaded machine."""
    xdotool(env, "key", "--delay", "100", keys)


def run(xenv, events, pdf):
    desktop = Atspi.get_desktop(0)
    found = {}

    def look():
        for app in children(desktop):
            if app and app.get_name() == "Project1":
                frames = common.by_role(app, Atspi.Role.FRAME)
                if frames and frames[0].get_child_count() >= 4:
                    found["app"], found["frame"] = app, frames[0]
                    return True
        return False

    if not check(pump(WAIT, look), "Project1 on Wayland appears on the accessibility bus"):
        return 1
    frame = found["frame"]
    box = common.by_role(frame, Atspi.Role.TEXT)[0]
    button = common.by_role(frame, Atspi.Role.PUSH_BUTTON)[0]
    if not check(pump(WAIT, lambda: box.get_state_set().contains(Atspi.StateType.FOCUSED)),
                 "the box has the keyboard as the window shows"):
        return 1

    events.clear()
    press(xenv, "ctrl+a")
    xdotool(xenv, "type", "--delay", "20", CODE[:12])
    press(xenv, "Return")
    if not check(pump(WAIT, lambda: heard_notification(events, SPOKEN)), "the code is made"):
        return 1

    # The bar code menu from the button, with Shift+F10: its first item is heard at once, and the
    # first Enter chooses it.
    press(xenv, "Tab")
    check(pump(WAIT, lambda: button.get_state_set().contains(Atspi.StateType.FOCUSED)),
          "Tab goes to the button")
    events.clear()
    press(xenv, "shift+F10")
    check(pump(WAIT, lambda: common.shown_menu(events) is not None), "Shift+F10 opens a menu")
    if check(pump(WAIT, lambda: common.focused_item(events) is not None),
             "an item of the menu takes the focus as it opens"):
        check(common.focused_item(events).get_name() == "Copy bar code",
              "the focus on Copy bar code, not %r" % common.focused_item(events).get_name())
    events.clear()
    press(xenv, "Return")
    check(pump(WAIT, lambda: heard_notification(events, "Copied bar code " + SPOKEN)),
          "the first Enter copies the bar code")

    # With no printer the print dialog offers Print to File alone, with a file named by the code
    # in the folder a save opens in; Enter prints there.
    events.clear()
    press(xenv, "ctrl+p")

    def named_file():
        dialogs = [d for d in children(found["app"]) if d and d.get_name() == "Print bar code"]
        texts = [n for d in dialogs for n in descendants(d) if n.get_role() == Atspi.Role.TEXT]
        return any(t.get_text(0, -1) == pdf for t in texts)

    if check(pump(WAIT, named_file), "the print dialog offers to print to %s" % pdf):
        press(xenv, "Return")
        printed = pump(WAIT, lambda: heard_notification(events, "Sent to "))
        check(printed and os.path.exists(pdf), "Enter prints to the file")
        if printed and os.path.exists(pdf):
            with open(pdf, "rb") as file:
                check(file.read(5) == b"%PDF-", "the file is a PDF")
    return 1 if common.failures else 0


if __name__ == "__main__":
    code = main()
    print("FAILED" if code else "PASSED", flush=True)
    sys.exit(code)
