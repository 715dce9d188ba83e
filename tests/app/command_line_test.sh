#!/usr/bin/env bash
# The command line, run as a user would: --help and --version print and end the program
# with no display to open a window on, an unknown option is refused, and the manual page
# names exactly the options that --help lists.
# Usage: command_line_test.sh ZELVAR MANUAL_PAGE "TITLE VERSION"
set -uo pipefail
zelvar=$1 manual=$2 expected_version=$3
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

# An unknown option ends the program with an error before the window opens.
out=$(QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 timeout 20 "$zelvar" --frobnicate 2>&1) &&
  rc=0 || rc=$?
[ "$rc" -eq 1 ] || fail "--frobnicate: exit status $rc (124 is the time-out): $out"
grep -q "Unknown option 'frobnicate'" <<<"$out" || fail "--frobnicate: $out"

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
