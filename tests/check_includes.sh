#!/usr/bin/env bash
# Keeps the machine out of the program: only the SDL host may include SDL, and
# the program's own folders take time and files from the platform layer, never
# from <chrono>, <thread>, <fstream> or <filesystem>.
# Usage: check_includes.sh SOURCE_DIR
set -u
source_dir=${1:?usage: check_includes.sh SOURCE_DIR}
if [ ! -d "$source_dir/src" ]; then
  echo "no src folder under $source_dir" >&2
  exit 2
fi

include='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]'
program_folders="shell screen database lottery picks editor help installer draws"

sources() {
  grep -rnE --include='*.cpp' --include='*.h' --include='*.hpp' --include='*.cc' "$@"
}

# Prints every misplaced include under the tree $1/src; fails when any.
check_tree() {
  local tree=$1 status=0 hits folder
  # Any header of SDL: <SDL.h>, <SDL2/SDL.h>, "SDL_video.h" and so on.
  hits=$(sources "$include"'(SDL2/)?SDL[_.a-zA-Z0-9]*[>"]' "$tree/src" |
    grep -v "^$tree/src/hosts/sdl/" || true)
  if [ -n "$hits" ]; then
    echo "SDL is included outside src/hosts/sdl:"
    echo "$hits"
    status=1
  fi
  # Emscripten's headers belong to the browser host alone.
  hits=$(sources "$include"'emscripten[_./a-zA-Z0-9]*[>"]' "$tree/src" |
    grep -v "^$tree/src/hosts/web/" || true)
  if [ -n "$hits" ]; then
    echo "emscripten is included outside src/hosts/web:"
    echo "$hits"
    status=1
  fi
  for folder in $program_folders; do
    [ -d "$tree/src/$folder" ] || continue
    hits=$(sources "$include"'(chrono|thread|fstream|filesystem)>' "$tree/src/$folder" || true)
    if [ -n "$hits" ]; then
      echo "the program folder src/$folder includes what only the platform may use:"
      echo "$hits"
      status=1
    fi
  done
  return "$status"
}

# The check must itself see a fault: each of these small trees holds one, and
# a tree that only includes SDL in its host holds none.
fixture=$(mktemp -d)
trap 'rm -rf "$fixture"' EXIT
expect_fault() {
  local file=$1 line=$2
  rm -rf "$fixture/src"
  mkdir -p "$fixture/src/hosts/sdl" "$(dirname "$fixture/src/$file")"
  echo '#include <SDL.h>' > "$fixture/src/hosts/sdl/host.cpp"
  echo "$line" > "$fixture/src/$file"
  if check_tree "$fixture" >/dev/null; then
    echo "the include check missed '$line' in src/$file" >&2
    exit 2
  fi
}
expect_fault platform/graph.cpp '#include <SDL.h>'
expect_fault shell/main_menu.cpp '#include "SDL2/SDL_events.h"'
expect_fault hosts/script/play.cpp '  #  include <SDL_timer.h>'
expect_fault screen/balls.h '#include <chrono>'
expect_fault database/data_files.cpp '#include <fstream>'
expect_fault picks/quick_pick.cpp '# include <thread>'
expect_fault platform/keyboard.cpp '#include <emscripten.h>'
expect_fault hosts/sdl/sdl_host.cpp '#include <emscripten/html5.h>'
# The last fault stands in src/shell, which the check of allowed includes removes.
expect_fault shell/program.cpp '#include <filesystem>'
rm -rf "$fixture/src/shell"
mkdir -p "$fixture/src/platform"
echo '#include <chrono>' > "$fixture/src/platform/clock.cpp"
echo '#include <chrono>' > "$fixture/src/hosts/sdl/host.cpp"
mkdir -p "$fixture/src/hosts/web"
echo '#include <emscripten/html5.h>' > "$fixture/src/hosts/web/web_host.cpp"
if ! check_tree "$fixture" >/dev/null; then
  echo "the include check flags includes that are allowed" >&2
  exit 2
fi

if check_tree "$source_dir"; then
  echo "includes are where they belong"
  exit 0
fi
exit 1
