#!/usr/bin/python3
"""What a blind user hears: the real Project1 used from the keyboard under the real Orca.

Run inside a private D-Bus session (dbus-run-session). Starts its own Xvfb, Orca with preferences
and speech of the test's own (speech-dispatcher's espeak-ng module, sound to ALSA's null device),
then the program, and reads what Orca says from its debug log, the "SPEECH OUTPUT" lines, waiting
for each line it expects. Exits 1 naming every check that failed.
"""

import os
import re
import signal
import shutil
import subprocess
import sys
import tempfile
import time

# The AT-SPI test's display, taken from it without leaving compiled files in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi import Atspi, by_role, children, pump, start_xvfb  # noqa: E402

WAIT = 60.0  # seconds for Orca to say what it is expected to; generous for a busy machine
failures = []

# speech-dispatcher as a test can run it: no sound server, the sound dropped, espeak-ng speaking.
# Debian's own sends the sound to PulseAudio, and without one its module fails and Orca hangs.
SPEECHD_CONF = """\
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
LogLevel 3
"""

# Orca loads this from its preferences folder as it starts: its debug file written line by line,
# so that what it says can be read as it says it (Python buffers the file otherwise).
CUSTOMIZATIONS = """\
import orca.debug
if orca.debug.debugFile:
    orca.debug.debugFile.reconfigure(line_buffering=True)
"""


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL:", what, flush=True)
    return ok


class Orca:
    """Orca running with its speech written to a debug file, and what it has said so far."""

    def __init__(self, env, folder):
        self.log = os.path.join(folder, "orca-debug.txt")
        prefs = os.path.join(folder, "orca")
        os.makedirs(prefs)
        with open(os.path.join(prefs, "orca-customizations.py"), "w") as f:
            f.write(CUSTOMIZATIONS)
        self.output = open(os.path.join(folder, "orca-output.txt"), "w")
        self.process = subprocess.Popen(["orca", "-u", prefs, "--debug-file", self.log], env=env,
                                        stdout=self.output, stderr=subprocess.STDOUT)
        self.heard = 0  # lines already taken by a wait

    def said(self):
        """Everything Orca has said, a line an utterance, key echo included."""
        try:
            with open(self.log, encoding="utf-8", errors="replace") as f:
                text = f.read()
        except FileNotFoundError:
            return []
        # SPEECH OUTPUT: 'text'{voice}, or 'text' {voice} for a key or a character.
        return re.findall(r"SPEECH OUTPUT: '(.*?)' ?\{", text, re.S)

    def wait_for(self, pattern, what):
        """Waits until Orca says a line matching pattern, after the lines taken so far; returns
        the lines said up to it (without it) and the line, or None once the time is up."""
        end = time.monotonic() + WAIT
        while True:
            lines = self.said()
            for i in range(self.heard, len(lines)):
                if re.fullmatch(pattern, lines[i], re.S):
                    before = lines[self.heard:i]
                    self.heard = i + 1
                    return before, lines[i]
            if self.process.poll() is not None or time.monotonic() >= end:
                check(False, "%s; Orca said after the last check: %r%s"
                      % (what, lines[self.heard:],
                         "" if self.process.poll() is None else " (and stopped)"))
                return None
            time.sleep(0.05)

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(WAIT)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait(WAIT)
        self.output.close()


# Orca's echo of the keys pressed: a key's name or a typed character, followed by a space, or a
# character alone.
ECHO = r".* |."


def spoken(lines):
    """What was said apart from the echo of the keys pressed."""
    return [line for line in lines if not re.fullmatch(ECHO, line, re.S)]


def next_spoken(orca, what):
    """The next thing Orca says that is not the echo of a key."""
    return orca.wait_for(r"(?!(?:%s)$).+" % ECHO, what)


def xdotool(env, *args):
    subprocess.run(["xdotool", *args], env=env, check=True, timeout=WAIT)


