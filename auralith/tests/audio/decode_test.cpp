// Decoding whole sound files written with libsndfile at test time.
#include <gtest/gtest.h>

#include <ogg/ogg.h>
#include <sndfile.h>
#include <vorbis/codec.h>

#include <algorithm>
#include <cstring>
#include <cstdint>
#include <limits>
#include <variant>

#include "audio/decode/decode.hpp"

#include "auralith/log.hpp"
#include "audio/decode_fixtures.hpp"
#include "audio/mixer_harness.hpp"

namespace auralith::audio {
namespace {

using namespace testing;

// Sounds are generated, written through libsndfile into a temporary folder, sometimes cut or
// damaged, then passed to decode::decode_file and compared with what was written. The result is a
// variant: index 0 holds a Sound, index 1 an error string, so the tests check the index before
// they read the Sound. The rows of kFormats drive the whole-file, cut-file and damaged-file tests,
// and `lossless` picks between sample-by-sample comparison and looser checks. For Ogg Vorbis the
// expected frame counts come from vorbis_packets, which works them out from the file's bytes and
// not from the decoder under test.
struct FormatCase {
    const char* name;
    int format;
    bool lossless;     // same frame count, samples within `tolerance`
    float tolerance;
};

// `tolerance` is read only for lossless rows, so the 0.0f of the others means nothing, while for
// float.wav it demands exact samples. One step of 8-bit audio is 1/128, so 1/64 allows two steps.
// A row added here joins three tests at once.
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
            // The streamed std::get<1> is evaluated only when the assertion fails. On a result
            // that holds a Sound it would throw std::bad_variant_access.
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
                    // Drops 2048 frames at each end, where a codec's delay and padding would
                    // disturb the tone. A file of 11025 frames leaves 6929 to measure. Writing the
                    // bound as i + 2048 < frames avoids an unsigned subtraction that would wrap on
                    // a very short result.
                    for (std::size_t i = 2048; i + 2048 < s.frames(); ++i) one.push_back(s.samples[i * channels + ch]);
                    // sine_frames gives channel 0 a tone of 440 Hz and channel 1 one of 880 Hz,
                    // both at amplitude 0.5, so swapped or mixed channels fail here as well as a
                    // wrong level.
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
    // The lowest int is full negative scale at every width, so each case ends with it and expects
    // exactly -1.0f.
    const int m = std::numeric_limits<int>::min();
    // libsndfile keeps the top bits of each int, so a value shifted left by 32 minus the width is
    // stored unshifted. For 16 bits, 1 << 16 is stored as 1 and reads back as 1/32768, or 2^-15.
    // The expected values are exact floats, which lets the test compare whole vectors with == and
    // no tolerance.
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
        // Closing completes the file's header and flushes its data, so it has to come before the
        // decode.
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
        // A share of the bytes need not be the same share of the frames in a compressed file, so
        // 70% of the bytes only has to give more than 35280 of the 88200 frames.
        EXPECT_GT(s.frames(), frames * 4 / 10) << c.name;
        if (c.lossless) {
            // What decoded is the start of the sound, unchanged.
            for (std::size_t i = 0; i < s.samples.size(); i += 97) {
                // The stride of 97 is odd, so the checked indices alternate between the two
                // interleaved channels. The floor of 1e-6f loosens only float.wav, whose own
                // tolerance is zero.
                ASSERT_NEAR(s.samples[i], written[i], std::max(c.tolerance, 1e-6f)) << c.name << " sample " << i;
            }
        }
        EXPECT_LT(s.frames(), frames) << c.name;
        EXPECT_EQ(s.channels, 2u);
    }
}

// --- Ogg Vorbis: what a cut keeps ---------------------------------------------

