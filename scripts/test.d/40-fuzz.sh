#!/usr/bin/env bash
# Fuzzes the number engine and the number forms with libFuzzer (clang, address and
# undefined-behaviour sanitizers) for a fixed time per target, starting from the committed
# corpus. A crash, a hang or a mismatch (against GMP, or against the rules) fails the
# stage; the input that caused it is kept in <build>/fuzz-run/artifacts/ and belongs in
# tests/fuzz/corpus/<target>/ once the fault is mended.
# FUZZ_SECONDS sets the time per target (default 60).
set -euo pipefail
cd "$(dirname "$0")/../.."
. scripts/deps.sh
need_packages clang libclang-rt-14-dev cmake make pkg-config libgmp-dev libgtest-dev

build="${ZELVAR_BUILD:-build}-fuzz"
seconds="${FUZZ_SECONDS:-60}"

CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZELVAR_FUZZ=ON -DZELVAR_GUI=OFF -DZELVAR_WERROR=ON >/dev/null
cmake --build "$build" -j "${ZELVAR_JOBS:-$(nproc)}" --target fuzz_clean fuzz_arith fuzz_forms

# New inputs go to a working corpus in the build folder, never into the source tree.
work="$build/fuzz-run"
rm -rf "$work"
mkdir -p "$work/artifacts"

declare -A max_len=([clean]=4096 [arith]=1024 [forms]=4096)
pids=()
for target in clean arith forms; do
  mkdir -p "$work/$target"
  "$build/tests/fuzz/fuzz_$target" "$work/$target" "tests/fuzz/corpus/$target" \
    -max_total_time="$seconds" -max_len="${max_len[$target]}" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$work/artifacts/$target-" \
    >"$work/$target.log" 2>&1 &
  pids+=($!)
done

status=0
i=0
for target in clean arith forms; do
  if ! wait "${pids[$i]}"; then
    status=1
    echo "fuzz_$target FAILED; the end of its log:"
    tail -n 40 "$work/$target.log"
    ls -l "$work/artifacts"
  fi
  i=$((i + 1))
done

for target in clean arith forms; do
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$target.log")
  seeds=$(find "tests/fuzz/corpus/$target" -type f | wc -l)
  found=$(find "$work/$target" -type f | wc -l)
  echo "fuzz_$target: ${runs:-?} executions in ${seconds} s, committed corpus $seeds inputs," \
    "$found new inputs this run"
done
exit "$status"
