#!/usr/bin/env bash
# The Windows zip as it is published: its checksum file, one folder with everything in
# it, the licences and notices (Windows line ends, every licence text they name, no path
# of a Debian system), the read-me, the source archive beside it, the version resource,
# icons and application manifest of zelvar.exe, its hardening, and the sizes that the
# static Qt built for size reaches.
# Usage: release_zip_test.sh ZIP VERSION QT_DIR BUILD_DIR COMMIT BARE_EXE
#   QT_DIR: the static Qt that zelvar.exe links (its bundled libraries must be named in
#   the notices)
#   BUILD_DIR: the build folder of the zip (its release.env, compile commands and the
#   zelvar.exe before stripping)
#   COMMIT: the commit the zip must name (40 hex digits, "-dirty" after them for a tree
#   with changes), or empty for none
#   BARE_EXE: the bare window's exe built as zelvar.exe is (tests/windows/bare_window.sh),
#   whose size zelvar.exe's is measured against
set -euo pipefail
zip=$(realpath "$1")
version=$2
qt=$3
build=$(realpath "$4")
commit=$5
bare=$(realpath "$6")
name="zelvar-$version-win64"
source_name="zelvar-$version-src.tar.xz"
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

. "$(dirname "${BASH_SOURCE[0]}")/../support/checks.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/zelvar-zip.XXXXXX")
trap 'rm -rf "$work"' EXIT

check "zip name" "$name.zip" "$(basename "$zip")"
check "checksum file read by sha256sum -c" "$name.zip: OK" \
  "$(cd "$(dirname "$zip")" && sha256sum -c "$name.zip.sha256" 2>&1)"

# Every entry under the one folder, nothing beside it.
entries=$(unzip -Z1 "$zip")
check "one top-level folder" "$name/" "$(sed 's|/.*|/|' <<<"$entries" | sort -u)"
check "files in the folder" \
  "LICENSE-GPL-2.0.txt LICENSE-LGPL-2.0.txt LICENSE-LGPL-2.1.txt LICENSE-LGPL-3.0.txt LICENSE.txt README.txt THIRD-PARTY-NOTICES.txt zelvar.exe" \
  "$(sed "s|^$name/||" <<<"$entries" | grep -v '^$' | sort | tr '\n' ' ' | sed 's/ $//')"
(cd "$work" && unzip -q "$zip")
dir="$work/$name"

