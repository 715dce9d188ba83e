# Sourced by scripts/build-windows and the Windows test stage, after scripts/deps.sh.
# windows_qt: sets WINDOWS_QT to a static Qt base for x86_64-w64-mingw32, building it
# first when the cache lacks it, and WINDOWS_QT_HOST_CMAKE to the CMake folder of the
# host's Qt, whose moc, rcc and uic a build with it runs.
# WINDOWS_CC and WINDOWS_CXX: the cross compilers that cmake/mingw-w64-x86_64-compilers.cmake
# names.
# windows_qt_source_files FOLDER VERSION: the names of the files of Debian's qt6-base
# VERSION in FOLDER, one a line: its .dsc, then the files that the .dsc lists.
# windows_configure SOURCE_DIR BUILD_DIR [CMAKE_OPTION...]: configures a cross build with
# that Qt and Zelvar's toolchain (Zelvar's, or the bench's bare window).
# ZELVAR_QT_SOURCE, a folder with the .dsc and tarballs of Debian's qt6-base (as published
# beside the zip), is taken in place of Debian's archive.
#
# The Qt is Debian's own source package of the same version as qt6-base-dev, so that
# the host moc, rcc and uic match it. It is cached outside the checkout under a key of
# everything that shapes it; its build tree is deleted once it is installed.

_windows_qt_scripts=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
WINDOWS_QT_PACKAGES=(cmake ninja-build dpkg-dev xz-utils perl g++-mingw-w64-x86-64-posix
  qt6-base-dev qt6-base-dev-tools)

# Only what Zelvar and its tests use. Debian's tarball lacks the Wintab headers, so
# tablet events are off; Direct2D stays on, DirectWrite needs it. FreeType is the
# bundled one, for the offscreen platform plugin that headless tests use.
# Built for size (-Os, every function and datum in a section of its own, so that the
# linker drops what zelvar.exe never reaches), and without the parts Zelvar has no use
# for: item views and the dialogs built on them, graphics view, main window, docks and
# MDI, rich-text editors and their Markdown and ODF writers, the MIME database, XML
# streams, gestures and the other styles. Kept: style sheets, the Windows style,
# accessibility, the clipboard, text layout with HarfBuzz, message boxes, menus, the
# windows and offscreen platform plugins.
# XPM stays: drag and drop depends on it (and Qt 6.4's QApplication does not build
# without drag and drop).
# Relocatable: the build machine's prefix is not written into QtCore; zelvar.exe names
# its own (an embedded qt.conf).
_windows_qt_flags=(
  -DCMAKE_BUILD_TYPE=Release -DFEATURE_optimize_size=ON -DBUILD_SHARED_LIBS=OFF
  -DFEATURE_static_runtime=ON -DFEATURE_relocatable=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DINPUT_opengl=no -DFEATURE_tabletevent=OFF -DFEATURE_vulkan=OFF
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_printsupport=OFF -DFEATURE_dbus=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_zstd=OFF -DFEATURE_jpeg=OFF
  -DINPUT_freetype=qt -DINPUT_harfbuzz=qt -DINPUT_libpng=qt -DINPUT_pcre=qt -DINPUT_zlib=qt
  -DINPUT_doubleconversion=qt
  # Qt Core
  -DFEATURE_mimetype=OFF -DFEATURE_xmlstream=OFF -DFEATURE_gestures=OFF
  -DFEATURE_proxymodel=OFF -DFEATURE_stringlistmodel=OFF
  -DFEATURE_timezone=OFF -DFEATURE_jalalicalendar=OFF -DFEATURE_islamiccivilcalendar=OFF
  -DFEATURE_regularexpression=OFF
  # Qt Gui
  -DFEATURE_textodfwriter=OFF -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF
  -DFEATURE_pdf=OFF -DFEATURE_picture=OFF -DFEATURE_movie=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF
  -DFEATURE_imageformat_ppm=OFF -DFEATURE_imageformat_xbm=OFF
  -DFEATURE_systemtrayicon=OFF
  -DFEATURE_sessionmanager=OFF -DFEATURE_raster_64bit=OFF -DFEATURE_raster_fp=OFF
  -DFEATURE_imageio_text_loading=OFF
  -DFEATURE_standarditemmodel=OFF -DFEATURE_filesystemmodel=OFF
  -DFEATURE_undocommand=OFF -DFEATURE_undostack=OFF -DFEATURE_undogroup=OFF
  # Qt Widgets
  -DFEATURE_itemviews=OFF -DFEATURE_graphicsview=OFF -DFEATURE_mainwindow=OFF
  -DFEATURE_mdiarea=OFF -DFEATURE_textedit=OFF -DFEATURE_spinbox=OFF
  -DFEATURE_filedialog=OFF -DFEATURE_colordialog=OFF -DFEATURE_fontdialog=OFF
  -DFEATURE_inputdialog=OFF -DFEATURE_errormessage=OFF -DFEATURE_progressdialog=OFF
  -DFEATURE_wizard=OFF -DFEATURE_calendarwidget=OFF -DFEATURE_datetimeedit=OFF
  -DFEATURE_progressbar=OFF -DFEATURE_splashscreen=OFF -DFEATURE_lcdnumber=OFF
  -DFEATURE_dial=OFF -DFEATURE_keysequenceedit=OFF -DFEATURE_toolbox=OFF
  -DFEATURE_tabwidget=OFF -DFEATURE_tabbar=OFF -DFEATURE_splitter=OFF -DFEATURE_statusbar=OFF
  -DFEATURE_commandlinkbutton=OFF -DFEATURE_scroller=OFF
  -DFEATURE_style_fusion=OFF -DFEATURE_style_windowsvista=OFF
)
# Compiler flags beside the configure flags; @WORK@ is the build tree, mapped to neutral
# names so that no path of this machine ends up in the messages Qt carries (__FILE__).
# Q_DECL_EXPORT_OVERRIDABLE empty: Qt marks qt_startup_hook for export from its DLL, and
# from a static Qt the export would end up in zelvar.exe, which exports nothing (the
# linker has no switch against an export that an object asks for).
_windows_qt_cflags='-ffunction-sections -fdata-sections -DQ_DECL_EXPORT_OVERRIDABLE= -ffile-prefix-map=@WORK@/src=qtbase -ffile-prefix-map=@WORK@/build=qtbase-build'

