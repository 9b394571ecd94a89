#pragma once
// CompressorParams: the master compressor's settings, as a game hands them
// to the engine (EngineConfig::compressor, Audio::set_compressor).
namespace auralith::audio {

struct CompressorParams {
    float pre_gain = 1.0f;  // linear, applied before the compressor
    float threshold_db = -12.0f;
    float attack_s = 0.003f;
    float release_s = 0.125f;
    float knee_db = 12.0f;
    float ratio = 12.0f;
};

}  // namespace auralith::audio
