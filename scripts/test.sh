#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: in a
# Release build and in an AddressSanitizer + UndefinedBehaviorSanitizer build.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
scripts/deps.sh

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

status=0
for kind in release asan; do
  dir="build-$kind"
  echo "== $kind build"
  scripts/build.sh "$dir" "$kind"
  echo "== $kind tests"
  if ! (cd "$dir" && ctest --output-on-failure -j"$(nproc)" --timeout 600); then
    status=1
  fi
done
exit $status
