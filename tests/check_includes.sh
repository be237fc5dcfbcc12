#!/usr/bin/env bash
# Keeps the machine out of the program: only the SDL host may include SDL, and
# the program's own folders take time and files from the platform layer, never
# from <chrono>, <thread>, <fstream> or <filesystem>. Keeps the layers in
# order: a folder includes only folders of the layers below its own, never one
# above it nor another folder of its own layer, so no two folders can depend
# on each other.
# Usage: check_includes.sh SOURCE_DIR
set -u
source_dir=${1:?usage: check_includes.sh SOURCE_DIR}
if [ ! -d "$source_dir/src" ]; then
  echo "no src folder under $source_dir" >&2
  exit 2
fi

include='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]'
program_folders="shell screen database lottery store picks editor help installer draws"

# The layers, bottom up, one a line. Within the screens the database screens
# and the pick screens come below the editor, which uses the picker, and the
# shell dispatches to all of them; the hosts run the programs on top. Every
# folder under src/ (and every host under src/hosts/) stands in one layer.
layers="platform
store
lottery screen
database picks help installer draws
editor
shell
hosts/sdl hosts/script hosts/web"

# The layer of each folder, counted from 0 at the bottom.
declare -A layer_rank=()
rank=0
while IFS= read -r line; do
  for folder in $line; do layer_rank[$folder]=$rank; done
  rank=$((rank + 1))
done <<< "$layers"
unset rank line folder

# The folder a path under src/ belongs to: its first part, or hosts/NAME.
# Sets folder to it, empty for a file of src/ itself.
folder_of() {
  local path=$1
  case $path in
    hosts/*/*) path=${path#hosts/}; folder="hosts/${path%%/*}" ;;
    */*) folder="${path%%/*}" ;;
    *) folder="" ;;
  esac
}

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
  check_layers "$tree" || status=1
  return "$status"
}

