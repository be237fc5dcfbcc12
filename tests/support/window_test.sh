# Shared by the real-window test scripts: a work folder cleaned up at exit
# with the processes they start, a failure count, and an Xvfb display of the
# test's own. Source it after setting work_prefix.
work=$(mktemp -d "/tmp/${work_prefix:-zanbora-window}-XXXXXX")
xvfb_pid=
program_pid=
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Xvfb picks a free display number itself and tells it through a descriptor;
# DISPLAY names it afterwards. Ends the script when Xvfb does not come up.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  if [ ! -s "$work/display" ]; then
    echo "Xvfb did not start:"
    cat "$work/xvfb.log"
    exit 1
  fi
  export DISPLAY=":$(head -n 1 "$work/display")"
}
