#!/usr/bin/env bash
# The fuzz targets of fuzz/ find nothing: the strict JSON reader with the
# storage document, and the Fluent parser with its resolver. They are built
# with clang's libFuzzer in <build dir>/fuzz and each runs for about 20 s with
# a fixed seed, from the small corpus kept in fuzz/corpus. The sanitizer
# build skips this (exit 77): the targets carry their own sanitizers, and one
# run per test pass is enough.
# Usage: fuzz.sh <build dir> <source dir>
set -euo pipefail
build=$(cd "$1" && pwd)
source_dir=$(cd "${2:-$(dirname "$0")/../..}" && pwd)
seconds=${AURALITH_FUZZ_SECONDS:-20}

if grep -q '^NAIPORA_SANITIZE:BOOL=ON' "$build/CMakeCache.txt" 2>/dev/null; then
    echo "fuzz: skipped in the sanitizer build"
    exit 77
fi
command -v clang++ >/dev/null || { echo "fuzz: FAIL: clang++ is missing (scripts/deps.sh installs it)"; exit 1; }

fuzz_build="$build/fuzz"
if [[ ! -f "$fuzz_build/CMakeCache.txt" ]]; then
    gen=()
    if command -v ninja >/dev/null 2>&1; then gen=(-G Ninja); fi
    cmake -S "$source_dir/fuzz" -B "$fuzz_build" "${gen[@]}" -DCMAKE_CXX_COMPILER=clang++ >/dev/null
fi
cmake --build "$fuzz_build" -j"${NAIPORA_JOBS:-$(nproc)}" >"$build/fuzz-build.log" 2>&1 ||
    { cat "$build/fuzz-build.log"; echo "fuzz: FAIL: the fuzz targets did not build"; exit 1; }

work=$(mktemp -d)
# Storage syncs every write: its documents go to a RAM file system when
# there is one, so the run spends its time on inputs, not on the disk.
if [[ -d /dev/shm && -w /dev/shm ]]; then docs=$(mktemp -d -p /dev/shm auralith-fuzz-XXXXXX); else docs="$work/docs"; fi
mkdir -p "$docs"
trap 'rm -rf "$work" "$docs"' EXIT

# fuzz <target> <corpus> <dictionary>
fuzz() {
    local name=$1 corpus=$2 dict=$3 status=0
    mkdir -p "$work/$name/found" "$work/$name/artifacts"
    # New inputs go to the scratch folder first in the list, never into the
    # repository's corpus.
    AURALITH_FUZZ_DIR="$docs" "$fuzz_build/$name" -seed=1 -max_total_time="$seconds" -timeout=10 \
        -rss_limit_mb=2048 -max_len=8192 -dict="$dict" -print_final_stats=1 \
        -artifact_prefix="$work/$name/artifacts/" "$work/$name/found" "$corpus" >"$work/$name/log" 2>&1 || status=$?
    if ((status != 0)) || [[ -n "$(ls -A "$work/$name/artifacts")" ]]; then
        tail -60 "$work/$name/log"
        for artifact in "$work/$name/artifacts"/*; do
            [[ -e "$artifact" ]] || continue
            echo "fuzz: $name: input $(basename "$artifact") (base64):"
            base64 -w 0 "$artifact" | head -c 4000
            echo
        done
        echo "fuzz: $name: FAIL (status $status)"
        return 1
    fi
    local runs
    runs=$(grep -oE 'stat::number_of_executed_units: *[0-9]+' "$work/$name/log" | grep -oE '[0-9]+$' || echo "?")
    echo "fuzz: $name: nothing found in $runs inputs"
}

fuzz json_storage_fuzz "$source_dir/fuzz/corpus/json" "$source_dir/fuzz/json.dict"
fuzz fluent_fuzz "$source_dir/fuzz/corpus/fluent" "$source_dir/fuzz/fluent.dict"
