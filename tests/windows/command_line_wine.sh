#!/usr/bin/env bash
# zelvar.exe's command line under Wine, started from a command prompt (cmd /c): --version,
# --help and --help-all print, to a pipe, to a file the prompt redirects them to and to the
# prompt's console, an unknown option or an argument that is not one, or -platform without
# its value, is refused on standard error with status 1, and none of them opens a window or
# waits on a message box (which a status of 124, the time running out, shows); Qt's options
# take their value after "=" as after a blank. The caller provides a booted Wine prefix
# ($WINEPREFIX) on the X server $DISPLAY.
# Usage: command_line_wine.sh ZIP [COMMIT]   (zelvar-<version>-win64.zip; the commit's
#   seven hex digits that --version names after the version, if any)
set -uo pipefail
zip=$(realpath "$1")
version=${zip##*/zelvar-}
expected="Zelvar ${version%-win64.zip}${2:+ ($2)}"
. "$(dirname "${BASH_SOURCE[0]}")/../support/checks.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/zelvar-cmdline.XXXXXX")
trap 'rm -rf "$work"' EXIT
(cd "$work" && cmake -E tar xf "$zip")
exe=$(find "$work" -name zelvar.exe | head -n 1)
[ -n "$exe" ] || checks_stop_on_failure=1 fail "no zelvar.exe in $zip"
winexe=$(winepath -w "$exe")

# Output and errors redirected, as in "zelvar.exe --version > version.txt".
prompt() { timeout 60 wine cmd /c "$winexe" "$@" </dev/null; }
out=$(prompt --version 2>"$work/err" | tr -d '\r') && rc=0 || rc=$?
check "--version: exit status and text" "0 $expected" "$rc $out"
out=$(prompt --help 2>/dev/null | tr -d '\r')
check "--help: the usage line" yes \
  "$(grep -q '^Usage: .*zelvar.exe \[options\]$' <<<"$out" && echo yes || echo "no: $out")"
# --help-all: the usage, the options of --help, and Qt's options of its GUI application
# object as Qt documents them.
out=$(prompt --help-all 2>/dev/null | tr -d '\r') && rc=0 || rc=$?
check "--help-all: exit status (124: a message box waited)" 0 "$rc"
check "--help-all: the usage line" yes \
  "$(grep -q '^Usage: .*zelvar.exe \[options\]$' <<<"$out" && echo yes || echo "no: $out")"
for option in '-?, -h, --help' --help-all '-v, --version' '--platform <platformName[:options]>' \
  --platformpluginpath --platformtheme --plugin --qwindowgeometry --qwindowicon --qwindowtitle \
  --reverse --session --qmljsdebugger; do
  grep -qF -- "  $option " <<<"$out" || fail "--help-all lists no $option"
done
help_all=$out

# Redirected by the prompt into a file, as in "zelvar.exe --help-all > help.txt": the same
# text as through the pipe.
into_file() {  # file, then the arguments
  local file=$1
  shift
  rm -f "$work/$file"
  printf '@"%s" %s > "%s"\r\n' "$winexe" "$*" "$(winepath -w "$work/$file")" >"$work/into_file.bat"
  timeout 60 wine cmd /c "$(winepath -w "$work/into_file.bat")" </dev/null >/dev/null 2>&1
}
for case in "--version|$expected" "--help|$(prompt --help 2>/dev/null | tr -d '\r')" \
  "--help-all|$help_all"; do
  args=${case%%|*} text=${case#*|}
  into_file out.txt "$args" && rc=0 || rc=$?
  check "$args > file: exit status (124: a message box waited)" 0 "$rc"
  check "$args > file: the text" "$text" "$(tr -d '\r' <"$work/out.txt" 2>/dev/null)"
done

for case in "--bogus|Unknown option 'bogus'." "-h --bogus|Unknown option 'bogus'." \
  "--version=1|Unknown option 'version=1'." "foo|Unknown argument 'foo'." \
  "-platform|Missing value after '-platform'."; do
  args=${case%%|*} message=${case#*|}
  # shellcheck disable=SC2086
  out=$(prompt $args 2>"$work/err") && rc=0 || rc=$?
  err=$(tr -d '\r' <"$work/err")
  check "$args: exit status (124: a window opened)" 1 "$rc"
  check "$args: standard error" "Zelvar: $message" "$err"
  check "$args: standard output" "" "$out"
done

# Qt's options with the value after a blank or after "=", which Qt reads only after a
# blank: a platform that does not exist is said so either way, and the window's title is
# the one given either way (on the X server, through Wine's window of that title).
for form in "-platform nosuch" "-platform=nosuch"; do
  # shellcheck disable=SC2086
  prompt $form >/dev/null 2>"$work/err" && rc=0 || rc=$?
  err=$(tr -d '\r' <"$work/err")
  check "$form: exit status (124: a window opened)" 1 "$rc"
  check "$form: standard error" yes "$(grep -qxF "Zelvar: cannot open the display: Qt's platform \"nosuch\" did not start." <<<"$err" && echo yes || echo "no: $err")"
done
# A title of its own for each form, so that a window left from the form before cannot
# stand for this one.
n=0
for form in "-qwindowtitle " "-qwindowtitle=" "--qwindowtitle="; do
  n=$((n + 1)) title="Zelvar title $$ $n"
  if [ "${form% }" != "$form" ]; then
    timeout 60 wine "$exe" "${form% }" "$title" </dev/null >/dev/null 2>&1 &
  else
    timeout 60 wine "$exe" "$form$title" </dev/null >/dev/null 2>&1 &
  fi
  pid=$!
  found=$(timeout 30 xdotool search --sync --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1)
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  check "[$form$title]: a window of that title" yes "$([ -n "$found" ] && echo yes || echo no)"
done

# In the console of a command prompt that runs in a terminal.
if command -v script >/dev/null; then
  out=$(timeout 60 script -qc "wine cmd /c '$winexe' --version" /dev/null </dev/null |
    tr -d '\r' | sed 's/\x1b\[[?0-9;]*[a-zA-Z]//g' | grep -v '^$')
  check "--version in a console" "$expected" "$out"
fi

checks_done "command line under Wine"
