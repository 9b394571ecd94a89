#pragma once
// Small helpers the combat screen's files share.
#include <auralith/app.hpp>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

namespace naipora::screens {

// The one way the screen plays a cue: volume 1 on a bus, with an optional
// pan and pitch, every other option at its default. A name the sound
// library lacks is skipped by the audio service.
inline void play_on(auralith::App& app, std::string_view name, std::string_view bus,
                    std::optional<float> pan = std::nullopt, float pitch = 0.0f) {
    auralith::audio::PlayParams params;
    params.bus = std::string(bus);
    params.pan = pan;
    params.pitch = pitch;
    (void)app.audio.play(name, std::move(params));
}

// A row's cursor held inside a list of `length` entries (0 when empty).
inline std::uint64_t clamp_cursor(std::uint64_t cursor, std::size_t length) {
    return length == 0 ? 0 : std::min<std::uint64_t>(cursor, length - 1);
}

}  // namespace naipora::screens
