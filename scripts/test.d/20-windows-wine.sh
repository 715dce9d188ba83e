#!/usr/bin/env bash
# Cross-builds the Qt-free parts for 64-bit Windows with mingw-w64 and runs their tests
# under Wine, in a fresh Wine prefix that is thrown away afterwards.
# Alone: bash scripts/test.d/20-windows-wine.sh (build folder "$ZELVAR_BUILD-mingw").
set -euo pipefail
cd "$(dirname "$0")/../.."
. scripts/deps.sh
need_packages cmake make g++-mingw-w64-x86-64-posix googletest wine wine64

build="${ZELVAR_BUILD:-build}-mingw"
jobs=$(nproc)
start=$SECONDS

WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/zelvar-wine.XXXXXX")
export WINEPREFIX WINEARCH=win64 WINEDEBUG=-all
# No Mono or Gecko: nothing here needs them, and Wine would ask to install them.
export WINEDLLOVERRIDES="mscoree,mshtml="

stop_wine() {
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  rm -rf "$WINEPREFIX"
}
trap stop_wine EXIT

# A persistent server, and one first call that boots the prefix. Its output goes to
# /dev/null: Wine's background services inherit it and would hold ctest's pipe open.
wineserver -p </dev/null >/dev/null 2>&1
wine cmd /c exit </dev/null >/dev/null 2>&1
echo "Wine prefix ready after $((SECONDS - start)) s"

cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELVAR_GUI=OFF -DZELVAR_BENCH=OFF
cmake --build "$build" -j "$jobs"
timeout 900 ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 120 </dev/null

echo "Windows stage took $((SECONDS - start)) s"
