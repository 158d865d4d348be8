#!/usr/bin/python3
"""The labels dialog of the real Project1 as a screen reader finds it, over AT-SPI.

Run inside a private D-Bus session (dbus-run-session), as atspi.py is, whose helpers it shares.
Opens the dialog with Ctrl+L before any bar code, reads what each field is called, then with the
keys alone types a code and a number of copies and hears the preview's page count and the status
follow. Exits 1 naming every check that failed.
"""

import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atspi as common  # noqa: E402
from atspi import Atspi, check, children, pump, screen_rect, xdotool, WAIT  # noqa: E402


def descendants(node):
    """Every node below node, depth first."""
    found = []
    for child in children(node):
        if child is not None:
            found.append(child)
            found.extend(descendants(child))
    return found


def named(nodes, role, name):
    return [n for n in nodes if n.get_role() == role and n.get_name() == name]


def labelled_by(node):
    """The names of the labels a node is labelled by."""
    names = []
    for relation in node.get_relation_set():
        if relation.get_relation_type() == Atspi.RelationType.LABELLED_BY:
            for i in range(relation.get_n_targets()):
                names.append(relation.get_target(i).get_name())
    return names


def showing(node):
    return node.get_state_set().contains(Atspi.StateType.SHOWING)


def focused(node):
    return node.get_state_set().contains(Atspi.StateType.FOCUSED)


def main():
    program = os.environ.get("PROJECT1", "")
    if not os.access(program, os.X_OK):
        print("PROJECT1 must name the built program")
        return 1
    if "DBUS_SESSION_BUS_ADDRESS" not in os.environ:
        print("run me under dbus-run-session")
        return 1
    temp = tempfile.TemporaryDirectory()
    xvfb, display = common.start_xvfb()
    # No printer: the dialog's preview is the sheets as a PDF would have them.
    env = dict(os.environ, DISPLAY=display, XDG_RUNTIME_DIR=temp.name, HOME=temp.name,
               XDG_CONFIG_HOME=os.path.join(temp.name, "config"), QT_QPA_PLATFORM="xcb",
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               CUPS_SERVER=os.path.join(temp.name, "no-scheduler"))
    for name in ("WAYLAND_DISPLAY", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI",
                 "XAUTHORITY", "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "PRINTER"):
        env.pop(name, None)
    project1 = subprocess.Popen([program], env=env)
    try:
        return run(project1, env)
    finally:
        project1.terminate()
        project1.wait(WAIT)
        xvfb.terminate()
        xvfb.wait(WAIT)


def run(project1, env):
    desktop = Atspi.get_desktop(0)
    app = None

    def look():
        nonlocal app
        for candidate in children(desktop):
            if candidate and candidate.get_name() == "Project1":
                frames = common.by_role(candidate, Atspi.Role.FRAME)
                if frames and frames[0].get_child_count() >= 4:
                    app = candidate
                    return True
        return False

    if not check(pump(WAIT, look), "Project1 appears on the accessibility bus"):
        return 1
    frame = common.by_role(app, Atspi.Role.FRAME)[0]
    box = common.by_role(frame, Atspi.Role.TEXT)[0]
    # Into the window by the pointer, as a user who can see would; then only keys.
    bx, by, bw, bh = screen_rect(box)
    xdotool(env, "mousemove", str(bx + bw // 2), str(by + bh // 2), "click", "1")
    if not check(pump(WAIT, lambda: focused(box)), "the box takes the focus"):
        return 1

    xdotool(env, "key", "ctrl+l")
    dialog = None

    def opened():
        nonlocal dialog
        found = named(children(app), Atspi.Role.DIALOG, "Print labels")
        dialog = found[0] if found else None
        return dialog is not None

    if not check(pump(WAIT, opened), "Ctrl+L, before any bar code, opens a dialog Print labels"):
        return 1

    # What each field is called, as Orca says it on arriving there.
    nodes = descendants(dialog)
    codes = named(nodes, Atspi.Role.TEXT, "Codes, one per line")
    check(len(codes) == 1, "a text named Codes, one per line")
    for name in ("Copies of each code", "First label on the first sheet", "Printer offset across",
                 "Printer offset down", "Preview page"):
        check(len(named(nodes, Atspi.Role.SPIN_BUTTON, name)) == 1, "a spin button named " + name)
    # The dialog's buttons, and the preview's, each named by what it does.
    for name in ("Print\u2026", "Save as PDF\u2026", "Close", "Open list\u2026", "Zoom in",
                 "Zoom out", "Fit width", "Whole page"):
        check(len(named(nodes, Atspi.Role.PUSH_BUTTON, name)) == 1, "a push button named " + name)
    # The custom stock's fields are there too, hidden until chosen.
    stocks = [n for n in nodes if n.get_role() == Atspi.Role.COMBO_BOX and showing(n)]
    check(len(stocks) == 1 and stocks[0].get_name().startswith("L7160: A4, 3 \u00d7 7")
          and "Stock:" in labelled_by(stocks[0]),
          "a combo box with the first stock, labelled Stock: %r"
          % [(s.get_name(), labelled_by(s)) for s in stocks])
    check(named(nodes, Atspi.Role.LABEL, "no pages yet"), "the page count says no pages yet")
    check(named(nodes, Atspi.Role.LABEL, "Type or paste the codes, one per line."),
          "the status says what to do")
    if not codes or not check(pump(WAIT, lambda: focused(codes[0])), "the codes have the focus"):
        return 1

    # A code typed, then Tab and 22 copies: 21 labels a sheet, so two pages.
    xdotool(env, "type", "--delay", "20", "400638133393")
    check(pump(WAIT, lambda: named(descendants(dialog), Atspi.Role.LABEL, "of 1 page")),
          "the page count says of 1 page")
    xdotool(env, "key", "Tab", "ctrl+a")
    xdotool(env, "type", "--delay", "20", "22")
    check(pump(WAIT, lambda: named(descendants(dialog), Atspi.Role.LABEL, "of 2 pages")),
          "after 22 copies, the page count says of 2 pages")
    status = "22 labels on 2 sheets, the bar codes at the nominal size, 0.33 mm per module."
    check(pump(WAIT, lambda: named(descendants(dialog), Atspi.Role.LABEL, status)),
          "the status says " + status)

    xdotool(env, "key", "Escape")
    check(pump(WAIT, lambda: not showing(dialog)), "Escape closes the dialog")
    check(project1.poll() is None, "Project1 still runs")
    return 1 if common.failures else 0


if __name__ == "__main__":
    code = main()
    print("FAILED" if code else "PASSED", flush=True)
    sys.exit(code)
