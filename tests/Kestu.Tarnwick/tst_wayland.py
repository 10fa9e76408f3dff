#!/usr/bin/python3
"""The program on a Wayland compositor (weston), driven over the accessibility bus.

weston runs with its X11 back end on a private Xvfb, which gives it a seat (Qt's Wayland client
crashes on a compositor without one) and no screen. The program runs with
QT_QPA_PLATFORM=wayland and no X display, its Wayland requests logged (WAYLAND_DEBUG=client):
the main window comes up with the app id com.kestu.Tarnwick; the theme switch saves the other
appearance; the about window and the documentation's error dialog open as dialogs of the main
window (xdg_toplevel.set_parent); clicks (on the X server, passed on by weston) on the about
window's maximize and minimize buttons, which Qt's own decorations draw, leave it on the screen
at its size; Esc, Close and File > Exit close the dialogs and the program, which ends with exit
code 0 each time. Session and clean-up as in tst_accessibilitybus.py.

usage: tst_wayland.py PROGRAM
"""

import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import tst_accessibilitybus as desktop  # noqa: E402
from tst_accessibilitybus import Failure, check, do_action, element, wait_for  # noqa: E402

APP_ID = "com.kestu.Tarnwick"
SOCKET = "kestu-wayland"
OUTPUT = (1024, 768)
NEW_TOPLEVEL = re.compile(r"-> xdg_surface@\d+\.get_toplevel\(new id (xdg_toplevel@\d+)\)")
REQUEST = re.compile(
    r"-> (xdg_toplevel@\d+)\.(set_app_id|set_title|set_parent|set_max_size)\((.*)\)")

class WaylandSession(desktop.Session):
    """Xvfb, D-Bus session and accessibility bus as for the X11 test; weston instead of a window
    manager."""

    def open(self):
        super().open(window_manager=None)
        self.start(["weston", "--backend=x11-backend.so", "--use-pixman",
                    "--width={}".format(OUTPUT[0]), "--height={}".format(OUTPUT[1]),
                    "--socket=" + SOCKET, "--no-config", "--idle-time=0"], quiet=True)
        socket = os.path.join(self.env["XDG_RUNTIME_DIR"], SOCKET)
        wait_for("weston's socket", lambda: os.path.exists(socket), timeout=20)

    def program_env(self, **extra):
        env = dict(self.env, QT_QPA_PLATFORM="wayland", WAYLAND_DISPLAY=SOCKET,
                   WAYLAND_DEBUG="client", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   QT_QUICK_BACKEND="software", **extra)
        env.pop("DISPLAY")
        return env


class Toplevels:
    """The program's xdg_toplevel requests, read from its WAYLAND_DEBUG log."""

    def __init__(self, log_path):
        self.log_path = log_path

    def read(self):
        """The toplevels in the order made: dicts with title, app id, the parent's title and
        the maximum size."""
        toplevels, by_id = [], {}
        with open(self.log_path, errors="replace") as log:
            for line in log:
                made = NEW_TOPLEVEL.search(line)
                if made:
                    by_id[made.group(1)] = {"title": None, "app_id": None, "parent": None,
                                           "max_size": None}
                    toplevels.append(by_id[made.group(1)])
                    continue
                request = REQUEST.search(line)
                if not request or request.group(1) not in by_id:
                    continue
                toplevel, argument = by_id[request.group(1)], request.group(3)
                if request.group(2) == "set_parent":
                    parent = by_id.get(argument)
                    toplevel["parent"] = parent["title"] if parent else argument
                elif request.group(2) == "set_max_size":
                    toplevel["max_size"] = tuple(int(n) for n in argument.split(","))
                else:
                    key = "title" if request.group(2) == "set_title" else "app_id"
                    toplevel[key] = argument.strip('"')
        return toplevels

    def requests(self, name):
        """The lines of the log that send the request name to any toplevel."""
        with open(self.log_path, errors="replace") as log:
            return [line for line in log if re.search(r"-> xdg_toplevel@\d+\.{}\(".format(name),
                                                      line)]

    def find(self, title):
        return next((t for t in reversed(self.read()) if t["title"] == title), None)