# The compiler flags for the build tree $1. They reach the compilers through a shell: the
# path is quoted for it, so that a blank or a quote in it leaves each option one word.
_windows_qt_compile_flags() {
  local quoted="'${1//\'/\'\\\'\'}'"
  echo "${_windows_qt_cflags//@WORK@/$quoted}"
}

# Three mends to Qt 6.4 for the features left out: the removed-API file of Qt Widgets
# defines QToolBar's old members whether or not toolbars are built, the common style's
# private header uses QHash that only the left-out headers brought in (later Qt versions
# have both mends), and Qt Core's configuration requires PCRE2 even where regular
# expressions, its only user, are off. WINDOWS_QT_MENDS says the same for the zip's read-me.
WINDOWS_QT_MENDS=(
  "src/widgets/compat/removed_api.cpp: QToolBar's old members only where toolbars are built"
  "src/widgets/styles/qcommonstyle_p.h: includes QtCore/qhash.h, which it uses"
  "src/corelib/configure.cmake: PCRE2 no longer required (regular expressions are off)"
)
_windows_qt_patch() {
  perl -0pi -e 's/\n#include "qtoolbar.h"\n/\n#if QT_CONFIG(toolbar)\n#include "qtoolbar.h"\n/;
    s/\n#include "qmenubar.h"\n/\n#endif\n\n#include "qmenubar.h"\n/' \
    "$1/src/widgets/compat/removed_api.cpp"
  perl -0pi -e 's/\n#include "qstyle_p.h"\n/\n#include "qstyle_p.h"\n#include <QtCore\/qhash.h>\n/' \
    "$1/src/widgets/styles/qcommonstyle_p.h"
  perl -0pi -e 's/\nset_package_properties\(WrapPCRE2 PROPERTIES TYPE REQUIRED\)\n/\n/' \
    "$1/src/corelib/configure.cmake"
}

# The cross compilers, Zelvar's own: the cache key takes their settings, not the comments.
_windows_qt_toolchain_file="$_windows_qt_scripts/../cmake/mingw-w64-x86_64-compilers.cmake"
_windows_qt_toolchain=$(grep -v -e '^#' -e '^$' "$_windows_qt_toolchain_file")
# Their names, for the cache key and the read-me.
WINDOWS_CC=$(sed -n 's/^set(CMAKE_C_COMPILER \(.*\))$/\1/p' "$_windows_qt_toolchain_file")
WINDOWS_CXX=$(sed -n 's/^set(CMAKE_CXX_COMPILER \(.*\))$/\1/p' "$_windows_qt_toolchain_file")

