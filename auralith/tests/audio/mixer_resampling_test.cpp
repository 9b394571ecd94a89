// Sample voices read against a plain model of the reading rule: a position in
// double precision stepped frame by frame, four taps around it (wrapped into
// the loop, clamped to the sound) and Catmull-Rom between them. The mixer
// steps its positions in fixed point through runs of frames and four frames
// at a time; it must hear the same thing, at seams and in gliding rates too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "audio/engine/simd.hpp"
#include "audio/mixer_harness.hpp"

namespace auralith::audio {
namespace {

using namespace testing;

// Moves from p1 at t = 0 to p2 at t = 1, with p0 and p3 only shaping the slopes. At t = 0 it
// returns p1 exactly, so a position on a whole frame reads the stored sample unchanged.
float catmull_rom(float p0, float p1, float p2, float p3, float t) {
    return p1 + t * (0.5f * (p2 - p0) +
                     t * ((p0 - 2.5f * p1 + 2.0f * p2 - 0.5f * p3) + t * (1.5f * (p1 - p2) + 0.5f * (p3 - p0))));
}

// Offsets and loop bounds are in seconds of the sound. A loop_end of 0 or less means the end of
// the sound, and speed multiplies the ratio of the sound's rate to the 48 kHz output.
struct Case {
    const char* name;
    std::uint64_t channels;
    bool positioned;  // with no spatial stage: channels averaged, the same in both ears
    std::uint32_t sound_rate;
    float start_offset;
    bool looping;
    float loop_start, loop_end;
    float speed;                    // from the start
    std::optional<float> glide_to;  // a SetSpeed with fade after the first block
};

// The output left and right channels the rule gives for `blocks` blocks.
std::vector<float> model(const Case& c, const Sound& snd, std::size_t blocks) {
    const std::int64_t frames = static_cast<std::int64_t>(snd.frames());
    const double srate = snd.rate;
    // The position counts source frames, not output frames. An offset of 0.0103 s at 48000 Hz
    // starts near frame 494.4, so reading is fractional although the rate is exactly 1.
    double pos = std::clamp(static_cast<double>(c.start_offset) * srate, 0.0, static_cast<double>(frames));
    const double loop_start = std::clamp(static_cast<double>(c.loop_start) * srate, 0.0, static_cast<double>(frames));
    const double loop_end_set = c.loop_end > 0.0f ? std::fmin(c.loop_end * srate, frames) : frames;
    // The loop keeps at least one frame of length. Otherwise an empty region would hand fmod a
    // divisor of zero and turn the position into NaN.
    const double loop_end = std::fmax(loop_start + 1.0, std::fmin(static_cast<double>(frames), loop_end_set));
    // Taps wrap at whole frames while the position wraps at the fractional bounds. A loop ending
    // at 0.09 s of 22050 Hz turns the position round near 1984.5, yet taps already wrap from frame
    // 1984.
    const auto ls = static_cast<std::int64_t>(loop_start), le = static_cast<std::int64_t>(loop_end);
    // Source frames moved per output frame: 44100 / 48000 gives 0.91875 at speed 1.
    Ramp rate = Ramp::at_value(static_cast<float>(srate / 48000.0) * c.speed);
    const float dt = 256.0f / 48000.0f;
    std::vector<float> out;
    bool done = false;
    for (std::size_t b = 0; b < blocks; ++b) {
        // Block 1 matches the test, which renders one block before it sends SetSpeed. The two
        // places must change together.
        if (b == 1 && c.glide_to) rate.set(static_cast<float>(srate / 48000.0) * *c.glide_to, 0.05f, 0.0f);
        const RampStep step = rate.advance(dt);
        for (std::size_t k = 0; k < 256; ++k) {
            // fmod keeps the overshoot past the loop end, so the phase survives the seam, and it
            // copes with a position more than one loop length too far.
            if (c.looping && pos >= loop_end) pos = loop_start + std::fmod(pos - loop_start, loop_end - loop_start);
            // Once set, done stays set for the rest of the run. Silent frames are still pushed, so
            // the output keeps 512 floats per block and its size matches the mixer's.
            if (!c.looping && pos >= static_cast<double>(frames)) done = true;
            if (done) {
                out.push_back(0.0f);
                out.push_back(0.0f);
                continue;
            }
            const auto i = static_cast<std::int64_t>(pos);
            const float t = static_cast<float>(pos - static_cast<double>(i));
            auto at = [&](std::int64_t idx, std::size_t ch) {
                // Only taps at or past the loop end wrap. The tap before the loop start is not
                // taken from the loop's tail: it reads the frame just before the region, or frame
                // 0 by the clamp below when the region starts the sound.
                if (c.looping && idx >= le && le > ls) idx = ls + (idx - ls) % (le - ls);
                const auto frame = static_cast<std::size_t>(std::clamp<std::int64_t>(idx, 0, frames - 1));
                return snd.samples[frame * snd.channels + ch];
            };
            auto value = [&](std::size_t ch) {
                return catmull_rom(at(i - 1, ch), at(i, ch), at(i + 1, ch), at(i + 2, ch), t);
            };
            if (c.positioned || snd.channels == 1) {
                float sum = 0.0f;
                for (std::size_t ch = 0; ch < snd.channels; ++ch) sum += value(ch);
                const float v = snd.channels == 1 ? sum : sum / static_cast<float>(snd.channels);
                out.push_back(v);
                out.push_back(v);
            } else {
                out.push_back(value(0));
                out.push_back(value(1));
            }
            // The rate runs linearly from step.prev at k = 0 towards step.next, which falls on the
            // first frame of the next block. Reading comes before stepping, so the first output
            // frame is the start position itself.
            pos += static_cast<double>(step.prev + (step.next - step.prev) * static_cast<float>(k) / 256.0f);
        }
    }
    return out;
}

// Runs `body` with the eight-lane forms allowed, then with the four-lane forms alone.
template <class Body>
void in_both_widths(Body body) {
    for (bool wide : {true, false}) {
        SCOPED_TRACE(wide ? "eight lanes where the processor has them" : "four lanes");
        engine::wide_lanes_allowed() = wide;
        body();
    }
    // The setting outlives the test, so it is put back for those that run later. A failed ASSERT
    // in the body returns from the body alone and still reaches this line.
    engine::wide_lanes_allowed() = true;
}

TEST(MixerResampling, ReadsAsTheRuleSaysAtEveryRateChannelCountAndSeam) {
    const Case cases[] = {
        {"mono 44.1k", 1, false, 44100, 0.0f, false, 0.0f, 0.0f, 1.0f, std::nullopt},
        {"mono native, fractional start", 1, false, 48000, 0.0103f, false, 0.0f, 0.0f, 1.0f, std::nullopt},
        {"mono native, whole frames", 1, false, 48000, 0.05f, true, 0.01f, 0.0f, 1.0f, std::nullopt},
        {"mono 22.05k looping a region", 1, false, 22050, 0.05f, true, 0.02f, 0.09f, 1.0f, std::nullopt},
        {"mono 96k, an octave down gliding up", 1, false, 96000, 0.0f, true, 0.0f, 0.0f, 0.5f, 1.7f},
        {"mono fast", 1, false, 44100, 0.0f, true, 0.0f, 0.0f, 37.0f, std::nullopt},
        {"stereo 44.1k", 2, false, 44100, 0.0f, true, 0.03f, 0.08f, 1.0f, std::nullopt},
        {"stereo native gliding", 2, false, 48000, 0.0f, true, 0.0f, 0.0f, 1.0f, 0.6f},
        {"three channels taking two", 3, false, 32000, 0.01f, true, 0.0f, 0.0f, 1.0f, 1.3f},
        {"stereo averaged", 2, true, 44100, 0.0f, true, 0.0f, 0.0f, 1.0f, std::nullopt},
        {"three channels averaged", 3, true, 48000, 0.0f, false, 0.0f, 0.0f, 0.9f, 1.1f},
    };
    in_both_widths([&] {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // 0.1 s of distinct sines per channel, so a wrong tap or channel shows.
        const std::size_t frames = c.sound_rate / 10;
        std::vector<float> samples(frames * c.channels);
        for (std::size_t i = 0; i < frames; ++i) {
            for (std::size_t ch = 0; ch < c.channels; ++ch) {
                // Channels get 300, 470 and 640 Hz. In 0.1 s these make 30, 47 and 64 whole
                // cycles, so a loop over the whole sound joins without a step in the wave.
                const double f = 300.0 + 170.0 * static_cast<double>(ch);
                const double phase = 2.0 * std::numbers::pi * f * static_cast<double>(i) / c.sound_rate;
                samples[i * c.channels + ch] = 0.3f * static_cast<float>(std::sin(phase));
            }
        }
        const SoundRef sound = make_sound(std::move(samples), c.channels, c.sound_rate);
        Harness h;
        PlayCommand p = sample_play(sound);
        p.start_offset = c.start_offset;
        p.looping = c.looping;
        p.loop_start = c.loop_start;
        p.loop_end = c.loop_end;
        p.speed = c.speed;
        if (c.positioned) p.position = std::array<float, 3>{1.0f, 0.0f, 0.0f};
        auto v = h.play(std::move(p));
        std::vector<float> out = h.blocks(1);
        if (c.glide_to) h.send(cmd::SetSpeed{*c.glide_to, 0.05f, v.id});
        // Forty blocks are 10240 frames, about 0.21 s. That is over twice the length of the sound,
        // so at speed 1 a full loop crosses its seam and a voice without a loop runs out within
        // the comparison.
        const auto rest = h.blocks(39);
        out.insert(out.end(), rest.begin(), rest.end());
        const auto expect = model(c, *sound, 40);
        ASSERT_EQ(out.size(), expect.size());
        // Keeping the largest difference gives one failure per case with its place, instead of one
        // for each sample that is off.
        float worst = 0.0f;
        std::size_t worst_at = 0;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const float d = std::fabs(out[i] - expect[i]);
            if (d > worst) {
                worst = d;
                worst_at = i;
            }
        }
        EXPECT_LT(worst, 2e-6f) << "at frame " << worst_at / 2 << " channel " << worst_at % 2;
        // Guards against agreement by silence, since two outputs of zeros would pass the check
        // above.
        EXPECT_GT(peak(out), 0.1f);
    }
    });
}

