#!/usr/bin/env bash
# The real program starts and quits cleanly on damaged data folders: a
# save.json of 200,000 nested arrays (400 KB), and a FIFO where save.json
# should be. Each start reaches the loop (its input recording has frames),
# exits 0 on SIGTERM, leaves no sanitizer report, and never destroys the
# document: it is either untouched or kept aside byte for byte.
# Usage: damaged_data.sh <build dir> <source dir>
set -euo pipefail
build=$(cd "$1" && pwd)
source_dir=$(cd "${2:-$(dirname "$0")/../..}" && pwd)
exe="$build/naipora"
[[ -x "$exe" ]] || { echo "no executable at $exe"; exit 1; }

export AURALITH_SPEECH=none SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen AURALITH_LOG=debug
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$source_dir/scripts/lsan.supp}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# run_once <case>: starts the program on $work/<case>/data and stops it.
run_once() {
    local name=$1 dir="$work/$1"
    AURALITH_DATA_DIR="$dir/data" AURALITH_RECORD="$dir/rec.json" "$exe" >"$dir/log" 2>&1 &
    local pid=$!
    # The first screen is entered just before the loop starts.
    local waited=0
    until grep -q "screen: enter" "$dir/log"; do
        if ! kill -0 "$pid" 2>/dev/null || ((waited >= 600)); then
            echo "$name: FAIL: the program did not start"
            kill -KILL "$pid" 2>/dev/null || true
            cat "$dir/log"
            return 1
        fi
        sleep 0.1
        waited=$((waited + 1))
    done
    sleep 1
    kill -TERM "$pid"
    local status=0
    wait "$pid" || status=$?
    local failures=()
    ((status == 0)) || failures+=("exit status $status on SIGTERM")
    if grep -qE "AddressSanitizer|LeakSanitizer|runtime error" "$dir/log"; then failures+=("sanitizer report"); fi
    if ! python3 -c 'import json, sys; sys.exit(0 if json.load(open(sys.argv[1]))["frames"] else 1)' "$dir/rec.json" 2>/dev/null; then
        failures+=("no frames recorded: the loop did not run")
    fi
    if ((${#failures[@]})); then
        for f in "${failures[@]}"; do echo "$name: FAIL: $f"; done
        tail -40 "$dir/log"
        return 1
    fi
    echo "$name: started and quit cleanly"
}

# --- 400 KB of nesting ---
mkdir -p "$work/nested/data"
python3 -c 'import sys; sys.stdout.write("{\"a\": " + "[" * 200000 + "]" * 200000 + "}")' >"$work/nested/original"
cp "$work/nested/original" "$work/nested/data/save.json"
run_once nested
kept=""
for f in "$work/nested/data/save.json" "$work/nested/data/save.json.bad"; do
    if [[ -f "$f" ]] && cmp -s "$f" "$work/nested/original"; then kept=$f; fi
done
[[ -n "$kept" ]] || { echo "nested: FAIL: the document was neither left nor kept aside"; exit 1; }
echo "nested: the document is still at $(basename "$kept")"

# --- a FIFO in place of the document ---
mkdir -p "$work/fifo/data"
mkfifo "$work/fifo/data/save.json"
run_once fifo
