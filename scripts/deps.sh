# Sourced by the other scripts: installs the Debian packages that are missing.
# Usage: need_packages pkg...

_apt_updated=0

need_packages() {
  local missing=()
  local p
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
  echo "Installing: ${missing[*]}"
  if [ "$_apt_updated" -eq 0 ]; then
    "${sudo[@]}" apt-get update -qq
    _apt_updated=1
  fi
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}"
}

# What the program needs to run as it should: DejaVu Sans in its condensed and normal cuts,
# the windows' bold font, and Qt's own texts in the user's language.
RUN_PACKAGES=(fonts-dejavu-core fonts-dejavu-extra qt6-translations-l10n)
# What building the program and its tests needs.
BUILD_PACKAGES=(cmake g++ make pkg-config qt6-base-dev libgl-dev libxcb1-dev fonts-dejavu-core)
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev libgmp-dev)
# groff checks the manual page.
TEST_PACKAGES+=(groff-base)
# A private X server and X clients for the test of a clipboard owned by another program.
TEST_PACKAGES+=(xvfb xclip xdotool)
# A window manager for the tests of what it decides: frames, the task bar, stacking.
TEST_PACKAGES+=(openbox)
# A desktop's dark colour scheme for the legibility test.
TEST_PACKAGES+=(qt6ct)
# What a screen reader sees, over AT-SPI on a private D-Bus session.
TEST_PACKAGES+=(python3-pyatspi at-spi2-core dbus-daemon)
# A headless Wayland compositor, its screenshots and Qt's Wayland platform, for the balloon.
TEST_PACKAGES+=(sway grim qt6-wayland)
# What app/icons/render.sh needs to render the icon's bitmaps, by hand.
ICON_PACKAGES=(librsvg2-bin pngquant imagemagick)
