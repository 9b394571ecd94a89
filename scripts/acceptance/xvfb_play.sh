#!/usr/bin/env bash
# The real program played by keys alone on an X server (Xvfb), as a player
# would: each key typed into its window with xdotool and held 0.1 s, speech
# written to a file, sound captured by SDL's disk driver, the data folder a
# fresh one seeded with two settings. Every wait is on a log line
# ("screen: enter NAME") or on a spoken text read from the catalogue through
# naipora-catalogue-check --text, never on a written-in wording or a timer.
#   First start: a new run abandoned from its first fight on the second
#   turn (asked twice), then a second run left from the map pause menu
#   (saved).
#   Second start, with Return held down before the window has the focus: the
#   held key does nothing; the saved run continued, abandoned from the map.
# Checked: both starts exit 0; what each start said and in which order;
# "Partida guardada." is not cut by the main menu's title, which queues
# behind it; save.json after each start; no spoken message key or "{"
# placeholder; the capture audible while the main menu shows and never at
# full scale.
# Usage: xvfb_play.sh <build dir> <source dir>
set -euo pipefail
build=$(cd "$1" && pwd)
src=$(cd "$2" && pwd)
exe="$build/naipora"
tool="$build/naipora-catalogue-check"
[[ -x "$exe" && -x "$tool" ]] || { echo "naipora or naipora-catalogue-check is not built in $build" >&2; exit 1; }

# Re-run inside a private X server.
if [[ "${XVFB_PLAY_INNER:-}" != "1" ]]; then
    export XVFB_PLAY_INNER=1
    exec "$src/scripts/with_xvfb.sh" bash "$0" "$build" "$src"
fi

source "$src/scripts/acceptance/lib/game_window.sh"

# In a sanitizer build, the X libraries' own leaks are not ours.
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$src/scripts/lsan.supp}"
unset AURALITH_ASSETS
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=disk AURALITH_LOG=info,auralith::app=debug AURALITH_LOG_STYLE=never
# Seconds any one awaited thing may take; a sanitizer build is slow.
WAIT=60
started=$SECONDS

work=$(mktemp -d)
pid=""
cleanup() {
    if [[ -n "$pid" ]] && kill -0 "$pid" 2>/dev/null; then kill -KILL "$pid" 2>/dev/null || true; fi
    if [[ -n "${XVFB_PLAY_KEEP:-}" ]]; then cp -r "$work" "$XVFB_PLAY_KEEP"; fi
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "xvfb_play: FAIL: $*" >&2
    for f in "$work"/log* "$work"/speech*; do
        [[ -f "$f" ]] && { echo "--- $(basename "$f")" >&2; tail -n 40 "$f" >&2; }
    done
    exit 1
}

# text KEY [name=value]...: a message as the game words it.
text() { "$tool" --text "$@" || fail "no text for $1"; }
"$tool" --keys > "$work/keys"
title=$(text menu-titulo)
continue_label=$(text menu-continuar)
act=$(text partida-acto acto=1 titulo="$(text acto-1-titulo)")
turn1=$(text combate-turno-tuyo n=1)
turn2=$(text combate-turno-tuyo n=2)
lost=$(text partida-perdida)
saved=$(text pausa-guardado)
confirm_abandon=$(text confirmar-abandonar)
confirm_quit=$(text confirmar-abandonar-combate)
new_label=$(text menu-nueva-partida)

mkdir -p "$work/data"
cat > "$work/data/save.json" <<'JSON'
{"settings": {"confirmar-fin-turno": false, "ritmo-enemigo": "sin-pausas"}}
JSON

# --- waiting on what the program says and logs ---
# Each file is read forwards from the line after the last one awaited in it,
# so every wait also checks the order.
declare -A cursor
log="" speech="" capture=""

