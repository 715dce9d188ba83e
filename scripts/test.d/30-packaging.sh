#!/usr/bin/env bash
# Packaging stage: a Release build installed into a scratch folder, the menu entry and
# the AppStream metadata checked with their validators (both AppStream tools) and composed
# into a catalog as a software centre's would be, the copyright file read, the Debian
# package built, its control data and the program's hardening read and lintian run over
# it, a second build from the source archive unpacked at another path compared with it
# byte for byte, a packager's flags from dpkg-buildflags checked to reach the compiler as
# given, then the package installed, started and removed again.
set -euo pipefail
cd "$(dirname "$0")/../.."
. scripts/deps.sh
need_packages desktop-file-utils appstream appstream-util appstream-compose libxml2-utils \
  dpkg-dev file lintian binutils git xz-utils

build="${ZELVAR_BUILD:-build}-pkg"
app_id=io.github.zelvar.Zelvar
sudo=()
if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi

# Each step needs the ones before it: the first failed check ends the stage.
checks_stop_on_failure=1
. tests/support/checks.sh

# The README's Release build, from a first configure without a builder's flags, as a user
# runs it: the program hardened by the project's defaults.
no_flags=(env -u CFLAGS -u CXXFLAGS -u CPPFLAGS -u LDFLAGS)
release_build() { # release_build <source> <build folder>
  rm -rf "$2"
  "${no_flags[@]}" cmake -S "$1" -B "$2" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DBUILD_TESTING=OFF >/dev/null
  "${no_flags[@]}" cmake --build "$2" -j "${ZELVAR_JOBS:-$(nproc)}"
}
release_build . "$build"
# The version and the title come from the CMake project, as everything else takes them
# (VERSION and TITLE in the build's release.env).
version=$(. "$build/release.env" && echo "$VERSION")
title=$(. "$build/release.env" && echo "$TITLE")
[ -n "$version" ] && [ -n "$title" ] || fail "no VERSION or TITLE in $build/release.env"
# Warnings stay warnings outside the project's own test builds.
if grep -Eq -- '[" ]-Werror[" ]' "$build/compile_commands.json"; then
  fail "the default build makes warnings errors (-Werror)"
fi

stage=$(mktemp -d)
installed=0
cleanup() {
  rm -rf "$stage"
  if [ "$installed" -eq 1 ]; then
    "${apt[@]}" remove -y -qq zelvar || true
  fi
}
trap cleanup EXIT

echo "-- install tree"
DESTDIR="$stage" cmake --install "$build"
root="$stage/usr"
for f in bin/zelvar \
  share/man/man1/zelvar.1.gz \
  share/doc/zelvar/copyright \
  share/doc/zelvar/changelog.gz \
  share/applications/zelvar.desktop \
  share/icons/hicolor/32x32/apps/zelvar.png \
  share/icons/hicolor/scalable/apps/zelvar.svg \
  "share/metainfo/$app_id.metainfo.xml"; do
  [ -f "$root/$f" ] || fail "missing from the install tree: /usr/$f"
done
[ -x "$root/bin/zelvar" ] || fail "/usr/bin/zelvar is not executable"
grep -q '^ELF' <<<"$(file -b "$root/bin/zelvar")" || fail "/usr/bin/zelvar is not an ELF program"
for size in 16 24 32 48 64 128 256; do
  icon="$root/share/icons/hicolor/${size}x${size}/apps/zelvar.png"
  grep -q "PNG image data, $size x $size" <<<"$(file -b "$icon" 2>&1)" ||
    fail "the hicolor ${size}x${size} icon is not a $size x $size PNG"
done

desktop-file-validate "$root/share/applications/zelvar.desktop"
grep -qx 'Categories=Utility;Calculator;' "$root/share/applications/zelvar.desktop" ||
  fail "the menu entry is not in the Utility and Calculator categories"
