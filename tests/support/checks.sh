# The checks of the shell tests and stages, sourced by them (bash): check counts and prints
# each comparison, fail counts a check that failed with no comparison to show, checks_done
# prints the tally and fails when any check did. A script that cannot go on after a failed
# check sets checks_stop_on_failure=1 before sourcing this file: fail then ends it.
#
#   . tests/support/checks.sh
#   check "what" EXPECTED ACTUAL
#   check_at_most "what" LIMIT VALUE
#   [ condition ] || fail "what went wrong"
#   checks_done [PREFIX]

passed=0
failed=0

check() { # what expected actual
  if [ "$2" == "$3" ]; then
    passed=$((passed + 1))
    echo "ok: $1"
  else
    failed=$((failed + 1))
    printf 'FAIL: %s\n  expected: %q\n  got:      %q\n' "$1" "$2" "$3"
  fi
}

check_at_most() { # what limit value (whole numbers)
  if [ "$3" -le "$2" ]; then
    passed=$((passed + 1))
    echo "ok: $1 ($3, at most $2)"
  else
    failed=$((failed + 1))
    echo "FAIL: $1: $3, more than $2"
  fi
}

fail() { # what went wrong
  failed=$((failed + 1))
  printf 'FAIL: %s\n' "$*" >&2
  if [ -n "${checks_stop_on_failure:-}" ]; then exit 1; fi
}

checks_done() { # [prefix]
  echo "${1:+$1: }$passed passed, $failed failed"
  [ "$failed" -eq 0 ]
}