TEST(MixerResampling, EveryProcessorHearsTheSameMix) {
    // Panned, gliding and resampled voices through the bus stage: the eight
    // lanes of AVX2 give what the four lanes give, bit for bit.
    auto render = [] {
        Harness h;
        for (int i = 0; i < 6; ++i) {
            // Lengths grow by 37 frames per voice and the two sound rates alternate, so the loop
            // seams of the six voices fall at different places.
            PlayCommand p = sample_play(sine_sound(200.0f + 90.0f * static_cast<float>(i), 0.1f, 4410 + 37 * i,
                                                   i % 2 == 0 ? 44100u : 48000u));
            p.looping = true;
            p.pan = -0.8f + 0.3f * static_cast<float>(i);
            p.start_offset = 0.0013f * static_cast<float>(i);
            auto v = h.play(std::move(p));
            if (i == 3) h.send(cmd::SetPan{0.5f, 0.1f, v.id});
            if (i == 4) h.send(cmd::SetPitch{3.0f, 0.2f, v.id});
        }
        std::vector<float> stereo(2 * 3000);
        for (std::size_t k = 0; k < 3000; ++k) {
            stereo[2 * k] = 0.2f * static_cast<float>(std::sin(0.05 * static_cast<double>(k)));
            stereo[2 * k + 1] = 0.2f * static_cast<float>(std::cos(0.031 * static_cast<double>(k)));
        }
        PlayCommand music = sample_play(make_sound(std::move(stereo), 2, 44100));
        music.looping = true;
        music.volume = 0.7f;
        h.play(std::move(music));
        return h.blocks(60);
    };
    // Narrow goes first so that the setting is back to true when the test ends, without a separate
    // restore.
    engine::wide_lanes_allowed() = false;
    const auto narrow = render();
    engine::wide_lanes_allowed() = true;
    const auto wide = render();
    // Exact vector equality, with no tolerance. A change that reorders float additions in one
    // width alone could fail here even if nobody could hear it.
    EXPECT_EQ(wide, narrow);
    EXPECT_GT(peak(wide), 0.2f);
}

}  // namespace
}  // namespace auralith::audio
