#!/bin/sh
# Runs a test on a private X server (Xvfb) with Qt's xcb platform, for what the offscreen
# platform cannot have: a clipboard owned by another program. Exits 77, counted as
# skipped, when Xvfb, xclip or xdotool is missing.
command -v Xvfb >/dev/null 2>&1 || exit 77
command -v xclip >/dev/null 2>&1 || exit 77
command -v xdotool >/dev/null 2>&1 || exit 77
display_file=$(mktemp)
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$display_file" 2>/dev/null &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -f "$display_file"' EXIT
tries=0
while [ ! -s "$display_file" ] && [ "$tries" -lt 100 ]; do
  sleep 0.1
  tries=$((tries + 1))
done
if [ ! -s "$display_file" ]; then
  echo "Xvfb did not start" >&2
  exit 1
fi
DISPLAY=":$(head -n 1 "$display_file")" QT_QPA_PLATFORM=xcb "$@"
