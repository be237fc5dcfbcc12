#!/usr/bin/env bash
# The size of each file of the built site, as it lies on the server and as
# gzip -9 sends it (most web servers compress at about that level), in KB
# of 1000 bytes, and the whole of a first visit.
#
#   tools/web-sizes.sh [SITE_DIR]     (default: build-web/site)
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
site=${1:-$source_dir/build-web/site}
if [ ! -f "$site/zanbora.wasm" ]; then
  echo "no site in $site: run tools/build-web.sh first" >&2
  exit 1
fi
kb() { awk -v bytes="$1" 'BEGIN { printf "%.0f", bytes / 1000 }'; }
total_raw=0
total_gzip=0
printf '%-24s %8s %8s\n' file KB 'KB gzip'
for path in "$site"/*; do
  [ -f "$path" ] || continue
  raw=$(wc -c <"$path")
  packed=$(gzip -9 -c "$path" | wc -c)
  total_raw=$((total_raw + raw))
  total_gzip=$((total_gzip + packed))
  printf '%-24s %8s %8s\n' "$(basename "$path")" "$(kb "$raw")" "$(kb "$packed")"
done
printf '%-24s %8s %8s\n' 'all' "$(kb "$total_raw")" "$(kb "$total_gzip")"
