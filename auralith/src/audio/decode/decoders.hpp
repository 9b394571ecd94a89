#pragma once
// The decoders behind decode::decode_file, each reading an opened file from
// its start: libvorbis for Ogg Vorbis, libmpg123 for MP3, libsndfile for
// everything else (WAV PCM and ADPCM, FLAC, ...). Every error text begins
// with the file's path.
//
// One rule holds for all of them: a stream that breaks off part-way keeps
// every frame that decoded before the break, but a stream that breaks off
// before its first frame is a failure, not an empty sound. Only a
// well-formed stream that holds no audio decodes to an empty sound.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "audio/decode/decode.hpp"

namespace auralith::audio::decode {

// A sound file opened for reading through a 64 KiB buffer.
class InputFile {
public:
    InputFile() = default;
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;
    ~InputFile();

    // False with errno set when the file cannot be opened.
    bool open(const char* path);

    // Reads up to `n` bytes; fewer at the end of the file or on an error.
    std::size_t read(void* dst, std::size_t n);
    bool seek(std::int64_t offset, int whence);
    std::int64_t tell();
    // Size in bytes, -1 when unknown.
    std::int64_t size();

private:
    std::FILE* file_ = nullptr;
    std::vector<char> buffer_;
};

// Appends `frames` frames of `in_channels` interleaved samples as frames of
// `out_channels`: missing channels are 0, extra channels are dropped.
void append_frames(std::vector<float>& out, std::size_t out_channels, const float* in, std::size_t in_channels,
                   std::size_t frames);

// Ogg Vorbis; absent when the file holds no Vorbis stream (another Ogg codec).
std::optional<DecodeResult> decode_vorbis(InputFile& file, const std::string& shown);

// MPEG audio layers I to III.
DecodeResult decode_mp3(InputFile& file, const std::string& shown);

// Whatever libsndfile recognises by content.
DecodeResult decode_sndfile(InputFile& file, const std::string& shown);

}  // namespace auralith::audio::decode
