// Spatial rendering: geometry, distance models, smoothing, the built-in
// binaural model, the HRTF effect pool (with a counting fake) and the real
// measured HRTF.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <future>
#include <limits>
#include <numbers>
#include <vector>

#include "audio/spatial/spatial.hpp"
#include "auralith/log.hpp"
#include "auralith/wyrand.hpp"

using namespace auralith::audio;

namespace {

// Tests spatial rendering in layers: plain geometry and distance functions, then the voice
// renderer, then the measured HRTF. Renderer tests start a voice with at(), render blocks of 256
// frames, and check both the stereo output and the voice's inner state. Fake effects record their
// calls in a Counts owned by the test, which makes pool traffic and fallbacks exact to check.
// Tests that need measured data work on an effect directly and are skipped when the data cannot be
// loaded.
constexpr float kPi = std::numbers::pi_v<float>;

// Counts what the renderer asks of the HRTF back end.
struct Counts {
    int created = 0;
    int destroyed = 0;
    int resets = 0;
    int applies = 0;
    // A negative value never runs out; zero makes the next creation fail.
    int fail_after = -1;  // effect creations that succeed before failing
    // The answers the fake gives during set-up. The renderer's constructor may ask for them, so a
    // test sets them before building it.
    HrtfStatus context = HrtfStatus::Success;
    HrtfStatus hrtf = HrtfStatus::Success;
};

// Adds its whole life cycle to the shared Counts. The pointer is not owned, so the Counts must be
// declared before the renderer that holds the effects.
struct FakeEffect : HrtfEffect {
    Counts* c;
    explicit FakeEffect(Counts* counts) : c(counts) { ++c->created; }
    ~FakeEffect() override { ++c->destroyed; }
    // Copies the input to the left ear and silences the right, whatever the direction. A switch
    // from the built-in model therefore shows up as a change in the right ear.
    void apply(const HrtfApplyParams&, const float* in, float* l, float* r) override {
        ++c->applies;
        std::copy(in, in + kFrames, l);
        std::fill(r, r + kFrames, 0.0f);
    }
    void reset() override { ++c->resets; }
};

struct FakeLibrary : HrtfLibrary {
    Counts* c;
    explicit FakeLibrary(Counts* counts) : c(counts) {}
    HrtfStatus create_context() override { return c->context; }
    HrtfStatus create_hrtf(std::uint32_t, std::uint32_t) override { return c->hrtf; }
    // With fail_after at 1, the first call lowers it to 0 and succeeds, and the second returns
    // OutOfMemory and leaves out untouched. At -1 neither test applies and creation goes on
    // succeeding.
    HrtfStatus create_effect(std::unique_ptr<HrtfEffect>& out) override {
        if (c->fail_after == 0) return HrtfStatus::OutOfMemory;
        if (c->fail_after > 0) --c->fail_after;
        out = std::make_unique<FakeEffect>(c);
        return HrtfStatus::Success;
    }
};

// The fake back end, whose HRTF set-up waits until the test opens the gate.
struct GatedLibrary : FakeLibrary {
    std::shared_future<void> gate;
    GatedLibrary(Counts* counts, std::shared_future<void> g) : FakeLibrary(counts), gate(std::move(g)) {}
    // Blocks the thread that runs the set-up. With set-up inside the constructor, the test would
    // wait here for a gate it could no longer open, so this library needs background set-up.
    HrtfStatus create_hrtf(std::uint32_t rate, std::uint32_t frames) override {
        gate.wait();
        return FakeLibrary::create_hrtf(rate, frames);
    }
};

// Fields not named here keep their defaults; a test that needs a rear filter override sets it on
// the result.
SpatialVoiceSetup at(float x, float y, float z, SpatialMode mode) {
    SpatialVoiceSetup s;
    s.position = {x, y, z};
    s.mode = mode;
    return s;
}

// One block of silence: 256 mono frames in, and 512 interleaved samples out, with frame k at 2k
// for left and 2k + 1 for right.
struct Block {
    std::vector<float> mono = std::vector<float>(256, 0.0f);
    std::vector<float> bus = std::vector<float>(512, 0.0f);
};

}  // namespace

