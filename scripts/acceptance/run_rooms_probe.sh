#!/usr/bin/env bash
# What a saved run meets next, through naipora-runprobe: the rewards of a won
# fight of each kind, the event of an event node and a shop's stock, each the
# same when asked twice of the same saved text; a damaged text is refused.
# Usage: run_rooms_probe.sh <build dir> <source dir>
set -euo pipefail
build="$1"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=${2:-.}/scripts/lsan.supp}"
probe="$build/naipora-runprobe"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

fail() { echo "run_rooms_probe: $*" >&2; exit 1; }

"$probe" new-run --seed 42 --region ambas --level 9 > "$dir/run.json"
for command in "rewards normal" "rewards elite" "rewards boss" "event" "shop"; do
  # shellcheck disable=SC2086
  first="$("$probe" $command "$dir/run.json")"
  # shellcheck disable=SC2086
  second="$("$probe" $command "$dir/run.json")"
  echo "== $command"
  echo "$first"
  [ "$first" = "$second" ] || fail "$command differs between two asks"
  case "$command" in
    rewards\ normal) grep -q '^cards [^ ]* [^ ]* [^ ]*$' <<<"$first" || fail "no three card choices" ;;
    rewards\ elite) grep -q '^relic ' <<<"$first" || fail "no elite relic" ;;
    rewards\ boss) grep -q '^legend leyenda-cadena$' <<<"$first" || fail "no legend of the first boss" ;;
    event) [ "$(grep -c '^option evento-' <<<"$first")" -ge 2 ] || fail "an event with fewer than two options" ;;
    shop) [ "$(grep -c '^card ' <<<"$first")" -eq 5 ] && grep -q '^removal 93 pay 93$' <<<"$first" \
            || fail "not the shop of a level 9 run" ;;
  esac
  grep -q '^rng_calls [0-9]*$' <<<"$first" || fail "$command does not say its streams"
done

echo '{"version":1' > "$dir/bad.json"
if "$probe" shop "$dir/bad.json" 2>/dev/null; then fail "a damaged run was read"; fi
echo "run_rooms_probe: ok"
