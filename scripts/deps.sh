#!/usr/bin/env bash
# Installs, once, the Debian packages the build and the tests need.
# Runs apt-get update only when something is missing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config ninja-build
  libsdl2-dev nlohmann-json3-dev libspdlog-dev libfmt-dev libicu-dev
  libsndfile1-dev libvorbis-dev libogg-dev libmpg123-dev libasound2-dev
  libspeechd-dev libespeak-ng-dev libpcaudio-dev
  libmysofa-dev libfftw3-dev libkissfft-dev libconcurrentqueue-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  xvfb xauth xdotool speech-dispatcher speech-dispatcher-espeak-ng espeak-ng sox python3
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "deps: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
