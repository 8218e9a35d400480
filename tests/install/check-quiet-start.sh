#!/usr/bin/env bash
# A normal start prints nothing on standard error, also where XDG_RUNTIME_DIR is
# unset (under xvfb-run, in CI): the program is started on a new database and
# left at its login window for a few seconds, on a real X server (the offscreen
# platform has complaints of its own).
set -euo pipefail
build=$1
if ! command -v xvfb-run > /dev/null; then
  echo "xvfb-run is not installed"
  exit 77
fi
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export ZOREK_HOME=$home/zorek
ZOREK_LOGIN_PASSWORD=pw "$build/src/zorek-admin" create > /dev/null < /dev/null
status=0
env -u XDG_RUNTIME_DIR -u QT_QPA_PLATFORM xvfb-run -a -e "$home/xvfb" \
  timeout 5 "$build/src/zorek" > /dev/null 2> "$home/err" < /dev/null || status=$?
if [ "$status" -ne 124 ]; then
  echo "zorek ended by itself ($status) before its login window was left"
  cat "$home/err"
  exit 1
fi
if [ -s "$home/err" ]; then
  echo "a normal start printed on standard error:"
  cat "$home/err"
  exit 1
fi
echo "a quiet start"
