# The window's title given to Qt's -qwindowtitle after a blank, after "=" and with two
# dashes and "=": a window of that title on the X server $DISPLAY, as xdotool finds it.
# Sourced (bash) after tests/support/checks.sh, whose check counts each form.
#
#   check_window_title SECONDS COMMAND...   # COMMAND... and the option start a window;
#                                           # xdotool waits SECONDS for it

check_window_title() { # seconds command...
  local seconds=$1 n=0 title form pid found
  local -a option
  shift
  # A title of its own for each form, so that a window left from the form before cannot
  # stand for this one.
  for form in "-qwindowtitle " "-qwindowtitle=" "--qwindowtitle="; do
    n=$((n + 1)) title="Zelvar title $$ $n"
    if [ "${form% }" != "$form" ]; then option=("${form% }" "$title"); else option=("$form$title"); fi
    "$@" "${option[@]}" </dev/null >/dev/null 2>&1 &
    pid=$!
    found=$(timeout "$seconds" xdotool search --sync --onlyvisible --name "^$title\$" 2>/dev/null |
      head -n 1)
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    check "[$form$title]: a window of that title" yes "$([ -n "$found" ] && echo yes || echo no)"
  done
}