# await FILE MODE WANT: waits for the next line of FILE that matches WANT
# by MODE (log, begins or holds: see spoken_or_logged_line) and moves FILE's
# cursor to it.
await() {
    local file=$1 mode=$2 want=$3 n deadline=$((SECONDS + WAIT))
    while :; do
        n=$(spoken_or_logged_line "$file" "$mode" "$want" "${cursor[$file]:-0}")
        if [[ -n "$n" ]]; then
            cursor[$file]=$n
            return 0
        fi
        kill -0 "$pid" 2>/dev/null || fail "the program ended while awaiting ($mode) '$3' in $(basename "$file")"
        ((SECONDS < deadline)) || fail "no ($mode) '$3' in $(basename "$file") within $WAIT s"
        sleep 0.05
    done
}
screen() { await "$log" log "screen: $1"; }
heard() { await "$speech" begins "$1"; }
heard_in() { await "$speech" holds "$1"; }

# spoken_between A B: how many texts were spoken between lines A and B.
spoken_between() {
    awk -v a="$1" -v b="$2" 'NR > a && NR < b && /^speak\t/ { n++ } END { print n + 0 }' "$speech"
}

# queued_after N: the text spoken after line N was queued, not interrupting.
queued_after() {
    awk -v n="$1" 'NR > n && /^speak\t/ { exit ($0 ~ /^speak\t0\t/ ? 0 : 1) } END { }' "$speech"
}

# press KEY...: keys typed into the focused window (type_keys). A menu that
# has just spoken blanks the navigation of the frame after (so the key that
# opened it does nothing there), and a player does not press in that instant
# either: the first key waits 0.2 s past what was awaited.
press() {
    sleep 0.2
    type_keys "$@"
}