# Writes deb-src lines for the machine's own Debian entries (its URIs and suites of this
# release) into the file $1, from the deb822 and one-line files apt reads.
_windows_qt_deb_src() {
  local codename
  codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
  [ -n "$codename" ] || { echo "No release codename in /etc/os-release" >&2; return 1; }
  {
    local f
    for f in /etc/apt/sources.list.d/*.sources; do
      [ -e "$f" ] || continue
      awk -v rel="$codename" '
        BEGIN { RS = ""; FS = "\n" }
        {
          types = uris = suites = comps = key = ""
          for (i = 1; i <= NF; i++) {
            line = $i; name = line; sub(/:.*/, "", name); sub(/^[^:]*:[ \t]*/, "", line)
            if (name == "Types") types = line
            else if (name == "URIs") uris = line
            else if (name == "Suites") suites = line
            else if (name == "Components") comps = line
            else if (name == "Signed-By") key = line
            else if (name == "Enabled" && line == "no") types = ""
          }
          if (types !~ /(^| )deb( |$)/ || uris == "") next
          opt = key != "" ? " [signed-by=" key "]" : ""
          nu = split(uris, u, /[ \t]+/); ns = split(suites, s, /[ \t]+/)
          for (a = 1; a <= nu; a++) for (b = 1; b <= ns; b++)
            if (s[b] == rel || index(s[b], rel "-") == 1)
              print "deb-src" opt " " u[a] " " s[b] " " comps
        }' "$f"
    done
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
      [ -e "$f" ] || continue
      awk -v rel="$codename" '
        $1 == "deb" {
          $1 = "deb-src"
          for (i = 2; i <= NF; i++) if ($i !~ /^\[/ && $i !~ /=/ && $i !~ /\]$/) break
          s = $(i + 1)
          if (s == rel || index(s, rel "-") == 1) print
        }' "$f"
    done
  } | sort -u >"$1"
  [ -s "$1" ] || { echo "No Debian entry for $codename in the apt sources" >&2; return 1; }
}

# The licence papers that the zip carries, from the source the build used: Qt's LGPL-3,
# Qt base's copyright line from the package's copyright file, and the notices of the
# third-party parts the build compiled (scripts/qt-notices.pl).
_windows_qt_notices() {  # work-folder out-folder
  mkdir -p "$2"
  cp "$1/src/LICENSES/LGPL-3.0-only.txt" "$2/"
  awk '/^Files: \*$/ { f = 1; next } f && /^Copyright:/ { sub(/^Copyright: */, ""); print; exit }' \
    "$1/src/debian/copyright" >"$2/qtbase-copyright.txt"
  [ -s "$2/qtbase-copyright.txt" ]
  perl "$_windows_qt_scripts/qt-notices.pl" "$1/src" "$1/build" "$2/third-party.txt"
}

