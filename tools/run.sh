#!/usr/bin/env bash
# Starts a program of the build; without a display it runs inside a virtual X server and says so.
set -euo pipefail
program="$1"; shift
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$program" "$@"
fi
name=$(basename "$program")
echo "No display found (neither DISPLAY nor WAYLAND_DISPLAY is set): starting $name on a virtual"
echo "X server (xvfb-run), where it runs unseen until it ends. Press Ctrl+C to stop it."
exec xvfb-run -a -s "-screen 0 1280x800x24" "$program" "$@"
