#!/usr/bin/env bash
# Zelvar for 64-bit Windows, tested under Wine: builds the zip and the source archive
# (scripts/build-windows), checks what they hold (tests/windows/release_zip_test.sh), that
# the static Qt's flags hold in a cache folder with blanks (tests/windows/qt_flags_test.sh),
# that a second build from the source archive, unpacked at another path (with blanks and
# a letter beyond ASCII) without git, gives the same bytes of both and, a file changed
# there, names its commit "-dirty", cross-builds the tests with
# the same static Qt and runs them in a fresh Wine prefix on a private X server (the
# Qt-free tests, then the main window, fault report and About box tests through Qt's
# windows platform), uses zelvar.exe from the zip as a person would (tests/windows/zip_e2e.sh,
# with DLLs planted beside it: tests/windows/planted_dll_test.sh) and from a command
# prompt (tests/windows/command_line_wine.sh), and checks that it holds and looks for no
# path of this machine (tests/windows/build_paths_test.sh). The prefix and the X server
# are thrown away afterwards.
# Alone: bash scripts/test.d/20-windows-wine.sh (build folder "$ZELVAR_BUILD-mingw";
# ZELVAR_JOBS limits the parallel jobs, as it does for scripts/build-windows).
set -euo pipefail
cd "$(dirname "$0")/../.."
. scripts/deps.sh
. scripts/windows-qt.sh
# fonts-wine: Wine's own Tahoma and the glyphs of its title bars.
# icoutils and libxml2-utils: the manifest, taken out of zelvar.exe and read.
need_packages cmake ninja-build g++-mingw-w64-x86-64-posix googletest wine wine64 fonts-wine \
  xvfb xdotool xclip imagemagick binutils unzip icoutils libxml2-utils git

build="${ZELVAR_BUILD:-build}-mingw"
jobs=${ZELVAR_JOBS:-$(nproc)}
start=$SECONDS

./scripts/build-windows
windows_qt
. build-windows/build/release.env
zip="build-windows/zelvar-$VERSION-win64.zip"
echo "zip ready after $((SECONDS - start)) s: $zip ($(stat -c %s "$zip") bytes)"
# The commit that the zip must name, as git gives it here ("-dirty": changes not committed).
. tests/support/commit.sh
commit=$(expected_commit .)
ZELVAR_JOBS=$jobs bash tests/windows/bare_window.sh build-windows/bare
bash tests/windows/release_zip_test.sh "$zip" "$VERSION" "$WINDOWS_QT" build-windows/build "$commit" \
  build-windows/bare/bare_window.exe
# The static Qt's flags from a cache folder with blanks, built once here small.
bash tests/windows/qt_flags_test.sh

# The same bytes from another build: the source archive unpacked at another path, one
# with blanks and a letter beyond ASCII, where there is no git, built there from nothing.
elsewhere=$(mktemp -d "${TMPDIR:-/tmp}/zelvar-second.XXXXXX")
second="$elsewhere/r 2 é/z z"
mkdir -p "$second"
source_archive="build-windows/zelvar-$VERSION-src.tar.xz"
tar -xJf "$source_archive" -C "$second" --strip-components=1
(cd "$second" && ./scripts/build-windows >"$elsewhere/log" 2>&1) || { cat "$elsewhere/log"; exit 1; }
if ! cmp "$source_archive" "$second/$source_archive"; then
  diff <(tar -tvJf "$source_archive") <(tar -tvJf "$second/$source_archive") || true
  echo "A second build from $second gives another source archive" >&2
  exit 1
fi
cmp "$source_archive.sha256" "$second/$source_archive.sha256"
if ! cmp "$zip" "$second/$zip"; then
  mkdir -p "$second/a" "$second/b"
  (cd "$second/a" && unzip -q "$OLDPWD/$zip") && (cd "$second/b" && unzip -q "../$zip")
  diff -r "$second/a" "$second/b" || true
  echo "A second build from $second gives another zip" >&2
  exit 1
fi
cmp "$zip.sha256" "$second/$zip.sha256"
for f in build-windows/qt6-base_*; do cmp "$f" "$second/$f"; done
echo "ok: a second build from the source archive gives the same zip ($(cut -c 1-16 "$zip.sha256")...)" \
  "and source archive ($(cut -c 1-16 "$source_archive.sha256")...)"
# A file changed in the unpacked tree: the build names its commit "-dirty" (without git,
# from the archive's SHA256SUMS), in release.env, the read-me and --version's example.
echo >>"$second/README.md"
(cd "$second" && ./scripts/build-windows >"$elsewhere/log" 2>&1) || { cat "$elsewhere/log"; exit 1; }
changed=$(expected_commit "$second")
check_changed() { # what expected actual
  [ "$2" = "$3" ] || { echo "FAIL: a changed tree: $1 is '$3', not '$2'" >&2; exit 1; }
}
check_changed "the expected commit" "${commit%-dirty}-dirty" "$changed"
check_changed "COMMIT in release.env" "$changed" "$(. "$second/build-windows/build/release.env" && echo "$COMMIT")"
readme=$(unzip -p "$second/$zip" "zelvar-$VERSION-win64/README.txt" | tr -d '\r')
check_changed "the read-me's commit" "    $changed" "$(grep -x "    $changed" <<<"$readme")"
check_changed "the read-me's --version" "yes" \
  "$(grep -qF "Zelvar $VERSION ($(short_commit "$changed"))" <<<"$readme" && echo yes || echo no)"
echo "ok: a changed tree from the source archive names $(short_commit "$changed")"
rm -rf "$elsewhere"

. tests/support/xvfb.sh
. tests/support/wine_prefix.sh
stop() {
  wine_prefix_stop
  xvfb_stop
}
trap stop EXIT

xvfb_start --no-trap 1024x768x24
wine_prefix_start
# Qt writes a program's messages, and Qt Test its results, to the debugger unless told
# that stderr is read: a program under Wine has no console. Wine passes no QT_* variable
# from the environment, so the prefix's own environment holds it.
wine reg add 'HKCU\Environment' /v QT_FORCE_STDERR_LOGGING /d 1 /f </dev/null >/dev/null 2>&1
echo "Wine prefix ready after $((SECONDS - start)) s"

windows_configure . "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELVAR_GUI=ON -DZELVAR_WERROR=ON
cmake --build "$build" -j "$jobs"
timeout 900 ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 300 </dev/null

probe=$(find "$build" -name started_probe.exe | head -n 1)
# The e2e test, with DLLs planted where zelvar.exe must not load them from.
timeout 600 bash tests/windows/planted_dll_test.sh "$zip" "$probe" "$build/e2e" \
  "$(find "$build" -name planted_dll.dll | head -n 1)" "$VERSION" build-windows/build/zelvar-delay-loaded.txt
timeout 600 bash tests/windows/command_line_wine.sh "$zip" "$(short_commit "$commit")"

# The program from the zip, against this machine's home, the Qt cache and the checkout.
unzip -o -q -j -d "$build/paths" "$zip" "zelvar-$VERSION-win64/zelvar.exe"
timeout 300 bash tests/windows/build_paths_test.sh "$build/paths/zelvar.exe" "$HOME" \
  "${XDG_CACHE_HOME:-$HOME/.cache}/zelvar" "$WINDOWS_QT" "$PWD"

echo "Windows stage took $((SECONDS - start)) s"
