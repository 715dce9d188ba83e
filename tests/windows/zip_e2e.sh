#!/usr/bin/env bash
# zelvar.exe from the Windows zip, used as a person would: started under Wine on the X
# server $DISPLAY, typed into with xdotool, read back through its Copy buttons and xclip.
# The caller provides the X server and a booted Wine prefix ($WINEPREFIX, X11 driver with
# Managed=N, so that windows are placed by the program and carry Wine's own frame).
# Usage: zip_e2e.sh ZIP PROBE_EXE SHOT_DIR VERSION
#   PROBE_EXE: a program that writes "<its path>.started" when it runs (started_probe.exe)
#   SHOT_DIR: where the screenshots go
#   VERSION: the version the zip is of (VERSION in the build's release.env)
set -euo pipefail
zip=$(realpath "$1")
probe=$(realpath "$2")
shots=$3
version=$4
mkdir -p "$shots"

. "$(dirname "${BASH_SOURCE[0]}")/../support/checks.sh"

. "$(dirname "${BASH_SOURCE[0]}")/../support/wait_for.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/zelvar-e2e.XXXXXX")
zelvar_pid=
# The markers of planted DLLs that were loaded (see ZELVAR_E2E_PLANTED below).
planted_loaded() { (cd "$work" && ls "${dir#"$work/"}"/*.loaded "current folder"/*.loaded 2>/dev/null || true); }
finish() {
  [ -n "$zelvar_pid" ] && kill "$zelvar_pid" 2>/dev/null
  [ -n "${ZELVAR_E2E_PLANTED:-}" ] && [ -n "$(planted_loaded)" ] &&
    echo "planted DLLs loaded:" $(planted_loaded)
  rm -rf "$work"
}
trap finish EXIT

# --- the zip: one program, no library beside it (its files: release_zip_test.sh; its
# imports, known DLLs only: planted_dll_test.sh) ---
(cd "$work" && cmake -E tar xf "$zip")
dir="$work/zelvar-$version-win64"
check "zip contents" "zelvar-$version-win64" "$(cd "$work" && echo *)"
exe="$dir/zelvar.exe"
headers=$(x86_64-w64-mingw32-objdump -p "$exe")
check "GUI subsystem" "00000002 (Windows GUI)" \
  "$(sed -n 's/^Subsystem[[:space:]]*//p' <<<"$headers" | tr -s '\t ' ' ')"
# The file version as Windows shows it: major, two-digit minor, four-digit revision.
IFS=. read -r major minor _ revision <<<"$version"
check "file version" "$(printf '%d.%02d.%04d' "$major" "$minor" "$revision")" \
  "$(strings -el "$exe" | grep -A1 -x FileVersion | tail -n 1)"
# An icon group (type 14) and a version (type 16) among the types of its resources.
resources=$(sed -n '/The .rsrc Resource Directory/,$p' <<<"$headers" |
  sed -n 's/^0[0-9a-f]*   Entry: ID: 0x0000\(..\),.*/\1/p' | grep -x '0e\|10' | tr '\n' ' ')
check "icon group and version resources" "0e 10 " "$resources"

# --- started as a user starts it, from its own folder ---
# ZELVAR_E2E_PLANTED (tests/windows/planted_dll_test.sh): a folder of DLLs, copied beside
# zelvar.exe and into another folder that it is started from instead.
start_dir=$dir
if [ -n "${ZELVAR_E2E_PLANTED:-}" ]; then
  start_dir="$work/current folder"
  mkdir "$start_dir"
  cp "$ZELVAR_E2E_PLANTED"/*.dll "$dir/"
  cp "$ZELVAR_E2E_PLANTED"/*.dll "$start_dir/"
fi
(cd "$start_dir" && exec wine "$exe" </dev/null >"$work/wine.log" 2>&1) &
zelvar_pid=$!

# Top-level windows with the title $1, one per line.
windows_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true; }
main=
find_main() { main=$(windows_named Zelvar | head -n 1); [ -n "$main" ]; }
if ! wait_for 60 find_main; then
  cat "$work/wine.log"
  echo "zelvar.exe showed no window"
  exit 1
fi

# The place of a window's client area, from its X window and Wine's frame around it:
# the same border on the left, right and bottom, the title bar above. Sets cx and cy.
client_origin() {  # window client-width client-height [border]
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$1")"
  border=${4:-$(((WIDTH - $2) / 2))}
  cx=$((X + border))
  cy=$((Y + HEIGHT - $3 - border))
}
client_origin "$main" 366 57
# The About box has the same fixed frame; its width follows the system's font.
fixed_border=$border
main_x=$cx main_y=$cy

click_main() {  # x y, in the client area
  xdotool mousemove --sync $((main_x + $1)) $((main_y + $2)) click 1
  sleep 0.3
}

# Runs the command given, then prints the clipboard's text once it has changed (or after
# 5 s).
clipboard_after() {
  printf 'none' | xclip -selection clipboard -i >/dev/null 2>&1
  "$@"
  local i
  for i in $(seq 50); do
    [ "$(xclip -selection clipboard -o 2>/dev/null)" != none ] && break
    sleep 0.1
  done
  xclip -selection clipboard -o 2>/dev/null | tr -d '\r' || true
}
copy() { clipboard_after click_main "$@"; }  # x y: a Copy button
copy_dec() { copy 270 16; }
copy_hex() { copy 272 39; }
type_into() {  # x y text: clicks into a box, selects its text and types over it
  click_main "$1" "$2"
  xdotool key --clearmodifiers ctrl+a
  xdotool type --delay 30 "$3"
  sleep 0.5
}

sleep 1
import -window root "$shots/main_start.png"
check "DEC empty at start" "" "$(copy_dec)"
check "HEX empty at start, not 0" "" "$(copy_hex)"

type_into 144 17 "12x3"
check "DEC drops the bad character" "123" "$(copy_dec)"
check "HEX follows DEC" "7B" "$(copy_hex)"

nines=$(printf '9%.0s' $(seq 51))
type_into 144 17 "$nines"
check "DEC keeps 50 of 51 digits" "${nines:0:50}" "$(copy_dec)"
check "HEX of fifty 9" "446C3B15F9926687D2C40534FDB563FFFFFFFFFFFF" "$(copy_hex)"

type_into 144 41 "ffz"
check "HEX in upper case, cut at the bad character" "FF" "$(copy_hex)"
check "DEC follows HEX" "255" "$(copy_dec)"

effs=$(printf 'f%.0s' $(seq 51))
type_into 144 41 "$effs"
check "HEX keeps 50 of 51 digits" "$(printf 'F%.0s' $(seq 50))" "$(copy_hex)"
check "DEC holds all 61 digits of 16^50-1" \
  "1606938044258990275541962092341162602522202993782792835301375" "$(copy_dec)"
import -window root "$shots/main_typed.png"

# --- About at its fixed place; System Info through the registry ---
click_main 336 16
about=
find_about() { about=$(windows_named 'About Zelvar'); [ -n "$about" ]; }
wait_for 20 find_about || true
check "About opens" "1" "$(wc -w <<<"$about")"
if [ -n "$about" ]; then
  sleep 0.5
  client_origin "$about" 249 149 "$fixed_border"
  check "About at its fixed place" "395,285" "$cx,$cy"
  about_x=$cx about_y=$cy
  import -window root "$shots/about.png"
  click_about() {
    xdotool mousemove --sync $((about_x + $1)) $((about_y + $2)) click 1
    sleep 0.3
  }

  # A program in a folder with a blank, named by the registry's first location.
  tools="$WINEPREFIX/drive_c/Program Files/Zelvar Probe"
  mkdir -p "$tools"
  cp "$probe" "$tools/msinfo probe.exe"
  msinfo='HKLM\SOFTWARE\Microsoft\Shared Tools\MSINFO'
  wine reg add "$msinfo" /v PATH /t REG_SZ /d 'C:\Program Files\Zelvar Probe\msinfo probe.exe' \
    /f </dev/null >/dev/null 2>&1
  click_about 49 131
  if wait_for 30 test -e "$tools/msinfo probe.exe.started"; then started=yes; else started=no; fi
  check "System Info starts the program the registry names" yes "$started"

  # Nothing named: the message, read back with Ctrl+C as Windows' message boxes allow.
  wine reg delete "$msinfo" /f </dev/null >/dev/null 2>&1
  click_about 49 131
  box=
  find_box() { box=$(windows_named Zelvar | grep -vx "$main" | head -n 1); [ -n "$box" ]; }
  if wait_for 20 find_box; then
    sleep 0.5
    import -window root "$shots/sysinfo_unavailable.png"
    unavailable='System Information Is Unavailable At This Time'
    message=$(clipboard_after xdotool key --clearmodifiers ctrl+c | grep -x "$unavailable" || true)
    check "System Info without a program says so" "$unavailable" "$message"
    xdotool key Return
    box_gone() { ! windows_named Zelvar | grep -qx "$box"; }
    wait_for 10 box_gone || true
  else
    check "System Info without a program shows a message" yes no
  fi
  xdotool key Escape
  about_gone() { [ -z "$(windows_named 'About Zelvar')" ]; }
  wait_for 10 about_gone || true
  check "Esc closes About" "" "$(windows_named 'About Zelvar')"
fi

# --- Exit ends the program, with exit code 0 ---
click_main 336 40
status=0
if wait_for 20 bash -c "! kill -0 $zelvar_pid 2>/dev/null"; then
  wait "$zelvar_pid" || status=$?
  zelvar_pid=
else
  status=timeout
fi
check "Exit ends the program with code 0" 0 "$status"
check "no window left" "" "$(windows_named Zelvar)"

if [ -n "${ZELVAR_E2E_PLANTED:-}" ]; then
  check "no planted DLL loaded" "" "$(planted_loaded)"
fi

checks_done "zelvar.exe under Wine"
