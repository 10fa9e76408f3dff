#!/usr/bin/python3
"""The program as a screen reader meets it, over the real accessibility bus.

Starts the real program under a private X server (Xvfb, with openbox as window manager), a private
D-Bus session and its own AT-SPI bus, and drives it from outside with pyatspi, as an assistive
technology does: walks the tree and checks names and roles; toggles the theme switch and checks
that the window repaints in the other appearance, that its title bar follows
(_GTK_THEME_VARIANT) and that ThemeSettings.json holds the new value; presses Help, then About
Dialog, and finds the about window with its version, its title bar in the new appearance and no
maximize or minimize offered to the window manager; closes it with Esc; presses Close and sees
the program exit with code 0. Every process the test starts is stopped again; none is left behind.
All of it runs in a network namespace of its own, so the program's update check sends nothing off
the machine; where none can be made the test is skipped.

usage: tst_accessibilitybus.py PROGRAM
"""

import ctypes
import os
import re
import signal
import subprocess
import sys
import tempfile
import time

PR_SET_CHILD_SUBREAPER = 36
ESCAPE_KEYSYM = 0xFF1B
PRODUCTS = ["Brindlepad", "Corvantis", "Wexholm"]
# The exit status of a skipped test (CTest's SKIP_RETURN_CODE).
SKIP_STATUS = 77


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def wait_for(what, probe, timeout=10.0):
    """The first true value of probe(), polled until timeout; a Failure naming `what` after it."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            value = probe()
        except Exception:  # An element that went away while it was read: try again.
            value = None
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure("timed out waiting for " + what)
        time.sleep(0.05)


def enter_private_network():
    """Re-runs this script in network and process namespaces of its own, as their first process
    (inside a user namespace when not root): the program's update check reaches nothing, and when
    the script is killed (CTest's timeout kills it alone), the kernel ends every process it
    started. Skips the test where they cannot be made rather than let the program reach the
    network."""
    if os.environ.get("KESTU_PRIVATE_NETWORK"):
        return
    unshare = ["unshare", "--net", "--pid", "--fork", "--kill-child", "--mount-proc"]
    if os.geteuid() != 0:
        unshare.insert(1, "--map-root-user")
    if subprocess.run(unshare + ["true"], capture_output=True).returncode != 0:
        print("SKIP: no network namespace can be made (%s)" % " ".join(unshare))
        sys.exit(SKIP_STATUS)
    os.environ["KESTU_PRIVATE_NETWORK"] = "1"
    os.execvp("unshare", unshare + [sys.executable] + sys.argv)


def stop_on_signals():
    """Turns SIGTERM and SIGHUP into an exit, so that the session is closed on the way out."""
    def leave(number, _frame):
        raise SystemExit(128 + number)

    for number in (signal.SIGTERM, signal.SIGHUP):
        signal.signal(number, leave)


class Session:
    """The private desktop: X server, window manager, D-Bus session and accessibility bus."""

    def __init__(self, root):
        self.root = root
        self.processes = []
        self.pipes = []
        for name in ("data", "runtime", "home", "config", "cache"):
            os.makedirs(os.path.join(root, name), mode=0o700)
        self.env = dict(
            os.environ,
            XDG_DATA_HOME=os.path.join(root, "data"),
            XDG_RUNTIME_DIR=os.path.join(root, "runtime"),
            HOME=os.path.join(root, "home"),
            XDG_CONFIG_HOME=os.path.join(root, "config"),
            XDG_CACHE_HOME=os.path.join(root, "cache"),
        )
        # Neither the program nor this script's own accessibility client may take a Wayland
        # display or another accessibility bus of the caller's.
        for name in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "AT_SPI_BUS_ADDRESS"):
            self.env.pop(name, None)
            os.environ.pop(name, None)

    def start(self, args, quiet=False, env=None, **kwargs):
        output = subprocess.DEVNULL if quiet else None
        process = subprocess.Popen(args, env=env or self.env, stdout=output, stderr=output,
                                   **kwargs)
        self.processes.append(process)
        return process

    def start_reporting(self, args):
        """Starts a program that writes one line (its display or address) to the descriptor
        that replaces "{}" in its arguments; returns that line."""
        reader, writer = os.pipe()
        process = self.start([arg.format(writer) for arg in args], quiet=True, pass_fds=[writer])
        os.close(writer)
        # Kept open while the program runs: a write to a closed pipe would end it.
        pipe = os.fdopen(reader, "rb")
        self.pipes.append(pipe)
        line = b""
        while not line.endswith(b"\n"):
            chunk = pipe.read1(256)
            if not chunk:
                break
            line += chunk
        check(line.strip(), "{} did not start".format(args[0]))
        return process, line.decode().strip()

    def open(self, window_manager=("openbox", "--sm-disable")):
        # Xvfb picks a free display and writes its number; without -noreset it would write it
        # again at each reset, when its last client has gone.
        _, display = self.start_reporting(["Xvfb", "-screen", "0", "1280x800x24", "-nolisten",
                                           "tcp", "-noreset", "-displayfd", "{}"])
        self.env["DISPLAY"] = ":" + display
        _, address = self.start_reporting(
            ["dbus-daemon", "--session", "--nofork", "--nosyslog", "--print-address={}"])
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        if window_manager:
            self.start(list(window_manager), quiet=True)
        self.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], quiet=True)
        os.environ.update({k: self.env[k] for k in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS")})

    def close(self):
        """Stops every process started here and every process they left behind; returns the
        command lines of those that had to be stopped from the outside."""
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        # As the subreaper, this process inherits the helpers' own children (the accessibility
        # bus, the registry daemon): give them a moment to follow their bus, then stop them.
        for pipe in self.pipes:
            pipe.close()
        stragglers = []
        deadline = time.monotonic() + 3
        while True:
            children = own_children()
            if not children:
                return stragglers
            reap()
            if time.monotonic() > deadline:
                for pid, command in children:
                    stragglers.append(command)
                    try:
                        os.kill(pid, signal.SIGKILL)
                    except ProcessLookupError:
                        pass
            time.sleep(0.05)


def own_children():
    children = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/{}/stat".format(entry)) as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
            if int(fields[1]) != os.getpid():
                continue
            with open("/proc/{}/cmdline".format(entry), "rb") as cmdline:
                command = cmdline.read().replace(b"\0", b" ").decode().strip()
            children.append((int(entry), command))
        except (OSError, IndexError, ValueError):
            pass
    return children


def reap():
    while True:
        try:
            pid, _ = os.waitpid(-1, os.WNOHANG)
        except ChildProcessError:
            return
        if pid == 0:
            return


def walk(accessible):
    yield accessible
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is not None:
            yield from walk(child)


def element(root, role, name=None, showing=True):
    import pyatspi
    for candidate in walk(root):
        if candidate.getRoleName() != role or (name is not None and candidate.name != name):
            continue
        if showing and not candidate.getState().contains(pyatspi.STATE_SHOWING):
            continue
        return candidate
    return None


def do_action(accessible, action):
    actions = accessible.queryAction()
    names = [actions.getName(index) for index in range(actions.nActions)]
    check(action in names, "{} '{}' offers {} but not {}".format(
        accessible.getRoleName(), accessible.name, names, action))
    check(actions.doAction(names.index(action)), "{} on '{}' failed".format(action, accessible.name))


def brightness(frame):
    """The mean brightness (0 to 1) of the window on the screen, from a grab of the screen."""
    import pyatspi
    box = frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    grab = subprocess.run(
        ["import", "-window", "root", "-crop", "{}x{}+{}+{}".format(box.width, box.height, box.x,
                                                                   box.y),
         "+repage", "-colorspace", "Gray", "-format", "%[fx:mean]", "info:"],
        capture_output=True, text=True, check=True)
    return float(grab.stdout)


def x_properties(env, title):
    """The X properties, as xprop prints them, of the window manager's client window titled
    title; None while there is none."""
    clients = subprocess.run(["xprop", "-root", "_NET_CLIENT_LIST"], env=env,
                             capture_output=True, text=True, check=True).stdout
    for window in re.findall(r"0x[0-9a-f]+", clients):
        lines = subprocess.run(["xprop", "-id", window], env=env, capture_output=True,
                               text=True).stdout
        if '_NET_WM_NAME(UTF8_STRING) = "{}"'.format(title) in lines:
            return lines
    return None


def title_bar_variant(env, title):
    match = re.search(r'_GTK_THEME_VARIANT\(UTF8_STRING\) = "(\w+)"',
                      x_properties(env, title) or "")
    return match.group(1) if match else None


def wait_for_saved_theme(session, was_dark):
    """Waits for ThemeSettings.json to hold the appearance other than the one that was."""
    preference = os.path.join(session.env["XDG_DATA_HOME"], "Kestu.Tarnwick",
                              "ThemeSettings.json")
    expected = '"Light"' if was_dark else '"Dark"'

    def stored():
        with open(preference) as file:
            return file.read() == expected

    wait_for("ThemeSettings.json to hold " + expected, stored)


def wait_for_main_window():
    """The program on the accessibility bus and its main window, once its content is there."""
    import pyatspi
    desktop = pyatspi.Registry.getDesktop(0)
    # Start-up takes longer on a loaded machine.
    app = wait_for("the program on the accessibility bus", lambda: next(
        (desktop.getChildAtIndex(i) for i in range(desktop.childCount)
         if desktop.getChildAtIndex(i).name == "Kestu.Tarnwick"), None), timeout=30)
    main = wait_for("the main window", lambda: element(app, "frame", "Kestu.Tarnwick"))
    wait_for("the window's content", lambda: element(main, "push button", "Close"))
    return app, main


def tree_lines(root):
    lines = []

    def visit(accessible, depth):
        lines.append("{}{} '{}'".format("  " * depth, accessible.getRoleName(), accessible.name))
        for index in range(accessible.childCount):
            child = accessible.getChildAtIndex(index)
            if child is not None:
                visit(child, depth + 1)

    visit(root, 0)
    return lines


def scenario(program, session):
    program_process = session.start(
        [program], env=dict(session.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                            QT_QUICK_BACKEND="software"))
    import pyatspi

    app, main = wait_for_main_window()

    print("The main window as the accessibility bus shows it:")
    print("\n".join(tree_lines(main)))

    # Names and roles.
    menu_bar = element(main, "menu bar", "")
    check(menu_bar is not None, "no menu bar")
    # Its entries, by role and name.
    entries = [menu_bar.getChildAtIndex(i).name for i in range(menu_bar.childCount)]
    check(entries == ["File", "View", "Help"], "the menu bar's entries read {}".format(entries))
    roles = [menu_bar.getChildAtIndex(i).getRoleName() for i in range(menu_bar.childCount)]
    check(roles == ["menu item"] * 3, "the menu bar's entries have the roles {}".format(roles))
    theme_switch = element(main, "check box", "Dark theme")
    check(theme_switch is not None, "no check box 'Dark theme'")
    products = element(main, "list", "Applications")
    check(products is not None, "no list 'Applications'")
    # The list's items reach the bus a moment after the list itself.
    def list_items():
        found = [child for child in walk(products) if child.getRoleName() == "list item"]
        return found if [item.name for item in found] == PRODUCTS else None

    items = wait_for("the list's items {}".format(PRODUCTS), list_items)
    for item in items:
        check(item.description.startswith(item.name + " is a desktop"),
              "'{}' is described as '{}'".format(item.name, item.description))
    check(element(main, "push button", "Close") is not None, "no push button 'Close'")
    marked = [line for line in tree_lines(main) if "&" in line]
    check(not marked, "names with an access-key marker: {}".format(marked))

    # Toggle on the switch: the other appearance, on the screen and in the preference file.
    was_dark = theme_switch.getState().contains(pyatspi.STATE_CHECKED)
    before = brightness(main)
    check((before < 0.5) == was_dark, "the window's brightness {:.2f} does not match {}".format(
        before, "dark" if was_dark else "light"))
    # The title bar follows the appearance (_GTK_THEME_VARIANT, read by the window manager).
    variants = ("dark", "light") if was_dark else ("light", "dark")
    wait_for("the main window's title bar to be " + variants[0],
             lambda: title_bar_variant(session.env, "Kestu.Tarnwick") == variants[0])
    do_action(theme_switch, "Toggle")
    wait_for("the main window's title bar to turn " + variants[1],
             lambda: title_bar_variant(session.env, "Kestu.Tarnwick") == variants[1])
    wait_for("the switch to read {}".format("unchecked" if was_dark else "checked"),
             lambda: theme_switch.getState().contains(pyatspi.STATE_CHECKED) != was_dark)
    wait_for("the window to repaint {}".format("light" if was_dark else "dark"),
             lambda: (brightness(main) < 0.5) != was_dark)
    wait_for_saved_theme(session, was_dark)

    # Help, then About Dialog: the about window with its version; Esc closes it.
    do_action(menu_bar.getChildAtIndex(entries.index("Help")), "Press")
    help_menu = wait_for("the Help menu", lambda: element(main, "popup menu", "Help"))
    about_item = wait_for("the Help menu's About Dialog",
                          lambda: element(help_menu, "menu item", "About Dialog"))
    check(element(help_menu, "menu item", "Documentation") is not None,
          "no Documentation in Help")
    do_action(about_item, "Press")
    # One window with the role dialog, modal over the main window.
    dialog = about = wait_for("the about window", lambda: element(app, "dialog", "About Dialog"))
    check(about.getState().contains(pyatspi.STATE_MODAL), "the about window is not modal")
    print("The about window as the accessibility bus shows it:")
    print("\n".join(tree_lines(about)))
    texts = "\n".join(child.name for child in walk(dialog) if child.getRoleName() == "label")
    check(re.search(r"^Kestu\.Tarnwick$", texts, re.M),
          "the about window does not name the program: {}".format(texts))
    check(re.search(r"^Version: \d+\.\d+\.\d+\S*$", texts, re.M),
          "the about window shows no version: {}".format(texts))
    check(element(dialog, "push button", "Close") is not None, "no Close in the about window")
    check(title_bar_variant(session.env, "About Dialog") == variants[1],
          "the about window's title bar is not " + variants[1])
    # Its size is fixed: the window manager is offered no maximize and no minimize
    # (_MOTIF_WM_HINTS: flags, functions, ...; functions 1 all, 8 minimize, 16 maximize).
    hints = re.search(r"_MOTIF_WM_HINTS\(_MOTIF_WM_HINTS\) = (0x\w+), (0x\w+)",
                      x_properties(session.env, "About Dialog") or "")
    check(hints and int(hints.group(1), 16) & 1 and not int(hints.group(2), 16) & (1 | 8 | 16),
          "the about window lets the window manager maximize or minimize it: {}".format(
              hints.group(0) if hints else "no _MOTIF_WM_HINTS"))
    wait_for("the about window to take the keyboard",
             lambda: about.getState().contains(pyatspi.STATE_ACTIVE))
    pyatspi.Registry.generateKeyboardEvent(ESCAPE_KEYSYM, None, pyatspi.KEY_SYM)
    wait_for("Esc to close the about window",
             lambda: element(app, "dialog", "About Dialog") is None)

    # Close: the program ends with exit code 0.
    do_action(element(main, "push button", "Close"), "Press")
    try:
        code = program_process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        raise Failure("the program did not end after Press on Close")
    check(code == 0, "the program ended with exit code {}".format(code))


def run_in_private_desktop(prefix, body, session_type=Session):
    """Runs body(session, root) in a private desktop of session_type made in a temporary folder,
    stops every process again and reports; returns the exit code."""
    enter_private_network()
    stop_on_signals()
    libc = ctypes.CDLL(None, use_errno=True)
    libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
    started = time.monotonic()
    with tempfile.TemporaryDirectory(prefix=prefix) as root:
        session = session_type(root)
        failure = None
        try:
            session.open()
            body(session, root)
        except (Failure, subprocess.CalledProcessError) as error:
            failure = error
        finally:
            stragglers = session.close()
    if stragglers:
        print("Stopped from the outside: {}".format(stragglers))
    print("{:.1f} s".format(time.monotonic() - started))
    if failure:
        print("FAIL: {}".format(failure), file=sys.stderr)
        return 1
    print("PASS")
    return 0


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    return run_in_private_desktop("kestu-a11y-", lambda session, _: scenario(sys.argv[1], session))


if __name__ == "__main__":
    sys.exit(main())
