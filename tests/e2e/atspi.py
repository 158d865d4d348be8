#!/usr/bin/python3
"""The real Project1 as a screen reader finds it: over AT-SPI, the way Orca reads it.

Run inside a private D-Bus session (dbus-run-session), which starts at-spi2-core's bus and registry
on first use. Starts its own Xvfb and the program with Qt's AT-SPI bridge on, reads the window's
tree, then listens while it types a good and a bad code into the box, and opens the bar code menu
with the keys alone, reads it and copies, the clipboard read back with xclip; reads the message line
and presses the offer a UPC-A number brings; chooses each kind in the bar code menu and reads the
box's name for it. Exits 1 naming every check that failed.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

WAIT = 15.0  # seconds, for a busy machine
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL:", what, flush=True)
    return ok


def pump(seconds=0.0, until=lambda: False):
    """Lets libatspi take in what arrived until `until` holds or the time is up."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while True:
        while context.iteration(False):
            pass
        if until() or time.monotonic() >= end:
            return until()
        time.sleep(0.01)


def children(node):
    return [node.get_child_at_index(i) for i in range(node.get_child_count())]


def by_role(node, role):
    return [child for child in children(node) if child.get_role() == role]


def screen_rect(node):
    r = node.get_extents(Atspi.CoordType.SCREEN)
    return (r.x, r.y, r.width, r.height)


def start_xvfb():
    read, write = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write), "-noreset", "-nolisten", "tcp",
         "-screen", "0", "1024x768x24"],
        pass_fds=[write], stderr=subprocess.DEVNULL)
    os.close(write)
    number = b""
    with os.fdopen(read, "rb") as pipe:
        while not number.endswith(b"\n"):
            byte = pipe.read(1)
            if not byte:
                break
            number += byte
    return xvfb, ":" + number.decode().strip()


def xdotool(env, *args):
    subprocess.run(["xdotool", *args], env=env, check=True, timeout=WAIT)


def program_under_test(tools):
    """PROJECT1, once the tools named and a private D-Bus session are there; else None, having
    said what is missing."""
    program = os.environ.get("PROJECT1", "")
    if not os.access(program, os.X_OK):
        print("PROJECT1 must name the built program")
        return None
    for tool in tools:
        if not shutil.which(tool):
            print(tool, "is missing; scripts/setup installs it")
            return None
    if "DBUS_SESSION_BUS_ADDRESS" not in os.environ:
        print("run me under dbus-run-session")
        return None
    return program


def listen(*kinds):
    """The events of those kinds as a screen reader reads them, each as it arrives: (kind, detail,
    role, name, source). Keep the listener as long as the list is read."""
    events = []

    def heard(event):
        try:
            source = event.source
            events.append((event.type, event.detail1, source.get_role(), source.get_name(), source))
        except GLib.Error as error:  # a node gone before it was read
            events.append((event.type, event.detail1, None, str(error), None))

    listener = Atspi.EventListener.new(heard)
    for kind in kinds:
        listener.register(kind)
    return events, listener


