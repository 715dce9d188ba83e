#!/usr/bin/env bash
# The command line, run as a user would: --help and --version print and end the program
# with no display to open a window on, every unknown option and argument is refused
# before the window opens, Qt's own options reach Qt, and the manual page names exactly
# the options that --help lists.
# Usage: command_line_test.sh ZELVAR MANUAL_PAGE "TITLE VERSION" SOURCE_DIR
set -uo pipefail
zelvar=$1 manual=$2 expected_version=$3 source=$4
# --version names the commit the program was built from, as git tells it here: seven hex
# digits, "-dirty" when files differ from it; a tree without git names its COMMIT file's.
if [ "$(git -C "$source" rev-parse --show-toplevel 2>/dev/null)" = "$(cd "$source" && pwd -P)" ]; then
  commit=$(git -C "$source" rev-parse HEAD | cut -c 1-7)
  [ -z "$(git -C "$source" status --porcelain)" ] || commit+=-dirty
elif [ -f "$source/COMMIT" ]; then
  commit=$(sed 's/^\([0-9a-f]\{7\}\)[0-9a-f]*/\1/;q' "$source/COMMIT")
else
  commit=
fi
[ -z "$commit" ] || expected_version+=" ($commit)"
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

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

# Qt's own options are no unknown ones: they reach the GUI application object, which
# here fails to load a platform of that name and says so.
for qt_option in "-style fusion" "-style=fusion" "--reverse" "-qwindowtitle T"; do
  # shellcheck disable=SC2086
  out=$(run $qt_option --version 2>&1) && rc=0 || rc=$?
  [ "$rc" -eq 0 ] && [ "$out" = "$expected_version" ] ||
    fail "$qt_option --version: status $rc: $out"
done
out=$(run -platform no-such-platform 2>&1) && rc=0 || rc=$?
grep -q 'no-such-platform' <<<"$out" || fail "-platform did not reach Qt (status $rc): $out"
grep -q 'Unknown' <<<"$out" && fail "-platform was refused: $out"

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

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "command line: all checks passed"
