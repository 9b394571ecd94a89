#!/usr/bin/env bash
# Random legal fights over every act 2 and act 3 encounter (normal, elite,
# boss): no invariant violation and no fatal error.
# Usage: sim_fuzz_acts23.sh <build dir> <source dir>
set -euo pipefail
build="$1"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=${2:-.}/scripts/lsan.supp}"
for act in 2 3; do
  out="$("$build/naipora-sim" --fuzz 3000 --seed-base 1 --act "$act")"
  echo "act $act: $out"
  case "$out" in
    *"3000 fights, 0 invariant violations, 0 fatal"*) ;;
    *) echo "sim_fuzz_acts23: unexpected summary for act $act" >&2; exit 1 ;;
  esac
done
