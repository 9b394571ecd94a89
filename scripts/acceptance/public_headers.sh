#!/usr/bin/env bash
# The engine's public surface stands on its own: a game-side file that
# includes only auralith/app.hpp compiles with nothing but auralith/include
# and the system's include paths (no mixer, back end or Fluent parser
# headers), and so does every public header by itself.
set -euo pipefail
build="$1"
src="$2"
cxx="$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$build/CMakeCache.txt")"
cxx="${cxx:-c++}"
flags=(-std=c++20 -fsyntax-only -Wall -Wextra -Werror -I"$src/auralith/include")
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cat >"$work/game_side.cpp" <<'CPP'
#include <auralith/app.hpp>

// What a game's screen does with the services App gives it.
void game_side(auralith::App& app) {
    auralith::audio::PlayParams params;
    params.bus = "ui";
    params.filter = auralith::audio::FilterSpec{800.0f, 0.7f, 0.0f, auralith::audio::FilterKind::LowPass};
    (void)app.audio.play("ui/move", params);
    app.audio.set_bus_filter("music", auralith::audio::FilterSpec{});
    app.audio.set_compressor(auralith::audio::CompressorParams{});
    app.audio.set_spatial(auralith::audio::SpatialConfig{});
    (void)app.audio.library.contains("ui/move");
    (void)app.audio.bus_volumes.get("music");
    (void)app.audio.now();
    app.speech.speak(app.i18n.tr("menu-back"), true);
    auralith::EngineConfig config("game", "Game");
    config.audio_output = auralith::audio::OutputMode::FrameClock;
    config.compressor.ratio = 4.0f;
    config.spatial.mode = auralith::audio::SpatialMode::Pan;
}
CPP
"$cxx" "${flags[@]}" "$work/game_side.cpp"

# Every public header alone, four at a time.
export cxx work
export flags_text="${flags[*]}"
(cd "$src/auralith/include" && find auralith -name '*.hpp' | sort) |
  xargs -P 4 -I{} sh -c 'f="$work/$(echo "$1" | tr / _).cpp"; printf "#include <%s>\n" "$1" >"$f"; \
    $cxx $flags_text "$f" || { echo "not standalone: $1" >&2; exit 255; }' _ {}
echo "public headers compile on their own"
