# Sourced by scripts/build-windows and the Windows test stage, after scripts/deps.sh.
# windows_qt: sets WINDOWS_QT to a static Qt base for x86_64-w64-mingw32, building it
# first when the cache lacks it, and WINDOWS_QT_HOST_CMAKE to the CMake folder of the
# host's Qt, whose moc, rcc and uic a build with it runs.
#
# The Qt is Debian's own source package of the same version as qt6-base-dev, so that
# the host moc, rcc and uic match it. It is cached outside the checkout under a key of
# everything that shapes it; its build tree is deleted once it is installed.

WINDOWS_QT_PACKAGES=(cmake ninja-build dpkg-dev xz-utils perl g++-mingw-w64-x86-64-posix
  qt6-base-dev qt6-base-dev-tools)

# Only what Zelvar and its tests use. Debian's tarball lacks the Wintab headers, so
# tablet events are off; Direct2D stays on, DirectWrite needs it. FreeType is the
# bundled one, for the offscreen platform plugin that headless tests use.
_windows_qt_flags=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DFEATURE_static_runtime=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DINPUT_opengl=no -DFEATURE_tabletevent=OFF -DFEATURE_vulkan=OFF
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_printsupport=OFF -DFEATURE_dbus=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_zstd=OFF -DFEATURE_jpeg=OFF
  -DINPUT_freetype=qt -DINPUT_harfbuzz=qt -DINPUT_libpng=qt -DINPUT_pcre=qt -DINPUT_zlib=qt
  -DINPUT_doubleconversion=qt
)

# The cross compilers for Qt's own build; posix threads, as for the rest of Zelvar.
_windows_qt_toolchain='set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)'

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

windows_qt() {
  need_packages "${WINDOWS_QT_PACKAGES[@]}"
  local dev_version version
  dev_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
  version=${dev_version%%[+-]*}
  version=${version#*:}

  local key
  key=$({
    printf '%s\n' "${_windows_qt_flags[@]}" "$_windows_qt_toolchain" "$dev_version"
    x86_64-w64-mingw32-g++-posix --version | head -n 1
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

  # A private apt set-up: its own sources, lists and caches; the system's stays as it is.
  local apt="$work/apt"
  mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial"
  _windows_qt_deb_src "$apt/sources.list"
  local apt_opts=(-o "Dir::Etc::sourcelist=$apt/sources.list" -o "Dir::Etc::sourceparts=-"
    -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -o "APT::Sandbox::User=root")
  apt-get "${apt_opts[@]}" -qq update
  (cd "$work" && apt-get "${apt_opts[@]}" -qq source --download-only "qt6-base=$dev_version")
  # apt checked the files against the signed index; the upload signature is not needed.
  (cd "$work" && dpkg-source -x ./*.dsc src) >"$work/unpack.log" 2>&1

  printf '%s\n' "$_windows_qt_toolchain" >"$work/toolchain.cmake"
  local jobs=${ZELVAR_JOBS:-$(nproc)}
  if ! {
    cmake -G Ninja -S "$work/src" -B "$work/build" -DCMAKE_TOOLCHAIN_FILE="$work/toolchain.cmake" \
      -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$WINDOWS_QT_HOST_CMAKE" \
      -DCMAKE_INSTALL_PREFIX="$WINDOWS_QT" "${_windows_qt_flags[@]}" &&
      cmake --build "$work/build" -j "$jobs" &&
      DESTDIR="$work/stage" cmake --install "$work/build"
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
  echo "$dev_version" >"$WINDOWS_QT/.complete"
  rm -rf "$work"
  flock -u "$_windows_qt_lock"
  echo "Qt $version for Windows built in $((SECONDS - start)) s: $WINDOWS_QT"
}