TEST(SpatialGeometry, SidesRearAndCutoff) {
    const Listener origin{};
    // At yaw 0 the listener faces +x. With the second argument true +y is to the right, and with
    // false it is to the left.
    SourceGeometry g = source_geometry(origin, true, {0.0f, 5.0f, 0.0f});
    EXPECT_NEAR(g.azimuth, kPi / 2, 1e-6);
    EXPECT_GT(g.side, 0.0f);
    EXPECT_LT(source_geometry(origin, false, {0.0f, 5.0f, 0.0f}).side, 0.0f);

    g = source_geometry(origin, true, {-3.0f, 0.0f, 0.0f});
    // Straight behind gives the full factor, which brings the cutoff all the way down to the given
    // 700 Hz.
    EXPECT_FLOAT_EQ(rear_factor(g), 1.0f);
    EXPECT_NEAR(rear_cutoff(700.0f, rear_factor(g)), 700.0f, 1e-3);

    g = source_geometry(origin, true, {-1.0f, 1.0f, 0.0f});  // 45 degrees behind
    EXPECT_NEAR(g.azimuth, 3 * kPi / 4, 1e-6);
    EXPECT_NEAR(rear_factor(g), 0.5f, 1e-6);
    // The cutoff moves by ratio, not by difference: halfway between 20000 and 700 Hz is their
    // geometric mean, the square root of 14,000,000.
    EXPECT_NEAR(rear_cutoff(700.0f, 0.5f), 3741.66f, 0.1);

    // A source on top of the listener has no direction and counts as not behind.
    EXPECT_FLOAT_EQ(rear_factor(source_geometry(origin, true, {0.0f, 0.0f, 0.0f})), 0.0f);

    // Yaw turns the listener: facing +y, a source at +y is straight ahead.
    g = source_geometry(Listener{0, 0, 0, kPi / 2}, true, {0.0f, 4.0f, 0.0f});
    EXPECT_NEAR(g.forward, 4.0f, 1e-5);
    EXPECT_NEAR(g.side, 0.0f, 1e-5);
}

