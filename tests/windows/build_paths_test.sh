#!/usr/bin/env bash
# No path of the build machine in zelvar.exe: none among its strings (ASCII and UTF-16),
# and none that it looks for when it starts under Wine (every file it opens or looks
# for, from WINEDEBUG=+file, until its window is up); and in its own folder no file but
# itself, DLLs and Qt's logging rules. A path there would be a folder
# that another account of a Windows machine may create and fill (C:\root\.cache\...).
# The caller provides the X server and a booted Wine prefix, as for zip_e2e.sh.
# Usage: build_paths_test.sh EXE PATH...
#   PATH: folders of the build machine (the home folder, the Qt cache, the checkout)
set -euo pipefail
exe=$(realpath "$1")
shift

. "$(dirname "${BASH_SOURCE[0]}")/../support/checks.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/zelvar-paths.XXXXXX")
pid=
finish() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT

strings -a "$exe" >"$work/strings.txt"
strings -a -el "$exe" >>"$work/strings.txt"

# Started from a folder of the Wine prefix's C: drive, as a user would from theirs: what
# it touches there is logged as C:\..., and a path of this machine as X:\path\to\it.
program="$WINEPREFIX/drive_c/zelvar-paths"
mkdir -p "$program"
cp "$exe" "$program/zelvar.exe"
(cd "$program" && WINEDEBUG=+pid,+file exec wine zelvar.exe </dev/null >/dev/null 2>"$work/file.log") &
pid=$!
shown=no
for _ in $(seq 600); do
  if xdotool search --onlyvisible --name '^Zelvar$' >/dev/null 2>&1; then
    shown=yes
    break
  fi
  sleep 0.1
done
check "the window came up" "yes" "$shown"
sleep 1
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
pid=
rm -rf "$program"
# Only the program's own process: Wine's services started with it log on their own.
first=$(grep -m 1 -o '^[0-9a-f]*:' "$work/file.log" || true)
grep "^$first" "$work/file.log" >"$work/program.log" || true
check "Wine logged the program's file calls" "yes" \
  "$(grep -qi 'zelvar-paths\\\\zelvar.exe' "$work/program.log" && echo yes || echo no)"

# In its own folder (a Downloads folder, where anyone may have put a file) it looks for
# itself, for DLLs (tests/windows/planted_dll_test.sh shows that none is loaded from there)
# and for Qt's logging rules, which docs/windows.md says are safe to read; for nothing else
# (no qt.conf, plugin or translation).
beside=$(grep -o 'C:\\\\zelvar-paths\\\\[^"]*' "$work/program.log" |
  sed 's/^C:\\\\zelvar-paths\\\\//; s/\\\\/\\/g' | grep -viE '^$|\.(dll|drv)$' | LC_ALL=C sort -u | tr '\n' ' ' || true)
check "the files looked for in the program's own folder" \
  'QtProject\qtlogging.ini data\QtProject\qtlogging.ini zelvar.exe ' "$beside"

for path in "$@"; do
  [ -n "$path" ] && [ "$path" != / ] || continue
  path=${path%/}
  check "no $path in the strings of zelvar.exe" "" "$(grep -F -- "$path" "$work/strings.txt" | head -n 3)"
  # In Wine's log a folder X:\a\b reads X:\\a\\b.
  logged=":$(sed 's|/|\\\\|g' <<<"$path")"
  check "no file looked for under $path" "" \
    "$(grep -F -i -e "$logged\\\\" -e "$logged\"" "$work/program.log" | head -n 3)"
done

checks_done
