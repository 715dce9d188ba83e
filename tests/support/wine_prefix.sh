# A throw-away Wine prefix set up as a Windows machine would be, on the X server $DISPLAY:
# sourced (bash) by the Windows stage, the screenshots and the start-up bench under Wine.
#
#   . tests/support/wine_prefix.sh
#   wine_prefix_start [FOLDER]   exports WINEPREFIX (a new folder unless one is named) and
#                                boots it with a persistent wineserver
#   wine_prefix_stop             ends its server and removes the prefix it made; idempotent

_wine_prefix_made=

wine_prefix_start() {
  WINEPREFIX=${1:-$(mktemp -d "${TMPDIR:-/tmp}/zelvar-wine.XXXXXX")}
  mkdir -p "$WINEPREFIX"
  _wine_prefix_made=$WINEPREFIX
  export WINEPREFIX WINEARCH=win64 WINEDEBUG=-all
  # No Mono or Gecko: nothing here needs them, and Wine would ask to install them. No menu
  # entries on this machine for what the prefix installs.
  export WINEDLLOVERRIDES="mscoree,mshtml=,winemenubuilder.exe=d"
  # A persistent server, and one first call that boots the prefix. Its output goes to
  # /dev/null: Wine's background services inherit it and would hold a caller's pipe open.
  wineserver -p </dev/null >/dev/null 2>&1
  wine cmd /c exit </dev/null >/dev/null 2>&1
  # Windows placed by the program itself with Wine's frame, as on Windows; a window that a
  # window manager would map costs about 2 s each time it is hidden.
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >/dev/null 2>&1
  # Wine's own fonts among the system's, as Windows has them: Tahoma, and the Marlett
  # glyphs of the title-bar buttons. This Wine does not find them in its data folder.
  cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
}

wine_prefix_stop() {
  [ -n "$_wine_prefix_made" ] || return 0
  WINEPREFIX=$_wine_prefix_made wineserver -k 2>/dev/null || true
  WINEPREFIX=$_wine_prefix_made wineserver -w 2>/dev/null || true
  rm -rf "$_wine_prefix_made"
  _wine_prefix_made=
}
