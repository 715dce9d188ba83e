# The checks of the shell tests, sourced by them (bash): check counts and prints each
# comparison, checks_done prints the tally and fails when any check did.
#
#   . tests/support/checks.sh
#   check "what" EXPECTED ACTUAL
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

checks_done() { # [prefix]
  echo "${1:+$1: }$passed passed, $failed failed"
  [ "$failed" -eq 0 ]
}
