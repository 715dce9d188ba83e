#!/bin/sh
# Runs a test on a private X server (Xvfb) with Qt's xcb platform, for what the offscreen
# platform cannot have: a clipboard owned by another program; with --openbox first, also
# a window manager, for what it decides (frames, the task bar, minimising, stacking).
# --screen WxH gives the screen's size in pixels (default 1024x768).
# Exits 77, counted as skipped, when Xvfb, xclip, xdotool or the window manager is missing.
wm=
screen=1024x768
while :; do
  case "$1" in
    --openbox) wm=openbox; shift ;;
    --screen) screen=$2; shift 2 ;;
    *) break ;;
  esac
done
for tool in Xvfb xclip xdotool $wm; do
  command -v "$tool" >/dev/null 2>&1 || exit 77
done
display_file=$(mktemp)
Xvfb -displayfd 3 -nolisten tcp -screen 0 "${screen}x24" 3>"$display_file" 2>/dev/null &
xvfb=$!
wm_pid=
trap 'if [ -n "$wm_pid" ]; then kill "$wm_pid" 2>/dev/null; fi; kill "$xvfb" 2>/dev/null; rm -f "$display_file"' EXIT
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
if [ -n "$wm" ]; then
  # The test waits until the window manager has announced itself.
  "$wm" --sm-disable >/dev/null 2>&1 &
  wm_pid=$!
fi
QT_QPA_PLATFORM=xcb "$@"
