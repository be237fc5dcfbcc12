#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz and runs each over its
# seed corpus for a bounded time. Fails when any target reports a finding (a
# crash, a sanitizer report, a broken property, a hang or a leak).
#
#   tools/fuzz.sh [SECONDS]     SECONDS per target, default 20
#   FUZZ_RUNS=N tools/fuzz.sh   N executions per target instead (no time limit)
#
# Seeds stay untouched in fuzz/corpus/<target>; the inputs a run discovers go
# to build-fuzz/corpus/<target>, and a failing input to
# build-fuzz/findings/<target>/ (copy it to fuzz/findings/ to keep it).
set -euo pipefail

seconds="${1:-20}"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZBR_FUZZ=ON -DZBR_TESTS=OFF -DZBR_BENCH=OFF >/dev/null
cmake --build "$build" --target fuzz_targets -j2 >/dev/null

failed=()
for seeds in "$root"/fuzz/corpus/*_fuzz; do
  target="$(basename "$seeds")"
  work="$build/corpus/$target"
  findings="$build/findings/$target"
  mkdir -p "$work" "$findings"
  log="$build/findings/$target.log"
  echo "fuzz: $target for ${FUZZ_RUNS:-${seconds}s}${FUZZ_RUNS:+ runs}"
  if [ -n "${FUZZ_RUNS:-}" ]; then limit=(-runs="$FUZZ_RUNS"); else limit=(-max_total_time="$seconds"); fi
  if "$build/fuzz/$target" "${limit[@]}" -timeout=10 -rss_limit_mb=2048 \
       -max_len=4096 -print_final_stats=1 -artifact_prefix="$findings/" \
       "$work" "$seeds" >"$log" 2>&1; then
    grep -E '^stat::number_of_executed_units' "$log" | sed "s/^/  /" || true
  else
    echo "fuzz: $target FAILED; the log is $log" >&2
    grep -E 'FUZZ FINDING|ERROR:|SUMMARY:|Test unit written' "$log" | head -n 8 >&2 || true
    failed+=("$target")
  fi
done

if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzz: findings in ${failed[*]}" >&2
  exit 1
fi
echo "fuzz: no findings"
