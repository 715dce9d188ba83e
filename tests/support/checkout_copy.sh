# The copy of the checkout that the stages build a second time at another path, to show
# that the same source gives the same bytes; sourced by them (bash), run from the top of
# the checkout.
#
#   . tests/support/checkout_copy.sh
#   checkout_copy DEST
#
# The files as they are in the work tree (uncommitted changes count, and so do new files
# that git does not ignore; a tracked file that was deleted is left out), with new times
# as a fresh clone has them.
checkout_copy() { # dest
  mkdir -p "$1" || return 1
  git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' f; do
      if [ -e "$f" ] || [ -L "$f" ]; then printf '%s\0' "$f"; fi
    done |
    tar --null -T - -cf - | tar -xmf - -C "$1"
}
