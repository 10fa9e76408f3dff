#!/usr/bin/env python3
"""The Windows installer and program end to end under Wine, on a private X server.

Installs silently into a fresh Wine prefix, starts the installed program (recording which DLLs
it loads), checks its window by its pixels in the palette's colours, toggles the theme with the
keyboard, sees the preference file and a second start in the light appearance, the update notice
from a local HTTPS server whose CA only the prefix's root store trusts, Help > Documentation
reaching a stand-in browser, an exit code of 0 after a close from the window manager, and an
uninstall that keeps the preference file.

Runs in network and mount namespaces of its own (root): the download server's and the
documentation site's host names resolve to 127.0.0.1 there, and nothing leaves the machine.
    tst_windows_endtoend.py <installer.exe> <ThemeColors.cpp> <deploy folder> [<grabs folder>]
The main window's grabs in both appearances go to main-dark.png and main-light.png in the grabs
folder when one is named.
"""

import glob
import hashlib
import http.server
import json
import os
import re
import shutil
import ssl
import subprocess
import sys
import tempfile
import threading
import time

WINE = shutil.which("wine64", path="/usr/lib/wine") or shutil.which("wine")
WINESERVER = shutil.which("wineserver", path="/usr/lib/wine") or shutil.which("wineserver")
TITLE = "Kestu.Tarnwick"
HOSTS = ("download.kestu.com", "www.kestu.com")


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def wait_for(predicate, what, timeout=60):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(0.2)
    raise Failure("timed out waiting for " + what)


def enter_private_namespaces():
    """Re-runs this script in network and mount namespaces of its own, where the sites' host
    names are loopback addresses."""
    if os.environ.get("KESTU_PRIVATE_NETWORK"):
        subprocess.run(["ip", "link", "set", "lo", "up"], check=True)
        hosts = tempfile.NamedTemporaryFile("w", delete=False, prefix="hosts")
        hosts.write("127.0.0.1 localhost " + " ".join(HOSTS) + "\n")
        hosts.close()
        subprocess.run(["mount", "--bind", hosts.name, "/etc/hosts"], check=True)
        return
    check(os.geteuid() == 0, "needs root for its private network and /etc/hosts")
    os.environ["KESTU_PRIVATE_NETWORK"] = "1"
    os.execvp("unshare", ["unshare", "--net", "--mount", sys.executable] + sys.argv)


def palette(theme_colors, key):
    """The (light, dark) RGB triples of a palette key, read from the palette's source."""
    match = re.search(r'\{"' + key + r'", 0xFF([0-9A-F]{6})u, 0xFF([0-9A-F]{6})u\}', theme_colors)
    check(match, "palette key " + key + " not found")
    return tuple(tuple(int(h[i:i + 2], 16) for i in (0, 2, 4)) for h in match.groups())


def make_certificates(folder):
    """A CA and a server certificate for the sites' host names, signed by it."""
    run = lambda *args: subprocess.run(args, check=True, capture_output=True, cwd=folder)
    run("openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj",
        "/CN=Kestu test CA", "-keyout", "ca.key", "-out", "ca.pem",
        "-addext", "basicConstraints=critical,CA:TRUE", "-addext", "keyUsage=keyCertSign")
    run("openssl", "req", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=" + HOSTS[0],
        "-keyout", "server.key", "-out", "server.csr")
    with open(os.path.join(folder, "ext"), "w") as ext:
        ext.write("subjectAltName=" + ",".join("DNS:" + h for h in HOSTS) +
                  "\nextendedKeyUsage=serverAuth\n")
    run("openssl", "x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key",
        "-CAcreateserial", "-days", "2", "-extfile", "ext", "-out", "server.pem")
    der = subprocess.run(["openssl", "x509", "-in", "ca.pem", "-outform", "DER"], check=True,
                         capture_output=True, cwd=folder).stdout
    return os.path.join(folder, "server.pem"), os.path.join(folder, "server.key"), der


