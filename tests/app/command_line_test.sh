#!/usr/bin/env bash
# The command line, run as a user would: --help, --help-all and --version print and end
# the program with no display to open a window on, and end with status 1 when their text
# cannot be written; every unknown option and argument, and a Qt option without its value,
# is refused before the window opens; Qt's own options reach Qt; a display or a platform
# that cannot be opened is said so in plain words, with status 1 and no abort; and the
# manual page names exactly the options that --help lists.
# Usage: command_line_test.sh ZELVAR MANUAL_PAGE "TITLE VERSION" SOURCE_DIR
set -uo pipefail
zelvar=$1 manual=$2 expected_version=$3 source=$4
# --version names the commit the program was built from, as git tells it here: seven hex
# digits, "-dirty" when files differ from it; a tree without git names its COMMIT file's,
# "-dirty" when its files differ from its SHA256SUMS.
. "$(dirname "${BASH_SOURCE[0]}")/../support/commit.sh"
commit=$(short_commit "$(expected_commit "$source")")
[ -z "$commit" ] || expected_version+=" ($commit)"
. "$(dirname "${BASH_SOURCE[0]}")/../support/checks.sh"

# No display of any kind: a window, or a GUI application object, could not start.
run() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=C.UTF-8 timeout 20 "$zelvar" "$@"
}

for option in --version -v; do
  out=$(run "$option" 2>&1) && rc=0 || rc=$?
  [ "$rc" -eq 0 ] || fail "$option: exit status $rc: $out"
  [ "$out" = "$expected_version" ] || fail "$option printed '$out', not '$expected_version'"
done

for option in --help -h; do
  help=$(run "$option" 2>&1) && rc=0 || rc=$?
  [ "$rc" -eq 0 ] || fail "$option: exit status $rc: $help"
  grep -q '^Usage: .*zelvar \[options\]$' <<<"$help" || fail "$option: no usage line: $help"
  grep -qx 'Converts whole numbers of up to 50 digits between decimal and hexadecimal.' \
    <<<"$help" || fail "$option: no description: $help"
done

# Qt's own words of the help in the user's language, Zelvar's description as it is.
german=$(env -u DISPLAY -u WAYLAND_DISPLAY -u LC_ALL -u LC_MESSAGES -u LANGUAGE \
  LANG=de_DE.UTF-8 timeout 20 "$zelvar" --help 2>&1)
grep -q '^Aufruf: .*zelvar \[Optionen\]$' <<<"$german" || fail "German help: $german"
grep -qx 'Converts whole numbers of up to 50 digits between decimal and hexadecimal.' \
  <<<"$german" || fail "German help lost the description: $german"

# Every unknown option and every argument that is not an option is refused, on standard
# error with status 1, before the window opens: with no display at all, and with one
# (offscreen), where a window that opened would run until the time-out (status 124).
with_display() { LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen timeout 20 "$zelvar" "$@"; }
refused() { # expected-message argument...
  local expected=$1 mode
  shift
  for mode in run with_display; do
    out=$("$mode" "$@" 2>/dev/null) && rc=0 || rc=$?
    err=$("$mode" "$@" 2>&1 >/dev/null)
    [ "$rc" -eq 1 ] || fail "$mode [$*]: exit status $rc (124: the window opened): $err"
    grep -qxF "Zelvar: $expected" <<<"$err" || fail "$mode [$*]: stderr is '$err', not '$expected'"
    [ -z "$out" ] || fail "$mode [$*]: printed '$out' on standard output"
  done
}
refused "Unknown option 'frobnicate'." --frobnicate
refused "Unknown option 'bogus'." --bogus
refused "Unknown option 'bogus'." -h --bogus
refused "Unknown option 'bogus'." --version --bogus
refused "Unknown option 'version=1'." --version=1
refused "Unknown option 'hv'." -hv
refused "Unknown argument ''." ''
refused "Unknown argument 'foo'." foo
refused "Unknown argument 'foo'." --help foo
refused "Unknown argument '-'." -
refused "Unknown argument '-platform'." -- -platform offscreen
refused "Unknown option 'reverse=1'." --reverse=1