namespace {

// One audio packet of an Ogg Vorbis file: the offset just past its last byte
// and the frames the decoder returns once it has the packet.
struct VorbisPacket {
    std::size_t end = 0;
    std::size_t frames = 0;
};

// Read independently of the decoder: packet ends from the pages' lacing
// tables, frames from the packets' block sizes (each packet after the first
// completes the overlap with the one before: a quarter of each block).
std::vector<VorbisPacket> vorbis_packets(const std::string& bytes) {
    std::vector<std::size_t> ends;
    // An Ogg page header has 27 fixed bytes, the last of them (offset 26) counting the entries of
    // the lacing table that follows. The body starts after that table, and the next page starts
    // where the body ends.
    for (std::size_t page = 0; page + 27 <= bytes.size();) {
        const std::size_t segments = static_cast<unsigned char>(bytes[page + 26]);
        std::size_t pos = page + 27 + segments;
        for (std::size_t i = 0; i < segments; ++i) {
            const auto lace = static_cast<unsigned char>(bytes[page + 27 + i]);
            pos += lace;
            // A lacing value of 255 means the packet goes on, and a smaller one ends it. A packet
            // of 600 bytes is laced 255, 255, 90 and one of 510 bytes 255, 255, 0. A packet that
            // runs into the next page gets its end from that page's table.
            if (lace < 255) ends.push_back(pos);
        }
        page = pos;
    }
    ogg_sync_state sync;
    ogg_stream_state stream;
    vorbis_info info;
    vorbis_comment comment;
    ogg_sync_init(&sync);
    vorbis_info_init(&info);
    vorbis_comment_init(&comment);
    char* buffer = ogg_sync_buffer(&sync, static_cast<long>(bytes.size()));
    std::memcpy(buffer, bytes.data(), bytes.size());
    ogg_sync_wrote(&sync, static_cast<long>(bytes.size()));
    std::vector<VorbisPacket> out;
    ogg_page page;
    bool started = false;
    std::size_t index = 0;
    long previous = 0;
    while (ogg_sync_pageout(&sync, &page) == 1) {
        // The stream needs the serial number of the first page, so it can't be set up before the
        // loop.
        if (!started) ogg_stream_init(&stream, ogg_page_serialno(&page));
        started = true;
        ogg_stream_pagein(&stream, &page);
        ogg_packet packet;
        while (ogg_stream_packetout(&stream, &packet) == 1) {
            // Pairs the n-th packet from libogg with the n-th end found by hand. at() throws if
            // libogg returns more packets than the lacing tables gave.
            const std::size_t end = ends.at(index++);
            // The first three packets are the Vorbis headers, and index has already been advanced.
            // They must go through vorbis_synthesis_headerin because vorbis_packet_blocksize needs
            // the block sizes they set in info.
            if (index <= 3) {
                vorbis_synthesis_headerin(&info, &comment, &packet);
                continue;
            }
            const long block = vorbis_packet_blocksize(&info, &packet);
            // The first audio packet has no predecessor to overlap with and gives 0 frames. After
            // a block of 2048, a block of 256 gives 512 + 64 = 576. Any trimming asked for by the
            // last page's granule position is not counted here.
            out.push_back({end, previous == 0 ? 0u : static_cast<std::size_t>(previous / 4 + block / 4)});
            previous = block;
        }
    }
    // With no page found, stream was never initialised and must not be cleared.
    if (started) ogg_stream_clear(&stream);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    ogg_sync_clear(&sync);
    return out;
}

}  // namespace

TEST(DecodeFile, CutOggVorbisKeepsEveryPacketThatEndsBeforeTheCut) {
    TempDir dir;
    const auto whole = dir.path() / "whole.ogg";
    ASSERT_TRUE(write_sound(whole, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 2, 44100, sweep_frames(88200, 2)));
    const std::string bytes = read_file(whole);
    const auto packets = vorbis_packets(bytes);
    ASSERT_GT(packets.size(), 20u);
    const auto full = decode::decode_file(whole);
    ASSERT_EQ(full.index(), 0u) << std::get<1>(full);
    const Sound& all = std::get<Sound>(full);
    for (const double share : {0.7, 0.99}) {
        const auto cut = dir.path() / ("cut" + std::to_string(share) + ".ogg");
        const std::size_t keep = static_cast<std::size_t>(static_cast<double>(bytes.size()) * share);
        write_file(cut, bytes.substr(0, keep));
        std::size_t expected = 0;
        for (const VorbisPacket& p : packets) {
            // Counts a packet by its own end, even when the page holding it is cut. The decoder is
            // thus expected to return the whole packets of an incomplete last page. The final page
            // is incomplete in both cuts, so no end trimming enters the sum.
            if (p.end <= keep) expected += p.frames;
        }
        const auto result = decode::decode_file(cut);
        ASSERT_EQ(result.index(), 0u) << std::get<1>(result);
        const Sound& s = std::get<Sound>(result);
        EXPECT_EQ(s.frames(), expected) << share;
        // Must hold before std::equal, which reads as many samples from `all` as the cut file
        // gave.
        ASSERT_LE(s.samples.size(), all.samples.size());
        EXPECT_TRUE(std::equal(s.samples.begin(), s.samples.end(), all.samples.begin())) << share;
    }
}

