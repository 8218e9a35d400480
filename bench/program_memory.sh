#!/bin/sh
# The real program's resident memory (VmRSS in /proc) on a large record: at the
# login window, after the login, after opening the six working windows, and after
# one deletion, driven by keys and a click under a virtual display.
#
#   bench/program_memory.sh [COUNT [PLAYERS]]  # 1,000,000 matches, 3,000 players
#
# Needs a release build in build/bench (see the README) and Xvfb, openbox and
# xdotool (apt-get install xvfb openbox xdotool). The database is made once, in
# /tmp/zorek-memory-COUNT-PLAYERS (about 430 MB and twenty seconds for a million).
set -eu
cd "$(dirname "$0")/.."
count=${1:-1000000}
players=${2:-3000}
build=${BUILD:-build/bench}
folder=/tmp/zorek-memory-$count-$players
login=memory-check-1
display=:${DISPLAY_NUMBER:-79}

for tool in Xvfb openbox xdotool; do
  command -v "$tool" >/dev/null || { echo "$0: needs $tool (apt-get install xvfb openbox xdotool)" >&2; exit 1; }
done
if [ ! -e "$folder/Info.mdb" ]; then
  ZOREK_LOGIN_PASSWORD=$login "$build/bench/zorek_bench_make_database" "$folder" "$count" "$players"
fi

Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $program $xvfb 2>/dev/null || true' EXIT
export DISPLAY=$display
sleep 1
openbox >/dev/null 2>&1 &
ZOREK_HOME=$folder "$build/src/zorek" >/dev/null 2>&1 &
program=$!
resident() { awk '/^VmRSS/ { printf "%.0f MiB\n", $2 / 1024 }' "/proc/$program/status"; }
wait_for() { # a shown window of the name, within a minute
  i=0
  until xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; do
    i=$((i + 1)); [ $i -lt 120 ] || { echo "$0: no window '$1'" >&2; exit 1; }
    sleep 0.5
  done
}

wait_for '^Login$'
sleep 1
echo "login window: $(resident)"
xdotool type --delay 30 "$login"
xdotool key Return
wait_for '^ZOREK$'
sleep 3
echo "after the login: $(resident)"
for key in ctrl+a ctrl+e ctrl+s ctrl+o ctrl+p ctrl+d; do
  xdotool key "$key"
  sleep 2.5
  if xdotool search --name 'Tip of the Day' >/dev/null 2>&1; then
    xdotool key Escape
    sleep 0.5
  fi
done
echo "after the six windows: $(resident)"
# The deletion window, the last opened, stands at the main window's top left: its
# first match, then a click on its button.
xdotool key Down
sleep 1
main=$(xdotool search --onlyvisible --name '^ZOREK$' | tail -1)
eval "$(xdotool getwindowgeometry --shell "$main")"
xdotool mousemove $((X + 413)) $((Y + 62)) click 1
sleep 1.5
xdotool key Return # Yes: delete it
sleep 3
xdotool key Return # the message that it went
sleep 1
echo "after one deletion: $(resident)"
