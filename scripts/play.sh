#!/usr/bin/env bash
# Installs what is missing, builds the game in Release and starts it. The
# build puts the asset folder (generated sounds, a link to the catalogues)
# beside the executable, where the game looks first.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
scripts/deps.sh
scripts/build.sh build-release release
exec build-release/naipora "$@"
