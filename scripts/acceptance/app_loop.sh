#!/usr/bin/env bash
# The real program idles under 5 % of one core, ticks 60 times a second
# within 2 %, and exits 0 on SIGTERM: once on SDL's offscreen driver and once
# on an X server (Xvfb), where its window is found by title and focused, and
# a key typed into it reaches the input recording.
# Usage: app_loop.sh <build dir> <source dir>
set -euo pipefail

mode=run
if [[ "${1:-}" == "--x11-session" ]]; then
    mode=x11
    shift
fi
build=$(cd "$1" && pwd)
source_dir=$(cd "${2:-$(dirname "$0")/../..}" && pwd)
exe="$build/naipora"
[[ -x "$exe" ]] || { echo "no executable at $exe"; exit 1; }

export AURALITH_SPEECH=none
export SDL_AUDIODRIVER=dummy
export AURALITH_LOG=info
# In a sanitizer build, the X libraries' own leaks are not ours.
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$source_dir/scripts/lsan.supp}"
clk=$(getconf CLK_TCK)

# CPU seconds (user + system) of a process so far.
cpu_ticks() { sed 's/^.*) //' "/proc/$1/stat" | awk '{print $12 + $13}'; }

# check_run <label> <recording> <cpu ticks used> <seconds measured> <exit status>
check_run() {
    local label=$1 rec=$2 used=$3 seconds=$4 status=$5
    python3 - "$label" "$rec" "$used" "$seconds" "$status" "$clk" <<'PY'
import json, sys
label, rec, used, seconds, status, clk = sys.argv[1:]
used, seconds, clk, status = float(used), float(seconds), float(clk), int(status)
failures = []
if status != 0:
    failures.append(f"exit status {status} on SIGTERM")
cpu = used / clk / seconds * 100.0
if seconds < 3.0:
    failures.append(f"measured only {seconds:.2f} s")
if cpu >= 5.0:
    failures.append(f"idle CPU {cpu:.2f} % of one core")
with open(rec) as f:
    doc = json.load(f)
frames = doc["frames"]
total = sum(fr["dt"] for fr in frames)
rate = len(frames) / total if total > 0 else 0.0
if total < 3.0:
    failures.append(f"only {total:.2f} s of ticks recorded")
if abs(rate - 60.0) > 60.0 * 0.02:
    failures.append(f"{rate:.3f} ticks per second")
print(f"{label}: {len(frames)} ticks over {total:.3f} s = {rate:.3f}/s, CPU {cpu:.2f} % over {seconds:.2f} s, exit {status}")
for f in failures:
    print(f"{label}: FAIL: {f}")
sys.exit(1 if failures else 0)
PY
}

# settle <pid>: waits out the start-up's work (the HRTF set and the menu
# music decode on workers), which a slow machine or a sanitizer build can
# stretch past a second: at least 1 s, then until half a second passes
# under 5 % of one core, for at most 15 s.
settle() {
    local pid=$1 before after
    sleep 1
    for _ in $(seq 1 28); do
        before=$(cpu_ticks "$pid")
        sleep 0.5
        after=$(cpu_ticks "$pid")
        (( (after - before) * 100 * 2 < 5 * clk )) && return 0
    done
}

# measure <label> <pid> <recording>: lets the start-up settle, measures
# 3.5 s, then SIGTERM.
measure() {
    local label=$1 pid=$2 rec=$3
    settle "$pid"
    local c0 t0 c1 t1 status
    c0=$(cpu_ticks "$pid"); t0=$(date +%s.%N)
    sleep 3.5
    c1=$(cpu_ticks "$pid"); t1=$(date +%s.%N)
    kill -TERM "$pid"
    status=0
    wait "$pid" || status=$?
    check_run "$label" "$rec" "$((c1 - c0))" "$(awk -v a="$t0" -v b="$t1" 'BEGIN { print b - a }')" "$status"
}

# --- Xvfb: this script again, inside the X session ---
if [[ $mode == x11 ]]; then
    work=$3
    SDL_VIDEODRIVER=x11 AURALITH_DATA_DIR="$work" AURALITH_RECORD="$work/rec.json" "$exe" >"$work/log" 2>&1 &
    pid=$!
    wid=$(timeout 20 xdotool search --sync --name '^(naipora|.*Zumbillo.*)$' | head -n 1) || true
    [[ -n "$wid" ]] || { echo "x11: FAIL: window not found"; kill -TERM "$pid"; cat "$work/log"; exit 1; }
    xdotool windowfocus "$wid"
    sleep 0.3
    [[ "$(xdotool getwindowfocus)" == "$wid" ]] || { echo "x11: FAIL: window not focused"; kill -TERM "$pid"; exit 1; }
    xdotool key --window "$wid" a
    measure x11 "$pid" "$work/rec.json" || { cat "$work/log"; exit 1; }
    grep -q '{"Down":\["KeyA",false\]}' "$work/rec.json" || { echo "x11: FAIL: the typed key did not reach the input state"; exit 1; }
    grep -q '{"Text":"a"}' "$work/rec.json" || { echo "x11: FAIL: the typed text did not reach the input state"; exit 1; }
    echo "x11: the key typed into the focused window was recorded"
    exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# --- offscreen ---
mkdir -p "$work/offscreen"
SDL_VIDEODRIVER=offscreen AURALITH_DATA_DIR="$work/offscreen" AURALITH_RECORD="$work/offscreen/rec.json" \
    "$exe" >"$work/offscreen/log" 2>&1 &
measure offscreen $! "$work/offscreen/rec.json" || { cat "$work/offscreen/log"; exit 1; }

mkdir -p "$work/x11"
"$source_dir/scripts/with_xvfb.sh" bash "$0" --x11-session "$build" "$source_dir" "$work/x11"
