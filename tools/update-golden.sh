#!/usr/bin/env bash
# Regenerates the golden screen images, tests/golden/*.png, from the scripts
# in tests/golden/screens.txt: builds tzbr2-play if needed, runs each script
# in an empty folder (or one holding the files an @files line names) on the
# fixed clock and keeps the shot it takes.
#
#   tools/update-golden.sh [BUILD_DIR]     (default: build)
#
# Look at every changed image before committing it.
set -euo pipefail

source_dir=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${1:-$source_dir/build}
golden_dir=$source_dir/tests/golden
screens=$golden_dir/screens.txt

if [ ! -f "$build_dir/CMakeCache.txt" ]; then
  cmake -S "$source_dir" -B "$build_dir" -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build_dir" --target tzbr2-play -j2 >/dev/null
play=$build_dir/tzbr2-play

work=$(mktemp -d /tmp/zanbora-golden-XXXXXX)
trap 'rm -rf "$work"' EXIT
mkdir "$work/new"

clock=
files=
count=0
while read -r name script; do
  case $name in
    ''|'#'*) continue ;;
    @clock) clock=$script; continue ;;
    @files) files=$script; continue ;;
  esac
  if [ -z "$clock" ]; then
    echo "update-golden: $screens: no @clock line before $name" >&2
    exit 1
  fi
  if ! [[ $name =~ ^[a-z0-9_]+$ ]]; then
    echo "update-golden: bad screen name '$name'" >&2
    exit 1
  fi
  run=$work/run-$name
  mkdir "$run"
  if [ -n "$files" ]; then
    if [ ! -d "$golden_dir/files/$files" ]; then
      echo "update-golden: no folder tests/golden/files/$files for $name" >&2
      exit 1
    fi
    cp "$golden_dir/files/$files"/* "$run"/
  fi
  # The same idle limit as the test, so a script that runs dry ends the
  # same way in both.
  if ! printf '%s\n' "$script" |
      "$play" --dir "$run" --shots "$run" --clock "$clock" --idle-limit 5 - 2>"$run.log"; then
    echo "update-golden: the script of $name did not end the program cleanly:" >&2
    cat "$run.log" >&2
    exit 1
  fi
  if [ ! -f "$run/$name.png" ]; then
    echo "update-golden: the script of $name takes no shot $name.png" >&2
    exit 1
  fi
  mv "$run/$name.png" "$work/new/$name.png"
  count=$((count + 1))
done <"$screens"

if [ "$count" -eq 0 ]; then
  echo "update-golden: $screens lists no screen" >&2
  exit 1
fi

# Only after every run succeeded: replace the old set, so an image whose
# line was removed goes too.
rm -f "$golden_dir"/*.png
mv "$work"/new/*.png "$golden_dir"/
echo "update-golden: wrote $count images in $golden_dir; review them and the git diff"
