#!/usr/bin/env bash
# The static Qt's compiler flags (scripts/windows-qt.sh) for a build tree whose path has
# blanks, a quote and a letter beyond ASCII, as a HOME or XDG_CACHE_HOME may give it: a
# small project configured and built as Qt is (the same toolchain, the flags given the
# same way) must build, and its object name its source by the mapped name only.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
. "$top/tests/support/checks.sh"
. "$top/scripts/windows-qt.sh"

base=$(mktemp -d "${TMPDIR:-/tmp}/zelvar-qt-flags.XXXXXX")
trap 'rm -rf "$base"' EXIT
work="$base/c c'é/qt.build"
mkdir -p "$work/src"
cat >"$work/src/CMakeLists.txt" <<'EOF'
cmake_minimum_required(VERSION 3.25)
project(flags LANGUAGES C CXX)
add_library(flags STATIC where.cpp)
EOF
echo 'const char *where() { return __FILE__; }' >"$work/src/where.cpp"

cflags=$(_windows_qt_compile_flags "$work")
if cmake -G Ninja -S "$work/src" -B "$work/build" -DCMAKE_TOOLCHAIN_FILE="$_windows_qt_toolchain_file" \
  -DCMAKE_C_FLAGS="$cflags" -DCMAKE_CXX_FLAGS="$cflags" >"$base/log" 2>&1 &&
  cmake --build "$work/build" >>"$base/log" 2>&1; then
  built=yes
else
  built=no
  grep -m 5 -i 'error' "$base/log" || true
fi
check "built from $work" yes "$built"
lib="$work/build/libflags.a"
check "__FILE__ by its mapped name" "qtbase/where.cpp" "$(grep -aoF 'qtbase/where.cpp' "$lib" 2>/dev/null || true)"
check "no path of the build tree" "0" "$(grep -acF "$base" "$lib" 2>/dev/null || true)"
checks_done "Qt's flags"
