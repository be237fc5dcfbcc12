#!/bin/sh
# Starts Zanbora in its data folder, where it keeps its files: $ZANBORA_DATA,
# or ~/Zanbora when that is not set. The folder is made when missing.
set -e
data_dir=${ZANBORA_DATA:-$HOME/Zanbora}
bin_dir=$(dirname "$(readlink -f "$0")")
mkdir -p "$data_dir"
cd "$data_dir"
exec "$bin_dir/tzbr2" "$@"
