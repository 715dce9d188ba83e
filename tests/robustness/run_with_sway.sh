#!/bin/sh
# Runs a test under a private headless sway, with Qt's Wayland platform, for what only a
# compositor decides: where popups go, and what the screen shows (swaymsg and grim work
# from the test, SWAYSOCK and WAYLAND_DISPLAY set), on a screen of 1280x800. sway will not
# run as root: as root, sway and the test run as the user nobody, the test from a copy in
# a folder of its own, as the build folder may be closed to other users.
# Exits 77, counted as skipped, when sway, swaymsg, grim or setpriv (as root) is missing.
for tool in sway swaymsg grim; do
  command -v "$tool" >/dev/null 2>&1 || exit 77
done
as_user=
if [ "$(id -u)" -eq 0 ]; then
  command -v setpriv >/dev/null 2>&1 || exit 77
  as_user="setpriv --reuid=65534 --regid=65534 --clear-groups"
fi
. "$(dirname "$0")/../support/wait_for.sh"

dir=$(mktemp -d "${TMPDIR:-/tmp}/sway.XXXXXX") || exit 1
sway_pid=
stop() {
  if [ -n "$sway_pid" ]; then
    kill "$sway_pid" 2>/dev/null
    wait "$sway_pid" 2>/dev/null
  fi
  sway_pid=
  rm -rf "$dir"
}
trap stop EXIT
trap 'exit 1' HUP INT TERM
chmod 755 "$dir"
# The runtime folder must be the user's own, and nothing of the caller's desktop is used.
mkdir -m 700 "$dir/run" "$dir/home" || exit 1
if [ -n "$as_user" ]; then
  chown 65534:65534 "$dir/run" "$dir/home"
  mkdir "$dir/bin" && cp "$1" "$dir/bin/" || exit 1
  program=$dir/bin/$(basename "$1")
  shift
  set -- "$program" "$@"
fi
cat >"$dir/config" <<EOF
output HEADLESS-1 resolution 1280x800 position 0 0
default_border normal 2
focus_follows_mouse no
EOF
unset DISPLAY WAYLAND_DISPLAY SWAYSOCK XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME
HOME=$dir/home XDG_RUNTIME_DIR=$dir/run
export HOME XDG_RUNTIME_DIR

WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
  $as_user sway -c "$dir/config" >"$dir/sway.log" 2>&1 &
sway_pid=$!
sway_up() {
  set -- "$dir/run"/sway-ipc.*.sock
  SWAYSOCK=$1
  set -- "$dir/run"/wayland-[0-9]
  WAYLAND_DISPLAY=$1
  [ -S "$SWAYSOCK" ] && [ -S "$WAYLAND_DISPLAY" ] &&
    SWAYSOCK=$SWAYSOCK $as_user swaymsg -t get_outputs >/dev/null 2>&1
}
if ! wait_for 10 sway_up; then
  echo "sway did not start:" >&2
  cat "$dir/sway.log" >&2
  exit 1
fi
export SWAYSOCK WAYLAND_DISPLAY
cd "$dir" || exit 1
QT_QPA_PLATFORM=wayland $as_user "$@"
status=$?
stop
trap - EXIT
exit "$status"
