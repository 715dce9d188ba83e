#!/usr/bin/env bash
# zelvar.exe loads no DLL from its own folder or the folder it is started from: the
# imports that are not among Windows' known DLLs are delay-loaded, after the program has
# limited the DLL search to the system folder. First the import table: only known DLLs
# (and API sets, which are no files). Then tests/windows/zip_e2e.sh uses the program
# through all its windows with a marker DLL (PLANTED_DLL, which writes "<its path>.loaded"
# when loaded) beside it and in its current folder under the name of every such DLL, Wine
# told to prefer such a native DLL to its own; no marker may be written.
# Usage: planted_dll_test.sh ZIP PROBE_EXE SHOT_DIR PLANTED_DLL VERSION DELAY_LIST (the
# caller's Wine set-up as for zip_e2e.sh; DELAY_LIST: zelvar-delay-loaded.txt of the build
# that made the zip)
set -euo pipefail
zip=$(realpath "$1") planted_dll=$(realpath "$4") version=$5 delay_list=$(realpath "$6")
. "$(dirname "${BASH_SOURCE[0]}")/../support/checks.sh"

# The DLLs that the build delay-loads, as it wrote them down, and the one that is no known
# DLL among those Qt loads by name while it runs (UI Automation, for screen readers).
delayed="$(tr 'A-Z' 'a-z' <"$delay_list" | sed 's/\.dll$//') uiautomationcore"
# Windows' known DLLs, which it maps from the system folder whatever the search order.
known=$(paste -sd'|' "$(dirname "$0")/known_dlls.txt")
# What Wine alone does: its own advapi32 imports VERSION, and its user32 loads UxTheme as it
# starts, both before any code of the program runs and so from the program's folder first;
# Windows' advapi32 and user32 do neither, and Wine has no list of known DLLs. These two
# get Wine's own copies. (Wine's shlwapi imports SHCORE too: zelvar.exe delay-loads
# comdlg32, shell32 and shlwapi, which bring it in, so SHCORE is planted as the others.)
wine_loads_first="version uxtheme"

work=$(mktemp -d "${TMPDIR:-/tmp}/zelvar-planted.XXXXXX")
trap 'rm -rf "$work"' EXIT
(cd "$work" && cmake -E tar xf "$zip" "zelvar-$version-win64/zelvar.exe")
imports=$(x86_64-w64-mingw32-objdump -p "$work/zelvar-$version-win64/zelvar.exe" | sed -n 's/^[[:space:]]*DLL Name: //p' |
  tr 'A-Z' 'a-z')
unknown=$(grep -Evx "($known|api-ms-win-.*)\.dll" <<<"$imports" || true)
# shellcheck disable=SC2086
check "zelvar.exe imports known DLLs only ($(echo $imports))" "" "$(echo $unknown)"
checks_done "import table" || exit 1

mkdir "$work/planted"
for name in $delayed; do cp "$planted_dll" "$work/planted/$name.dll"; done
native=$(for name in $delayed; do grep -qw "$name" <<<"$wine_loads_first" || echo "$name"; done |
  paste -sd, -)
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:+$WINEDLLOVERRIDES;}$native=n,b;${wine_loads_first// /,}=b"
ZELVAR_E2E_PLANTED="$work/planted" bash "$(dirname "$0")/zip_e2e.sh" "$zip" "$2" "$3" "$version"
