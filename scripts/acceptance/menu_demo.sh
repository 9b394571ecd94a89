#!/usr/bin/env bash
# The engine's spoken menus end to end: auralith-demo under Xvfb in Spanish,
# speaking into a file. The main menu says its title with interrupt and its
# first item, with role and position, queued; Down says the second item with
# interrupt; in the settings screen Left sets the master volume to 90 % and
# says so; the text reader reads its title, first line and hint and moves a
# line with Down; Escape on the main menu leaves the program cleanly.
set -euo pipefail
build="$(cd "$1" && pwd)"
exe="$build/auralith-demo"
[ -x "$exe" ] || { echo "auralith-demo is not built in $build" >&2; exit 1; }

if [ "${MENU_DEMO_INNER:-}" != "1" ]; then
  export MENU_DEMO_INNER=1
  exec "$(dirname "$0")/../with_xvfb.sh" bash "$0" "$@"
fi

work="$(mktemp -d)"
pid=""
cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill -KILL "$pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# The engine's built-in texts carry the words; these empty catalogues only
# make the three languages loadable, so that AURALITH_LANG can choose one.
mkdir -p "$work/assets/locales" "$work/assets/sounds"
for lang in en es pt; do echo "# $lang" >"$work/assets/locales/$lang.ftl"; done

said="$work/speech.txt"
log="$work/demo.log"
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy AURALITH_SPEECH="file:$said" AURALITH_LANG=es
export AURALITH_DATA_DIR="$work/data" AURALITH_LOG=info AURALITH_LOG_STYLE=never
export AURALITH_ASSETS="$work/assets"
unset AURALITH_RECORD
# X11's run-time loaded libraries leave allocations LeakSanitizer cannot name.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

fail() {
  echo "FAIL: $*" >&2
  echo "--- speech ---" >&2; cat "$said" >&2 2>/dev/null || true
  echo "--- log ---" >&2; cat "$log" >&2 2>/dev/null || true
  exit 1
}

# wait_for <line> [<count>]: waits until the speech file holds that exact
# line (at least <count> times).
wait_for() {
  local want="${2:-1}"
  for _ in $(seq 1 250); do
    if [ -f "$said" ] && [ "$(grep -cxF -- "$1" "$said" || true)" -ge "$want" ]; then return 0; fi
    sleep 0.02
  done
  fail "never said: $1 (${want} times)"
}

# press <key>: held for a few frames, so the press is seen as a navigation edge.
# A menu that has just spoken blanks the navigation of the frame after, so the
# key waits 0.2 s past the awaited line first.
press() {
  sleep 0.2
  xdotool keydown "$1"
  sleep 0.1
  xdotool keyup "$1"
  sleep 0.2
}

"$exe" >"$log" 2>&1 &
pid=$!

wid=""
for _ in $(seq 1 500); do
  wid="$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1 || true)"
  [ -n "$wid" ] && break
  kill -0 "$pid" 2>/dev/null || fail "auralith-demo ended before opening its window"
  sleep 0.02
done
[ -n "$wid" ] || fail "no window appeared"
xdotool windowfocus --sync "$wid"
sleep 0.5

tab=$'\t'
wait_for "speak${tab}1${tab}Menú principal"
wait_for "speak${tab}0${tab}Opciones, botón, 1 de 3"

press Down
wait_for "speak${tab}1${tab}Prueba de escucha, botón, 2 de 3"

press Up
wait_for "speak${tab}1${tab}Opciones, botón, 1 de 3"
press Return
wait_for "speak${tab}1${tab}Opciones"
wait_for "speak${tab}0${tab}Volumen general, control deslizante, 100%, 1 de 5"

press Left
wait_for "speak${tab}1${tab}90%"
python3 - "$work/data/save.json" <<'PY' || fail "the new master volume was not saved"
import json, sys
v = json.load(open(sys.argv[1]))["settings"]["volume-master"]
sys.exit(0 if abs(v - 0.9) < 1e-6 else 1)
PY

# The spoken lines in order: the title, then its first item, then the move.
python3 - "$said" <<'PY' || fail "the lines came in the wrong order"
import sys
lines = [l.rstrip("\n") for l in open(sys.argv[1], encoding="utf-8") if l.startswith("speak")]
want = ["speak\t1\tMenú principal", "speak\t0\tOpciones, botón, 1 de 3",
        "speak\t1\tPrueba de escucha, botón, 2 de 3"]
at = [lines.index(w) for w in want]
sys.exit(0 if at == sorted(at) and at[1] == at[0] + 1 else 1)
PY

press Escape
wait_for "speak${tab}1${tab}Menú principal" 2

# The text reader: its title, first line and the hint; Escape returns.
press Down
wait_for "speak${tab}1${tab}Prueba de escucha, botón, 2 de 3" 2
press Return
wait_for "speak${tab}1${tab}Prueba de escucha"
wait_for "speak${tab}0${tab}Usa las flechas para leer línea a línea, o Intro para leerlo todo."
press Down
wait_for "speak${tab}1${tab}delante"
press Escape
wait_for "speak${tab}1${tab}Menú principal" 3
press Escape
for _ in $(seq 1 250); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.02
done
kill -0 "$pid" 2>/dev/null && fail "Escape on the main menu did not end the program"
status=0
wait "$pid" || status=$?
pid=""
[ "$status" -eq 0 ] || fail "exit status $status"
echo "menu demo: title, items, settings change and quit were spoken and done as expected"
