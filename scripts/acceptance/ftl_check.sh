#!/usr/bin/env bash
# Every Fluent catalogue of the game and the engine parses without an error.
set -euo pipefail
build="$1"
src="$2"
tool="$build/ftl-check"
if [ ! -x "$tool" ]; then
  echo "ftl-check is not built in $build" >&2
  exit 1
fi
files=()
while IFS= read -r -d '' f; do files+=("$f"); done < <(
  find "$src/assets" "$src/auralith/locales" -name '*.ftl' -type f -print0 2>/dev/null | sort -z)
if [ "${#files[@]}" -eq 0 ]; then
  echo "no catalogues found" >&2
  exit 1
fi
"$tool" "${files[@]}"