TEST(DecodeFile, EmptyStreamIsAnEmptySoundButDamageBeforeAudioFails) {
    TempDir dir;
    const auto empty = dir.path() / "empty.ogg";
    ASSERT_TRUE(write_sound(empty, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 2, 22050, {}));
    const auto quiet = decode::decode_file(empty);
    ASSERT_EQ(quiet.index(), 0u) << std::get<1>(quiet);
    EXPECT_EQ(std::get<Sound>(quiet).frames(), 0u);
    EXPECT_EQ(std::get<Sound>(quiet).channels, 2u);
    EXPECT_EQ(std::get<Sound>(quiet).rate, 22050u);

    // The same stream cut inside its headers, or just after them, before any
    // audio packet is whole.
    const auto whole = dir.path() / "whole.ogg";
    ASSERT_TRUE(write_sound(whole, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1, 22050, sweep_frames(22050, 1)));
    const std::string bytes = read_file(whole);
    const auto packets = vorbis_packets(bytes);
    ASSERT_FALSE(packets.empty());
    const std::size_t first_audio_end = packets.front().end;
    // The last length leaves the first audio packet whole. That packet yields no frames by itself,
    // so the result still has to be an error and not an empty sound.
    for (const std::size_t keep : {std::size_t{40}, first_audio_end - 1, first_audio_end + 1}) {
        const auto cut = dir.path() / "cut.ogg";
        write_file(cut, bytes.substr(0, keep));
        const auto result = decode::decode_file(cut);
        ASSERT_EQ(result.index(), 1u) << keep;
        // rfind with position 0 can match only at the start, so a result of 0 means the error
        // begins with the path and ": ".
        EXPECT_EQ(std::get<std::string>(result).rfind(cut.string() + ": ", 0), 0u) << std::get<std::string>(result);
    }
}

// Damaged files of every format: each decodes to an error or to what came
// before the damage, prints nothing on the terminal, and (under the
// sanitizer) leaks nothing.
TEST(DecodeFile, DamagedFilesFailQuietlyOrKeepWhatCameBefore) {
    TempDir dir;
    auralith::log::Capture logs;
    for (const FormatCase& c : kFormats) {
        const auto path = dir.path() / c.name;
        ASSERT_TRUE(write_sound(path, c.format, 2, 44100, sweep_frames(44100, 2))) << c.name;
        const std::string bytes = read_file(path);
        struct Damage {
            const char* what;
            std::string bytes;
        };
        std::string flipped = bytes;
        // The first 64 bytes stay as written. XOR with a nonzero value changes every byte it
        // touches.
        for (std::size_t i = 64; i < flipped.size(); i += 97) flipped[i] = static_cast<char>(flipped[i] ^ 0x5a);
        std::string zeroed = bytes;
        // Clears from one third to one half of the file: bytes 1000 to 1499 of 3000.
        std::fill(zeroed.begin() + static_cast<std::ptrdiff_t>(zeroed.size() / 3),
                  zeroed.begin() + static_cast<std::ptrdiff_t>(zeroed.size() / 2), '\0');
        const Damage damages[] = {
            {"header only", bytes.substr(0, 12)},
            {"header cut", bytes.substr(0, 100)},
            {"bytes flipped", flipped},
            {"zeroed middle", zeroed},
        };
        for (const Damage& d : damages) {
            const auto damaged = dir.path() / (std::string("damaged-") + c.name);
            write_file(damaged, d.bytes);
            ::testing::internal::CaptureStderr();
            const auto result = decode::decode_file(damaged);
            // Ends the capture before the next round starts one, since googletest allows a single
            // stderr capture at a time.
            const std::string printed = ::testing::internal::GetCapturedStderr();
            EXPECT_EQ(printed, "") << c.name << ", " << d.what;
            if (const auto* error = std::get_if<std::string>(&result)) {
                EXPECT_EQ(error->rfind(damaged.string() + ": ", 0), 0u) << *error;
            } else {
                // Damage may shorten the sound, but may lengthen it by no more than 4096 frames.
                EXPECT_LE(std::get<Sound>(result).frames(), 44100u + 4096u) << c.name << ", " << d.what;
            }
        }
    }
    // What libmpg123 would have printed is in the log, at debug level.
    EXPECT_TRUE(logs.contains(spdlog::level::debug, "audio: mpg123: "));
}

