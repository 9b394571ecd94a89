#!/usr/bin/env bash
# The self-test of the real program: it stops by itself within 30 s and
# writes its report (speech muted, the player's volume untouched); with its
# speech on, what the speech backend received ends with the report's last
# texts, none of them a raw message key or a placeholder; a report it cannot
# write makes it exit with status 1.
# Usage: self_test.sh <build dir> <source dir>
set -euo pipefail
build=$(cd "$1" && pwd)
src=$(cd "$2" && pwd)
exe="$build/naipora"
[[ -x "$exe" ]] || { echo "no executable at $exe" >&2; exit 1; }
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$src/scripts/lsan.supp}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/naipora-catalogue-check" --keys > "$work/keys"
# --keys lists every key the check asks for, regional and numbered ones too.
asked=$("$build/naipora-catalogue-check" "$src/assets/locales" | sed -n 's/^es: .*, \([0-9]*\) keys asked for, .*/\1/p' || true)
listed=$(wc -l < "$work/keys")
if [[ "$asked" != "$listed" ]]; then
    echo "self_test: FAIL: --keys lists $listed keys, the catalogue check asks for ${asked:-?}" >&2
    exit 1
fi

# self_test NAME [VAR=VALUE...]: one run in $work/NAME; its exit status in $work/NAME/status.
self_test() {
    local name=$1
    shift
    mkdir -p "$work/$name"
    local status=0
    env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=none AURALITH_LOG=warn \
        AURALITH_DATA_DIR="$work/$name/data" AURALITH_ASSETS="$build/assets" \
        NAIPORA_AUTOPRUEBA="$work/$name/report.txt" AURALITH_SPEECH="file:$work/$name/speech.txt" \
        "$@" timeout 30 "$exe" > "$work/$name/log" 2>&1 || status=$?
    echo "$status" > "$work/$name/status"
}

# Each run takes its 8 s: the three go side by side.
self_test muted &
self_test spoken NAIPORA_AUTOPRUEBA_VOZ= &
self_test unwritable NAIPORA_AUTOPRUEBA="$work/missing/report.txt" &
wait

python3 - "$work" "$src/scripts" <<'PY'
import json, os, re, sys
work = sys.argv[1]
sys.path.insert(0, sys.argv[2])
sys.dont_write_bytecode = True  # nothing written into the source folder
from spoken import spoken_texts, stray_words
failures = []

def read(path):
    try:
        with open(path, encoding="utf-8") as f:
            return f.read()
    except FileNotFoundError:
        return None

def status(name):
    return int(read(f"{work}/{name}/status"))

def check_report(name):
    text = read(f"{work}/{name}/report.txt")
    if text is None:
        failures.append(f"{name}: no report")
        return []
    if not text.endswith("\n"):
        failures.append(f"{name}: the report does not end with a line feed")
    lines = text[:-1].split("\n")
    head = ["ok", "voz: file", "dispositivo: None"]
    if lines[:3] != head:
        failures.append(f"{name}: the report begins {lines[:3]}, not {head}")
    m = re.fullmatch(r"frases: (\d+)", lines[3] if len(lines) > 3 else "")
    n = int(m.group(1)) if m else 0
    if n < 1:
        failures.append(f"{name}: line 4 is {lines[3:4]}, not a count of at least 1")
    if lines[4:6] != ["vista de combate: true", "ultimas:"]:
        failures.append(f"{name}: lines 5 and 6 are {lines[4:6]}")
    last = lines[6:]
    if len(last) != min(n, 15):
        failures.append(f"{name}: {len(last)} last texts for {n} spoken")
    return last

for name in ("muted", "spoken"):
    if status(name) != 0:
        failures.append(f"{name}: exit status {status(name)}")

last = check_report("muted")
speech = read(f"{work}/muted/speech.txt") or ""
if any(line.startswith("speak") for line in speech.splitlines()):
    failures.append("muted: the speech backend was given texts")
doc = json.loads(read(f"{work}/muted/data/save.json") or "{}")
if doc.get("settings", {}).get("volume-master") != 1.0:
    failures.append(f"muted: volume-master in save.json is {doc.get('settings', {}).get('volume-master')}")

last = check_report("spoken")
speech = f"{work}/spoken/speech.txt"
spoken = spoken_texts(speech) if os.path.exists(speech) else []
if spoken[-len(last):] != last or not last:
    failures.append(f"spoken: the speech file ends {spoken[-len(last):]}, the report {last}")
failures += [f"spoken: {f}" for f in stray_words(spoken, f"{work}/keys")]

if status("unwritable") != 1:
    failures.append(f"unwritable: exit status {status('unwritable')}, not 1")

for f in failures:
    print(f"self_test: FAIL: {f}")
if failures:
    sys.exit(1)
print(f"self_test: reports ok; {len(spoken)} texts spoken with speech on; an unwritable report exits 1")
PY
