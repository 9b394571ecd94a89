#include <auralith/audio/decode.hpp>

#include <sndfile.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace auralith::audio::decode {

namespace {

// The file behind libsndfile's virtual I/O, read through a 64 KiB buffer.
struct BufferedFile {
    std::FILE* file = nullptr;
    std::vector<char> buffer;
    ~BufferedFile() {
        if (file != nullptr) std::fclose(file);
    }
};

sf_count_t vio_length(void* user) {
    auto* f = static_cast<BufferedFile*>(user);
    struct stat st {};
    if (fstat(fileno(f->file), &st) != 0) return -1;
    return static_cast<sf_count_t>(st.st_size);
}

sf_count_t vio_seek(sf_count_t offset, int whence, void* user) {
    auto* f = static_cast<BufferedFile*>(user);
    if (fseeko(f->file, static_cast<off_t>(offset), whence) != 0) return -1;
    return static_cast<sf_count_t>(ftello(f->file));
}

sf_count_t vio_read(void* ptr, sf_count_t count, void* user) {
    auto* f = static_cast<BufferedFile*>(user);
    if (count <= 0) return 0;
    return static_cast<sf_count_t>(std::fread(ptr, 1, static_cast<std::size_t>(count), f->file));
}

sf_count_t vio_write(const void*, sf_count_t, void*) { return 0; }

sf_count_t vio_tell(void* user) {
    auto* f = static_cast<BufferedFile*>(user);
    return static_cast<sf_count_t>(ftello(f->file));
}

struct SndfileCloser {
    void operator()(SNDFILE* s) const noexcept { sf_close(s); }
};

constexpr std::size_t kChunkFrames = 4096;

}  // namespace

DecodeResult decode_file(const std::filesystem::path& path) {
    const std::string shown = path.string();
    BufferedFile file;
    file.file = std::fopen(path.c_str(), "rb");
    if (file.file == nullptr) return shown + ": " + std::strerror(errno);
    file.buffer.resize(65536);
    std::setvbuf(file.file, file.buffer.data(), _IOFBF, file.buffer.size());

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
        // A read error part-way ends the stream with what decoded before it.
        if (got <= 0) break;
        sound.samples.insert(sound.samples.end(), chunk.begin(),
                             chunk.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(got) * channels));
    }
    return sound;
}

}  // namespace auralith::audio::decode
