#!/usr/bin/env bash
# Starts the program; without a display it runs inside a virtual X server.
set -euo pipefail
program="$1"; shift
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$program" "$@"
fi
echo "No display found: starting the program inside Xvfb (xvfb-run)."
exec xvfb-run -a -s "-screen 0 1280x800x24" "$program" "$@"