def main():
    program = os.environ.get("PROJECT1", "")
    if not os.access(program, os.X_OK):
        print("PROJECT1 must name the built program")
        return 1
    for tool in ("Xvfb", "xdotool", "orca", "speech-dispatcher"):
        if not shutil.which(tool):
            print(tool, "is missing; scripts/setup installs it")
            return 1
    if "DBUS_SESSION_BUS_ADDRESS" not in os.environ:
        print("run me under dbus-run-session")
        return 1

    temp = tempfile.TemporaryDirectory()
    folder = temp.name
    # Folders of this run's own: a speech-dispatcher socket or configuration left by another run
    # is never found.
    runtime = os.path.join(folder, "runtime")
    os.makedirs(runtime, mode=0o700)
    config = os.path.join(folder, "config")
    os.makedirs(os.path.join(config, "speech-dispatcher"))
    with open(os.path.join(config, "speech-dispatcher", "speechd.conf"), "w") as f:
        f.write(SPEECHD_CONF)
    # A home of its own too, which the save dialog opens on.
    home = os.path.join(folder, "home")
    os.makedirs(home)
    xvfb, display = start_xvfb()
    env = dict(os.environ, DISPLAY=display, XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=config,
               XDG_CACHE_HOME=os.path.join(folder, "cache"),
               XDG_DATA_HOME=os.path.join(folder, "data"), HOME=home, QT_QPA_PLATFORM="xcb",
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LC_ALL="C.UTF-8")
    # What is said is English, whatever the machine's language.
    for name in ("LANGUAGE", "WAYLAND_DISPLAY", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI",
                 "XAUTHORITY", "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE"):
        env.pop(name, None)
    orca = Orca(env, folder)
    project1 = None
    try:
        if orca.wait_for(r"Screen reader on\.", "Orca starts and speaks"):
            project1 = subprocess.Popen([program], env=env)
            # Qt 6.4 asks the accessibility registry once to list the program, and a busy
            # registry may leave it out: then Orca never hears of it. It is started once more.
            if not pump(WAIT, on_the_bus):
                print("Project1 is not on the accessibility bus; starting it again", flush=True)
                project1.terminate()
                project1.wait(WAIT)
                project1 = subprocess.Popen([program], env=env)
            if check(pump(WAIT, on_the_bus), "Project1 appears on the accessibility bus"):
                run(orca, env)
            check(project1.poll() is None, "Project1 still runs")
    finally:
        if project1:
            project1.terminate()
            project1.wait(WAIT)
        orca.stop()
        stop_speech_dispatcher(runtime)
        xvfb.terminate()
        xvfb.wait(WAIT)
        print("Orca said:", spoken(orca.said()))
        if failures:
            print("Orca's debug log, kept:", keep(orca.log))
    return 1 if failures else 0


def stop_speech_dispatcher(runtime):
    """Ends the speech-dispatcher Orca started for this run, by the process id it wrote."""
    pidfile = os.path.join(runtime, "speech-dispatcher", "pid", "speech-dispatcher.pid")
    try:
        with open(pidfile) as f:
            os.kill(int(f.read().strip()), signal.SIGTERM)
    except (OSError, ValueError):
        pass


def keep(log):
    kept = os.path.join(os.environ.get("ORCA_LOG_DIR", tempfile.gettempdir()),
                        "orca-test-%d.txt" % os.getpid())
    try:
        shutil.copyfile(log, kept)
    except OSError:
        return "(none)"
    return kept


def windows_named(name):
    """Project1's windows of that name on the accessibility bus."""
    desktop = Atspi.get_desktop(0)
    return [window for app in children(desktop) if app and app.get_name() == "Project1"
            for window in children(app) if window and window.get_name() == name]


def on_the_bus():
    """Whether Project1's window is on the accessibility bus, with its controls: before then
    nothing it does reaches Orca."""
    desktop = Atspi.get_desktop(0)
    for app in children(desktop):
        if app and app.get_name() == "Project1":
            frames = by_role(app, Atspi.Role.FRAME)
            return bool(frames) and frames[0].get_child_count() >= 4
    return False


