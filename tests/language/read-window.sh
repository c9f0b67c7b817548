#!/bin/bash
# The game's window on a real X server (a private Xvfb), in German and in
# Hebrew, read back by OCR: the menu titles and the progress line show the
# language's words.   read-window.sh JIGSAW WORK_DIR
set -euo pipefail
jigsaw=$1 work=$2
rm -rf "$work"
mkdir -p "$work"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# A display number Xvfb picks itself, on a screen large enough for the window
# drawn three times its size (OCR reads small menu text badly).
exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1600x1400x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
# Not the session bus of a desktop the tests may be started from: a bus that is
# not there is named instead; with none named the D-Bus library would try to
# start one for the X display, and keeps what it allocates for that to the end
# (a leak to the sanitizers).
unset QT_QPA_PLATFORMTHEME
export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/jigsaw-tests-no-bus

status=0
read_back() {  # LANGUAGE TESSERACT_LANGUAGE WORD...
  local language=$1 ocr=$2; shift 2
  LANGUAGE=$language LANG=$language.UTF-8 QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=3 \
    "$jigsaw" --screenshot "$work/$language.png"
  tesseract "$work/$language.png" "$work/$language" -l "$ocr" --psm 3 >/dev/null 2>&1
  for word in "$@"; do
    if ! grep -q -- "$word" "$work/$language.txt"; then
      echo "$language: \"$word\" not read back; OCR read:"; cat "$work/$language.txt"; status=1
    fi
  done
}
read_back de deu Datei Größe Ordnung Teile Spielart Anzeige "Hier ist dein Puzzle"
read_back he heb קובץ גודל חלקים משחק תצוגה "הנה הפאזל שלך"
exit $status
