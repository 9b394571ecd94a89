#!/usr/bin/env bash
# Input recording end to end: the real executable under Xvfb with
# AURALITH_RECORD set; "a" is pressed and released in its window, then the
# program gets SIGTERM and must write a recording whose events, seed and
# frame count match what happened.
set -euo pipefail
build="$1"
src="$2"
exe="$build/naipora"
if [ ! -x "$exe" ]; then
  echo "naipora is not built in $build" >&2
  exit 1
fi

# Re-run inside a private X server.
if [ "${INPUT_RECORD_INNER:-}" != "1" ]; then
  export INPUT_RECORD_INNER=1
  exec "$src/scripts/with_xvfb.sh" bash "$0" "$build" "$src"
fi

work="$(mktemp -d)"
pid=""
cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill -KILL "$pid" 2>/dev/null || true; fi
  if [ -n "${INPUT_RECORD_KEEP:-}" ]; then cp -r "$work" "$INPUT_RECORD_KEEP"; fi
  rm -rf "$work"
}
trap cleanup EXIT

record="$work/nested/folder/recording.json"  # the folders do not exist yet
log="$work/naipora.log"
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy AURALITH_SPEECH=none
export AURALITH_DATA_DIR="$work/data" AURALITH_RECORD="$record" AURALITH_LOG=info AURALITH_LOG_STYLE=never
# In a sanitizer build, the X11 libraries SDL loads and unloads at run time
# leave allocations LeakSanitizer cannot even name; this check is about the
# recording, and the unit tests keep the leak check.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

"$exe" >"$log" 2>&1 &
pid=$!

# The loop ticks from the moment the window exists; poll for it closely so
# the measured run time starts there.
wid=""
for _ in $(seq 1 1500); do
  wid="$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1 || true)"
  [ -n "$wid" ] && break
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "naipora ended before opening its window:" >&2
    cat "$log" >&2
    exit 1
  fi
  sleep 0.02
done
if [ -z "$wid" ]; then
  echo "no window appeared" >&2
  cat "$log" >&2
  exit 1
fi
start="$(date +%s.%N)"

xdotool windowfocus --sync "$wid"
sleep 1
xdotool keydown a
sleep 0.5
xdotool keyup a
sleep 8  # a long run keeps the start-up moments small against the 5 % margin

end="$(date +%s.%N)"
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
pid=""
if [ "$status" -ne 0 ]; then
  echo "naipora exited with status $status after SIGTERM:" >&2
  cat "$log" >&2
  exit 1
fi

if [ ! -f "$record" ]; then
  echo "no recording at $record" >&2
  cat "$log" >&2
  exit 1
fi

python3 - "$record" "$log" "$start" "$end" <<'PY'
import json, re, sys

record_path, log_path, start, end = sys.argv[1], sys.argv[2], float(sys.argv[3]), float(sys.argv[4])
text = open(record_path, encoding="utf-8").read()
log = open(log_path, encoding="utf-8").read()
failures = []

if text.endswith("\n") or " " in text:
    failures.append("the recording is not compact JSON")
data = json.loads(text)
if list(data) != ["seed", "fps", "frames"]:
    failures.append(f"members are {list(data)}, not seed, fps, frames")

match = re.search(r"replay: recording input to .* \(seed (\d+)\)", log)
if not match:
    failures.append("no start-up line 'replay: recording input to ...' in the log")
elif int(match.group(1)) != data["seed"]:
    failures.append(f"seed {data['seed']} differs from the logged seed {match.group(1)}")

if data["fps"] != 60:
    failures.append(f"fps is {data['fps']}, not 60")

events = [e for f in data["frames"] for e in f.get("events", [])]
if any(list(f) not in (["dt"], ["dt", "events"]) for f in data["frames"]):
    failures.append("a frame has members other than dt and events")
if any("events" in f and not f["events"] for f in data["frames"]):
    failures.append("a frame carries an empty events list")
down = {"Down": ["KeyA", False]}
try:
    i = events.index(down)
    if i + 1 >= len(events) or events[i + 1] != {"Text": "a"}:
        failures.append(f"the KeyA press is not followed by the text 'a': {events[i:i + 2]}")
    elif {"Up": "KeyA"} not in events[i + 2:]:
        failures.append("no KeyA release after the press")
except ValueError:
    failures.append(f"no KeyA press among the events {events}")

frames = len(data["frames"])
expected = (end - start) * 60.0
if abs(frames - expected) > 0.05 * expected:
    failures.append(f"{frames} frames for {end - start:.2f} s of run time (expected about {expected:.0f})")

if not re.search(r"replay: saved %d frames to " % frames, log):
    failures.append("no 'replay: saved N frames' line matching the recording")

if failures:
    print("\n".join(failures), file=sys.stderr)
    sys.exit(1)
print(f"recording ok: {frames} frames for {end - start:.2f} s, events {events}")
PY