def grab(session):
    """The compositor's output as shown in weston's window on the X server: RGB bytes, a row
    after another."""
    return subprocess.run(["import", "-window", "root", "-crop", "{}x{}+0+0".format(*OUTPUT),
                           "+repage", "-depth", "8", "rgb:-"], env=session.env,
                          capture_output=True, check=True).stdout


def settled_grab(session):
    """A grab once two in a row are the same: the windows have finished painting."""
    last = [grab(session)]

    def same():
        current = grab(session)
        settled, last[0] = current == last[0], current
        return current if settled else None

    return wait_for("the screen to settle", same)


def find_window(before, after, size):
    """The box (x, y, width, height) of the one window of that size that after shows over
    before: the rectangle of that size where most pixels differ. None unless most of its pixels
    differ and few differ outside it (not where a larger window shows)."""
    width, height = OUTPUT
    box_width, box_height = size
    # Sums of the changed pixels above and left of each point.
    sums = [[0] * (width + 1)]
    for y in range(height):
        start, end = y * width * 3, (y + 1) * width * 3
        row, above = [0], sums[-1]
        if before[start:end] == after[start:end]:
            row.extend(above[1:])
        else:
            count = 0
            for x in range(width):
                at = start + 3 * x
                count += before[at:at + 3] != after[at:at + 3]
                row.append(above[x + 1] + count)
        sums.append(row)
    best, corner = -1, None
    for y in range(height - box_height + 1):
        top, bottom = sums[y], sums[y + box_height]
        for x in range(width - box_width + 1):
            inside = bottom[x + box_width] - top[x + box_width] - bottom[x] + top[x]
            if inside > best:
                best, corner = inside, (x, y)
    area = box_width * box_height
    if best < area * 0.6 or sums[height][width] - best > area:
        return None
    return corner + (box_width, box_height)


def click_title_button(box, offset):
    """Clicks the title-bar button whose centre lies offset pixels left of the frame's right
    edge (Qt's own decorations: close 17, maximize 40, minimize 63; 15 from the top)."""
    import pyatspi
    x, y, width, _ = box
    pyatspi.Registry.generateMouseEvent(x + width - offset, y + 15, "b1c")


def start_program(session, program, name, **extra):
    log_path = os.path.join(session.root, name + ".log")
    log = open(log_path, "wb")
    process = subprocess.Popen([program], env=session.program_env(**extra), stdout=log,
                               stderr=log)
    log.close()
    session.processes.append(process)
    app, main = desktop.wait_for_main_window()
    toplevels = Toplevels(log_path)
    window = wait_for("the main window's toplevel", lambda: toplevels.find("Kestu.Tarnwick"))
    check(window["app_id"] == APP_ID, "the main window's app id is {}".format(window["app_id"]))
    return process, app, main, toplevels


def open_from_menu(main, menu, item):
    bar = element(main, "menu bar", "")
    check(bar is not None, "no menu bar")
    entry = next((bar.getChildAtIndex(i) for i in range(bar.childCount)
                  if bar.getChildAtIndex(i).name == menu), None)
    check(entry is not None, "no menu {}".format(menu))
    do_action(entry, "Press")
    popup = wait_for("the {} menu".format(menu), lambda: element(main, "popup menu", menu))
    do_action(wait_for(item, lambda: element(popup, "menu item", item)), "Press")


def check_dialog_of_main(toplevels, title):
    dialog = wait_for("the toplevel of " + title, lambda: toplevels.find(title))
    check(dialog["parent"] == "Kestu.Tarnwick",
          "{} is not a dialog of the main window: its parent is {}".format(title,
                                                                           dialog["parent"]))


def wait_for_click(process, toplevels, request, before, probe, button):
    """After a click on a title-bar button: waits for the program's request, lets the
    compositor answer, then polls probe while the program runs."""
    def ended():
        return process.poll() is not None

    wait_for("the " + request + " request",
             lambda: ended() or len(toplevels.requests(request)) > before)
    if not ended():
        time.sleep(0.5)
    result = wait_for("the screen after a click on " + button,
                      lambda: "ended" if ended() else probe())
    check(not ended(), "the program ended with exit code {} after a click on {}".format(
        process.returncode, button))
    return result