# Prints every include that runs upward or sideways between the layers of
# the tree $1/src, and every folder that stands in no layer; fails when any.
# A quoted name without a folder ("graph.h") is the file beside the one that
# includes it, or else one found through an include path: the platform's, or
# the one folder under src/ that holds a file of that name.
check_layers() {
  local src=$1/src status=0 file line from to name found folder
  local -A seen_folders=()
  local pattern='^[[:space:]]*#[[:space:]]*include[[:space:]]*([<"])([^>"]*)[>"]'
  while IFS= read -r file; do
    folder_of "${file#"$src"/}"
    from=$folder
    [ -n "$from" ] || continue
    seen_folders[$from]=1
    [ -n "${layer_rank[$from]+set}" ] || continue
    while IFS= read -r line; do
      [[ $line =~ $pattern ]] || continue
      name=${BASH_REMATCH[2]}
      to=
      if [[ $name == */* ]]; then
        folder_of "$name"
        if [ -n "${layer_rank[$folder]+set}" ] || [ -d "$src/${name%%/*}" ]; then
          to=$folder
        fi
      elif [ "${BASH_REMATCH[1]}" = '"' ]; then
        if [ -f "$(dirname "$file")/$name" ]; then
          to=$from
        elif [ -f "$src/platform/$name" ]; then
          to=platform
        else
          found=$(find "$src" -name "$name" -type f -print -quit)
          if [ -n "$found" ]; then
            folder_of "${found#"$src"/}"
            to=$folder
          fi
        fi
      fi
      [ -n "$to" ] && [ "$to" != "$from" ] || continue
      if [ -z "${layer_rank[$to]+set}" ]; then
        echo "src/$from includes src/$to, which stands in no layer: ${file#"$1"/}: $line"
        status=1
      elif [ "${layer_rank[$to]}" -gt "${layer_rank[$from]}" ]; then
        echo "src/$from includes src/$to, a layer above it: ${file#"$1"/}: $line"
        status=1
      elif [ "${layer_rank[$to]}" -eq "${layer_rank[$from]}" ]; then
        echo "src/$from includes src/$to, beside it in its own layer: ${file#"$1"/}: $line"
        status=1
      fi
    done < <(grep -E "$include" "$file" || true)
  done < <(find "$src" -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.hpp' -o -name '*.cc' \) | sort)
  for from in "${!seen_folders[@]}"; do
    if [ -z "${layer_rank[$from]+set}" ]; then
      echo "src/$from stands in no layer: add it to the layers of tests/check_includes.sh"
      status=1
    fi
  done
  return "$status"
}

# The check must itself see a fault: each of these small trees holds one, and
# a tree that only includes SDL in its host holds none.
fixture=$(mktemp -d)
trap 'rm -rf "$fixture"' EXIT
# Files named after the line stand empty beside it, for an include to find.
expect_fault() {
  local file=$1 line=$2 other
  shift 2
  rm -rf "$fixture/src"
  mkdir -p "$fixture/src/hosts/sdl" "$(dirname "$fixture/src/$file")"
  echo '#include <SDL.h>' > "$fixture/src/hosts/sdl/host.cpp"
  for other in "$@"; do
    mkdir -p "$(dirname "$fixture/src/$other")"
    : > "$fixture/src/$other"
  done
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
# Upward: the store or the lottery module reaching into the screens, a screen
# into the shell above it, the platform into a host, also through <...> and a
# bare name found on a host's include path.
expect_fault lottery/create_database.cpp '#include "database/new_database.h"'
expect_fault store/data_files.cpp '#include "lottery/draw_record.h"'
expect_fault draws/draws_main.cpp '#include "shell/process_state.h"'
expect_fault installer/installer.cpp '#include <shell/program.h>'
expect_fault platform/graph.cpp '#include "hosts/script/script_host.h"'
expect_fault draws/commands.cpp '#include "script_host.h"' hosts/script/script_host.h
expect_fault lottery/odds.h '  #  include "editor/editor_data.h"'
# Sideways: two folders of one layer, so neither may include the other.
expect_fault lottery/analyses.cpp '#include "screen/balls.h"'
expect_fault screen/balls.cpp '#include "lottery/lottery_shape.h"'
expect_fault draws/drawings.cpp '#include "picks/analysis_screens.h"'
expect_fault database/picker.cpp '#include "help/help_menu.h"'
expect_fault hosts/web/web_files.cpp '#include "hosts/script/script_host.h"'
# A folder that stands in no layer, whatever it includes.
expect_fault reports/summary.cpp '#include "platform/graph.h"'
# The last fault stands in src/shell, which the check of allowed includes removes.
expect_fault shell/program.cpp '#include <filesystem>'
rm -rf "$fixture/src/shell"
mkdir -p "$fixture/src/platform"
echo '#include <chrono>' > "$fixture/src/platform/clock.cpp"
echo '#include <chrono>' > "$fixture/src/hosts/sdl/host.cpp"
mkdir -p "$fixture/src/hosts/web"
echo '#include <emscripten/html5.h>' > "$fixture/src/hosts/web/web_host.cpp"
# Every include runs down, or stays in its folder.
mkdir -p "$fixture/src/store" "$fixture/src/lottery" "$fixture/src/screen" "$fixture/src/editor" \
  "$fixture/src/draws" "$fixture/src/platform/png" "$fixture/src/hosts/script"
printf '%s\n' '#include "platform/text_file.h"' '#include <vector>' > "$fixture/src/store/data_files.cpp"
printf '%s\n' '#include "store/data_files.h"' '#include "lottery/draw_record.h"' \
  > "$fixture/src/lottery/first_start.cpp"
echo '#include "store/conversions.h"' > "$fixture/src/screen/process_state.cpp"
printf '%s\n' '#include "database/picker.h"' '#include "lottery/editor_data.h"' \
  '#include "screen/menu.h"' > "$fixture/src/editor/editor_screen.cpp"
printf '%s\n' '#include "graph.h"' '#include "platform/png/png_write.h"' \
  '#include "screen/process_state.h"' > "$fixture/src/draws/commands.cpp"
: > "$fixture/src/platform/graph.h"
echo '#include "platform/graph.h"' > "$fixture/src/platform/png/png_write.cpp"
printf '%s\n' '#include "script_host.h"' '#include "shell/program.h"' \
  '#include "installer/installer.h"' > "$fixture/src/hosts/script/play_main.cpp"
: > "$fixture/src/hosts/script/script_host.h"
echo '#include "shell/program.h"' >> "$fixture/src/hosts/sdl/host.cpp"
if ! check_tree "$fixture" >/dev/null; then
  echo "the include check flags includes that are allowed" >&2
  exit 2
fi

if check_tree "$source_dir"; then
  echo "includes are where they belong"
  exit 0
fi
exit 1
