#!/bin/sh
# Runs a test as the ordinary user "nobody", for faults that root's rights would hide
# (permission bits do not stop root). Exits 77, counted as skipped, when not run as
# root, without setpriv, or when that user cannot reach the test binary.
[ "$(id -u)" -eq 0 ] || exit 77
command -v setpriv >/dev/null 2>&1 || exit 77
as_nobody="setpriv --reuid=65534 --regid=65534 --clear-groups"
$as_nobody test -x "$1" || exit 77
exec $as_nobody "$@"