# --help-all: Zelvar's options and Qt's, on standard output with status 0, with no display,
# with one (offscreen), and with a display that cannot be opened.
no_display() { run "$@"; }
display_gone() { env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$missing_display" \
  LC_ALL=C.UTF-8 timeout 20 "$zelvar" "$@"; }
# A display number that no X server of this machine answers on.
missing_display=:990
while [ -e "/tmp/.X11-unix/X${missing_display#:}" ]; do
  missing_display=":$((${missing_display#:} + 1))"
done
for mode in no_display with_display display_gone; do
  all=$("$mode" --help-all 2>"${TMPDIR:-/tmp}/zelvar-help-all.$$") && rc=0 || rc=$?
  err=$(cat "${TMPDIR:-/tmp}/zelvar-help-all.$$")
  rm -f "${TMPDIR:-/tmp}/zelvar-help-all.$$"
  check "$mode --help-all: exit status" 0 "$rc"
  grep -q '^Usage: .*zelvar \[options\]$' <<<"$all" || fail "$mode --help-all: no usage line: $all"
  grep -qx 'Converts whole numbers of up to 50 digits between decimal and hexadecimal.' \
    <<<"$all" || fail "$mode --help-all: no description: $all"
  for option in '-h, --help' '--help-all' '-v, --version' '--platform <platformName[:options]>' \
    '--reverse' '--qwindowtitle <title>'; do
    grep -qF -- "  $option " <<<"$all" || fail "$mode --help-all does not list $option: $all"
  done
  grep -Eq 'Unknown|cannot open' <<<"$err" && fail "$mode --help-all: stderr says '$err'"
done
# Every Qt option that --help-all lists is one of Qt's for the reading before the window:
# with its value, none is refused.
qt_options=$(sed -n '/^Options:$/,/^$/p' <<<"$all" | grep -oE '^  --[a-z-]+( <[^>]+>)?' |
  grep -vE -- '--(help|help-all|version)$')
[ -n "$qt_options" ] || fail "no Qt options in --help-all: $all"
while read -r option value; do
  # shellcheck disable=SC2086
  out=$(run $option ${value:+value} --version 2>&1) && rc=0 || rc=$?
  check "$option${value:+ value} --version: not refused" "0 $expected_version" "$rc $out"
done <<<"$qt_options"

# A text that cannot be written (a full disk) ends the program with status 1.
if [ -w /dev/full ]; then
  for option in --version --help --help-all; do
    run "$option" >/dev/full 2>/dev/null && rc=0 || rc=$?
    check "$option >/dev/full: exit status" 1 "$rc"
  done
fi

# Qt's own options are no unknown ones: they reach the GUI application object.
for qt_option in "-style fusion" "-style=fusion" "--reverse" "-qwindowtitle T"; do
  # shellcheck disable=SC2086
  out=$(run $qt_option --version 2>&1) && rc=0 || rc=$?
  [ "$rc" -eq 0 ] && [ "$out" = "$expected_version" ] ||
    fail "$qt_option --version: status $rc: $out"
done

# A Qt option that takes a value, given none, names what is missing, in Qt's words and the
# user's language.
refused "Missing value after '-platform'." -platform
refused "Missing value after '--display'." --display
german=$(env -u DISPLAY -u WAYLAND_DISPLAY -u LC_ALL -u LC_MESSAGES -u LANGUAGE \
  LANG=de_DE.UTF-8 timeout 20 "$zelvar" -platform 2>&1)
check "German: -platform without its value" "Zelvar: Nach '-platform' fehlt der Wert." "$german"

# No window can start: Zelvar says which display or platform it could not open, with
# status 1, in place of Qt's abort (status 134) and its advice to reinstall.
cannot_open() { # expected-message mode argument...
  local expected=$1 mode=$2
  shift 2
  err=$("$mode" "$@" 2>&1 >/dev/null) && rc=0 || rc=$?
  check "$mode [$*]: exit status" 1 "$rc"
  grep -qxF "Zelvar: cannot open the display$expected" <<<"$err" ||
    fail "$mode [$*]: stderr is '$err'"
  grep -q 'Reinstalling' <<<"$err" && fail "$mode [$*]: Qt's abort: $err"
}
# The same with the value after "=", which Qt reads only after a blank: Zelvar hands it on
# so, with one dash or two.
for form in "-platform no-such-platform" "-platform=no-such-platform" "--platform=no-such-platform"; do
  # shellcheck disable=SC2086
  cannot_open ": Qt's platform \"no-such-platform\" did not start." run $form
done
for form in "-display $missing_display" "-display=$missing_display" "--display=$missing_display"; do
  # shellcheck disable=SC2086
  cannot_open " \"$missing_display\"." run $form
done
cannot_open " \"$missing_display\"." display_gone
cannot_open "." run
bad_platform() { env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=no-such-platform \
  LC_ALL=C.UTF-8 timeout 20 "$zelvar" "$@"; }
cannot_open ": Qt's platform \"no-such-platform\" did not start." bad_platform
# Qt's list of the platforms it has stays, for a wrong -platform.
grep -q '^Available platform plugins are: .*offscreen' <<<"$err" ||
  fail "no list of the platforms: $err"

# A platform given after "=" is the one the window opens on: offscreen, it needs no
# display, and the window runs until the time-out (124).
for form in "-platform offscreen" "-platform=offscreen"; do
  # shellcheck disable=SC2086
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=C.UTF-8 timeout 2 "$zelvar" $form \
    >/dev/null 2>&1 && rc=0 || rc=$?
  check "[$form] with no display: the window opened (124)" 124 "$rc"
done

# The window's title given after "=", on a private X server: the title of the window there.
if command -v Xvfb >/dev/null && command -v xdotool >/dev/null; then
  saved_display=${DISPLAY-}
  . "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"
  xvfb_start --no-trap
  # A title of its own for each form, so that a window left from the form before cannot
  # stand for this one.
  n=0
  for form in "-qwindowtitle " "-qwindowtitle=" "--qwindowtitle="; do
    n=$((n + 1)) title="Zelvar title $$ $n"
    if [ "${form% }" != "$form" ]; then
      LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb timeout 30 "$zelvar" "${form% }" "$title" &
    else
      LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb timeout 30 "$zelvar" "$form$title" &
    fi
    pid=$!
    found=$(timeout 10 xdotool search --sync --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1)
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    check "[$form$title]: a window of that title" yes "$([ -n "$found" ] && echo yes || echo no)"
  done
  xvfb_stop
  if [ -n "$saved_display" ]; then export DISPLAY=$saved_display; else unset DISPLAY; fi
else
  echo "skipped: the window's title on an X server (no Xvfb or xdotool)"
fi

# The options --help lists and the ones the manual page's OPTIONS section describes.
listed=$(sed -n '/^Options:$/,/^$/p' <<<"$help" | grep -oE '(^|[ ,])--?[a-z][a-z-]*' |
  tr -d ' ,' | sort -u)
described=$(sed -n '/^\.SH OPTIONS/,/^\.SH /{/^\.TP/{n;p}}' "$manual" | sed 's/\\-/-/g' |
  grep -oE '(^|[ "])--?[a-z][a-z-]*' | tr -d ' "' | sort -u)
[ -n "$listed" ] || fail "no options found in the help: $help"
[ "$listed" = "$described" ] ||
  fail "the help lists [$(echo $listed)] but the manual describes [$(echo $described)]"

# The manual page renders without a warning from groff.
warnings=$(groff -man -ww -z -t "$manual" 2>&1)
[ -z "$warnings" ] || fail "groff warns about the manual page: $warnings"

checks_done "command line"
