# Waiting for what a program under test does (a window shown, a file written), sourced by
# the shell tests and scripts (sh or bash).
#
#   . tests/support/wait_for.sh
#   wait_for SECONDS COMMAND [ARGUMENT...]
#
# Runs the command every 50 ms until it succeeds; fails when it has not within SECONDS
# (whole seconds).
wait_for() {
  _wait_for_left=$(($1 * 20))
  shift
  until "$@"; do
    _wait_for_left=$((_wait_for_left - 1))
    [ "$_wait_for_left" -gt 0 ] || return 1
    sleep 0.05
  done
}