def run(orca, env):
    # The window takes the keyboard as a window manager would give it to a new window.
    xdotool(env, "search", "--sync", "--name", "^Form1$", "windowfocus", "--sync")
    if not orca.wait_for(r"Form1 frame\.", "Orca speaks the window as it gets the keyboard"):
        return

    # The box has the focus: its name, then its text, which the form description sets to twelve
    # digits. Qt's own line edit has them read one short, "858380101021" as "85838010102".
    heard = orca.wait_for(r"First twelve digits of the article number text\.",
                          "Orca speaks the box's name as it gets the focus")
    if heard:
        heard = next_spoken(orca, "Orca reads the box's text")
        if heard:
            check(heard[1] == "858380101021.",
                  "the box is read whole, its twelve digits: %r" % heard[1])

    # Before the first code the bar code menu can only print labels, whose codes are typed in their
    # dialog: it is heard at that item.
    xdotool(env, "key", "Tab")
    if not orca.wait_for(r"Generate check push button\.", "Tab takes the focus to the button"):
        return
    xdotool(env, "key", "shift+F10")
    heard = next_spoken(orca, "Orca speaks as Shift+F10 opens the bar code menu")
    if heard:
        check(heard[1] == "Print labels\u2026",
              "Shift+F10 before the first code: the one item that can be chosen is heard: %r"
              % heard[1])
    xdotool(env, "key", "Escape")
    orca.wait_for(r"Generate check push button\.", "Escape: the button is heard again")
    xdotool(env, "key", "shift+Tab")
    if not orca.wait_for(r"858380101021 selected\.", "Shift+Tab: the box and its text"):
        return

    # A code typed and Generate: the new code is heard digit by digit, checkable against a label.
    xdotool(env, "key", "ctrl+a")
    xdotool(env, "type", "--delay", "50", "400638133393")
    xdotool(env, "key", "Return")
    heard = orca.wait_for(r"notification EAN-13 bar code .*",
                          "Orca speaks the new bar code as it is made")
    if heard:
        check(heard[1] == "notification EAN-13 bar code 4 0 0 6 3 8 1 3 3 3 9 3 1.",
              "the new code is heard digit by digit: %r" % heard[1])

    # Every line edit reads whole, the save dialog's name field too: the code and ".svg".
    xdotool(env, "key", "ctrl+s")
    if orca.wait_for(r"File name: text\.", "Ctrl+S: Orca speaks the save dialog's name field"):
        heard = next_spoken(orca, "Orca reads the name field's text")
        if heard:
            check(heard[1] == "4006381333931.svg selected.",
                  "the save dialog's name field is read whole: %r" % heard[1])
    if not check(windows_named("Save bar code as"), "the save dialog is on the accessibility bus"):
        return
    xdotool(env, "key", "Escape")
    # With no window manager to give the keyboard back, the test gives it, once the dialog has
    # gone; the box, which had the focus, has it again.
    if not check(pump(WAIT, lambda: not windows_named("Save bar code as")),
                 "Escape closes the save dialog"):
        return
    xdotool(env, "search", "--name", "^Form1$", "windowfocus", "--sync")
    if not orca.wait_for(r"First twelve digits of the article number text\.",
                         "the box is heard again after the dialog"):
        return
    heard = next_spoken(orca, "Orca reads the box's text again")
    if heard:
        check(heard[1] == "400638133393.", "the box is read whole again: %r" % heard[1])

    # The bar code menu from the button: heard at once, at its first item, and nothing takes the
    # listener away from it (Qt reports the window activated as the menu takes the keyboard).
    xdotool(env, "key", "Tab")
    if not orca.wait_for(r"Generate check push button\.", "Tab takes the focus to the button"):
        return
    xdotool(env, "key", "shift+F10")
    heard = next_spoken(orca, "Orca speaks as Shift+F10 opens the bar code menu")
    if heard:
        check(heard[1] == "Copy bar code.",
              "Shift+F10 on the button: the bar code menu's first item is heard at once: %r"
              % heard[1])
    # Down: the next item; had anything else been said meanwhile, it is said before it.
    xdotool(env, "key", "Down")
    heard = orca.wait_for(r"Save bar code as…", "Down in the menu speaks its next item")
    if heard:
        check(spoken(heard[0]) == [],
              "nothing said between the menu's first item and the next: %r" % heard[0])
    # Closed, the menu gives the focus back to the button, which is heard again.
    xdotool(env, "key", "Escape")
    orca.wait_for(r"Generate check push button\.", "Escape: the button is heard again")

    # The box's own menu, from the box: at its first item too, Undo after the typing.
    xdotool(env, "key", "shift+Tab")
    if not orca.wait_for(r"First twelve digits of the article number text\.",
                         "Shift+Tab takes the focus back to the box"):
        return
    # Qt selects the text of a box the focus comes to by Tab.
    if not orca.wait_for(r"400638133393 selected\.", "Orca reads the box's text, selected"):
        return
    xdotool(env, "key", "shift+F10")
    heard = next_spoken(orca, "Orca speaks as Shift+F10 opens the box's menu")
    if heard:
        # Undo's name carries its keys, after a tab, as Qt writes them.
        check(heard[1] == "Undo\tCtrl+Z.",
              "Shift+F10 in the box: the box's menu's first item is heard at once: %r" % heard[1])
    xdotool(env, "key", "Escape")
    orca.wait_for(r"First twelve digits of the article number text\.",
                  "Escape: the box is heard again")

    # A 13th digit that is not the check digit: the refusal heard once, as it happens, with what to
    # do; Enter then says what to do next, not the refusal again.
    xdotool(env, "key", "End")
    xdotool(env, "type", "7")
    heard = orca.wait_for(r"notification .*", "Orca speaks the refused 13th digit")
    if heard:
        check(heard[1] == "notification 4 0 0 6 3 8 1 3 3 3 9 3 7: the check digit of these "
              "twelve is 1, not 7. A digit is wrong: check all thirteen against the article.",
              "the refusal is heard, digit by digit, with what to do: %r" % heard[1])
    xdotool(env, "key", "Return")
    heard = orca.wait_for(r"notification .*", "Orca speaks what Enter made of the box")
    if heard:
        check(heard[1] == "notification Nothing made: the check digit typed did not fit the "
              "twelve in the box. Correct the digit that is wrong, then press Enter. The bar code "
              "shown is still the last one.",
              "Enter says what to do next: %r" % heard[1])
        check(not any("check digit of these twelve" in line for line in heard[0]),
              "the refusal is heard once: %r" % heard[0])


if __name__ == "__main__":
    code = main()
    print("FAILED" if code else "PASSED", flush=True)
    sys.exit(code)
