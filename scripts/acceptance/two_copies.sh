#!/usr/bin/env bash
# Two copies of the real program on one data folder, on an X server (Xvfb),
# played by keys as in xvfb_play.sh; neither undoes the other.
#   A starts and plays: a new run left from the map pause (saved).
#   B starts meanwhile: it says the adventure is already open in another
#     window and ends by itself, twice (before and after A's run), writing
#     nothing: save.json is byte for byte what A left.
#   A changes an option (the region); then A is killed with SIGKILL.
#   C starts: the folder is free, the menu offers A's run; C continues it
#     and abandons it (an ended run), then quits.
# Checked: what each copy said; save.json after each step; at the end it
# holds A's option, no saved run, and one run counted.
# Exit 77 without Xvfb or xdotool.
# Usage: two_copies.sh <build dir> <source dir>
set -euo pipefail
build=$(cd "$1" && pwd)
src=$(cd "$2" && pwd)
exe="$build/naipora"
tool="$build/naipora-catalogue-check"
[[ -x "$exe" && -x "$tool" ]] || { echo "naipora or naipora-catalogue-check is not built in $build" >&2; exit 1; }
if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
    echo "two_copies: Xvfb or xdotool is missing"
    exit 77
fi

# Re-run inside a private X server.
if [[ "${TWO_COPIES_INNER:-}" != "1" ]]; then
    export TWO_COPIES_INNER=1
    exec "$src/scripts/with_xvfb.sh" bash "$0" "$build" "$src"
fi

source "$src/scripts/acceptance/lib/game_window.sh"

export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$src/scripts/lsan.supp}"
unset AURALITH_ASSETS
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy AURALITH_LOG=info,auralith::app=debug AURALITH_LOG_STYLE=never
WAIT=60
started=$SECONDS

work=$(mktemp -d)
declare -A pid wid
cleanup() {
    local p
    for p in "${pid[@]}"; do kill -KILL "$p" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "two_copies: FAIL: $*" >&2
    for f in "$work"/log* "$work"/speech*; do
        [[ -f "$f" ]] && { echo "--- $(basename "$f")" >&2; tail -n 30 "$f" >&2; }
    done
    exit 1
}

text() { "$tool" --text "$@" || fail "no text for $1"; }
title=$(text menu-titulo)
continue_label=$(text menu-continuar)
already=$(text aventura-ya-abierta)
act=$(text partida-acto acto=1 titulo="$(text acto-1-titulo)")
saved=$(text pausa-guardado)
confirm_abandon=$(text confirmar-abandonar)
lost=$(text partida-perdida)

data="$work/data"
document="$data/save.json"

# await NAME MODE WANT: waits, in the log (MODE log) or the speech file
# (MODE heard: a spoken text beginning with WANT) of the start NAME, for the
# next line that matches WANT; each file is read on from the last line
# awaited in it, so the waits also check the order.
declare -A cursor
await() {
    local name=$1 mode=$2 want=$3 file n deadline=$((SECONDS + WAIT))
    local match=log
    if [[ $mode == log ]]; then file="$work/log$name"; else file="$work/speech$name.txt" match=begins; fi
    while :; do
        n=$(spoken_or_logged_line "$file" "$match" "$want" "${cursor[$file]:-0}")
        if [[ -n "$n" ]]; then
            cursor[$file]=$n
            return 0
        fi
        kill -0 "${pid[$name]}" 2>/dev/null || fail "start $name ended while awaiting ($mode) '$3'"
        ((SECONDS < deadline)) || fail "no ($mode) '$3' from start $name within $WAIT s"
        sleep 0.05
    done
}

# start NAME: the program on the data folder, its files named after NAME;
# waits for its window and focuses it.
start() {
    local name=$1 w
    AURALITH_SPEECH="file:$work/speech$name.txt" AURALITH_DATA_DIR="$data" "$exe" >"$work/log$name" 2>&1 &
    pid[$name]=$!
    w=$(window_of "${pid[$name]}" "$WAIT") || fail "start $name opened no window within $WAIT s"
    wid[$name]=$w
    xdotool windowfocus --sync "$w"
    # Keys going down in the first quarter second of a program's focus are
    # taken as held from before it started; a player's first key comes later.
    sleep 0.5
}

