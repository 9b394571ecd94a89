#pragma once
// FilterSpec: the design of one filter as a game asks for it, on a voice
// (PlayParams::filter, cmd::SetFilter, cmd::GlideFilter) or on a bus
// (Audio::set_bus_filter). The mixer designs it as a second-order section.
#include <cstdint>

namespace auralith::audio {

enum class FilterKind : std::uint8_t {
    LowPass = 0,
    HighPass = 1,
    BandPass = 2,  // 0 dB peak
    Notch = 3,
    Peaking = 4,
    LowShelf = 5,
    HighShelf = 6,
    AllPass = 7,
    None = 255,  // no filter; any other value outside 0..7 designs as low-pass
};

struct FilterSpec {
    float freq_hz = 1000.0f;
    float q = 0.70710677f;
    float gain_db = 0.0f;
    FilterKind kind = FilterKind::None;
};

}  // namespace auralith::audio
