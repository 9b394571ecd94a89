#!/usr/bin/env bash
# Every map of the map seeds 0 to 100000 keeps every map property (links,
# floors, kinds, the shop rule, the same map from the same seed).
# Usage: run_map_check.sh <build dir> <source dir>
set -euo pipefail
build="$1"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=${2:-.}/scripts/lsan.supp}"
status=0
out="$("$build/naipora-runprobe" map-check --seeds 0-100000)" || status=$?
echo "$out" | tail -n 20
case "$status:$out" in
  "0:"*"100001 maps, 0 violations") ;;
  *) echo "run_map_check: unexpected summary (status $status)" >&2; exit 1 ;;
esac
