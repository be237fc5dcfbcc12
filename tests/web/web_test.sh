#!/usr/bin/env bash
# The program in headless Chromium: builds the site, makes the files a first
# start writes with the headless runner (what the page's backup must hold,
# byte for byte), and runs web_test.mjs against the site.
# Usage: web_test.sh PLAY_PROGRAM
# Exits 77 (skipped) only where Chromium cannot start.
set -u
play=${1:?usage: web_test.sh PLAY_PROGRAM}
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
for tool in emcmake node npm; do
  if ! command -v "$tool" >/dev/null; then
    echo "FAIL: $tool is not installed (tools/install-deps.sh installs it)"
    exit 1
  fi
done
if ! command -v "${CHROMIUM:-/usr/bin/chromium}" >/dev/null; then
  echo "Chromium is not installed, so the page cannot be shown: skipped"
  exit 77
fi

work=$(mktemp -d /tmp/zanbora-web-test-XXXXXX)
trap 'rm -rf "$work"' EXIT

if ! "$source_dir/tools/build-web.sh" "$source_dir/build-web" >"$work/build.log" 2>&1; then
  echo "FAIL: the site does not build:"
  cat "$work/build.log"
  exit 1
fi

# What the same keys make on disk through the headless runner: a first start,
# and a first start with Lotto Texas made by the create wizard.
run_play() {
  mkdir "$work/$1"
  if ! echo "$2" | "$play" --dir "$work/$1" - >"$work/$1.log" 2>&1; then
    echo "FAIL: the headless runner did not run '$2':"
    cat "$work/$1.log"
    exit 1
  fi
}
run_play first 'Space Esc Space'
run_play wizard 'Space Down Down Down Enter "Lotto Texas" Enter "6" Enter "N" Enter "54" Enter
  "TX" Enter "Y" Enter "N" Enter Esc Space'

# The companion beside the runner: the page's reports must equal its own.
export ZBR_DRAWS_BINARY
ZBR_DRAWS_BINARY=$(dirname "$play")/tzbr2-draws
cd "$source_dir" && exec node tests/web/web_test.mjs "$source_dir/build-web/site" \
  "$source_dir/tests/golden" "$work/first" "$work/wizard"