def wait_exit(process, how):
    try:
        code = process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        raise Failure("the program did not end after " + how)
    check(code == 0, "the program ended with exit code {} after {}".format(code, how))


def scenario(program, session):
    import pyatspi

    # The theme switch saves; the about window is the main window's dialog; Esc closes it, then
    # Close ends the program.
    process, app, main, toplevels = start_program(session, program, "first")
    theme_switch = element(main, "check box", "Dark theme")
    check(theme_switch is not None, "no check box 'Dark theme'")
    was_dark = theme_switch.getState().contains(pyatspi.STATE_CHECKED)
    do_action(theme_switch, "Toggle")
    desktop.wait_for_saved_theme(session, was_dark)

    alone = settled_grab(session)
    open_from_menu(main, "Help", "About Dialog")
    about = wait_for("the about window", lambda: element(app, "dialog", "About Dialog"))
    check_dialog_of_main(toplevels, "About Dialog")
    # Its frame: its fixed size with the margins of Qt's own decorations (3, 30, 3, 3).
    content = toplevels.find("About Dialog")["max_size"]
    check(content and 0 not in content, "the about window has no fixed size: {}".format(content))
    frame = (content[0] + 6, content[1] + 33)
    box = wait_for("the about window on the screen",
                   lambda: find_window(alone, settled_grab(session), frame))

    # It stays on the screen at its size whichever title-bar button is clicked where its
    # maximize and minimize buttons are (Qt's own decorations draw them whatever its flags say).
    for button, offset in (("maximize", 40), ("minimize", 63)):
        requests = len(toplevels.requests("set_" + button + "d"))
        click_title_button(box, offset)
        box = wait_for_click(process, toplevels, "set_" + button + "d", requests, lambda: (
            find_window(alone, settled_grab(session), frame)), button)
    wait_for("the about window to take the keyboard",
             lambda: about.getState().contains(pyatspi.STATE_ACTIVE))
    pyatspi.Registry.generateKeyboardEvent(desktop.ESCAPE_KEYSYM, None, pyatspi.KEY_SYM)
    wait_for("Esc to close the about window",
             lambda: element(app, "dialog", "About Dialog") is None)
    do_action(element(main, "push button", "Close"), "Press")
    wait_exit(process, "Press on Close")

    # Without a browser opener on PATH, Help > Documentation shows the error dialog, a dialog of
    # the main window; its Close button closes it; File > Exit ends the program.
    no_opener = os.path.join(session.root, "no-opener")
    os.makedirs(no_opener)
    process, app, main, toplevels = start_program(session, program, "second", PATH=no_opener)
    open_from_menu(main, "Help", "Documentation")
    error = wait_for("the error dialog", lambda: next(
        (window for window in (app.getChildAtIndex(i) for i in range(app.childCount))
         if window is not None and window.getRoleName() == "dialog"), None))
    check_dialog_of_main(toplevels, error.name)
    buttons = [child for child in desktop.walk(error) if child.getRoleName() == "push button"]
    check(len(buttons) == 1, "the error dialog has the buttons {}".format(
        [button.name for button in buttons]))
    do_action(buttons[0], "Press")
    wait_for("the error dialog to close", lambda: element(app, "dialog", error.name) is None)
    open_from_menu(main, "File", "Exit")
    wait_exit(process, "File > Exit")


def logged_scenario(program, session):
    """The scenario; on a failure, what the program printed besides its Wayland requests."""
    try:
        scenario(program, session)
    except Failure:
        for name in ("first", "second"):
            path = os.path.join(session.root, name + ".log")
            if os.path.exists(path):
                with open(path, errors="replace") as log:
                    lines = [line for line in log if not re.match(r"\[\s*\d+\.\d+\]", line)]
                print("The program's messages ({} run):\n{}".format(name, "".join(lines)))
        raise


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    return desktop.run_in_private_desktop(
        "kestu-wayland-", lambda session, _: logged_scenario(sys.argv[1], session), WaylandSession)


if __name__ == "__main__":
    sys.exit(main())
