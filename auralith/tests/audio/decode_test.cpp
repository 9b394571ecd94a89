// Decoding whole sound files written with libsndfile at test time.
#include <gtest/gtest.h>

#include <sndfile.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <variant>

#include <auralith/audio/decode.hpp>

#include "audio/decode_fixtures.hpp"
#include "audio/mixer_harness.hpp"

namespace auralith::audio {
namespace {

using namespace testing;

struct FormatCase {
    const char* name;
    int format;
    bool lossless;     // same frame count, samples within `tolerance`
    float tolerance;
};

const FormatCase kFormats[] = {
    {"u8.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_U8, true, 1.0f / 64.0f},
    {"s16.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, true, 1e-4f},
    {"s24.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_24, true, 1e-6f},
    {"s32.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_32, true, 1e-6f},
    {"float.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, true, 0.0f},
    {"ima.wav", SF_FORMAT_WAV | SF_FORMAT_IMA_ADPCM, false, 0.0f},
    {"ms.wav", SF_FORMAT_WAV | SF_FORMAT_MS_ADPCM, false, 0.0f},
    {"s16.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, true, 1e-4f},
    {"vorbis.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, false, 0.0f},
    {"layer3.mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, false, 0.0f},
};

TEST(DecodeFile, EveryFormatDecodesAtItsOwnRateAndChannels) {
    TempDir dir;
    for (const FormatCase& c : kFormats) {
        for (int channels : {1, 2}) {
            const int rate = 22050;
            const std::size_t frames = 11025;
            const auto written = sine_frames(frames, channels, rate);
            const auto path = dir.path() / (std::to_string(channels) + c.name);
            ASSERT_TRUE(write_sound(path, c.format, channels, rate, written)) << c.name;
            auto result = decode::decode_file(path);
            ASSERT_EQ(result.index(), 0u) << c.name << ": " << std::get<1>(result);
            const Sound& s = std::get<Sound>(result);
            EXPECT_EQ(s.channels, static_cast<std::uint64_t>(channels)) << c.name;
            EXPECT_EQ(s.rate, 22050u) << c.name;
            if (c.lossless) {
                ASSERT_EQ(s.frames(), frames) << c.name;
                for (std::size_t i = 0; i < written.size(); ++i) {
                    ASSERT_NEAR(s.samples[i], written[i], c.tolerance) << c.name << " sample " << i;
                }
            } else {
                // Lossy and ADPCM codecs: about the same length, the tone of each channel kept.
                EXPECT_NEAR(static_cast<double>(s.frames()), static_cast<double>(frames), 2048.0) << c.name;
                for (int ch = 0; ch < channels; ++ch) {
                    std::vector<float> one;
                    for (std::size_t i = 2048; i + 2048 < s.frames(); ++i) one.push_back(s.samples[i * channels + ch]);
                    EXPECT_NEAR(goertzel(one, 440.0 * (ch + 1), rate), 0.5, 0.05) << c.name << " channel " << ch;
                }
            }
        }
    }
}

TEST(DecodeFile, IntegerSamplesConvertByTheirWidth) {
    TempDir dir;
    struct Case {
        int format;
        std::vector<int> written;  // as libsndfile's 32-bit integer samples
        std::vector<float> expect;
    };
    const int m = std::numeric_limits<int>::min();
    const Case cases[] = {
        // u8: stored x = v + 128, read (x - 128) x 2^-7.
        {SF_FORMAT_WAV | SF_FORMAT_PCM_U8, {0, 1 << 24, -(1 << 24), m}, {0.0f, 1.0f / 128.0f, -1.0f / 128.0f, -1.0f}},
        {SF_FORMAT_WAV | SF_FORMAT_PCM_16, {0, 1 << 16, 32767 << 16, m}, {0.0f, 0x1p-15f, 32767.0f / 32768.0f, -1.0f}},
        {SF_FORMAT_WAV | SF_FORMAT_PCM_24, {1 << 8, -(5 << 8), m}, {0x1p-23f, -5.0f * 0x1p-23f, -1.0f}},
        {SF_FORMAT_WAV | SF_FORMAT_PCM_32, {1 << 7, -(1 << 7), m}, {0x1p-24f, -0x1p-24f, -1.0f}},
    };
    for (const Case& c : cases) {
        const auto path = dir.path() / "ints.wav";
        SF_INFO info{};
        info.channels = 1;
        info.samplerate = 8000;
        info.format = c.format;
        SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
        ASSERT_NE(f, nullptr);
        sf_writef_int(f, c.written.data(), static_cast<sf_count_t>(c.written.size()));
        sf_close(f);
        auto result = decode::decode_file(path);
        ASSERT_EQ(result.index(), 0u);
        EXPECT_EQ(std::get<Sound>(result).samples, c.expect) << std::hex << c.format;
    }
}

TEST(DecodeFile, FileCutShortKeepsWhatDecodedBeforeTheCut) {
    TempDir dir;
    for (const FormatCase& c : kFormats) {
        const auto path = dir.path() / c.name;
        const std::size_t frames = 88200;
        const auto written = sweep_frames(frames, 2);
        ASSERT_TRUE(write_sound(path, c.format, 2, 44100, written)) << c.name;
        cut_file(path, 0.7);
        auto result = decode::decode_file(path);
        ASSERT_EQ(result.index(), 0u) << c.name << ": " << std::get<1>(result);
        const Sound& s = std::get<Sound>(result);
        EXPECT_GT(s.frames(), frames * 4 / 10) << c.name;
        if (c.lossless) {
            // What decoded is the start of the sound, unchanged.
            for (std::size_t i = 0; i < s.samples.size(); i += 97) {
                ASSERT_NEAR(s.samples[i], written[i], std::max(c.tolerance, 1e-6f)) << c.name << " sample " << i;
            }
        }
        EXPECT_LT(s.frames(), frames) << c.name;
        EXPECT_EQ(s.channels, 2u);
    }
}

TEST(DecodeFile, ErrorsBeginWithThePath) {
    TempDir dir;
    const auto garbage = dir.path() / "noise.wav";
    write_file(garbage, std::string(4096, '\x5a'));
    const auto empty = dir.path() / "empty.ogg";
    write_file(empty, "");
    const auto missing = dir.path() / "missing.flac";
    for (const auto& path : {garbage, empty, missing, dir.path()}) {
        auto result = decode::decode_file(path);
        ASSERT_EQ(result.index(), 1u) << path;
        const std::string& error = std::get<std::string>(result);
        EXPECT_EQ(error.rfind(path.string() + ": ", 0), 0u) << error;
        EXPECT_GT(error.size(), path.string().size() + 2) << error;
    }
    EXPECT_EQ(std::get<std::string>(decode::decode_file(missing)), missing.string() + ": No such file or directory");
}

}  // namespace
}  // namespace auralith::audio