# press NAME KEY...: keys typed into the window of start NAME (type_keys),
# the first 0.2 s after what was awaited.
press() {
    local name=$1
    shift
    xdotool windowfocus --sync "${wid[$name]}"
    sleep 0.2
    type_keys "$@"
}

# ended NAME: start NAME has ended by itself, with status 0.
ended() {
    local name=$1 deadline=$((SECONDS + WAIT)) status=0
    while kill -0 "${pid[$name]}" 2>/dev/null; do
        ((SECONDS < deadline)) || fail "start $name did not end within $WAIT s"
        sleep 0.05
    done
    wait "${pid[$name]}" || status=$?
    unset "pid[$name]"
    ((status == 0)) || fail "start $name ended with status $status"
}

# refused NAME: a copy started while A holds the folder says so, ends by
# itself once its line has had time to be heard, and writes nothing.
refused() {
    local name=$1 before at
    before=$(cat "$document")
    start "$name"
    await "$name" log "screen: enter ya-abierta"
    await "$name" heard "$already"
    at=$SECONDS
    ended "$name"
    ((SECONDS - at >= 4)) || fail "start $name ended $((SECONDS - at)) s after its line"
    [[ "$(cat "$document")" == "$before" ]] || fail "start $name changed save.json"
    ! grep -q "storage: could not write" "$work/log$name" || fail "start $name tried to write"
    xdotool windowfocus --sync "${wid[A]}"
}

# holds EXPRESSION: a Python test on save.json, as `d` (and `meta`, its
# progress record, or None).
holds() {
    python3 - "$document" "$1" <<'PY' 2>/dev/null
import json, sys
with open(sys.argv[1], encoding="utf-8") as f:
    d = json.load(f)
meta = json.loads(d["meta"]) if isinstance(d.get("meta"), str) else None
sys.exit(0 if eval(sys.argv[2]) else 1)
PY
}
doc() { holds "$1" || fail "save.json does not pass: $1"; }

# --- A starts; B is turned away ---
start A
await A log "screen: enter menu"
await A heard "$title"
refused B1

# --- A plays a new run and leaves it saved; B is turned away again ---
press A Return
await A log "screen: enter nueva-partida"
press A Down Return
await A log "screen: enter mapa"
await A log "screen: enter intro"
press A Return
await A log "screen: exit intro"
await A heard "$act"
press A Escape
await A log "screen: enter pausa"
press A Down Down Down Return
await A heard "$saved"
await A log "screen: exit mapa"
await A heard "$title"
doc '"partida" in d and d.get("settings", {}).get("region") == "ambas"'
refused B2
doc '"partida" in d'

# --- A changes the region; then A is killed ---
press A Down Down Down Return
await A log "screen: enter settings"
press A Right
deadline=$((SECONDS + WAIT))
until holds 'd["settings"]["region"] == "espana"'; do
    ((SECONDS < deadline)) || fail "A's option change did not reach save.json"
    sleep 0.05
done
kill -KILL "${pid[A]}"
wait "${pid[A]}" 2>/dev/null || true
unset "pid[A]"

# --- C starts on the folder A held, continues A's run and abandons it ---
start C
await C log "screen: enter menu"
await C heard "$title"
await C heard "$continue_label"
press C Return
await C log "screen: enter mapa"
await C heard "$act"
press C Escape
await C log "screen: enter pausa"
press C End Return
await C heard "$confirm_abandon"
press C Return
await C log "screen: enter fin"
await C heard "$lost"
press C End Return
await C log "screen: exit fin"
await C heard "$title"
press C Escape
ended C

doc '"partida" not in d and "partida-nodo" not in d'
doc 'meta is not None and meta["runs"] == 1'
doc 'd["settings"]["region"] == "espana" and d["migracion-ajustes"] == 2'
[[ ! -e "$data/save.json.bad" ]] || fail "a document was set aside"
echo "two_copies: two copies on one folder, neither undoing the other, checked in $((SECONDS - started)) s"
