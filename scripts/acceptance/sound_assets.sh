#!/usr/bin/env bash
# The real program finds the generated sound set beside itself: started
# headless with AURALITH_ASSETS unset, it logs "audio: registered N sounds
# from <build>/assets/sounds", N the size of the game's sound list.
# Usage: sound_assets.sh <build dir> <source dir>
set -euo pipefail
build=$(cd "$1" && pwd -P)
exe="$build/naipora"
gen="$build/naipora-soundgen"
[[ -x "$exe" && -x "$gen" ]] || { echo "naipora or naipora-soundgen is not built in $build"; exit 1; }

work=$(mktemp -d)
pid=""
cleanup() {
    if [[ -n "$pid" ]] && kill -0 "$pid" 2>/dev/null; then kill -KILL "$pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

n=$("$gen" --list | wc -l)
unset AURALITH_ASSETS AURALITH_RECORD
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy AURALITH_SPEECH=none AURALITH_LOG=info AURALITH_LOG_STYLE=never
export AURALITH_DATA_DIR="$work/data"
# Started from elsewhere, so only the folder beside the executable can be found.
(cd "$work" && exec "$exe") >"$work/log" 2>&1 &
pid=$!
want="audio: registered $n sounds from $build/assets/sounds"
for _ in $(seq 1 200); do
    grep -qF "audio: registered" "$work/log" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -TERM "$pid" 2>/dev/null || true
wait "$pid" || true
pid=""
if ! grep -qF "$want" "$work/log"; then
    echo "FAIL: expected the line: $want"
    echo "--- log ---"
    cat "$work/log"
    exit 1
fi
echo "ok: $want"
