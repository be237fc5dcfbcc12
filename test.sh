#!/usr/bin/env bash
# Sets up what is missing, builds, and runs the whole test suite: the normal
# build, the tests again under AddressSanitizer and UBSan, and a short pass
# of the fuzz targets.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")" && pwd)
jobs=$(nproc)
"$source_dir/tools/install-deps.sh"

cmake -S "$source_dir" -B "$source_dir/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$source_dir/build" -j"$jobs"
ctest --test-dir "$source_dir/build" --output-on-failure -j"$jobs"

cmake -S "$source_dir" -B "$source_dir/build-asan" -DCMAKE_BUILD_TYPE=Debug \
  -DZBR_SANITIZE=ON -DZBR_BENCH=OFF >/dev/null
cmake --build "$source_dir/build-asan" -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$source_dir/build-asan" --output-on-failure -j"$jobs"

# A short pass of every fuzz target over its seed corpus; any finding fails.
"$source_dir/tools/fuzz.sh" 10
