// Decoding a whole sound file: the file opened through a 64 KiB buffer, the
// container recognised from its first bytes (the extension only breaks a
// tie), and the decoder for it.
#include "audio/decode/decode.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <new>

#include "audio/decode/decoders.hpp"

namespace auralith::audio::decode {

// The body runs before the members are destroyed, so the stream is closed while `buffer_`, which
// stdio still uses, exists. `file_` stays null after a failed open, and fclose must not be given
// null.
InputFile::~InputFile() {
    if (file_ != nullptr) std::fclose(file_);
}

bool InputFile::open(const char* path) {
    file_ = std::fopen(path, "rb");
    if (file_ == nullptr) return false;
    buffer_.resize(65536);
    // setvbuf has to come before any other operation on the stream, and `buffer_` must not be
    // resized afterwards, since stdio keeps its address.
    std::setvbuf(file_, buffer_.data(), _IOFBF, buffer_.size());
    return true;
}

std::size_t InputFile::read(void* dst, std::size_t n) { return n == 0 ? 0 : std::fread(dst, 1, n, file_); }

bool InputFile::seek(std::int64_t offset, int whence) { return fseeko(file_, static_cast<off_t>(offset), whence) == 0; }

std::int64_t InputFile::tell() { return static_cast<std::int64_t>(ftello(file_)); }

std::int64_t InputFile::size() {
    struct stat st {};
    // Asks the descriptor rather than seeking to the end, so the read position stays where the
    // decoder left it.
    if (fstat(fileno(file_), &st) != 0) return -1;
    return static_cast<std::int64_t>(st.st_size);
}

void append_frames(std::vector<float>& out, std::size_t out_channels, const float* in, std::size_t in_channels,
                   std::size_t frames) {
    if (in_channels == out_channels) {
        out.insert(out.end(), in, in + frames * in_channels);
        return;
    }
    const std::size_t shared = std::min(in_channels, out_channels);
    const std::size_t base = out.size();
    // The zero fill is what silences missing channels, as the loop copies only the shared ones:
    // mono frames a, b put into stereo become a, 0, b, 0.
    out.resize(base + frames * out_channels, 0.0f);
    for (std::size_t f = 0; f < frames; ++f) {
        std::copy_n(in + f * in_channels, shared, out.data() + base + f * out_channels);
    }
}

namespace {

bool starts_with(const std::array<unsigned char, 4>& head, std::size_t got, const char* magic) {
    return got >= 4 && std::memcmp(head.data(), magic, 4) == 0;
}

// An ID3v2 tag, or the header of an MPEG audio frame (sync, a version, a
// layer, a bit rate and a sample rate that are not reserved).
bool looks_like_mpeg(const std::array<unsigned char, 4>& h, std::size_t got) {
    if (got >= 3 && h[0] == 'I' && h[1] == 'D' && h[2] == '3') return true;
    // The sync is eleven set bits, the whole first byte and the top three of the second. Bytes FF
    // FB 90 give version 3, layer 1, bitrate 9 and rate 0, and pass.
    if (got < 4 || h[0] != 0xFF || (h[1] & 0xE0) != 0xE0) return false;
    const unsigned version = (h[1] >> 3) & 3u, layer = (h[1] >> 1) & 3u;
    const unsigned bitrate = h[2] >> 4, rate = (h[2] >> 2) & 3u;
    return version != 1 && layer != 0 && bitrate != 15 && rate != 3;
}

bool has_mp3_extension(const std::filesystem::path& path) {
    std::string ext = path.extension().string();
    // Folds ASCII letters only, so the result does not depend on the locale.
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return ext == ".mp3";
}

DecodeResult decode_opened(InputFile& file, const std::filesystem::path& path, const std::string& shown) {
    std::array<unsigned char, 4> head{};
    const std::size_t got = file.read(head.data(), head.size());
    file.seek(0, SEEK_SET);
    if (starts_with(head, got, "OggS")) {
        // Only an absent result falls through to libsndfile; a Vorbis stream that fails to decode
        // returns its error text here.
        if (auto vorbis = decode_vorbis(file, shown)) return std::move(*vorbis);
        // The Vorbis attempt has moved the read position.
        file.seek(0, SEEK_SET);
        return decode_sndfile(file, shown);
    }
    // These signatures outrank the extension: a RIFF file named x.mp3 still goes to libsndfile.
    const bool other_container = starts_with(head, got, "RIFF") || starts_with(head, got, "RIFX") ||
                                 starts_with(head, got, "RF64") || starts_with(head, got, "FORM") ||
                                 starts_with(head, got, "fLaC");
    if (!other_container && (looks_like_mpeg(head, got) || has_mp3_extension(path))) return decode_mp3(file, shown);
    return decode_sndfile(file, shown);
}

}  // namespace

DecodeResult decode_file(const std::filesystem::path& path) {
    const std::string shown = path.string();
    InputFile file;
    if (!file.open(path.c_str())) return shown + ": " + std::strerror(errno);
    try {
        return decode_opened(file, path, shown);
    } catch (const std::bad_alloc&) {
        // A stream that claims more sound than memory holds.
        return shown + ": out of memory";
    }
}

}  // namespace auralith::audio::decode