def serve_manifest(certificate, key, requests):
    """Serves the update manifest (a newer version for win_x64) over HTTPS on port 443."""
    body = json.dumps({"Platforms": {"win_x64": {
        "Version": "9.9.9", "Url": "https://download.kestu.com/kestu-tarnwick/9.9.9.exe",
        "Signature": "x"}}}).encode()

    class Handler(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            requests.append(self.path)
            self.send_response(200)
            self.send_header("Content-Type", "application/json")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

        def log_message(self, *args):
            pass

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 443), Handler)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(certificate, key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


class Desktop:
    """A private X server with a window manager, and a fresh Wine prefix."""

    def __init__(self, root):
        self.root = root
        self.processes = []
        self.env = dict(os.environ, WINEPREFIX=os.path.join(root, "prefix"), WINEDEBUG="-all",
                        WINEDLLOVERRIDES="mscoree,mshtml=", HOME=os.path.join(root, "home"))
        os.makedirs(self.env["HOME"])
        self.env.pop("WAYLAND_DISPLAY", None)
        reader, writer = os.pipe()
        self.processes.append(subprocess.Popen(
            ["Xvfb", "-screen", "0", "1280x800x24", "-nolisten", "tcp", "-noreset",
             "-displayfd", str(writer)], pass_fds=[writer], stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL))
        os.close(writer)
        with os.fdopen(reader) as pipe:
            self.env["DISPLAY"] = ":" + pipe.readline().strip()
        self.processes.append(subprocess.Popen(["openbox", "--sm-disable"], env=self.env,
                                               stdout=subprocess.DEVNULL,
                                               stderr=subprocess.DEVNULL))

    def wine(self, *args, debug=None, timeout=120, **kwargs):
        env = dict(self.env, WINEDEBUG=debug) if debug else self.env
        return subprocess.run([WINE] + list(args), env=env, timeout=timeout,
                              capture_output=True, text=True, errors="replace", **kwargs)

    def start(self, *args, debug=None):
        env = dict(self.env, WINEDEBUG=debug) if debug else self.env
        process = subprocess.Popen([WINE] + list(args), env=env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.PIPE, text=True, errors="replace")
        self.processes.append(process)
        return process

    def xdotool(self, *args):
        return subprocess.run(["xdotool"] + list(args), env=self.env, capture_output=True,
                              text=True).stdout.split()

    def window(self):
        return wait_for(lambda: self.xdotool("search", "--onlyvisible", "--name", "^" + TITLE + "$"),
                        "the window '" + TITLE + "'")[0]

    def keys(self, window, *keys):
        """Types the keys into the window as the X server's own key events (XTEST), so that the
        window manager sees its bindings (Alt+F4 closes the active window)."""
        self.xdotool("windowactivate", "--sync", window)
        self.xdotool("key", "--delay", "100", *keys)

    def windows_except(self, window):
        """The program's other visible top-level windows (the window manager's own excluded)."""
        found = self.xdotool("search", "--onlyvisible", "--class", "Kestu.Tarnwick")
        return [w for w in found if w != window]

    def pixels(self, window):
        """The window's content as (width, height, RGB bytes)."""
        data = subprocess.run(["import", "-window", window, "-depth", "8", "ppm:-"], env=self.env,
                              capture_output=True, check=True).stdout
        header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", data)
        check(header, "the grab is no 8-bit PPM image")
        width, height = map(int, header.groups())
        return width, height, data[header.end():]

    def save(self, window, folder, name):
        if folder:
            os.makedirs(folder, exist_ok=True)
            subprocess.run(["import", "-window", window, os.path.join(folder, name)],
                           env=self.env, check=True)

    def close(self):
        subprocess.run([WINESERVER, "-k"], env=self.env, capture_output=True)
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                process.wait(timeout=10)


def share(image, colour, tolerance=6):
    width, height, data = image
    hits = sum(1 for i in range(0, len(data), 3)
               if all(abs(data[i + c] - colour[c]) <= tolerance for c in range(3)))
    return hits / (width * height)


def trust_ca(desktop, der):
    """Puts the CA into the prefix's machine root store, as the certificate import does."""
    thumbprint = hashlib.sha1(der).hexdigest().upper()
    blob = (32).to_bytes(4, "little") + (1).to_bytes(4, "little") + len(der).to_bytes(4, "little")
    blob += der
    path = os.path.join(desktop.root, "ca.reg")
    with open(path, "w") as reg:
        reg.write("REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\SystemCertificates\\Root"
                  "\\Certificates\\" + thumbprint + "]\n\"Blob\"=hex:" +
                  ",".join("%02x" % b for b in blob) + "\n")
    check(desktop.wine("regedit", "/S", path).returncode == 0, "regedit failed")


def main():
    installer, theme_colors_path, deploy = sys.argv[1:4]
    grabs = sys.argv[4] if len(sys.argv) > 4 else None
    enter_private_namespaces()
    with open(theme_colors_path) as source:
        theme_colors = source.read()
    window_colour = palette(theme_colors, "SolidBackgroundFillColorBase")
    card_colour = palette(theme_colors, "ContentBackgroundColor")
    root = tempfile.mkdtemp(prefix="kestu-wine-")
    desktop = Desktop(root)
    try:
        check(desktop.wine("wineboot", "--init", timeout=300).returncode == 0, "wineboot failed")
        certificate, key, der = make_certificates(root)
        trust_ca(desktop, der)
        requests = []
        serve_manifest(certificate, key, requests)
        # Wine's HLSL compiler rejects Qt Quick's Direct3D 11 shaders, which then draws only the
        # clear colour: the software renderer, set inside Wine (Wine does not pass QT_* variables
        # on from the Linux side).
        browser_log = os.path.join(root, "browser.log")
        browser = os.path.join(root, "browser")
        with open(browser, "w") as script:
            script.write("#!/bin/sh\nprintf '%s\\n' \"$@\" >> " + browser_log + "\n")
        os.chmod(browser, 0o755)
        for key_path, name, value in (
                ("HKCU\\Environment", "QT_QUICK_BACKEND", "software"),
                ("HKCU\\Software\\Wine\\WineBrowser", "Browsers", browser)):
            check(desktop.wine("reg", "add", key_path, "/v", name, "/d", value, "/f")
                  .returncode == 0, "reg add failed")

        result = desktop.wine(installer, "/S", timeout=180)
        check(result.returncode == 0, "silent install failed: " + result.stderr[-2000:])
        subprocess.run([WINESERVER, "-w"], env=desktop.env, timeout=120)
        local = glob.glob(os.path.join(desktop.env["WINEPREFIX"], "drive_c/users/*/AppData/Local"))
        local = [p for p in local if "/Public/" not in p][0]
        program_dir = os.path.join(local, "Programs", TITLE)
        check(os.path.isfile(os.path.join(program_dir, TITLE + ".exe")), "not installed")
        entry = desktop.wine("reg", "query", "HKCU\\Software\\Microsoft\\Windows\\CurrentVersion"
                             "\\Uninstall\\" + TITLE).stdout
        for field in ("DisplayName", "DisplayVersion", "Publisher", "DisplayIcon",
                      "UninstallString"):
            check(field in entry, "installed-programs entry lacks " + field)
        start_menu = glob.glob(os.path.join(desktop.env["WINEPREFIX"], "drive_c/users/*/AppData/"
                                            "Roaming/Microsoft/Windows/Start Menu/Programs/*/"
                                            + TITLE + ".lnk"))
        check(start_menu, "no Start-menu shortcut")

        # First start: dark, the notice, the documentation, the theme by keyboard.
        exe = os.path.join(program_dir, TITLE + ".exe")
        program = desktop.start(exe, debug="-all,+loaddll,fixme+dwmapi")
        window = desktop.window()
        wait_for(lambda: requests, "the update check's request")
        dark = wait_for(lambda: (lambda i: i if share(i, card_colour[1]) > 0.2 else None)(
            desktop.pixels(window)), "the cards in the dark palette")
        check(share(dark, window_colour[1]) > 0.05, "window background not in the dark palette")
        desktop.save(window, grabs, "main-dark.png")
        accent = palette(theme_colors, "SystemAccentColor")[1]
        wait_for(lambda: share(desktop.pixels(window), accent, 12) > 0, "the selection's accent")
        desktop.keys(window, "F1")
        wait_for(lambda: os.path.exists(browser_log), "the stand-in browser")
        with open(browser_log) as log:
            check(log.read().startswith("https://www.kestu.com/"), "browser got another address")
        # The list has the focus; Shift+Tab twice reaches the update notice's button, which is
        # there only when the check over Schannel succeeded, and opens the download page.
        before = desktop.pixels(window)
        desktop.keys(window, "shift+Tab", "shift+Tab", "space")
        wait_for(lambda: "/downloads/" in open(browser_log).read(), "the download page")
        # Tab goes on to the theme switch.
        desktop.keys(window, "Tab", "space")
        preference = os.path.join(local, TITLE, "ThemeSettings.json")
        wait_for(lambda: os.path.exists(preference) and open(preference).read().strip() ==
                 '"Light"', "ThemeSettings.json holding \"Light\"")
        light = wait_for(lambda: (lambda i: i if share(i, card_colour[0]) > 0.2 else None)(
            desktop.pixels(window)), "the cards in the light palette")
        check(before != light, "the window did not change")
        desktop.save(window, grabs, "main-light.png")
        # Help > About Dialog by its access keys opens the about window (a window of its own);
        # Escape closes it. Menus and the about window load what the main window alone does not.
        desktop.keys(window, "alt+h")
        time.sleep(1)
        desktop.keys(window, "a")
        about = wait_for(lambda: desktop.windows_except(window), "the about window")[0]
        desktop.keys(about, "Escape")
        wait_for(lambda: not desktop.windows_except(window), "the about window to close")
        desktop.keys(window, "alt+F4")
        check(program.wait(timeout=30) == 0, "exit code after a close from the window manager")
        trace = program.stderr.read().splitlines()
        # Wine's title bars ignore the attribute but trace its first use: the dark title bar.
        check(any(re.search(r"DwmSetWindowAttribute \(\w+, 14, \w+, 4\)", line) for line in trace),
              "no DWMWA_USE_IMMERSIVE_DARK_MODE request")
        loaded = set()
        for line in trace:
            found = re.search(r'Loaded L"([^"]+)" at', line)
            if found:
                path = re.sub(r"\\+", "/", found.group(1))
                loaded.add(path.split("/Programs/" + TITLE + "/")[-1].lower())
        shipped = {os.path.relpath(p, deploy).replace(os.sep, "/").lower()
                   for p in glob.glob(os.path.join(deploy, "**", "*.dll"), recursive=True)}
        print("loaded from the installation:", ", ".join(sorted(loaded & shipped)))
        check(shipped <= loaded, "shipped but never loaded: " + ", ".join(sorted(shipped - loaded)))

        # Second start: light from the preference file.
        program = desktop.start(exe)
        window = desktop.window()
        second = wait_for(lambda: (lambda i: i if share(i, card_colour[0]) > 0.2 else None)(
            desktop.pixels(window)), "the second start in the light palette")
        check(share(second, window_colour[0]) > 0.05, "window background not light")
        desktop.keys(window, "alt+F4")
        check(program.wait(timeout=30) == 0, "exit code of the second start")

        check(desktop.wine(os.path.join(program_dir, "Uninstall.exe"), "/S").returncode == 0,
              "silent uninstall failed")
        subprocess.run([WINESERVER, "-w"], env=desktop.env, timeout=120)
        wait_for(lambda: not os.path.exists(os.path.join(program_dir, TITLE + ".exe")),
                 "the uninstall")
        check(os.path.isfile(preference), "the uninstall removed the preference file")
    finally:
        desktop.close()
        shutil.rmtree(root, ignore_errors=True)
    print("PASS")


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        print("FAIL:", failure)
        sys.exit(1)
