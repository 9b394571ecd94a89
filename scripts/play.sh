#!/usr/bin/env bash
# Installs what is missing, builds the game in Release and starts it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
scripts/deps.sh
scripts/build.sh build-release release
export AURALITH_ASSETS="${AURALITH_ASSETS:-$root/assets}"
exec build-release/naipora "$@"
