// WAV (PCM and ADPCM), FLAC and the other containers libsndfile reads,
// through its virtual I/O over the opened file.
#include <sndfile.h>

#include <memory>
#include <vector>

#include "audio/decode/decoders.hpp"

namespace auralith::audio::decode {

namespace {

InputFile& input(void* user) { return *static_cast<InputFile*>(user); }

sf_count_t vio_length(void* user) { return static_cast<sf_count_t>(input(user).size()); }

sf_count_t vio_seek(sf_count_t offset, int whence, void* user) {
    if (!input(user).seek(offset, whence)) return -1;
    return static_cast<sf_count_t>(input(user).tell());
}

sf_count_t vio_read(void* ptr, sf_count_t count, void* user) {
    if (count <= 0) return 0;
    return static_cast<sf_count_t>(input(user).read(ptr, static_cast<std::size_t>(count)));
}

sf_count_t vio_write(const void*, sf_count_t, void*) { return 0; }

sf_count_t vio_tell(void* user) { return static_cast<sf_count_t>(input(user).tell()); }

struct SndfileCloser {
    void operator()(SNDFILE* s) const noexcept { sf_close(s); }
};

constexpr std::size_t kChunkFrames = 4096;

}  // namespace

DecodeResult decode_sndfile(InputFile& file, const std::string& shown) {
    SF_VIRTUAL_IO io{vio_length, vio_seek, vio_read, vio_write, vio_tell};
    SF_INFO info{};
    std::unique_ptr<SNDFILE, SndfileCloser> snd(sf_open_virtual(&io, SFM_READ, &info, &file));
    if (!snd) return shown + ": " + sf_strerror(nullptr);

    const std::size_t channels = info.channels > 0 ? static_cast<std::size_t>(info.channels) : 1;
    const std::uint32_t rate = info.samplerate > 0 ? static_cast<std::uint32_t>(info.samplerate) : 44100u;

    // Never sized from info.frames: a damaged stream can claim 2^63 - 1.
    Sound sound;
    sound.channels = channels;
    sound.rate = rate;
    std::vector<float> chunk(kChunkFrames * channels);
    for (;;) {
        const sf_count_t got = sf_readf_float(snd.get(), chunk.data(), static_cast<sf_count_t>(kChunkFrames));
        if (got <= 0) break;
        sound.samples.insert(sound.samples.end(), chunk.begin(),
                             chunk.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(got) * channels));
    }
    // A read error part-way ends the stream with what decoded before it;
    // one before the first frame is a failure.
    if (sound.samples.empty() && sf_error(snd.get()) != SF_ERR_NO_ERROR) return shown + ": " + sf_strerror(snd.get());
    return sound;
}

}  // namespace auralith::audio::decode
