#!/usr/bin/env bash
# With AURALITH_SPEECH=file:<path>, the speech worker writes one escaped line
# per text, in order: an interrupting text, then a queued one holding a tab
# and a line feed.
set -euo pipefail
build="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

AURALITH_SPEECH="file:$tmp/spoken.txt" "$build/speech-say" \
  1 "  Empieza el combate. " \
  0 $'Mano:\tToque de baston\nEnergia 3'

printf 'speak\t1\tEmpieza el combate.\nspeak\t0\tMano:\\tToque de baston\\nEnergia 3\n' > "$tmp/expected.txt"
if ! cmp -s "$tmp/expected.txt" "$tmp/spoken.txt"; then
  echo "speech_file: unexpected speech lines" >&2
  diff <(cat -A "$tmp/expected.txt") <(cat -A "$tmp/spoken.txt") >&2 || true
  exit 1
fi
echo "speech_file: ok"
