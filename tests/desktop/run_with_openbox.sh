#!/bin/sh
# Runs a test on a private X server (Xvfb) under the openbox window manager, for what a
# window manager decides: frames, the task bar, minimising and stacking. Exits 77, counted
# as skipped, when Xvfb or openbox is missing.
command -v Xvfb >/dev/null 2>&1 || exit 77
command -v openbox >/dev/null 2>&1 || exit 77
display_file=$(mktemp)
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$display_file" 2>/dev/null &
xvfb=$!
wm=
trap 'if [ -n "$wm" ]; then kill "$wm" 2>/dev/null; fi; kill "$xvfb" 2>/dev/null; rm -f "$display_file"' EXIT
tries=0
while [ ! -s "$display_file" ] && [ "$tries" -lt 100 ]; do
  sleep 0.1
  tries=$((tries + 1))
done
if [ ! -s "$display_file" ]; then
  echo "Xvfb did not start" >&2
  exit 1
fi
export DISPLAY=":$(head -n 1 "$display_file")"
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
# The test waits for the window manager to announce itself.
QT_QPA_PLATFORM=xcb "$@"
