#!/usr/bin/env bash
# Sets up what is missing, builds, and starts Zanbora in its data folder
# (ZANBORA_DATA, default ~/Zanbora), where the program keeps its files.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")" && pwd)
"$source_dir/tools/install-deps.sh"
cmake -S "$source_dir" -B "$source_dir/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$source_dir/build" --target tzbr2 tzbr2-play -j"$(nproc)"
data_dir=${ZANBORA_DATA:-$HOME/Zanbora}
mkdir -p "$data_dir"
cd "$data_dir"
exec "$source_dir/build/tzbr2"
