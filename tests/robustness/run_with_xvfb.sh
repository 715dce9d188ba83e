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
. "$(dirname "$0")/../support/xvfb.sh"
xvfb_start "${screen}x24" || exit 1
if [ -n "$wm" ]; then
  xvfb_openbox || exit 1
fi
QT_QPA_PLATFORM=xcb "$@"
