#!/usr/bin/env bash
# Random legal fights over every encounter (normal, elite, boss) of each act,
# with decks, belts and relics drawn from the whole catalogue: no invariant
# violation and no fatal error. Usage: sim_fuzz.sh <build dir> <source dir>
set -euo pipefail
build="$1"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=${2:-.}/scripts/lsan.supp}"
for act in 1 2 3; do
  out="$("$build/naipora-sim" --fuzz 3000 --seed-base 1 --act "$act")"
  echo "act $act: $out"
  case "$out" in
    *"3000 fights, 0 invariant violations, 0 fatal"*) ;;
    *) echo "sim_fuzz: unexpected summary for act $act" >&2; exit 1 ;;
  esac
done