texts=$(cd "$dir" && ls ./*.txt | sed 's|^\./||')
for f in $texts; do
  lines=$(wc -l <"$dir/$f")
  check "$f: every line ends in CR LF" "$lines" "$(grep -c $'\r$' "$dir/$f")"
  # A Windows machine has no /usr/share/common-licenses: the texts are here instead.
  check "$f: no path of a Debian system" "" "$(grep -n '/usr/share' "$dir/$f" | head -n 3)"
  # A byte-order mark of a file put into the text shows as a stray character in it.
  check "$f: no byte-order mark" "" "$(grep -n $'\xEF\xBB\xBF' "$dir/$f" | cut -c 1-60 | head -n 3)"
done
# Every licence file that a text names is in the zip.
for named in $(cat "$dir"/*.txt | grep -o 'LICENSE[A-Za-z0-9.-]*\.txt' | sort -u); do
  check "$named, which the texts name, is in the zip" "yes" "$([ -f "$dir/$named" ] && echo yes || echo no)"
done
for pair in "LICENSE-GPL-2.0.txt|GNU GENERAL PUBLIC LICENSE|Version 2, June 1991" \
  "LICENSE-LGPL-2.0.txt|GNU LIBRARY GENERAL PUBLIC LICENSE|Version 2, June 1991" \
  "LICENSE-LGPL-2.1.txt|GNU LESSER GENERAL PUBLIC LICENSE|Version 2.1, February 1999"; do
  IFS='|' read -r f title edition <<<"$pair"
  check "$f is the $title, $edition" "2" \
    "$(tr -d '\r' <"$dir/$f" | head -n 3 | grep -cx " *\($title\|$edition\)")"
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
check "notices: libstdc++ and libssp with the GCC Runtime Library Exception's text" "yes" \
  "$(grep -q "^GCC's run-time libraries (libstdc++, libgcc, libssp)" <<<"$notices" &&
    grep -qx 'GCC RUNTIME LIBRARY EXCEPTION' <<<"$notices" &&
    grep -q '^1. Grant of Additional Permission.$' <<<"$notices" &&
    grep -q 'requirements of the license of GCC.$' <<<"$notices" && echo yes || echo no)"
# The licences of the mingw-w64 run-time, in full: the ZPL of its C run-time and the MIT
# licence (expat) of winpthreads.
check "notices: the mingw-w64 run-time's licence texts" "yes" \
  "$(grep -q '^License: ZPL-2.1$' <<<"$notices" &&
    grep -q 'Names of the copyright holders must not be used to endorse' <<<"$notices" &&
    grep -q '^License: expat$' <<<"$notices" &&
    grep -q 'Permission is hereby granted, free of charge' <<<"$notices" && echo yes || echo no)"
check "notices: GCC's own copyright file is not passed off as Windows' notice" "0" \
  "$(grep -c 'libgfortran\|libgnat\|Debian GNU/Linux systems' <<<"$notices" || true)"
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

# The version resource as Explorer and Task Manager show it: the program's name as its
# description, the copyright holder of the Debian package (COPYRIGHT_* in release.env,
# which the packaging stage compares with the package's copyright file), and the About
# box's text as the comment, kept whole.
. "$build/release.env"
wrestool -x --raw -t 16 "$dir/zelvar.exe" >"$work/version.bin" || true
python3 - "$work/version.bin" >"$work/version.txt" <<'PY'
# The strings of a VS_VERSIONINFO resource: each node is its length, its value's length,
# its type (1: text), a UTF-16 key and its value, 32-bit aligned, then its children.
import struct, sys
data = open(sys.argv[1], 'rb').read()
def node(off, depth):
    length, value_len, kind = struct.unpack_from('<HHH', data, off)
    q = off + 6
    while data[q:q + 2] != b'\0\0':
        q += 2
    key = data[off + 6:q].decode('utf-16-le')
    p = (q + 5) & ~3
    if depth == 3 and kind == 1:
        print(key + '\t' + data[p:p + 2 * value_len].decode('utf-16-le').split('\0')[0])
    p = (p + (2 * value_len if kind == 1 else value_len) + 3) & ~3
    while p < off + length:
        p = (node(p, depth + 1) + 3) & ~3
    return off + length
node(0, 0)
PY
value() { sed -n "s/^$1\t//p" "$work/version.txt"; }
check "version resource: FileDescription" "$TITLE" "$(value FileDescription)"
check "version resource: ProductName" "$TITLE" "$(value ProductName)"
check "version resource: CompanyName" "$COPYRIGHT_HOLDER" "$(value CompanyName)"
check "version resource: LegalCopyright" "Copyright $COPYRIGHT_YEARS $COPYRIGHT_HOLDER" \
  "$(value LegalCopyright)"
description="This small piece of code let you turn numbers$(printf '%14s' '')from DEC to HEX and back.$(printf '%38s' '')Up to 50 digits!"
check "version resource: the About text as Comments, 138 characters" "$description" "$(value Comments)"

# The icon that Explorer and the task bar show: every size Windows asks for at 100 % to
# 200 %, each the same pixels as the bitmaps rendered with the others (app/icons/).
wrestool -x -t 14 "$dir/zelvar.exe" >"$work/icon.ico" 2>/dev/null || true
sizes=$(icotool -l "$work/icon.ico" 2>/dev/null | sed -n 's/.*--width=\([0-9]*\).*/\1/p' | tr '\n' ' ')
check "icon sizes" "16 20 24 32 40 48 64 256 " "$sizes"
mkdir -p "$work/icons"
icotool -x -o "$work/icons" "$work/icon.ico" 2>/dev/null || true
for size in $sizes; do
  rendered="$top/app/icons/zelvar-$size.png"
  [ "$size" = 32 ] && rendered="$top/app/icons/zelvar.png"
  check "icon: $size px as rendered from zelvar.svg" "0" \
    "$(compare -metric AE "$work"/icons/*_${size}x${size}x*.png "$rendered" null: 2>&1 || true)"
done

# Hardening: the zipped program is the build's, stripped, so the build's symbols speak for
# it; Zelvar's own functions call the stack protector's check (libssp, linked in: no DLL
# of it), every compile of Zelvar's own code has the stack protector and fortify, and the
# linker gave ASLR with high-entropy addresses and DEP.
SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH x86_64-w64-mingw32-strip -o "$work/stripped.exe" "$build/zelvar.exe"
check "zelvar.exe is the build's, stripped" "yes" \
  "$(cmp -s "$work/stripped.exe" "$dir/zelvar.exe" && echo yes || echo no)"
protected=$(x86_64-w64-mingw32-objdump -d --no-show-raw-insn -C "$build/zelvar.exe" |
  awk '/^[0-9a-f]+ <.*>:$/ { fn = $0 } /call.*<__stack_chk_fail>/ && fn ~ /<zelvar::/ { n++ }
    END { print n + 0 }')
check "stack protector: Zelvar's functions check their stack" "yes" \
  "$([ "$protected" -gt 0 ] && echo yes || echo "no ($protected calls)")"
check "stack protector: libssp linked in, not a DLL" "" \
  "$(x86_64-w64-mingw32-objdump -p "$dir/zelvar.exe" | grep -i 'DLL Name: libssp' || true)"
own=$(python3 -c '
import json, sys
top = sys.argv[2].rstrip("/") + "/"
for c in json.load(open(sys.argv[1])):
    if c["file"].startswith(top) and c["file"].endswith((".c", ".cpp")):
        print(c["command"])' "$build/compile_commands.json" "$top")
check "compile commands of Zelvar's own code found" "yes" "$([ -n "$own" ] && echo yes || echo no)"
for flag in -fstack-protector-strong -D_FORTIFY_SOURCE=2; do
  check "every compile of Zelvar's own code has $flag" "0" \
    "$(grep -vc -- " $flag " <<<"$own" || true)"
done
headers=$(x86_64-w64-mingw32-objdump -p "$dir/zelvar.exe")
characteristics=$(sed -n '/^DllCharacteristics/,/^[A-Z]/p' <<<"$headers")
for flag in DYNAMIC_BASE HIGH_ENTROPY_VA NX_COMPAT TERMINAL_SERVICE_AWARE; do
  check "DllCharacteristics: $flag" "yes" "$(grep -qw "$flag" <<<"$characteristics" && echo yes || echo no)"
done
# The oldest Windows it runs on, the README's Windows 10, and no exports: an exe has no
# reason to offer functions to others.
check "header: OS and subsystem version of Windows 10" "10 0 10 0" \
  "$(awk '$1 ~ /^M(aj|in)or(OSystem|Subsystem)Version$/ { print $2 }' <<<"$headers" | tr '\n' ' ' | sed 's/ $//')"
check "header: no export table" "0 00000000" \
  "$(awk '/Export Directory/ { print $2, $4 }' <<<"$headers")"
check "no exported names" "" "$(sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/p' <<<"$headers")"

# The read-me, for a Windows user and for whoever wants the source.
readme=$(tr -d '\r' <"$dir/README.txt")
. "$top/tests/support/commit.sh"
short=$(short_commit "$commit")
qt_full=$(cat "$qt/.complete")
. "$top/scripts/windows-qt.sh"
readme_has() { # what text...
  local what=$1 text missing=""
  shift
  for text in "$@"; do grep -qF -- "$text" <<<"$readme" || missing+="[$text] "; done
  check "read-me: $what" "" "$missing"
}
readme_has "the commit, in full and as --version gives it" "${commit:-(none)}" \
  "Zelvar $version${commit:+ ($short)}"
readme_has "the source archive" "$source_name" "$source_name.sha256"
readme_has "the Debian source package" "qt6-base, version $qt_full" \
  "apt-get source qt6-base=$qt_full"
# Qt's source beside the zip, as Debian's source package gives it: the .dsc and the files
# it lists, each with the checksum that the .dsc gives and a .sha256, all named by the read-me.
beside=$(dirname "$zip")
dsc="$beside/qt6-base_${qt_full#*:}.dsc"
check "Qt's .dsc beside the zip" "yes" "$([ -f "$dsc" ] && echo yes || echo no)"
qt_files=("$(basename "$dsc")")
while read -r sum size file; do
  qt_files+=("$file")
  check "$file, which the .dsc lists, beside the zip with its checksum" "$sum $size" \
    "$(sha256sum "$beside/$file" 2>/dev/null | cut -d ' ' -f 1) $(stat -c %s "$beside/$file" 2>/dev/null)"
done < <(awk '/^Checksums-Sha256:/ { on = 1; next } /^[^ ]/ { on = 0 } on { print $1, $2, $3 }' "$dsc" 2>/dev/null)
check "the .dsc lists Qt's tarballs" "yes" "$([ "${#qt_files[@]}" -ge 2 ] && echo yes || echo no)"
for file in "${qt_files[@]}"; do
  check "$file.sha256 read by sha256sum -c" "$file: OK" \
    "$(cd "$beside" && sha256sum -c "$file.sha256" 2>&1)"
done
readme_has "Qt's source files beside the zip" "${qt_files[@]}"
readme_has "the mends" "${WINDOWS_QT_MENDS[@]%%:*}"
readme_has "how to rebuild" "tar -xf $source_name" "./scripts/build-windows"
readme_has "what Zelvar does and how" "between decimal and hexadecimal" "Paste Number" \
  "Ctrl+Shift+V" "Copy with 0x" "Copy grouped" "Copy both" "Copy lower case" \
  "Copy whole bytes" "Copy binary" "balloon" "Shift+F1" "Shift+F10" "Always on Top" \
  "invisible character" "holds no text" "zelvar.exe --help"
readme_has "checking the download" "Get-FileHash .\\$name.zip -Algorithm SHA256" \
  "certutil -hashfile $name.zip SHA256" "SmartScreen" "not signed"
readme_has "portable, and how to remove it" "portable" 'C:\zelvar.log' \
  '%LOCALAPPDATA%\Zelvar\zelvar.log' "delete its folder"
readme_has "Zelvar's copyright" "Copyright $COPYRIGHT_YEARS $COPYRIGHT_HOLDER"
# Every option Qt was configured with, as the read-me's lines wrap them.
options=$(tr -s ' \n' '\n\n' <<<"$readme" | grep -- '^-D' | sort -u || true)
check "read-me: every configure option of the Qt" "" \
  "$(comm -23 <(printf '%s\n' "${_windows_qt_flags[@]}" | sort -u) <(echo "$options"))"

# The source beside the zip: one folder, the commit's file, the scripts of the Windows
# build, names in order, no owner, every time the release date.
archive="$(dirname "$zip")/$source_name"
check "source archive checksum read by sha256sum -c" "$source_name: OK" \
  "$(cd "$(dirname "$zip")" && sha256sum -c "$source_name.sha256" 2>&1)"
listing=$(TZ=UTC tar -tvJf "$archive" --full-time --numeric-owner)
names=$(tar -tJf "$archive")
check "source archive: one folder" "zelvar-$version/" "$(sed 's|/.*|/|' <<<"$names" | sort -u)"
check "source archive: names in order" "$(LC_ALL=C sort <<<"$names")" "$names"
check "source archive: owners and times" "0/0 $(TZ=UTC date -d "@$SOURCE_DATE_EPOCH" '+%F %T')" \
  "$(awk '{ print $2, $4, $5 }' <<<"$listing" | sort -u)"
for f in ${commit:+COMMIT} SHA256SUMS CMakeLists.txt scripts/build-windows scripts/windows-qt.sh \
  scripts/source-archive LICENSE; do
  check "source archive holds $f" "yes" "$(grep -qx "zelvar-$version/$f" <<<"$names" && echo yes || echo no)"
done
check "source archive: COMMIT" "$commit" "$(tar -xOJf "$archive" "zelvar-$version/COMMIT" 2>/dev/null)"
# SHA256SUMS lists every other file of the archive, each with its checksum.
mkdir "$work/src"
tar -xJf "$archive" -C "$work/src"
check "source archive: SHA256SUMS read by sha256sum -c" "" \
  "$(cd "$work/src/zelvar-$version" && sha256sum --quiet --strict -c SHA256SUMS 2>&1 | head -n 3)"
check "source archive: SHA256SUMS lists every other file" \
  "$(grep -vx -e "zelvar-$version/" -e "zelvar-$version/COMMIT" -e "zelvar-$version/SHA256SUMS" <<<"$names" |
    grep -v '/$' | sed "s|^zelvar-$version/||" | LC_ALL=C sort)" \
  "$(cut -c 67- "$work/src/zelvar-$version/SHA256SUMS" | LC_ALL=C sort)"

# Sizes: the static Qt built for size.
# Zelvar's own code, over what a Qt window with its controls takes.
exe_bytes=$(stat -c %s "$dir/zelvar.exe")
bare_bytes=$(stat -c %s "$bare")
echo "zelvar.exe: $exe_bytes bytes, the bare window's: $bare_bytes"
check_at_most "zelvar.exe, bytes over the bare window's" 500000 "$((exe_bytes - bare_bytes))"
check_at_most "the zip, bytes" 5000000 "$(stat -c %s "$zip")"

checks_done