TEST(SpatialAttenuation, Table) {
    struct Case {
        Attenuation model;
        float r;
        float gain;
    };
    const float nan = std::nanf("");
    // The default model falls from 1 at distance 1 to 0.0001 at 100. Distance 50.5 is halfway, and
    // the half is squared: 0.0001 + 0.9999 * 0.25. The inverse model gives 2 / 4 = 0.5 at distance
    // 4, is capped at 1 close by, and is held at its floor of 0.1 far away; a NaN floor has no
    // effect, which leaves 2 / 1000.
    const Case cases[] = {
        {Attenuation{}, 0.5f, 1.0f},
        {Attenuation{}, 1.0f, 1.0f},
        {Attenuation{}, 50.5f, 0.75f * 0.0001f + 0.25f},
        {Attenuation{}, 100.0f, 0.0001f},
        {Attenuation{}, 500.0f, 0.0001f},
        {AttenuationLinear{0.0f, 10.0f, 0.0f, 1.0f}, 5.0f, 0.5f},
        {AttenuationInverse{2.0f, 1.0f, 0.1f}, 1.0f, 1.0f},
        {AttenuationInverse{2.0f, 1.0f, 0.1f}, 4.0f, 0.5f},
        {AttenuationInverse{2.0f, 1.0f, 0.1f}, 1000.0f, 0.1f},
        {AttenuationInverse{2.0f, 1.0f, nan}, 1000.0f, 0.002f},
        {AttenuationConstant{0.3f}, 77.0f, 0.3f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(attenuation_gain(c.model, c.r), c.gain, 1e-6) << "tag " << c.model.index() << " r " << c.r;
    }
}

TEST(SpatialRenderer, StartsAtTargetsThenSmoothsOnePolePerBlock) {
    SpatialRenderer r(48000, nullptr);
    SpatialConfig config;
    // Turns the rear filter off, so that the pan is the thing under test.
    config.rear_filter = 0;
    const auto h = r.start_voice(at(0.0f, -5.0f, 0.0f, SpatialMode::Pan), config, Listener{});
    EXPECT_FLOAT_EQ(r.voice(h).pan, -1.0f);  // no sweep from zero on the first block

    r.set_position(h, {0.0f, 5.0f, 0.0f});
    Block b;
    r.render_voice(h, b.mono, b.bus, config, Listener{});
    // A block lasts 5.33 ms against a 20 ms time constant, so each block covers 0.267 of the
    // remaining way. From -1 towards 1 the pan reaches about -0.467, then -0.076.
    const float coef = (256.0f / 48000.0f) / 0.02f;
    EXPECT_NEAR(r.voice(h).pan, -1.0f + 2.0f * coef, 1e-5);
    r.render_voice(h, b.mono, b.bus, config, Listener{});
    EXPECT_NEAR(r.voice(h).pan, -1.0f + 2.0f * (coef + (1 - coef) * coef), 1e-5);
    // The gap shrinks to 0.733 of itself per block, so after 200 blocks nothing of it is left in a
    // float.
    for (int i = 0; i < 200; ++i) r.render_voice(h, b.mono, b.bus, config, Listener{});
    EXPECT_FLOAT_EQ(r.voice(h).pan, 1.0f);
}

TEST(SpatialRenderer, PanRendererIsEqualPowerAndCentredWithinNearRadius) {
    SpatialRenderer r(48000, nullptr);
    SpatialConfig config;
    config.rear_filter = 0;
    config.near_radius = 2.0f;
    const auto right = r.start_voice(at(0.0f, 3.0f, 0.0f, SpatialMode::Pan), config, Listener{});
    const auto inside = r.start_voice(at(0.0f, 0.5f, 0.0f, SpatialMode::Pan), config, Listener{});
    Block b;
    // With a constant input of 1, each output sample is the gain of its channel.
    std::fill(b.mono.begin(), b.mono.end(), 1.0f);
    r.render_voice(right, b.mono, b.bus, config, Listener{});
    // Distance 3 lies outside the near radius, so the pan is fully right and the right channel
    // carries the distance gain alone.
    const float g = attenuation_gain(Attenuation{}, 3.0f);
    EXPECT_NEAR(b.bus[0], 0.0f, 1e-6);
    EXPECT_NEAR(b.bus[1], g, 1e-6);

    Block c;
    std::fill(c.mono.begin(), c.mono.end(), 1.0f);
    r.render_voice(inside, c.mono, c.bus, config, Listener{});
    // near factor 0.25: pan 0.25, angle (1.25) pi/4
    EXPECT_NEAR(c.bus[0], std::cos(1.25f * kPi / 4), 1e-5);
    // About 0.556 left and 0.831 right, whose squares add up to 1. Distance 0.5 is still at full
    // gain in the default model, so no attenuation enters.
    EXPECT_NEAR(c.bus[1], std::sin(1.25f * kPi / 4), 1e-5);
}

TEST(SpatialRenderer, BuiltinBinauralDelaysShadowsAndAttenuatesTheFarEar) {
    SpatialRenderer r(48000, nullptr);
    SpatialConfig config;
    config.rear_filter = 0;
    // The source is to the right, which makes index 0, the left, the far ear in the checks below.
    const auto h = r.start_voice(at(0.0f, 1.0f, 0.0f, SpatialMode::Builtin), config, Listener{});
    Block b;
    r.render_voice(h, b.mono, b.bus, config, Listener{});
    // A reference into the voice's live state. The voice starts at its targets, so one silent
    // block is enough to read settled values.
    const BuiltinBinaural& bb = r.voice(h).builtin;
    ASSERT_TRUE(r.voice(h).has_builtin);
    EXPECT_EQ(bb.lines[0].size(), 104u);
    EXPECT_NEAR(bb.delay[0].current, 0.1524f / 343.0f * 48000.0f, 1e-3);  // 21.33 samples
    EXPECT_NEAR(bb.delay[0].current, 21.33f, 0.01);
    EXPECT_FLOAT_EQ(bb.delay[1].current, 0.0f);
    EXPECT_NEAR(bb.ear_gain[0].current, 0.45f, 1e-6);
    EXPECT_FLOAT_EQ(bb.ear_gain[1].current, 1.0f);
    // Mixes the two cutoffs: w is about 0.172, which puts the far ear near 5296 Hz while the near
    // ear stays at 20000 Hz.
    const float w = (1.0f - 0.70710677f) / 1.7071068f;
    EXPECT_NEAR(bb.shadow[0].spec.freq_hz, (1 - w) * 2250.65625f + w * 20000.0f, 0.05);
    EXPECT_NEAR(bb.shadow[1].spec.freq_hz, 20000.0f, 0.05);

    // An impulse reaches the near ear at once and the far ear ~21 samples later, quieter.
    Block imp;
    // Placed at frame 10 and not at 0, so an undelayed near ear can be told from a peak search
    // that found nothing and stayed at 0.
    imp.mono[10] = 1.0f;
    r.render_voice(h, imp.mono, imp.bus, config, Listener{});
    std::size_t peak_l = 0, peak_r = 0;
    for (std::size_t k = 0; k < 256; ++k) {
        if (std::fabs(imp.bus[2 * k]) > std::fabs(imp.bus[2 * peak_l])) peak_l = k;
        if (std::fabs(imp.bus[2 * k + 1]) > std::fabs(imp.bus[2 * peak_r + 1])) peak_r = k;
    }
    EXPECT_EQ(peak_r, 10u);
    // 10 + 21.33 is about 31. The tolerance leaves room for the fractional delay and the low-pass,
    // which spread the impulse.
    EXPECT_NEAR(static_cast<float>(peak_l), 31.0f, 2.0f);
    EXPECT_LT(std::fabs(imp.bus[2 * peak_l]), std::fabs(imp.bus[2 * peak_r + 1]));
}

TEST(SpatialRenderer, RearLowPassFollowsTheRearFactor) {
    SpatialRenderer r(48000, nullptr);
    SpatialConfig config;
    const auto h = r.start_voice(at(-3.0f, 0.0f, 0.0f, SpatialMode::Pan), config, Listener{});
    Block b;
    EXPECT_FLOAT_EQ(r.render_voice(h, b.mono, b.bus, config, Listener{}), 1.0f);
    // The voice began behind the listener, so its filter is already at the target after one block,
    // with no sweep down from 20000 Hz.
    EXPECT_NEAR(r.voice(h).rear_lowpass.spec.freq_hz, 700.0f, 0.01);
    // A voice's own override wins over the engine's setting.
    auto setup = at(-3.0f, 0.0f, 0.0f, SpatialMode::Pan);
    setup.rear_filter = RearFilter{1, 1000.0f};
    const auto o = r.start_voice(setup, config, Listener{});
    r.render_voice(o, b.mono, b.bus, config, Listener{});
    EXPECT_NEAR(r.voice(o).rear_lowpass.spec.freq_hz, 1000.0f, 0.01);
}

TEST(SpatialRenderer, FallsBackToBuiltinWithoutTheHrtf) {
    struct Case {
        std::uint32_t rate;
        HrtfStatus context;
        HrtfStatus hrtf;
        const char* message;
    };
    // Each row breaks one step of the set-up. In the first both statuses are Success, so the
    // output rate alone causes the refusal.
    const Case cases[] = {
        {22050, HrtfStatus::Success, HrtfStatus::Success,
         "audio: HRTF needs 44.1/48 kHz output, device is 22050 Hz; using built-in binaural"},
        {48000, HrtfStatus::Initialization, HrtfStatus::Success,
         "audio: HRTF context failed: Initialization; using built-in binaural"},
        {44100, HrtfStatus::Success, HrtfStatus::OutOfMemory, "audio: HRTF failed: OutOfMemory; using built-in binaural"},
    };
    for (const Case& c : cases) {
        // Must exist before the renderer, whose constructor writes the warning.
        auralith::log::Capture logs;
        Counts counts;
        counts.context = c.context;
        counts.hrtf = c.hrtf;
        SpatialRenderer r(c.rate, std::make_unique<FakeLibrary>(&counts));
        EXPECT_TRUE(logs.contains(spdlog::level::warn, c.message)) << c.message;
        EXPECT_FALSE(r.hrtf_ready());
        // The pool is not filled when set-up fails.
        EXPECT_EQ(counts.created, 0);
        const auto h = r.start_voice(at(1.0f, 0.0f, 0.0f, SpatialMode::Hrtf), SpatialConfig{}, Listener{});
        EXPECT_TRUE(r.voice(h).has_builtin);
        // The voice keeps the renderer it asked for; the built-in model is attached to it as a
        // substitute.
        EXPECT_EQ(r.voice(h).renderer, SpatialMode::Hrtf);
    }
}

TEST(SpatialRenderer, BackgroundHrtfStandsInWithBuiltinThenCrossFadesToIt) {
    // Both outcomes run through the same audio checks, since a failed set-up must be as inaudible
    // as a successful one. The capture is new on each pass, so a message from the first cannot
    // satisfy the second.
    for (const HrtfStatus outcome : {HrtfStatus::Success, HrtfStatus::Initialization}) {
        auralith::log::Capture logs;
        Counts counts;
        counts.hrtf = outcome;
        std::promise<void> open;
        SpatialRenderer r(48000, std::make_unique<GatedLibrary>(&counts, open.get_future().share()),
                          HrtfSetUp::InBackground);
        EXPECT_TRUE(logs.contains(spdlog::level::info,
                                  "audio: HRTF loading; positioned voices use the built-in binaural model until "
                                  "it is ready"));
        // Certain and not a matter of timing, because the gate is still closed.
        EXPECT_FALSE(r.hrtf_ready());
        const auto h = r.start_voice(at(0.0f, -2.0f, 0.0f, SpatialMode::Hrtf), SpatialConfig{}, Listener{});
        EXPECT_TRUE(r.voice(h).has_builtin);
        EXPECT_EQ(r.voice(h).renderer, SpatialMode::Hrtf);

        // A low tone, block after block: the output never falls silent and
        // never steps, before, across and after the set-up.
        std::array<float, 2> prev{};
        float max_step = 0.0f, quietest = 1.0f;
        // Keeps counting across blocks and across calls of the lambda; restarting the tone's phase
        // would itself cause a step.
        std::size_t frame = 0;
        const auto render_blocks = [&](int blocks) {
            for (int i = 0; i < blocks; ++i) {
                Block b;
                for (float& x : b.mono) x = 0.5f * std::sin(2.0f * kPi * 100.0f * static_cast<float>(frame++) / 48000.0f);
                r.render_voice(h, b.mono, b.bus, SpatialConfig{}, Listener{});
                float peak = 0.0f;
                for (std::size_t k = 0; k < 256; ++k) {
                    for (std::size_t c = 0; c < 2; ++c) {
                        // Frame has already moved past this block. It is 256 and 512 during the
                        // first two blocks, so steps are measured from the third on, clear of the
                        // start from silence.
                        if (frame > 512) max_step = std::max(max_step, std::fabs(b.bus[2 * k + c] - prev[c]));
                        prev[c] = b.bus[2 * k + c];
                    }
                    // Measures the left ear, which is nearest the source and also the one the fake
                    // effect feeds. The right would fall silent by design after the switch.
                    peak = std::max(peak, std::fabs(b.bus[2 * k]));
                }
                quietest = std::min(quietest, peak);
            }
        };
        render_blocks(8);
        EXPECT_EQ(counts.applies, 0);
        open.set_value();
        // Waits for the outcome, so the switch begins with the next block and the counts below are
        // exact.
        r.wait_for_hrtf();
        render_blocks(8);
        EXPECT_GT(quietest, 0.1f);
        // 100 Hz at 0.5 moves at most 0.0065 a sample; switched without the
        // cross-fade, the right ear would drop at once from the built-in
        // model's far-ear level to the fake effect's silence.
        EXPECT_LT(max_step, 0.02f);
        if (outcome == HrtfStatus::Success) {
            EXPECT_TRUE(r.hrtf_ready());
            EXPECT_TRUE(logs.contains(spdlog::level::info, "audio: HRTF ready (48 effects pooled)"));
            EXPECT_TRUE(r.voice(h).effect != nullptr);
            EXPECT_FALSE(r.voice(h).has_builtin);
            // One call for each of the eight later blocks, including those that blend the two
            // models.
            EXPECT_EQ(counts.applies, 8);
            // The voice took one of the 48 effects when it changed over.
            EXPECT_EQ(r.pool_size(), 47u);
        } else {
            // On failure the voice stays with the built-in model, without any fade.
            EXPECT_FALSE(r.hrtf_ready());
            EXPECT_TRUE(logs.contains(spdlog::level::warn, "audio: HRTF failed: Initialization; using built-in binaural"));
            EXPECT_TRUE(r.voice(h).has_builtin);
        }
        r.release_voice(h);
    }
}

TEST(SpatialRenderer, EffectPoolTakesReturnsAndCaps) {
    auralith::log::Capture logs;
    Counts counts;
    SpatialRenderer r(48000, std::make_unique<FakeLibrary>(&counts));
    EXPECT_TRUE(logs.contains(spdlog::level::info, "audio: HRTF ready (48 effects pooled)"));
    // The pool is filled at construction, before a voice asks for an effect.
    EXPECT_EQ(counts.created, 48);

    std::vector<SpatialStage::Handle> voices;
    for (int i = 0; i < 100; ++i) {
        voices.push_back(r.start_voice(at(1.0f, 0.0f, 0.0f, SpatialMode::Hrtf), SpatialConfig{}, Listener{}));
    }
    EXPECT_EQ(r.pool_size(), 0u);
    EXPECT_EQ(counts.created, 100);  // 52 made when the pool ran dry
    for (auto h : voices) EXPECT_TRUE(r.voice(h).effect != nullptr);
    Block b;
    r.render_voice(voices[0], b.mono, b.bus, SpatialConfig{}, Listener{});
    // Starting voices applies nothing; the one rendered voice accounts for the single call.
    EXPECT_EQ(counts.applies, 1);

    for (auto h : voices) r.release_voice(h);
    EXPECT_EQ(r.pool_size(), 96u);
    // An effect is reset when the pool keeps it, which clears the last voice's sound before the
    // next one uses it. Those turned away are destroyed without a reset.
    EXPECT_EQ(counts.resets, 96);
    EXPECT_EQ(counts.destroyed, 4);  // the 97th to 100th went to a full pool

    // Creation failing with an empty pool: that voice renders built-in.
    Counts few;
    // Filling the pool stops at the first failure and keeps what it has, here one effect. The
    // first voice takes it, and the second finds the pool empty and creation still failing.
    few.fail_after = 1;
    SpatialRenderer small(48000, std::make_unique<FakeLibrary>(&few));
    EXPECT_EQ(small.pool_size(), 1u);
    const auto a = small.start_voice(at(1.0f, 0.0f, 0.0f, SpatialMode::Hrtf), SpatialConfig{}, Listener{});
    const auto c = small.start_voice(at(1.0f, 0.0f, 0.0f, SpatialMode::Hrtf), SpatialConfig{}, Listener{});
    EXPECT_TRUE(small.voice(a).effect != nullptr);
    EXPECT_TRUE(small.voice(c).effect == nullptr);
    EXPECT_TRUE(small.voice(c).has_builtin);
}

TEST(SpatialRenderer, ModeChangeMovesOnlyVoicesThatFollowTheDefault) {
    Counts counts;
    SpatialRenderer r(48000, std::make_unique<FakeLibrary>(&counts));
    SpatialConfig config;  // mode 0
    // Has no mode of its own and takes the one in the configuration, unlike the next voice, which
    // names its mode.
    const auto follows = r.start_voice(at(1.0f, 0.0f, 0.0f, SpatialMode::EngineDefault), config, Listener{});
    const auto fixed = r.start_voice(at(1.0f, 0.0f, 0.0f, SpatialMode::Hrtf), config, Listener{});
    SpatialConfig pan = config;
    pan.mode = SpatialMode::Pan;
    // Called for each voice with the old and the new configuration; the renderer then decides
    // whether that voice is affected.
    r.config_changed(follows, config, pan);
    r.config_changed(fixed, config, pan);
    EXPECT_EQ(r.voice(follows).renderer, SpatialMode::Pan);
    EXPECT_TRUE(r.voice(follows).effect == nullptr);
    EXPECT_FALSE(r.voice(follows).has_builtin);
    EXPECT_EQ(r.voice(fixed).renderer, SpatialMode::Hrtf);
    // Two of the 48 were taken at the start and one has been returned.
    EXPECT_EQ(r.pool_size(), 47u);  // the follower's effect went back
    SpatialConfig builtin = pan;
    builtin.mode = SpatialMode::Builtin;
    // The old configuration is now pan, the one in force since the previous change.
    r.config_changed(follows, pan, builtin);
    EXPECT_TRUE(r.voice(follows).has_builtin);
}

// --- the real measured HRTF -------------------------------------------------

namespace {

// Yields a library ready for create_effect, or null if either step fails, on which the callers
// skip. The rate and block size given here are those the tests below feed it.
std::unique_ptr<HrtfLibrary> real_library() {
    auto lib = make_sofa_hrtf_library(default_sofa_paths());
    if (lib->create_context() != HrtfStatus::Success) return nullptr;
    if (lib->create_hrtf(48000, 256) != HrtfStatus::Success) return nullptr;
    return lib;
}

// Sums in double, so thousands of small squares do not lose precision. An empty vector would give
// NaN, so callers pass filled ones.
float rms(const std::vector<float>& v) {
    double s = 0;
    for (float x : v) s += static_cast<double>(x) * x;
    return static_cast<float>(std::sqrt(s / static_cast<double>(v.size())));
}

}  // namespace

TEST(SofaHrtf, LeftSourceIsLouderAndEarlierInTheLeftEar) {
    auto lib = real_library();
    if (!lib) GTEST_SKIP() << "no SOFA file";
    std::unique_ptr<HrtfEffect> effect;
    ASSERT_EQ(lib->create_effect(effect), HrtfStatus::Success);
    HrtfApplyParams params;
    // Effects use other axes than at(): left is negative x here and negative y there.
    params.direction = {-1.0f, 0.0f, 0.0f};  // left
    params.spatial_blend = 1.0f;
    auralith::Wyrand rng(7);
    std::vector<float> in(256), l(256), r(256), all_l, all_r, all_in;
    for (int block = 0; block < 40; ++block) {
        for (float& x : in) x = static_cast<float>(rng.next_u32()) / 4294967296.0f * 2.0f - 1.0f;
        effect->apply(params, in.data(), l.data(), r.data());
        // Leaves out the first four blocks, in which the filter is still filling up; 36 blocks, or
        // 9216 samples, remain.
        if (block >= 4) {
            all_l.insert(all_l.end(), l.begin(), l.end());
            all_r.insert(all_r.end(), r.begin(), r.end());
        }
    }
    const float db = 20.0f * std::log10(rms(all_l) / rms(all_r));
    // 8 dB is about 2.5 times the amplitude.
    EXPECT_GE(db, 8.0f);
    // Interaural delay: the lag of the right ear behind the left.
    int best = 0;
    double best_c = -1e30;
    // Tries shifts up to 1.25 ms either way and keeps the one with the largest correlation. A
    // positive lag means the right ear hears the sound later.
    for (int lag = -60; lag <= 60; ++lag) {
        double c = 0;
        // The margin of 100 at both ends is wider than the largest lag, so the shifted index stays
        // inside the vector.
        for (std::size_t k = 100; k + 100 < all_l.size(); ++k) c += static_cast<double>(all_l[k]) * all_r[k + lag];
        if (c > best_c) best_c = c, best = lag;
    }
    const double ms = best / 48.0;
    // Together with the next check this accepts lags from 25 to 43 samples.
    EXPECT_GT(ms, 0.5);
    EXPECT_LT(ms, 0.9);
}

TEST(SofaHrtf, PartitionedConvolutionEqualsDirectConvolution) {
    auto lib = real_library();
    if (!lib) GTEST_SKIP() << "no SOFA file";
    HrtfApplyParams params;
    params.direction = {-0.6f, 0.0f, -0.8f};
    constexpr std::size_t kBlocks = 12;
    // Creates a new effect for each signal, so no tail of the impulse leaks into the noise. The
    // direction stays the same throughout, which keeps the filter fixed, as the comparison
    // requires.
    const auto run = [&](const std::vector<float>& input) {
        std::unique_ptr<HrtfEffect> effect;
        EXPECT_EQ(lib->create_effect(effect), HrtfStatus::Success);
        std::vector<float> l(256 * kBlocks), r(256 * kBlocks);
        for (std::size_t b = 0; b < kBlocks; ++b) effect->apply(params, &input[256 * b], &l[256 * b], &r[256 * b]);
        return std::array<std::vector<float>, 2>{l, r};
    };
    std::vector<float> impulse(256 * kBlocks, 0.0f), noise(256 * kBlocks);
    // The output for a single 1 at the start is the filter's response itself, any delay included.
    impulse[0] = 1.0f;
    auralith::Wyrand rng(11);
    for (float& x : noise) x = static_cast<float>(rng.next_u32()) / 4294967296.0f - 0.5f;
    const auto response = run(impulse);
    const auto heard = run(noise);
    for (std::size_t ear = 0; ear < 2; ++ear) {
        double worst = 0.0, level = 0.0;
        for (std::size_t n = 0; n < noise.size(); ++n) {
            double direct = 0.0;
            // The textbook sum: output n is every input up to n weighted by the response. Later
            // response samples would need input from before the start, which is zero.
            for (std::size_t k = 0; k <= n; ++k) direct += static_cast<double>(noise[n - k]) * response[ear][k];
            worst = std::max(worst, std::fabs(direct - heard[ear][n]));
            level = std::max(level, std::fabs(direct));
        }
        // Makes sure the comparison has a real signal to work on, since the error bound below is
        // relative to this level.
        EXPECT_GT(level, 0.01) << ear;
        EXPECT_LT(worst, level * 1e-4) << ear;
    }
}

TEST(SofaHrtf, BlendZeroIsThePlainMonoSignalInBothEars) {
    auto lib = real_library();
    if (!lib) GTEST_SKIP() << "no SOFA file";
    std::unique_ptr<HrtfEffect> effect;
    ASSERT_EQ(lib->create_effect(effect), HrtfStatus::Success);
    HrtfApplyParams params;
    params.direction = {0.6f, 0.0f, -0.8f};
    params.spatial_blend = 0.0f;
    std::vector<float> in(256), l(256), r(256);
    // Three blocks with continuous phase: a delay of even one sample would make the output differ
    // from the input of the same block.
    for (int block = 0; block < 3; ++block) {
        for (std::size_t k = 0; k < 256; ++k) in[k] = std::sin(0.05f * static_cast<float>(k + 256 * block));
        effect->apply(params, in.data(), l.data(), r.data());
        // Exact equality, so at blend 0 the signal must pass through without filtering, scaling or
        // rounding.
        EXPECT_EQ(l, in);
        EXPECT_EQ(r, in);
    }
}

TEST(SofaHrtf, MissingDataFallsBackToBuiltin) {
    auralith::log::Capture logs;
    SpatialRenderer r(48000, make_sofa_hrtf_library({"/nonexistent/none.sofa"}));
    // The wording shows which step failed: the context was created, and loading the data was not
    // possible.
    EXPECT_TRUE(logs.contains(spdlog::level::warn, "audio: HRTF failed: Initialization; using built-in binaural"));
    EXPECT_FALSE(r.hrtf_ready());
}

TEST(SpatialRenderer, PositionsThatAreNotFiniteRenderWithoutFault) {
    Counts counts;
    SpatialRenderer r(48000, std::make_unique<FakeLibrary>(&counts));
    const float nan = std::nanf("");
    const float inf = std::numeric_limits<float>::infinity();
    for (SpatialMode mode : {SpatialMode::Hrtf, SpatialMode::Builtin, SpatialMode::Pan}) {
        for (const std::array<float, 3>& p : {std::array<float, 3>{nan, 0.0f, 0.0f}, std::array<float, 3>{inf, -inf, 1.0f}}) {
            // Starts at an ordinary position and renders one block, so the bad position arrives
            // while the smoothed values are finite.
            const auto h = r.start_voice(at(1.0f, 1.0f, 0.0f, mode), SpatialConfig{}, Listener{});
            Block b;
            std::fill(b.mono.begin(), b.mono.end(), 0.5f);
            r.render_voice(h, b.mono, b.bus, SpatialConfig{}, Listener{});
            r.set_position(h, p);
            // Gives the smoothing time to settle on the new targets.
            for (int i = 0; i < 60; ++i) r.render_voice(h, b.mono, b.bus, SpatialConfig{}, Listener{});
            if (mode == SpatialMode::Builtin) {
                // Both delays end at zero, as for a source with no side. A NaN that had entered
                // the smoothing would stay there and fail this check, because no comparison with
                // NaN holds.
                EXPECT_NEAR(r.voice(h).builtin.delay[0].current, 0.0f, 1e-4);
                EXPECT_NEAR(r.voice(h).builtin.delay[1].current, 0.0f, 1e-4);
            }
            r.release_voice(h);
        }
    }
}

TEST(SofaHrtf, TurningSourceCrossFadesWithoutSteps) {
    auto lib = real_library();
    if (!lib) GTEST_SKIP() << "no SOFA file";
    std::unique_ptr<HrtfEffect> effect;
    ASSERT_EQ(lib->create_effect(effect), HrtfStatus::Success);
    std::vector<float> in(256), l(256), r(256);
    float prev_l = 0.0f, prev_r = 0.0f, max_step = 0.0f, peak = 0.0f;
    for (int block = 0; block < 120; ++block) {
        const float a = 0.05f * static_cast<float>(block);  // about 3 degrees a block: a new filter every block
        HrtfApplyParams params;
        // Moves around the listener at constant distance; 120 blocks of 0.05 radians make almost a
        // full turn.
        params.direction = {std::sin(a), 0.0f, -std::cos(a)};
        for (std::size_t k = 0; k < 256; ++k) {
            in[k] = 0.5f * std::sin(2.0f * kPi * 150.0f * static_cast<float>(k + 256 * block) / 48000.0f);
        }
        effect->apply(params, in.data(), l.data(), r.data());
        for (std::size_t k = 0; k < 256; ++k) {
            // The first two blocks just fill prev_l and prev_r, so the start from silence is not
            // counted as a step.
            if (block >= 2) {
                max_step = std::max({max_step, std::fabs(l[k] - prev_l), std::fabs(r[k] - prev_r)});
                peak = std::max({peak, std::fabs(l[k]), std::fabs(r[k])});
            }
            prev_l = l[k];
            prev_r = r[k];
        }
    }
    // A 150 Hz sine moves at most 2 pi 150 / 48000 of its peak per sample; a
    // filter switched without a cross-fade steps well beyond that.
    ASSERT_GT(peak, 0.02f);
    // The sine alone moves up to 0.0196 of the peak per sample. The factor 1.5 raises the limit to
    // about 0.029, to allow for the level changing as the source turns.
    EXPECT_LT(max_step, peak * 2.0f * kPi * 150.0f / 48000.0f * 1.5f) << max_step << " " << peak;
}