metainfo="$root/share/metainfo/$app_id.metainfo.xml"
appstreamcli validate --pedantic --no-net "$metainfo"
appstream-util validate-relax --nonet "$metainfo"
metainfo_xpath() { xmllint --xpath "$1" "$metainfo" 2>/dev/null || true; }
[ "$(metainfo_xpath "count(//release[@version='$version'])")" = 1 ] ||
  fail "the AppStream metadata does not name the release $version"
[ "$(metainfo_xpath "count(//release[@version='$version']/description/*)")" -gt 0 ] ||
  fail "the AppStream metadata's release $version has no description"
[ "$(metainfo_xpath "string(/component/name)")" = "$title" ] ||
  fail "the AppStream metadata does not name $title"
# The same keywords, in the same order, as the menu entry's.
entry_keywords=$(sed -n 's/^Keywords=//p' "$root/share/applications/zelvar.desktop" | tr ';' '\n' |
  sed '/^$/d')
metainfo_keywords=$(metainfo_xpath '//keywords/keyword' | sed 's/<[^>]*>/\n/g' | sed '/^$/d')
[ -n "$entry_keywords" ] && [ "$entry_keywords" = "$metainfo_keywords" ] ||
  fail "the keywords differ: menu entry [$(echo $entry_keywords)], metadata [$(echo $metainfo_keywords)]"
entry_categories=$(sed -n 's/^Categories=//p' "$root/share/applications/zelvar.desktop" |
  tr ';' '\n' | sed '/^$/d')
metainfo_categories=$(metainfo_xpath '//categories/category' | sed 's/<[^>]*>/\n/g' | sed '/^$/d')
[ "$entry_categories" = "$metainfo_categories" ] ||
  fail "the categories differ: menu entry [$(echo $entry_categories)], metadata [$(echo $metainfo_categories)]"
# The catalog that a software centre shows, composed from the install tree: the component
# with its icon, found through the menu entry in the hicolor theme.
catalog="$stage/catalog"
appstreamcli compose --no-net --prefix=/usr --origin=zelvar --result-root="$catalog" "$stage" >/dev/null ||
  fail "appstreamcli compose fails on the install tree"
composed=$(zcat "$catalog/usr/share/swcatalog/xml/zelvar.xml.gz")
grep -q "<id>$app_id</id>" <<<"$composed" || fail "the composed catalog lacks $app_id: $composed"
grep -q '<icon type="cached" width="64" height="64">' <<<"$composed" ||
  fail "the composed catalog has no 64-pixel icon for $app_id: $composed"
grep -q 'PNG image data, 64 x 64' <<<"$(file -b "$catalog/usr/share/swcatalog/icons/zelvar/64x64/$app_id.png")" ||
  fail "the composed catalog's 64-pixel icon is not a 64 x 64 PNG"

copyright="$root/share/doc/zelvar/copyright"
head -n 1 "$copyright" | grep -q '^Format: https\?://' ||
  fail "the copyright file does not name its machine-readable format"
# Its paragraphs: the holder that the Windows version resource names too (release.env),
# and the metadata's own licence, CC0-1.0, with its text.
paragraph() { awk -v RS= -v want="$1" 'index($0, want) == 1' "$copyright"; }
holder=$(. "$build/release.env" && echo "$COPYRIGHT_YEARS $COPYRIGHT_HOLDER")
grep -qx "Copyright: $holder" <<<"$(paragraph 'Files: *')" ||
  fail "the copyright file's Files: * paragraph does not name '$holder'"
metainfo_paragraph=$(paragraph "Files: app/desktop/$app_id.metainfo.xml.in")
grep -qx 'License: CC0-1.0' <<<"$metainfo_paragraph" ||
  fail "the copyright file has no CC0-1.0 paragraph for the AppStream metadata"
grep -q 'CC0 1.0 Universal' <<<"$(paragraph 'License: CC0-1.0')" ||
  fail "the copyright file lacks the CC0-1.0 licence paragraph"
zcat "$root/share/doc/zelvar/changelog.gz" >"$stage/changelog"
[ "$(dpkg-parsechangelog -l "$stage/changelog" -S Version)" = "$version" ] ||
  fail "the changelog's latest entry is not for $version"
# The metadata's release description gives the changes as the changelog does: the same
# items, blanks and line breaks aside.
changelog_items=$(awk '/^ -- / { exit } /^  \* / { if (item != "") print item; item = substr($0, 5); next }
  /^    / { sub(/^ +/, ""); item = item " " $0 } END { if (item != "") print item }' "$stage/changelog")
metainfo_items=$(metainfo_xpath "//release[@version='$version']/description/ul/li" | tr '\n' ' ' |
  sed 's|</li>|\n|g; s|<li>||g' | sed 's/  */ /g; s/^ //; s/ $//; /^$/d')
[ -n "$changelog_items" ] && [ "$changelog_items" = "$metainfo_items" ] ||
  fail "the metadata's release items differ from the changelog's: [$metainfo_items] [$changelog_items]"
zcat "$root/share/man/man1/zelvar.1.gz" | grep -q "^\.TH ZELVAR 1 .*\"$title $version\"" ||
  fail "the manual page is not for $title $version"

echo "-- Debian package"
rm -f "$build"/zelvar_*.deb
(cd "$build" && cpack -G DEB)
debs=("$build"/zelvar_"$version"_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one zelvar_${version}_*.deb in $build"
deb=$(realpath "${debs[0]}")
echo "$deb"
dpkg-deb -I "$deb"

[ "$(dpkg-deb -f "$deb" Package)" = zelvar ] || fail "Package is not zelvar"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "Version is not $version"
[ "$(dpkg-deb -f "$deb" Section)" = utils ] || fail "Section is not utils"
[ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || fail "no Maintainer"
depends=$(dpkg-deb -f "$deb" Depends)
# shlibdeps names the library packages the program links against; no font is needed to run.
for lib in libqt6widgets6 libqt6core6 libc6; do
  grep -Eq "(^|, )$lib( |,|$)" <<<"$depends" || fail "Depends lacks $lib: $depends"
done
grep -q 'fonts-' <<<"$depends" && fail "Depends names a font package: $depends"
contents=$(dpkg-deb -c "$deb")
grep -q ' \./usr/bin/zelvar$' <<<"$contents" || fail "the package lacks /usr/bin/zelvar"
recommends=$(dpkg-deb -f "$deb" Recommends)
for p in qt6-translations-l10n fonts-dejavu-extra fonts-dejavu-core; do
  grep -Eq "(^|, )$p( |,|$)" <<<"$recommends" || fail "Recommends lacks $p: $recommends"
done

# The program as the package carries it, hardened as Debian's own: the stack protector,
# fortified libc calls, bound at start-up with read-only relocations, position-independent,
# and without a library search path of its own.
unpacked="$stage/unpacked"
dpkg-deb -x "$deb" "$unpacked"
program="$unpacked/usr/bin/zelvar"
dynamic=$(readelf -d "$program")
headers=$(readelf -lh "$program")
symbols=$(readelf --dyn-syms -W "$program")
grep -q ' __stack_chk_fail\b' <<<"$symbols" || fail "the program has no stack protector (__stack_chk_fail)"
fortified=$(grep -Eo ' __[a-z0-9_]+_chk\b' <<<"$symbols" | grep -v __stack_chk_fail | sort -u | tr -d '\n')
[ -n "$fortified" ] || fail "the program calls no fortified libc functions (__*_chk)"
echo "fortified calls:$fortified"
grep -q 'BIND_NOW' <<<"$dynamic" || fail "the program is not linked with -z now"
grep -q 'GNU_RELRO' <<<"$headers" || fail "the program has no read-only relocations"
grep -Eq 'Type: +DYN' <<<"$headers" && grep -Eq 'FLAGS_1.* PIE' <<<"$dynamic" ||
  fail "the program is not a position-independent executable"
if grep -Eq 'RPATH|RUNPATH' <<<"$dynamic"; then
  fail "the program has a library search path: $(grep -E 'RPATH|RUNPATH' <<<"$dynamic")"
fi

echo "-- lintian"
# Errors and warnings fail; so do the notes on hardening and on the .comment section,
# which lintian gives only as information.
report=$(lintian --fail-on error,warning --display-info "$deb" 2>&1) && lintian_rc=0 || lintian_rc=$?
echo "$report"
[ "$lintian_rc" -eq 0 ] || fail "lintian reports errors or warnings (exit status $lintian_rc)"
if grep -Eq 'hardening-no-|binary-has-unneeded-section' <<<"$report"; then
  fail "lintian finds the program not hardened or not fully stripped"
fi

echo "-- the same package from the source archive"
# The source archive of the checkout's files as they are (uncommitted changes count, and
# name the commit "-dirty"), unpacked at another path, one with blanks and a letter beyond
# ASCII, where there is no git, with new times as a fresh copy has them, built the same
# way: the program names the same commit.
clone="$stage/else where é/zelvar second"
mkdir -p "$clone"
./scripts/source-archive "$build/release.env" "$stage/archive" >/dev/null
tar -xmJf "$stage/archive/zelvar-$version-src.tar.xz" -C "$clone" --strip-components=1
release_build "$clone" "$clone/build" >/dev/null
(cd "$clone/build" && "${no_flags[@]}" cpack -G DEB >/dev/null)
second=$(ls "$clone"/build/zelvar_"$version"_*.deb)
if ! cmp "$deb" "$second"; then
  # Which part differs: the archive's members, the files, the program.
  ar tv "$deb" >"$stage/first.ar"
  ar tv "$second" >"$stage/second.ar"
  diff "$stage/first.ar" "$stage/second.ar" || true
  dpkg-deb -x "$second" "$stage/second"
  diff -r "$unpacked" "$stage/second" || true
  fail "two builds from different paths give different packages"
fi
echo "$(sha256sum "$deb" | cut -d' ' -f1): the same bytes from $PWD and from $clone"
# A file changed there: without git, the build tells it from the archive's SHA256SUMS and
# names the commit "-dirty", in --version and in release.env.
. tests/support/commit.sh
commit=$(expected_commit .)
echo >>"$clone/README.md"
"${no_flags[@]}" cmake "$clone/build" >/dev/null
"${no_flags[@]}" cmake --build "$clone/build" -j "${ZELVAR_JOBS:-$(nproc)}" >/dev/null
changed=$(env -u DISPLAY LC_ALL=C.UTF-8 timeout 20 "$clone/build/app/zelvar" --version)
[ "$changed" = "$title $version ($(short_commit "${commit%-dirty}-dirty"))" ] ||
  fail "a changed tree from the source archive: --version says '$changed'"
[ "$(. "$clone/build/release.env" && echo "$COMMIT")" = "${commit%-dirty}-dirty" ] ||
  fail "a changed tree from the source archive: release.env names $(. "$clone/build/release.env" && echo "$COMMIT")"
echo "a changed tree from the source archive: $changed"

echo "-- a packager's flags"
# Debian's flags as dpkg-buildflags exports them for a package build, with fortify level 3,
# in a Release build (where the project's own hardening would apply): each reaches every
# compile or the link as given, no fortify level of the project's own is added to them, and
# warnings are not errors.
(
  eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
  CPPFLAGS=${CPPFLAGS/-D_FORTIFY_SOURCE=2/-D_FORTIFY_SOURCE=3}
  [[ $CPPFLAGS == *-D_FORTIFY_SOURCE=3* ]] || fail "dpkg-buildflags gives no fortify level: $CPPFLAGS"
  packager="$stage/packager"
  cmake -S . -B "$packager" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DBUILD_TESTING=OFF >/dev/null
  commands=$(grep '"command":' "$packager/compile_commands.json")
  [ -n "$commands" ] || fail "no compile commands in the packager's build"
  for flag in "$CXXFLAGS" $CPPFLAGS; do
    if grep -vqF -- " $flag " <<<"$commands"; then
      fail "a compile lacks the packager's flag(s) '$flag'"
    fi
  done
  fortify=$(grep -Eo -- '-[DU] *_FORTIFY_SOURCE[^ ]*' <<<"$commands" | sort -u || true)
  [ "$fortify" = -D_FORTIFY_SOURCE=3 ] || fail "fortify is not the packager's alone: $(tr '\n' ' ' <<<"$fortify")"
  if grep -Eq -- ' -Werror( |$)' <<<"$commands"; then
    fail "the packager's build makes warnings errors (-Werror)"
  fi
  grep -qF -- " $LDFLAGS " "$packager/app/CMakeFiles/zelvar.dir/link.txt" ||
    fail "the program's link lacks the packager's LDFLAGS '$LDFLAGS'"
  echo "CXXFLAGS, CPPFLAGS (fortify 3) and LDFLAGS reach the compiler and linker as given"
)

echo "-- install, start and remove the package"
# One package test at a time on a machine, and wait for any other apt-get to finish.
exec 9>"${TMPDIR:-/tmp}/zelvar-package-test.lock"
flock 9
apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600)
if dpkg-query -W -f='${Status}' zelvar 2>/dev/null | grep -q 'install ok installed'; then
  fail "a zelvar package is installed already; remove it first"
fi
"${apt[@]}" install -y -qq --no-install-recommends "$deb"
installed=1
[ -x /usr/bin/zelvar ] || fail "/usr/bin/zelvar is missing after the install"
# The version and the commit as git gives it here: seven hex digits, "-dirty" with changes.
commit=$(short_commit "$(expected_commit .)")
installed_version=$(env -u DISPLAY LC_ALL=C.UTF-8 timeout 20 /usr/bin/zelvar --version)
[ "$installed_version" = "$title $version ($commit)" ] ||
  fail "the installed zelvar --version says '$installed_version', not '$title $version ($commit)'"

# Start it the way the menu does: the entry's Exec command, without field codes.
exec_line=$(sed -n 's/^Exec=//p' /usr/share/applications/zelvar.desktop | head -n 1)
read -r -a cmd <<<"${exec_line//%[fFuUick]/}"
[ "${#cmd[@]}" -gt 0 ] || fail "the installed menu entry has no Exec command"
home=$(mktemp -d -p "$stage")
runtime=$(mktemp -d -p "$stage")
HOME="$home" XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 timeout 30 "${cmd[@]}" &
pid=$!
sleep 2
if ! kill -0 "$pid" 2>/dev/null; then
  wait "$pid" && rc=0 || rc=$?
  fail "zelvar ended within 2 s of starting (exit status $rc)"
fi
kill "$pid"
wait "$pid" 2>/dev/null || true
echo "zelvar started from its menu entry and kept running"

"${apt[@]}" remove -y -qq zelvar
installed=0
[ ! -e /usr/bin/zelvar ] || fail "/usr/bin/zelvar is still there after the removal"
echo "packaging: all checks passed"