// The last page's granule position counts the frames: the samples are
// reserved once for them, not grown and copied packet by packet. A last page
// that claims more than a file its size could hold is not believed.
TEST(DecodeFile, OggVorbisReservesTheLengthItsLastPageGives) {
    TempDir dir;
    const auto path = dir.path() / "long.ogg";
    ASSERT_TRUE(write_sound(path, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 2, 44100, sweep_frames(441000, 2)));
    const auto result = decode::decode_file(path);
    ASSERT_EQ(result.index(), 0u) << std::get<1>(result);
    const Sound& sound = std::get<Sound>(result);
    // Exact although the codec is lossy, because the last page's granule position trims the final
    // block.
    EXPECT_EQ(sound.frames(), 441000u);
    // At most one long block (8192 frames) past the end.
    EXPECT_LE(sound.samples.capacity(), sound.samples.size() + 2 * 8192);

    std::string bytes = read_file(path);
    // Each Ogg page opens with "OggS", so the last match is taken as the start of the final page.
    const std::size_t last = bytes.rfind("OggS");
    ASSERT_NE(last, std::string::npos);
    auto* page = reinterpret_cast<unsigned char*>(bytes.data() + last);
    const std::size_t header = 27 + page[26];
    std::size_t body = 0;
    for (std::size_t i = 0; i < page[26]; ++i) body += page[27 + i];
    // The granule position is stored little-endian at offsets 6 to 13, so index 7 is its top byte.
    // 0x3F there keeps the signed 64-bit value positive.
    for (std::size_t i = 0; i < 8; ++i) page[6 + i] = i == 7 ? 0x3F : 0xFF;  // a granule of 2^62 - 1
    ogg_page og{page, static_cast<long>(header), page + header, static_cast<long>(body)};
    // The page checksum covers the header too. Without a new one libogg would drop the page as
    // corrupt, and the false length would never be considered.
    ogg_page_checksum_set(&og);
    const auto lying = dir.path() / "lying.ogg";
    write_file(lying, bytes);
    const auto lied = decode::decode_file(lying);
    ASSERT_EQ(lied.index(), 0u) << std::get<1>(lied);
    // Its last packet is no longer cut to the end the page gave.
    const std::vector<float>& all = std::get<Sound>(lied).samples;
    ASSERT_GE(all.size(), sound.samples.size());
    EXPECT_TRUE(std::equal(sound.samples.begin(), sound.samples.end(), all.begin()));
}

TEST(DecodeFile, ErrorsBeginWithThePath) {
    TempDir dir;
    const auto garbage = dir.path() / "noise.wav";
    write_file(garbage, std::string(4096, '\x5a'));
    const auto empty = dir.path() / "empty.ogg";
    write_file(empty, "");
    const auto missing = dir.path() / "missing.flac";
    // Four ways to fail: bytes that are no sound, an empty file, a missing file and a folder.
    for (const auto& path : {garbage, empty, missing, dir.path()}) {
        auto result = decode::decode_file(path);
        ASSERT_EQ(result.index(), 1u) << path;
        const std::string& error = std::get<std::string>(result);
        EXPECT_EQ(error.rfind(path.string() + ": ", 0), 0u) << error;
        // The 2 is the length of ": ", so some message has to follow the path.
        EXPECT_GT(error.size(), path.string().size() + 2) << error;
    }
    EXPECT_EQ(std::get<std::string>(decode::decode_file(missing)), missing.string() + ": No such file or directory");
}

}  // namespace
}  // namespace auralith::audio
