#!/usr/bin/env bash
# Runs a command on an X server of its own whose screen reports DPI dots per
# inch, as a desktop does for a high-density screen (Xft.dpi): Qt then gives
# every window a device pixel ratio of DPI / 96 and paints it at those pixels.
#   tests/ui/screen-dpi.sh DPI COMMAND [ARG...]
set -euo pipefail
dpi="$1"
shift
work="$(mktemp -d)"
# -noreset keeps the setting below after its client disconnects; -displayfd
# picks a free display and tells which once the server is ready.
Xvfb -displayfd 3 -screen 0 2560x1600x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
if [ ! -s "$work/display" ]; then
  echo "screen-dpi.sh: Xvfb did not start" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$(head -n1 "$work/display")"
xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf 'Xft.dpi:\t%s\n' "$dpi")"
# Nothing of the desktop the tests may be started from: not its theme, and not
# its session bus. A bus that is not there is named instead; with none named
# the D-Bus library would try to start one for the X display, and keeps what it
# allocates for that to the end (a leak to the sanitizers).
unset QT_QPA_PLATFORMTHEME
export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/jigsaw-tests-no-bus
QT_QPA_PLATFORM=xcb "$@"
