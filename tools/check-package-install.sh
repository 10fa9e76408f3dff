#!/usr/bin/env bash
# Installs a built package into a fresh Debian 12 root with apt-get (which pulls in everything it
# depends on) and starts the installed program there on a private Xvfb, then checks that its main
# window appears with the window class its desktop entry names. Needs root, network access to the
# Debian mirror and debootstrap (`tools/setup.sh install-check`); not part of `make test`.
#   tools/check-package-install.sh build/kestu-tarnwick_1.0.9_amd64.deb [cache folder]
# The minimal root made by debootstrap is kept in the cache folder (default /var/tmp) and copied
# afresh for every run.
set -euo pipefail
deb=$(realpath "$1")
cache="${2:-/var/tmp}/kestu-bookworm-minbase"
mirror="${DEBIAN_MIRROR:-http://deb.debian.org/debian}"
[ "$(id -u)" -eq 0 ] || { echo "run as root (chroot)" >&2; exit 2; }

if [ ! -x "$cache/usr/bin/apt-get" ]; then
    debootstrap --variant=minbase bookworm "$cache" "$mirror"
fi
root=$(mktemp -d /var/tmp/kestu-install-check.XXXXXX)
xvfb_pid=
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    for mount in tmp/.X11-unix dev proc; do
        umount "$root/$mount" 2>/dev/null || true
    done
    rm -rf --one-file-system "$root"
}
trap cleanup EXIT
cp -a "$cache/." "$root/"
mount -t proc proc "$root/proc"
mount --bind /dev "$root/dev"
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$deb" "$root/tmp/"

chroot "$root" apt-get update -qq
DEBIAN_FRONTEND=noninteractive chroot "$root" apt-get install -y -q "/tmp/$(basename "$deb")"

# A private X server on the host, its socket shared with the root.
display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$display_file" ] && break
    sleep 0.1
done
display=":$(head -1 "$display_file")"
rm -f "$display_file"
mkdir -p "$root/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"

chroot "$root" env -i HOME=/root PATH=/usr/bin:/bin DISPLAY="$display" LANG=C.UTF-8 \
    timeout 20 Kestu.Tarnwick >"$root/tmp/run.log" 2>&1 &
program=$!
window=
for _ in $(seq 150); do
    window=$(DISPLAY="$display" xdotool search --classname --onlyvisible '^Kestu\.Tarnwick$' 2>/dev/null |
        head -1 || true)
    [ -n "$window" ] && break
    sleep 0.1
done
if [ -z "$window" ]; then
    echo "FAIL: no window of the installed program; its output:" >&2
    cat "$root/tmp/run.log" >&2
    exit 1
fi
class=$(DISPLAY="$display" xprop -id "$window" WM_CLASS)
title=$(DISPLAY="$display" xdotool getwindowname "$window")
wmclass=$(sed -n 's/^StartupWMClass=//p' "$root"/usr/share/applications/*.desktop)
echo "window $window: title \"$title\", $class"
grep -q "\"$wmclass\"\$" <<<"$class" || { echo "FAIL: the window class is not $wmclass" >&2; exit 1; }
kill "$program" 2>/dev/null || true
wait "$program" 2>/dev/null || true
echo "installed and started: $(basename "$deb")"
