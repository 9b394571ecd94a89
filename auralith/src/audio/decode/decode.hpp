#pragma once
// Decoding a whole sound file (WAV PCM and ADPCM, Ogg Vorbis, MP3, FLAC;
// recognised by content) into interleaved 32-bit float at the file's own
// rate. No resampling and no channel conversion. A stream that breaks off
// part-way (a damaged packet, a file cut short) keeps what decoded before
// it; one that breaks off before its first frame is an error, while a
// well-formed stream with no audio is an empty sound. The decoders print
// nothing on the terminal. Every error text begins with the file's path.
#include <filesystem>
#include <string>
#include <variant>

#include <auralith/audio/sound.hpp>

namespace auralith::audio::decode {

// Index 0: the decoded sound; index 1: the error text.
using DecodeResult = std::variant<Sound, std::string>;

DecodeResult decode_file(const std::filesystem::path& path);

}  // namespace auralith::audio::decode
