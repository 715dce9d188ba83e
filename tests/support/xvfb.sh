# The private X server of the tests, the benchmarks and the stages, sourced by them (sh or bash).
#
#   . tests/support/xvfb.sh
#   xvfb_start [--no-trap] [WIDTHxHEIGHTxDEPTH]   default 1024x768x24
#   xvfb_openbox                                  a window manager on it, once it has announced itself
#   xvfb_stop                                     ends both; idempotent
#
# xvfb_start exports DISPLAY and stops the server when the shell exits; with --no-trap the
# caller's own exit handler calls xvfb_stop instead. The server picks a free display itself
# (-displayfd), so parallel runs never collide and no lock file is guessed at.

xvfb_pid=
xvfb_wm_pid=

xvfb_start() {
  _xvfb_trap=1
  if [ "${1:-}" = --no-trap ]; then
    _xvfb_trap=
    shift
  fi
  _xvfb_dir=$(mktemp -d "${TMPDIR:-/tmp}/xvfb.XXXXXX") || return 1
  mkfifo "$_xvfb_dir/display" || return 1
  [ -n "$_xvfb_trap" ] && trap xvfb_stop EXIT
  Xvfb -displayfd 3 -nolisten tcp -screen 0 "${1:-1024x768x24}" 3>"$_xvfb_dir/display" \
    >/dev/null 2>&1 &
  xvfb_pid=$!
  # Blocks until the server has written its display number, or has ended without one.
  _xvfb_number=
  read -r _xvfb_number <"$_xvfb_dir/display" || true
  rm -rf "$_xvfb_dir"
  if [ -z "$_xvfb_number" ]; then
    echo "Xvfb did not start" >&2
    return 1
  fi
  DISPLAY=":$_xvfb_number"
  export DISPLAY
}

xvfb_openbox() {
  openbox --sm-disable >/dev/null 2>&1 &
  xvfb_wm_pid=$!
  # Ready once it answers for the desktops it manages; 10 s at most.
  _xvfb_tries=0
  until xdotool get_num_desktops >/dev/null 2>&1; do
    _xvfb_tries=$((_xvfb_tries + 1))
    if [ "$_xvfb_tries" -gt 200 ]; then
      echo "openbox did not start" >&2
      return 1
    fi
    sleep 0.05
  done
}

xvfb_stop() {
  if [ -n "$xvfb_wm_pid" ]; then
    kill "$xvfb_wm_pid" 2>/dev/null
    wait "$xvfb_wm_pid" 2>/dev/null
  fi
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
  fi
  xvfb_wm_pid=
  xvfb_pid=
  return 0
}
