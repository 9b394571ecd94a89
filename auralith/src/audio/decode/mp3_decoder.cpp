// MPEG audio through libmpg123, reading the opened file. The library is kept
// quiet: it would print its own complaints about damaged frames on the
// player's terminal, so its errors go to our log at debug level instead.
// Gapless decoding drops the encoder's delay and padding where the file
// declares them.
#include <mpg123.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

#include "audio/decode/decoders.hpp"
#include "auralith/log.hpp"

namespace auralith::audio::decode {

namespace {

InputFile& input(void* handle) { return *static_cast<InputFile*>(handle); }

ssize_t read_handle(void* handle, void* buffer, size_t bytes) {
    return static_cast<ssize_t>(input(handle).read(buffer, bytes));
}

off_t seek_handle(void* handle, off_t offset, int whence) {
    if (!input(handle).seek(offset, whence)) return -1;
    return static_cast<off_t>(input(handle).tell());
}

struct HandleCloser {
    void operator()(mpg123_handle* h) const noexcept { mpg123_delete(h); }
};

void log_error(const std::string& shown, const char* what) {
    log::get("auralith::audio::library")->debug("audio: mpg123: {}: {}", shown, what);
}

}  // namespace

DecodeResult decode_mp3(InputFile& file, const std::string& shown) {
    static std::once_flag init;
    std::call_once(init, [] { (void)mpg123_init(); });

    int err = MPG123_OK;
    std::unique_ptr<mpg123_handle, HandleCloser> mh(mpg123_new(nullptr, &err));
    if (!mh) return shown + ": " + mpg123_plain_strerror(err);
    mpg123_param(mh.get(), MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_FORCE_FLOAT | MPG123_GAPLESS, 0.0);
    const auto fail = [&](const char* what) {
        log_error(shown, what);
        return DecodeResult(shown + ": " + what);
    };
    if (mpg123_replace_reader_handle(mh.get(), read_handle, seek_handle, nullptr) != MPG123_OK ||
        mpg123_open_handle(mh.get(), &file) != MPG123_OK) {
        return fail(mpg123_strerror(mh.get()));
    }
    long rate = 0;
    int channels = 0, encoding = 0;
    if (mpg123_getformat(mh.get(), &rate, &channels, &encoding) != MPG123_OK) return fail(mpg123_strerror(mh.get()));
    if (encoding != MPG123_ENC_FLOAT_32 || channels < 1) return fail("no float output for this stream");

    Sound sound;
    sound.channels = static_cast<std::uint64_t>(channels);
    sound.rate = rate > 0 ? static_cast<std::uint32_t>(rate) : 44100u;
    auto now_channels = static_cast<std::size_t>(channels);
    std::vector<float> block(std::max<std::size_t>(mpg123_outblock(mh.get()) / sizeof(float), 1152 * 2));
    bool damaged = false;
    for (;;) {
        std::size_t bytes = 0;
        const int got = mpg123_read(mh.get(), block.data(), block.size() * sizeof(float), &bytes);
        const std::size_t frames = bytes / (sizeof(float) * now_channels);
        append_frames(sound.samples, sound.channels, block.data(), now_channels, frames);
        if (got == MPG123_OK) continue;
        if (got == MPG123_DONE) break;
        if (got == MPG123_NEW_FORMAT) {
            // A stream that changes its channel count part-way keeps the
            // first count.
            if (mpg123_getformat(mh.get(), &rate, &channels, &encoding) == MPG123_OK && channels >= 1 &&
                encoding == MPG123_ENC_FLOAT_32) {
                now_channels = static_cast<std::size_t>(channels);
                continue;
            }
        }
        // Whatever decoded before the error is kept.
        log_error(shown, mpg123_strerror(mh.get()));
        damaged = true;
        break;
    }
    if (damaged && sound.samples.empty()) return shown + ": " + mpg123_strerror(mh.get());
    return sound;
}

}  // namespace auralith::audio::decode
