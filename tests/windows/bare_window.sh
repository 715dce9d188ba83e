#!/usr/bin/env bash
# Builds the bare window (bench/bare_window.cpp: a Qt 6 Widgets window with Zelvar's eight
# controls) as zelvar.exe is built: MinSizeRel, with the same toolchain and static Qt,
# and stripped. Zelvar's start-up and its exe's size are measured against it.
# Usage: tests/windows/bare_window.sh OUT_DIR   (after scripts/build-windows)
# Writes OUT_DIR/bare_window.exe, stripped; its build goes to OUT_DIR/build.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
out=$(mkdir -p "$1" && cd "$1" && pwd)
cd "$top"
. scripts/deps.sh
. scripts/windows-qt.sh
windows_qt >/dev/null
mkdir -p "$out/src"
cat >"$out/src/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.25)
project(bare_window LANGUAGES CXX)
set(CMAKE_CXX_STANDARD 20)
find_package(Qt6 REQUIRED COMPONENTS Widgets)
qt_add_executable(bare_window WIN32 "$top/bench/bare_window.cpp")
target_link_libraries(bare_window PRIVATE Qt6::Widgets)
CMAKE
windows_configure "$out/src" "$out/build" -DCMAKE_BUILD_TYPE=MinSizeRel >"$out/configure.log" 2>&1 ||
  { cat "$out/configure.log" >&2; exit 1; }
cmake --build "$out/build" -j "${ZELVAR_JOBS:-$(nproc)}" >/dev/null
x86_64-w64-mingw32-strip -o "$out/bare_window.exe" "$out/build/bare_window.exe"