def main():
    program = program_under_test(("Xvfb", "xdotool", "xclip"))
    if not program:
        return 1
    # What a screen reader listens to: a notification appearing is spoken, and a changed name
    # renews what the reader keeps of it.
    events, listener = listen("object:state-changed:showing",
                              "object:property-change:accessible-name",
                              "object:state-changed:focused")

    temp = tempfile.TemporaryDirectory()
    xvfb, display = start_xvfb()
    env = dict(os.environ, DISPLAY=display, XDG_RUNTIME_DIR=temp.name,
               XDG_CONFIG_HOME=os.path.join(temp.name, "config"), QT_QPA_PLATFORM="xcb",
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    for name in ("WAYLAND_DISPLAY", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI",
                 "XAUTHORITY", "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE"):
        env.pop(name, None)
    project1 = subprocess.Popen([program], env=env)
    try:
        return run(project1, env, events)
    finally:
        project1.terminate()
        project1.wait(WAIT)
        xvfb.terminate()
        xvfb.wait(WAIT)


def shown_notifications(events):
    """Names of the notifications that appeared."""
    return [name for kind, detail, role, name, _ in events
            if kind == "object:state-changed:showing" and detail == 1
            and role == Atspi.Role.NOTIFICATION]


def renamed(events, node):
    return any(kind == "object:property-change:accessible-name" and source == node
               for kind, _, _, _, source in events)


def clipboard(env, target):
    out = subprocess.run(["xclip", "-o", "-selection", "clipboard", "-t", target], env=env,
                         capture_output=True, timeout=WAIT)
    return out.stdout.decode(errors="replace") if out.returncode == 0 else ""


def shown_menu(events):
    """The popup menu that appeared last, or None."""
    menus = [source for kind, detail, role, _, source in events
             if kind == "object:state-changed:showing" and detail == 1
             and role == Atspi.Role.POPUP_MENU]
    return menus[-1] if menus else None


def focused_item(events):
    """The menu item that took the focus last, or None."""
    items = [source for kind, detail, role, _, source in events
             if kind == "object:state-changed:focused" and detail == 1
             and role == Atspi.Role.MENU_ITEM]
    return items[-1] if items else None


def copy_by_menu(env, events, key, first, choose, full, where):
    """Opens a menu with key, reads its items, sees its first item that can be chosen, first,
    take the focus, chooses Copy bar code with the keys choose, and reads the clipboard back."""
    # Something else on the clipboard first, held by xclip until the program takes it.
    subprocess.run(["xclip", "-selection", "clipboard"], input=b"left", env=env, check=True,
                   timeout=WAIT)
    if not check(pump(WAIT, lambda: clipboard(env, "text/plain") == "left"),
                 "xclip holds the clipboard"):
        return
    events.clear()
    xdotool(env, "key", key)
    if not check(pump(WAIT, lambda: shown_menu(events) is not None),
                 "%s %s opens a menu" % (key, where)):
        return
    menu = shown_menu(events)
    # Read as a screen reader reads it: every item alive, the second time as the first.
    entries = children(shown_menu(events))
    check(all(entries), "%s %s: every item of the menu can be read" % (key, where))
    items = [(item.get_name(), item.get_state_set().contains(Atspi.StateType.ENABLED))
             for item in entries if item and item.get_role() == Atspi.Role.MENU_ITEM]
    if not check(items, "%s %s: the menu has items" % (key, where)):
        xdotool(env, "key", "Escape")
        return
    copy = items[0] if where == "on the button" else items[-1]
    check(copy == ("Copy bar code", True), "%s %s: Copy bar code, enabled, %s in %r"
          % (key, where, "first" if where == "on the button" else "last", items))
    if where == "in the box":
        check(len(items) > 1, "the box's own items come first: %r" % items)
    # Opened from the keyboard, the menu starts at that item: a screen reader hears it at once.
    if check(pump(WAIT, lambda: focused_item(events) is not None),
             "%s %s: an item takes the focus as the menu opens" % (key, where)):
        check(focused_item(events).get_name() == first,
              "%s %s: the focus on %r, not %r" % (key, where, first,
                                                  focused_item(events).get_name()))
    xdotool(env, "key", *choose, "Return")
    copied = pump(WAIT, lambda: clipboard(env, "text/plain") == full)
    check(copied, "%s %s copies the 13 digits: %r" % (key, where, clipboard(env, "text/plain")))
    check("image/png" in clipboard(env, "TARGETS").split(), "and the PNG")


def choose_kind(env, events, button, kind):
    """Chooses kind in the bar code menu, opened with the Menu key on the button."""
    button.grab_focus()
    if not check(pump(WAIT, lambda: button.get_state_set().contains(Atspi.StateType.FOCUSED)),
                 "the button takes the focus to choose %s" % kind):
        return
    events.clear()
    xdotool(env, "key", "Menu")
    if not check(pump(WAIT, lambda: shown_menu(events) is not None),
                 "the Menu key opens the bar code menu to choose %s" % kind):
        return
    items = [item for item in children(shown_menu(events))
             if item and item.get_role() in (Atspi.Role.MENU_ITEM, Atspi.Role.CHECK_MENU_ITEM,
                                             Atspi.Role.RADIO_MENU_ITEM)
             and item.get_name() == kind]
    if not check(items, "the bar code menu has %s" % kind):
        xdotool(env, "key", "Escape")
        return
    actions = items[0].get_action_iface()
    names = [actions.get_action_name(i) for i in range(actions.get_n_actions())] if actions else []
    if check(names, "%s in the menu can be chosen" % kind):
        actions.do_action(0)
    # Pressed through its action, an item may leave the menu open: Escape closes it.
    menu = shown_menu(events)
    if menu.get_state_set().contains(Atspi.StateType.SHOWING):
        xdotool(env, "key", "Escape")
        check(pump(WAIT, lambda: not menu.get_state_set().contains(Atspi.StateType.SHOWING)),
              "the bar code menu closes after %s" % kind)


def run(project1, env, events):
    desktop = Atspi.get_desktop(0)

    def window():
        for app in children(desktop):
            if app and app.get_name() == "Project1":
                frames = by_role(app, Atspi.Role.FRAME)
                if frames and frames[0].get_child_count() >= 4:
                    return frames[0]
        return None

    frame = None

    def look():
        nonlocal frame
        frame = window()
        return frame is not None

    if not check(pump(WAIT, look), "Project1 appears on the accessibility bus with its window"):
        return 1

    # The tree, as Orca finds it on arriving in the window.
    check(frame.get_name() == "Form1", "the window is a frame named Form1, not %r"
          % frame.get_name())
    boxes = by_role(frame, Atspi.Role.TEXT)
    buttons = by_role(frame, Atspi.Role.PUSH_BUTTON)
    labels = by_role(frame, Atspi.Role.LABEL)
    images = by_role(frame, Atspi.Role.IMAGE)
    # The Generate check button and the offer in the message line; the label and the message line.
    if not check(len(boxes) == len(images) == 1 and len(buttons) == len(labels) == 2,
                 "one box and image, two buttons and labels in the frame"):
        return 1
    box, button, offer, image = boxes[0], buttons[0], buttons[1], images[0]
    label, line = labels
    check(line.get_description() == "The last message" and line.get_name() == "",
          "the message line, empty at first: %r, %r" % (line.get_description(), line.get_name()))
    check(not offer.get_state_set().contains(Atspi.StateType.SHOWING),
          "the offer in the message line is hidden at first")
    check(box.get_name() == "First twelve digits of the article number",
          "the box says what it takes: %r" % box.get_name())
    check(button.get_name() == "Generate check", "the button's name: %r" % button.get_name())
    check(label.get_description() == "The full article number with its check digit",
          "the label is described: %r" % label.get_description())
    check(image.get_name() == "No EAN-13 bar code yet",
          "before the first code the image says there is none: %r" % image.get_name())
    check(label.get_name() == "0 0 0 0 0 0 0 0 0 0 0 0 0",
          "the label is named by its digits, one by one: %r" % label.get_name())
    states = image.get_state_set()
    check(states.contains(Atspi.StateType.SHOWING) and states.contains(Atspi.StateType.VISIBLE),
          "the image is showing and visible")
    # Over the drawn area, worked out by hand in the window: from the leading digit at
    # 4 * 40 + 1 to the end guard's right edge at 4 * 145 + 2, from the bars' top at 100 to the
    # foot of the 48 px digits at 248.
    fx, fy, _, _ = screen_rect(frame)
    check(screen_rect(image) == (fx + 161, fy + 100, 421, 148),
          "the image covers the drawing: %r from the frame at %r" % (screen_rect(image), (fx, fy)))

    # Into the box, by the pointer, as a user who can see would; then only keys.
    bx, by, bw, bh = screen_rect(box)
    xdotool(env, "mousemove", str(bx + bw // 2), str(by + bh // 2), "click", "1")
    if not check(pump(WAIT, lambda: box.get_state_set().contains(Atspi.StateType.FOCUSED)),
                 "the box takes the focus"):
        return 1

    events.clear()
    xdotool(env, "key", "ctrl+a")
    xdotool(env, "type", "--delay", "20", "400638133393")
    xdotool(env, "key", "Return")
    # The digits are heard one by one; the label shows them together.
    digits = "4 0 0 6 3 8 1 3 3 3 9 3 1"
    heard = pump(WAIT, lambda: any(digits in n for n in shown_notifications(events)))
    check(heard, "a notification with the 13 digits appears: %r" % shown_notifications(events))
    check(renamed(events, image), "the image's name changes")
    check(image.get_name() == "EAN-13 bar code " + digits,
          "the image is named by its digits: %r" % image.get_name())
    check(label.get_name() == digits, "the label is named by its digits: %r" % label.get_name())
    # The box's text is read whole: one run of text attributes over all twelve characters.
    runs = {box.get_attribute_run(offset, False)[1:] for offset in range(12)}
    check(runs == {(0, 12)}, "the box's text is one run of attributes: %r" % runs)

    # The bar code menu with the keys alone: on the button the bar code menu, in the box the
    # box's own menu; the first item of one, the last of the other.
    xdotool(env, "key", "Tab")
    if check(pump(WAIT, lambda: button.get_state_set().contains(Atspi.StateType.FOCUSED)),
             "Tab takes the focus to the button"):
        for key in ("Menu", "shift+F10"):
            copy_by_menu(env, events, key, "Copy bar code", [], "4006381333931",
                         "on the button")
    xdotool(env, "key", "shift+Tab")
    if check(pump(WAIT, lambda: box.get_state_set().contains(Atspi.StateType.FOCUSED)),
             "Shift+Tab takes the focus back to the box"):
        # Undo is the box's first item that can be chosen after the typing; Up goes round to the
        # last item.
        for key in ("Menu", "shift+F10"):
            copy_by_menu(env, events, key, "Undo\tCtrl+Z", ["Up"], "4006381333931",
                         "in the box")

    events.clear()
    xdotool(env, "key", "ctrl+a")
    xdotool(env, "type", "--delay", "20", "12345")
    xdotool(env, "key", "Return")
    heard = pump(WAIT, lambda: any("5 digits: twelve are needed" in n
                                   for n in shown_notifications(events)))
    check(heard, "a notification says why nothing was made: %r" % shown_notifications(events))
    check(not renamed(events, image), "the image keeps its name")
    check(image.get_name() == "EAN-13 bar code 4 0 0 6 3 8 1 3 3 3 9 3 1",
          "the last bar code stays: %r" % image.get_name())
    # What was heard stands in the message line, where a screen reader can read it again.
    heard = [n for n in shown_notifications(events) if "5 digits: twelve are needed" in n]
    check(heard and line.get_name() == heard[-1],
          "the message line says what was heard: %r" % line.get_name())

    # Twelve digits that are also a whole UPC-A number: the offer is heard with the code, and
    # found and pressed as a button.
    events.clear()
    xdotool(env, "key", "ctrl+a")
    xdotool(env, "type", "--delay", "20", "036000291452")
    xdotool(env, "key", "Return")
    made, offered = "0 3 6 0 0 0 2 9 1 4 5 2 2", "0 0 3 6 0 0 0 2 9 1 4 5 2"
    heard = pump(WAIT, lambda: any(made in n and "EAN-13 is " + offered in n
                                   and "Alt+M makes it" in n
                                   for n in shown_notifications(events)))
    check(heard, "the code and the offer are heard: %r" % shown_notifications(events))
    check(pump(WAIT, lambda: offer.get_state_set().contains(Atspi.StateType.SHOWING)),
          "the offer shows")
    check(offer.get_name() == "Make EAN-13 " + offered, "the offer's name: %r" % offer.get_name())
    actions = offer.get_action_iface()
    names = [actions.get_action_name(i) for i in range(actions.get_n_actions())] if actions else []
    if check("Press" in names, "the offer can be pressed: %r" % names):
        actions.do_action(names.index("Press"))
        check(pump(WAIT, lambda: image.get_name() == "EAN-13 bar code " + offered),
              "pressed, it makes the UPC-A number's EAN-13: %r" % image.get_name())
    # The newest message alone stays in the window.
    check(len(by_role(frame, Atspi.Role.NOTIFICATION)) == 1, "one notification in the frame")

    # The kind chosen in the bar code menu, from the button: the box's name says what it takes.
    for kind, name in (("UPC-A", "UPC-A number, 11 or 12 digits"),
                       ("UPC-E", "UPC-E number, 6 to 8 digits"),
                       ("EAN-8", "EAN-8 number, 7 or 8 digits"),
                       ("EAN-13", "First twelve digits of the article number")):
        choose_kind(env, events, button, kind)
        check(pump(WAIT, lambda: box.get_name() == name),
              "with %s the box is named %r, not %r" % (kind, name, box.get_name()))
    check(project1.poll() is None, "Project1 still runs")
    return 1 if failures else 0


if __name__ == "__main__":
    code = main()
    print("FAILED" if code else "PASSED", flush=True)
    sys.exit(code)
