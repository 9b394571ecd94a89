#!/usr/bin/env bash
# The main menu's music is audible at a fresh installation's settings: the
# real program, started headless on an empty data folder, its output
# captured by SDL's disk driver; once the music has faded in, the RMS of a
# few seconds of the capture lies between -37 and -26 dBFS.
# Usage: menu_music_level.sh <build dir> <source dir>
set -euo pipefail
build=$(cd "$1" && pwd -P)
exe="$build/naipora"
[[ -x "$exe" ]] || { echo "naipora is not built in $build"; exit 1; }
command -v python3 >/dev/null || { echo "python3 is needed to read the capture"; exit 77; }
[[ -f "$build/assets/sounds/musica/menu.ogg" ]] || { echo "no generated menu music in $build/assets/sounds"; exit 1; }

work=$(mktemp -d)
pid=""
cleanup() {
    if [[ -n "$pid" ]] && kill -0 "$pid" 2>/dev/null; then kill -KILL "$pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

# In a sanitizer build, the system libraries' own leaks are not ours.
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$2/scripts/lsan.supp}"
unset AURALITH_ASSETS AURALITH_RECORD
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/capture.raw"
export AURALITH_SPEECH=none AURALITH_LOG=info AURALITH_LOG_STYLE=never AURALITH_DATA_DIR="$work/data"
(cd "$work" && exec "$exe") >"$work/log" 2>&1 &
pid=$!

# The engine opens the device as 32-bit float stereo at 48 kHz and allows
# SDL no change, so the disk driver writes native floats. The music fades in
# over 1 s; the window starts 2 s after the first audible sample.
status=0
python3 - "$work/capture.raw" "$pid" <<'PY' || status=$?
import array, math, os, sys, time
path, pid = sys.argv[1], int(sys.argv[2])
rate, skip, length = 48000, 2.0, 4.0
def alive():
    try:
        os.kill(pid, 0)
        return True
    except OSError:
        return False
def samples():
    a = array.array("f")
    try:
        with open(path, "rb") as f:
            data = f.read()
    except FileNotFoundError:
        return a
    a.frombytes(data[: len(data) // 8 * 8])
    return a
deadline = time.monotonic() + 60
start = None
while time.monotonic() < deadline and alive():
    s = samples()
    if start is None:
        start = next((i // 2 for i, x in enumerate(s) if abs(x) > 1e-3), None)
    if start is not None and len(s) // 2 >= start + int((skip + length) * rate):
        window = s[2 * (start + int(skip * rate)) : 2 * (start + int((skip + length) * rate))]
        rms = math.sqrt(sum(x * x for x in window) / len(window))
        level = 20 * math.log10(max(rms, 1e-12))
        print(f"menu music: {level:.1f} dBFS RMS over {length:.0f} s")
        sys.exit(0 if -37.0 <= level <= -26.0 else 1)
    time.sleep(0.1)
print("FAIL: the capture held no audible menu music" if start is None else "FAIL: the capture stopped short")
sys.exit(1)
PY
kill -TERM "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
pid=""
if ((status != 0)); then
    echo "FAIL: the main menu's music is not at a level a player hears"
    echo "--- log ---"
    tail -n 30 "$work/log"
    exit 1
fi