windows_qt() {
  need_packages "${WINDOWS_QT_PACKAGES[@]}"
  local dev_version version
  dev_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
  version=${dev_version%%[+-]*}
  version=${version#*:}

  local key
  key=$({
    printf '%s\n' "${_windows_qt_flags[@]}" "$_windows_qt_cflags" "$_windows_qt_toolchain" \
      "$(declare -f _windows_qt_patch)" \
      "$(declare -f _windows_qt_notices)" "$(cat "$_windows_qt_scripts/qt-notices.pl")" \
      "$dev_version"
    "$WINDOWS_CXX" --version | head -n 1
  } | sha256sum | cut -c 1-12)
  WINDOWS_QT_HOST_CMAKE="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake"
  local cache="${XDG_CACHE_HOME:-$HOME/.cache}/zelvar"
  WINDOWS_QT="$cache/qt-$version-mingw-static-$key"
  mkdir -p "$cache"

  # One build at a time per cache: two checkouts may ask at once.
  exec {_windows_qt_lock}>"$WINDOWS_QT.lock"
  flock "$_windows_qt_lock"
  if [ -e "$WINDOWS_QT/.complete" ]; then
    flock -u "$_windows_qt_lock"
    echo "Qt $version for Windows: $WINDOWS_QT"
    return 0
  fi

  # A build tree left by an interrupted run goes first.
  local start=$SECONDS work="$WINDOWS_QT.build"
  rm -rf "$work"
  mkdir -p "$work"
  echo "Building Qt $version for Windows in $work (log: $work/build.log)"

  mkdir "$work/source"
  if [ -n "${ZELVAR_QT_SOURCE:-}" ]; then
    local files f
    files=$(windows_qt_source_files "$ZELVAR_QT_SOURCE" "$dev_version") || return 1
    # dpkg-source checks the files' checksums against the .dsc.
    for f in $files; do
      cp "$ZELVAR_QT_SOURCE/$f" "$work/source/"
    done
  else
    # A private apt set-up: its own sources, lists and caches; the system's stays as it is.
    local apt="$work/apt"
    mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial"
    _windows_qt_deb_src "$apt/sources.list"
    local apt_opts=(-o "Dir::Etc::sourcelist=$apt/sources.list" -o "Dir::Etc::sourceparts=-"
      -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -o "APT::Sandbox::User=root")
    apt-get "${apt_opts[@]}" -qq update
    (cd "$work/source" && apt-get "${apt_opts[@]}" -qq source --download-only "qt6-base=$dev_version")
  fi
  # apt checked the files against the signed index (ZELVAR_QT_SOURCE's are the builder's
  # to check, by their .sha256); the upload signature is not needed.
  (cd "$work" && dpkg-source -x source/*.dsc src) >"$work/unpack.log" 2>&1
  _windows_qt_patch "$work/src"

  cp "$_windows_qt_toolchain_file" "$work/toolchain.cmake"
  local jobs=${ZELVAR_JOBS:-$(nproc)} cflags
  cflags=$(_windows_qt_compile_flags "$work")
  if ! {
    cmake -G Ninja -S "$work/src" -B "$work/build" -DCMAKE_TOOLCHAIN_FILE="$work/toolchain.cmake" \
      -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$WINDOWS_QT_HOST_CMAKE" \
      -DCMAKE_INSTALL_PREFIX="$WINDOWS_QT" "${_windows_qt_flags[@]}" \
      -DCMAKE_C_FLAGS="$cflags" -DCMAKE_CXX_FLAGS="$cflags" &&
      cmake --build "$work/build" -j "$jobs" &&
      DESTDIR="$work/stage" cmake --install "$work/build" &&
      _windows_qt_notices "$work" "$work/stage$WINDOWS_QT/notices"
  } >"$work/build.log" 2>&1; then
    tail -n 40 "$work/build.log" >&2
    cp "$work/build.log" "$cache/qt-build-failed.log"
    echo "Qt's build failed; the whole log is in $cache/qt-build-failed.log" >&2
    rm -rf "$work"
    flock -u "$_windows_qt_lock"
    return 1
  fi
  rm -rf "$WINDOWS_QT"
  mv "$work/stage$WINDOWS_QT" "$WINDOWS_QT"
  # Debian's source package as it was fetched (.dsc and tarballs), for the release beside
  # the zip: Debian's archive keeps a version only until the next one.
  mv "$work/source" "$WINDOWS_QT/source"
  echo "$dev_version" >"$WINDOWS_QT/.complete"
  rm -rf "$work"
  flock -u "$_windows_qt_lock"
  echo "Qt $version for Windows built in $((SECONDS - start)) s: $WINDOWS_QT"
}

windows_qt_source_files() {
  local dsc="$1/qt6-base_${2#*:}.dsc"
  [ -f "$dsc" ] || { echo "No $dsc" >&2; return 1; }
  basename "$dsc"
  awk '/^Checksums-Sha256:/ { on = 1; next } /^[^ ]/ { on = 0 } on { print $3 }' "$dsc"
}

windows_configure() {
  local source=$1 build=$2
  shift 2
  # A build folder configured against another Qt (an older cache key) keeps that Qt's
  # paths in its cache, whatever the command line says: it is made anew.
  if [ -f "$build/CMakeCache.txt" ] &&
    ! grep -qxF "Qt6_DIR:PATH=$WINDOWS_QT/lib/cmake/Qt6" "$build/CMakeCache.txt"; then
    rm -rf "$build"
  fi
  cmake -G Ninja -S "$source" -B "$build" \
    -DCMAKE_TOOLCHAIN_FILE="$_windows_qt_scripts/../cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_PREFIX_PATH="$WINDOWS_QT" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$WINDOWS_QT_HOST_CMAKE" "$@"
}
