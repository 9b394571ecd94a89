#!/usr/bin/env bash
# Configures and builds one build folder: scripts/build.sh <folder> [release|asan]
# NAIPORA_JOBS limits the parallel compile jobs (default: every core).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="${1:-build}"
kind="${2:-release}"
case "$kind" in
  release) flags=(-DCMAKE_BUILD_TYPE=Release) ;;
  # -O1 and line tables: what the sanitizers' reports need, at less than
  # half the compile time of -O2 -g, which dominated a clean test run.
  asan) flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DNAIPORA_SANITIZE=ON
               "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG") ;;
  *) echo "unknown build kind $kind" >&2; exit 2 ;;
esac
gen=()
if command -v ninja >/dev/null 2>&1; then gen=(-G Ninja); fi
if [ ! -f "$root/$dir/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$root/$dir" "${gen[@]}" "${flags[@]}" >/dev/null
fi
cmake --build "$root/$dir" -j"${NAIPORA_JOBS:-$(nproc)}"
