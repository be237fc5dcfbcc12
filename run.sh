#!/usr/bin/env bash
# Sets up what is missing, builds, and starts Zanbora in its data folder
# (ZANBORA_DATA, default ~/Zanbora), where the program keeps its files.
#   ./run.sh --web   builds the browser version and serves it on
#                    http://127.0.0.1:8000/ (its files stay in the browser)
set -euo pipefail
source_dir=$(cd "$(dirname "$0")" && pwd)
"$source_dir/tools/install-deps.sh"
if [ "${1:-}" = "--web" ]; then
  "$source_dir/tools/build-web.sh"
  echo "Zanbora is served on http://127.0.0.1:8000/ (Ctrl+C stops it)"
  exec python3 -m http.server 8000 --bind 127.0.0.1 --directory "$source_dir/build-web/site"
fi
cmake -S "$source_dir" -B "$source_dir/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$source_dir/build" --target tzbr2 tzbr2-play tzbr2-draws -j"$(nproc)"
data_dir=${ZANBORA_DATA:-$HOME/Zanbora}
mkdir -p "$data_dir"
cd "$data_dir"
exec "$source_dir/build/tzbr2"