# The capture's sample format: the engine opens SDL's device as 32-bit float
# and allows SDL no change, so the disk driver writes native floats.
# audible_from OFFSET: waits until the capture holds a sample above -60 dBFS
# past byte OFFSET.
audible_from() {
    python3 - "$capture" "$1" "$WAIT" <<'PY' || fail "the capture stayed silent while the main menu showed"
import array, os, sys, time
path, offset, wait = sys.argv[1], int(sys.argv[2]), float(sys.argv[3])
deadline = time.monotonic() + wait
while time.monotonic() < deadline:
    with open(path, "rb") as f:
        f.seek(offset)
        data = f.read()
    samples = array.array("f")
    samples.frombytes(data[: len(data) // 4 * 4])
    if any(abs(x) > 1e-3 for x in samples):
        sys.exit(0)
    offset += len(data) // 4 * 4
    time.sleep(0.05)
sys.exit(1)
PY
}

# start N [KEY]: the program started on the data folder, its files numbered
# N; KEY, when given, is held down before the window gets the focus.
start() {
    log="$work/log$1" speech="$work/speech$1.txt" capture="$work/capture$1.raw"
    SDL_DISKAUDIOFILE="$capture" AURALITH_SPEECH="file:$speech" AURALITH_DATA_DIR="$work/data" \
        "$exe" > "$log" 2>&1 &
    pid=$!
    local wid
    wid=$(window_of "$pid" "$WAIT") || fail "no window within $WAIT s"
    [[ -n "${2:-}" ]] && xdotool keydown "$2"
    xdotool windowfocus --sync "$wid"
    screen "enter menu"
    heard "$title"
}

# finish: the program, told to quit, ends with status 0.
finish() {
    local deadline=$((SECONDS + WAIT)) status=0
    while kill -0 "$pid" 2>/dev/null; do
        ((SECONDS < deadline)) || fail "the program did not end within $WAIT s of quitting"
        sleep 0.05
    done
    wait "$pid" || status=$?
    pid=""
    ((status == 0)) || fail "exit status $status"
}

# --- first start ---
start 1
menu_at=$(stat -c %s "$capture" 2>/dev/null || echo 0)
audible_from $((menu_at / 8 * 8))
press Return
screen "enter nueva-partida"
press Down Return
screen "enter mapa"
screen "enter intro"
press Return
screen "exit intro"
heard "$act"
press Return Return
screen "enter combate"
heard_in "$turn1"
press e
heard_in "$turn2"
press Escape
screen "enter pause"
press End Return
heard "$confirm_quit"
press Return
screen "enter fin"
heard "$lost"
press End Return
screen "exit fin"
heard "$title"
press Return
screen "enter nueva-partida"
press Down Return
screen "enter intro"
press Return
screen "exit intro"
heard "$act"
press Escape
screen "enter pausa"
press Down Down Down Return
heard "$saved"
saved_at=${cursor[$speech]}
screen "exit mapa"
heard "$title"
queued_after "$saved_at" || fail "'$saved' was cut by the line after it"
press Escape
finish
cp "$work/data/save.json" "$work/save1.json"

# --- second start: the saved run continued, then abandoned ---
start 2 Return
title_at=${cursor[$speech]}
heard "$continue_label"
(($(spoken_between "$title_at" "${cursor[$speech]}") == 0)) || fail "the main menu did not focus '$continue_label' first"
# The held Return is let go; Down, read after it, finds the menu unmoved.
xdotool keyup Return
press Down
heard "$new_label"
! grep -q "screen: enter mapa" "$log" || fail "Return held from before the window had the focus continued the run"
press Up Return
screen "enter mapa"
heard "$act"
press Escape
screen "enter pausa"
press End Return
heard "$confirm_abandon"
press Return
screen "enter fin"
heard "$lost"
press End Return
screen "exit fin"
heard "$title"
press Escape
finish
played=$((SECONDS - started))

python3 - "$work" "$src/scripts" <<'PY' || fail "the checks above"
import array, json, math, sys
work = sys.argv[1]
sys.path.insert(0, sys.argv[2])
sys.dont_write_bytecode = True  # nothing written into the source folder
from spoken import spoken_texts, stray_words
failures = []

def doc(path):
    with open(path, encoding="utf-8") as f:
        d = json.load(f)
    meta = json.loads(d["meta"]) if isinstance(d.get("meta"), str) else None
    return d, meta

first, meta = doc(f"{work}/save1.json")
if "partida" not in first:
    failures.append("after the first start save.json holds no \"partida\"")
if "partida-nodo" in first:
    failures.append("after the first start save.json still holds \"partida-nodo\"")
if first.get("migracion-ajustes") != 2:
    failures.append(f"after the first start \"migracion-ajustes\" is {first.get('migracion-ajustes')}, not 2")
if meta is None or meta.get("runs") != 1 or not meta.get("seen"):
    failures.append(f"after the first start \"meta\" is {meta}, not 1 run with enemies seen")
second, meta = doc(f"{work}/data/save.json")
if "partida" in second:
    failures.append("after the second start save.json still holds \"partida\"")
if meta is None or meta.get("runs") != 2:
    failures.append(f"after the second start \"meta\" is {meta}, not 2 runs")

for n in (1, 2):
    spoken = spoken_texts(f"{work}/speech{n}.txt")
    failures += [f"start {n}: {f}" for f in stray_words(spoken, f"{work}/keys")]

    samples = array.array("f")
    with open(f"{work}/capture{n}.raw", "rb") as f:
        data = f.read()
    samples.frombytes(data[: len(data) // 4 * 4])
    if not all(map(math.isfinite, samples)):
        failures.append(f"start {n}: the capture holds a sample that is not a number")
    peak = max(map(abs, samples), default=0.0)
    if peak >= 1.0:
        failures.append(f"start {n}: a captured sample reaches full scale ({peak})")
    print(f"start {n}: {len(spoken)} texts spoken, {len(samples) // 2 / 48000:.1f} s captured, peak {peak:.3f}")

for f in failures:
    print(f"xvfb_play: FAIL: {f}")
sys.exit(1 if failures else 0)
PY
echo "xvfb_play: both starts played by keys and checked in $played s"
