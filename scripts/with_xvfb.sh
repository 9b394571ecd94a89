#!/usr/bin/env bash
# Runs a command inside a private X server and exits with its status.
# Xvfb picks a free display number itself (-displayfd) and reports it once
# it accepts clients, so scripts run side by side (CTest -j) never share a
# server; `xvfb-run -a` can hand two of them the same number under load,
# and one then loses its window when the other's server goes away.
# Usage: with_xvfb.sh COMMAND [ARG]...
set -euo pipefail
dir="$(mktemp -d)"
server=""
cleanup() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$dir"
}
trap cleanup EXIT

# -noreset: by default the server resets when its last client leaves, and a
# client connecting during the reset is turned away; the scripts' own xdotool
# calls come and go while the program under test is still connecting.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$dir/display" 2>"$dir/log" &
server=$!
for _ in $(seq 1 200); do
  [ -s "$dir/display" ] && break
  kill -0 "$server" 2>/dev/null || { cat "$dir/log" >&2; echo "with_xvfb: Xvfb did not start" >&2; exit 1; }
  sleep 0.05
done
[ -s "$dir/display" ] || { cat "$dir/log" >&2; echo "with_xvfb: Xvfb gave no display" >&2; exit 1; }

status=0
DISPLAY=":$(head -n1 "$dir/display")" "$@" || status=$?
exit "$status"
