#!/usr/bin/env bash
# The real installer in a real window: under Xvfb, driven by xdotool, with
# drive C: pointed at a temporary folder. "y" and Enter install to C:\TZBR;
# Esc at the first question leaves TEMP.BAT of one empty line.
# Usage: installer_window_test.sh PROGRAM
# Exits 77 (skipped) when Xvfb or xdotool is not installed.
set -u
program=${1:?usage: installer_window_test.sh PROGRAM}
if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
  echo "Xvfb or xdotool is not installed: skipped"
  exit 77
fi
program=$(realpath "$program")
# The window's system libraries leave allocations LeakSanitizer cannot name;
# the installer's own code is leak-checked by the in-process tests.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

work_prefix=zanbora-install-window
source "$(dirname "$0")/support/window_test.sh"

start_xvfb
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

# Starts the installer in c/INSTALL, waits for its window and presses keys;
# sets code to its exit code, or leaves it empty when it does not end.
run_with_keys() {
  mkdir -p "$work/c/INSTALL"
  (cd "$work/c/INSTALL" && exec "$program" --drive "C=$work/c" >"$work/stdout" 2>"$work/stderr") &
  program_pid=$!
  code=
  window=$(timeout 20 xdotool search --sync --onlyvisible --name 'Zanbora' 2>/dev/null | head -n 1)
  if [ -z "$window" ]; then
    fail "no window came up"
    cat "$work/stderr"
    return
  fi
  xdotool mousemove --window "$window" 20 20
  xdotool windowfocus "$window" 2>/dev/null
  sleep 3  # the question slides in, then the field waits
  for key in "$@"; do
    xdotool key --clearmodifiers "$key"
    sleep 0.5
  done
  for _ in $(seq 100); do
    if ! kill -0 "$program_pid" 2>/dev/null; then
      wait "$program_pid"
      code=$?
      program_pid=
      return
    fi
    sleep 0.1
  done
}

mkdir -p "$work/c/TZBR"
run_with_keys y Return
if [ "$code" != 0 ]; then fail "after y and Enter the exit code is '${code}', not 0"; fi
first=$(head -n 1 "$work/c/INSTALL/TEMP.BAT" 2>/dev/null)
if [ "$first" != $'COPY TZBR2.EXE C:\\TZBR\\TZBR2.EXE\r' ]; then fail "TEMP.BAT begins '$first'"; fi
if [ "$(wc -l <"$work/c/INSTALL/TEMP.BAT" 2>/dev/null)" != 6 ]; then fail "TEMP.BAT has not six lines"; fi
if [ ! -s "$work/c/TZBR.BAT" ]; then fail "no launcher C:\\TZBR.BAT"; fi

rm -f "$work/c/TZBR.BAT"
run_with_keys Escape
if [ "$code" != 0 ]; then fail "after Esc the exit code is '${code}', not 0"; fi
if [ "$(od -An -c "$work/c/INSTALL/TEMP.BAT" | tr -d ' ')" != '\r\n' ]; then
  fail "after Esc TEMP.BAT is not one empty line"
fi
if [ -e "$work/c/TZBR.BAT" ]; then fail "after Esc a launcher was written"; fi

if [ "$failures" -ne 0 ]; then
  echo "standard output:"; cat "$work/stdout"
  echo "standard error:"; cat "$work/stderr"
  exit 1
fi
echo "the installer's window came up, took keys, installed, and left on Esc"
exit 0
