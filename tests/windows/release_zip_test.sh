#!/usr/bin/env bash
# The Windows zip as it is published: its checksum file, one folder with everything in
# it, the licences and notices (Windows line ends), the application manifest of
# zelvar.exe, and the sizes that the static Qt built for size reaches.
# Usage: release_zip_test.sh ZIP VERSION QT_DIR
#   QT_DIR: the static Qt that zelvar.exe links (its bundled libraries must be named in
#   the notices)
set -euo pipefail
zip=$(realpath "$1")
version=$2
qt=$3
name="zelvar-$version-win64"

. "$(dirname "${BASH_SOURCE[0]}")/../support/checks.sh"
at_most() {  # what limit value
  if [ "$3" -le "$2" ]; then
    passed=$((passed + 1))
    echo "ok: $1 ($3 bytes, at most $2)"
  else
    failed=$((failed + 1))
    echo "FAIL: $1: $3 bytes, more than $2"
  fi
}

work=$(mktemp -d "${TMPDIR:-/tmp}/zelvar-zip.XXXXXX")
trap 'rm -rf "$work"' EXIT

check "zip name" "$name.zip" "$(basename "$zip")"
check "checksum file read by sha256sum -c" "$name.zip: OK" \
  "$(cd "$(dirname "$zip")" && sha256sum -c "$name.zip.sha256" 2>&1)"

# Every entry under the one folder, nothing beside it.
entries=$(unzip -Z1 "$zip")
check "one top-level folder" "$name/" "$(sed 's|/.*|/|' <<<"$entries" | sort -u)"
check "files in the folder" \
  "LICENSE-LGPL-3.0.txt LICENSE.txt README.txt THIRD-PARTY-NOTICES.txt zelvar.exe" \
  "$(sed "s|^$name/||" <<<"$entries" | grep -v '^$' | sort | tr '\n' ' ' | sed 's/ $//')"
(cd "$work" && unzip -q "$zip")
dir="$work/$name"

for f in LICENSE.txt LICENSE-LGPL-3.0.txt README.txt THIRD-PARTY-NOTICES.txt; do
  lines=$(wc -l <"$dir/$f")
  check "$f: every line ends in CR LF" "$lines" "$(grep -c $'\r$' "$dir/$f")"
done
check "LICENSE.txt is the GPL, version 3" "2" \
  "$(tr -d '\r' <"$dir/LICENSE.txt" | grep -cx ' *\(GNU GENERAL PUBLIC LICENSE\|Version 3, 29 June 2007\)')"
check "LICENSE-LGPL-3.0.txt is the LGPL, version 3" "2" \
  "$(tr -d '\r' <"$dir/LICENSE-LGPL-3.0.txt" |
    grep -cx ' *\(GNU LESSER GENERAL PUBLIC LICENSE\|Version 3, 29 June 2007\)')"

# The notices name each library linked in: Qt base, each third-party library that the Qt
# build bundles (one per libQt6Bundled*.a), the run-times.
notices=$(tr -d '\r' <"$dir/THIRD-PARTY-NOTICES.txt")
qt_version=$(sed 's/[+-].*//' "$qt/.complete")
check "notices: Qt base with its version" "1" "$(grep -c "^Qt base, version $qt_version " <<<"$notices")"
declare -A bundled_name=([Harfbuzz]="HarfBuzz-NG" [Freetype]="Freetype 2" [Libpng]="LibPNG"
  [Pcre2]="PCRE2" [ZLIB]="Data Compression Library (zlib)")
for lib in "$qt"/lib/libQt6Bundled*.a; do
  part=$(basename "$lib" .a)
  part=${part#libQt6Bundled}
  want=${bundled_name[$part]:-$part}
  check "notices: the bundled $part, with version and licence" "yes" \
    "$(grep -A4 -x "$want, version [^ ]*" <<<"$notices" | grep -q '^Licence: ' && echo yes || echo no)"
done
for part in "Easing Equations by Robert Penner" "Efficient Binary-Decimal and Decimal-Binary" \
  "TinyCBOR" "Unicode Common Locale Data Repository"; do
  check "notices: $part, compiled into Qt Core" "1" "$(grep -c "^$part" <<<"$notices")"
done
check "notices: mingw-w64 run-time and winpthreads" "yes" \
  "$(grep -q '^The mingw-w64 run-time and winpthreads, version ' <<<"$notices" &&
    grep -q 'mingw-w64-libraries/winpthreads' <<<"$notices" && echo yes || echo no)"
check "notices: libstdc++ with the GCC Runtime Library Exception" "yes" \
  "$(grep -q "^GCC's run-time libraries (libstdc++, libgcc)" <<<"$notices" &&
    grep -q 'GCC RUNTIME LIBRARY EXCEPTION' <<<"$notices" && echo yes || echo no)"
check "notices: nothing from Qt Test, which zelvar.exe does not link" "0" \
  "$(grep -ci 'valgrind\|callgrind\|cycle.h\|linux perf' <<<"$notices" || true)"

# The application manifest: zelvar.exe's own (type 24, ID 1), well-formed XML.
manifest="$work/manifest.xml"
wrestool -x --raw -t 24 -n 1 "$dir/zelvar.exe" >"$manifest" || true
check "manifest present" "yes" "$([ -s "$manifest" ] && echo yes || echo no)"
check "manifest well-formed" "" "$(xmllint --noout "$manifest" 2>&1)"
xpath() { xmllint --xpath "string($1)" "$manifest" 2>/dev/null || true; }
el() { echo "*[local-name()='$1']"; }
check "manifest: asInvoker" "asInvoker" "$(xpath "//$(el requestedExecutionLevel)/@level")"
check "manifest: supported on Windows 10 and 11" "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}" \
  "$(xpath "//$(el supportedOS)/@Id")"
check "manifest: dpiAware" "true/pm" "$(xpath "//$(el dpiAware)")"
check "manifest: dpiAwareness" "PerMonitorV2" "$(xpath "//$(el dpiAwareness)")"
check "manifest: common controls version 6" "Microsoft.Windows.Common-Controls 6.0.0.0" \
  "$(xpath "//$(el dependentAssembly)/$(el assemblyIdentity)/@name") $(xpath \
    "//$(el dependentAssembly)/$(el assemblyIdentity)/@version")"
check "manifest: the program's version" "$version" \
  "$(xpath "/$(el assembly)/$(el assemblyIdentity)/@version")"

# Sizes: the static Qt built for size.
at_most "zelvar.exe" 10000000 "$(stat -c %s "$dir/zelvar.exe")"
at_most "the zip" 5000000 "$(stat -c %s "$zip")"

checks_done
