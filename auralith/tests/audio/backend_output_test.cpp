// The output back end: configuration choice, integer conversions, the
// frame-clock advance, the paced thread's lead against an injected clock, and
// the real SDL output with the "none" and "disk" drivers.
#include <alsa/asoundlib.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <thread>

#include "audio/service_sounds.hpp"
#include "auralith/audio/audio.hpp"
#include "auralith/log.hpp"

using namespace auralith::audio;
using namespace std::chrono_literals;

// Checks the choice among the ranges a device offers. Stereo, F32 and 48000 Hz are preferred; a
// range that does not contain 48000 gives its nearest end, so 96000 to 192000 yields 96000 and
// 8000 to 22050 yields 22050. In the first case the I16 range could run at 48000 exactly, yet F32
// at 44100 wins. The stereo preference has a limit too: at 192000 Hz it loses to six channels at
// 48000.
TEST(BackendConfig, ChoiceTable) {
    struct Case {
        const char* what;
        std::vector<ConfigRange> ranges;
        // Empty when nothing can be used: either no ranges at all or a range without channels.
        std::optional<StreamConfig> want;
        SampleFormat format;
    };
    const Case cases[] = {
        {"format outweighs rate",
         {{2, 44100, 48000, SampleFormat::I16}, {2, 44100, 44100, SampleFormat::F32}},
         StreamConfig{2, 44100, 512},
         SampleFormat::F32},
        {"channels outweigh rate",
         {{6, 48000, 48000, SampleFormat::F32}, {2, 44100, 44100, SampleFormat::F32}},
         StreamConfig{2, 44100, 512},
         SampleFormat::F32},
        {"wide range", {{2, 8000, 192000, SampleFormat::F32}}, StreamConfig{2, 48000, 512}, SampleFormat::F32},
        {"high range", {{2, 96000, 192000, SampleFormat::F32}}, StreamConfig{2, 96000, 512}, SampleFormat::F32},
        {"low range", {{2, 8000, 22050, SampleFormat::F32}}, StreamConfig{2, 22050, 512}, SampleFormat::F32},
        {"far stereo loses to near surround",
         {{2, 192000, 192000, SampleFormat::F32}, {6, 48000, 48000, SampleFormat::F32}},
         StreamConfig{6, 48000, 512},
         SampleFormat::F32},
        {"equal scores: first listed",
         {{2, 44100, 44100, SampleFormat::F32}, {2, 52000, 52000, SampleFormat::F32}},
         StreamConfig{2, 44100, 512},
         SampleFormat::F32},
        {"no channels", {{0, 48000, 48000, SampleFormat::F32}}, std::nullopt, SampleFormat::F32},
        {"nothing", {}, std::nullopt, SampleFormat::F32},
    };
    for (const Case& c : cases) {
        // Starts at a value no case expects, so a choice that fails to report its format is
        // noticed. The format is compared only when a configuration was found.
        SampleFormat format = SampleFormat::Other;
        const auto got = backend::choose_config(c.ranges, 512, &format);
        EXPECT_EQ(got, c.want) << c.what;
        if (got) EXPECT_EQ(format, c.format) << c.what;
    }
}

namespace {

// An output service with scripted devices.
struct FakeDevice : OutputDevice {
    std::optional<std::string> dev_name;
    bool output = true;
    // Stays unset in these tests, so the device reports no ranges and its rate comes from
    // default_config.
    std::optional<std::vector<ConfigRange>> ranges;
    std::uint32_t rate = 48000;
    bool is_output() const override { return output; }
    std::optional<std::string> name() const override { return dev_name; }
    std::optional<DeviceConfig> default_config() const override {
        // Only the rate is scripted; the rest keeps the defaults of DeviceConfig.
        DeviceConfig c;
        c.config.rate = rate;
        return c;
    }
    std::optional<std::vector<ConfigRange>> supported_ranges() const override { return ranges; }
};

// Lists devices by name and can offer a default one, but refuses every stream, which forces Audio
// onto its fallback.
struct FakeService : OutputService {
    std::vector<std::string> names;
    bool has_default = true;
    std::uint32_t default_rate = 48000;
    std::string built_on;
    std::vector<std::unique_ptr<OutputDevice>> devices() override {
        std::vector<std::unique_ptr<OutputDevice>> out;
        for (const auto& n : names) {
            auto d = std::make_unique<FakeDevice>();
            d->dev_name = n;
            out.push_back(std::move(d));
        }
        return out;
    }
    std::unique_ptr<OutputDevice> default_device() override {
        // Null stands for a system without a default output.
        if (!has_default) return nullptr;
        auto d = std::make_unique<FakeDevice>();
        d->dev_name = "Default";
        d->rate = default_rate;
        return d;
    }
    std::variant<std::unique_ptr<OutputStream>, std::string> build_stream(const OutputDevice&, const DeviceConfig&,
                                                                          DataCallback, ErrorCallback) override {
        // The string alternative of the result carries the error text, which ends up in the
        // warning.
        return std::string("device busy");
    }
};

}  // namespace

TEST(BackendConfig, WantedNameIsExactElseDefaultWithWarning) {
    FakeService service;
    service.names = {"Speakers", "Headphones"};
    auto found = backend::open_device(service, std::string("Headphones"));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->device->name(), "Headphones");

    auralith::log::Capture logs;
    // Differs from the listed name only in case, so it does not match and the default is opened
    // instead. The capture starts after the exact match above, so the warning comes from this
    // call.
    found = backend::open_device(service, std::string("headphones"));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->device->name(), "Default");
    EXPECT_TRUE(logs.contains(spdlog::level::warn, "audio: no output device named headphones; using the default"));

    service.has_default = false;
    // With no wanted name and no default there is nothing to open, and the result is empty.
    EXPECT_FALSE(backend::open_device(service, std::nullopt));
}

TEST(BackendConfig, StreamFailureRunsWithoutADevice) {
    auralith::log::Capture logs;
    AudioOptions options;
    options.output = [] { return std::unique_ptr<OutputService>(std::make_unique<FakeService>()); };
    options.spatial = nullptr;
    Audio audio(OutputMode::Device, 48000, std::nullopt, SoundLibrary(), options);
    EXPECT_TRUE(logs.contains(spdlog::level::warn, "audio: build_output_stream: device busy; running without a device"));
    // A failed stream does not stop playback: a thread takes the device's place and keeps the
    // mixer and its clock going.
    EXPECT_TRUE(audio.is_deviceless());
    EXPECT_TRUE(audio.backend().has_thread());
    EXPECT_FALSE(audio.device_name());
    // The fallback mixer receives commands on a fresh channel.
    EXPECT_TRUE(audio.send(cmd::SetMasterVolume{0.5f, 0.0f}));
}

TEST(BackendConfig, FailedStreamHandsItsMixerToTheFallbackWhenTheRatesAgree) {
    struct Case {
        std::uint32_t device_rate;
        std::vector<std::uint32_t> stages;  // the rates the spatial stage was built at
    };
    // The mixer, with its spatial stage, is built at the device's rate before the stream is
    // opened. At 48000 the fallback can take it over; at 44100 it cannot, because the fallback
    // runs at the requested 48000, so a second stage is built.
    const Case cases[] = {{48000, {48000}}, {44100, {44100, 48000}}};
    for (const Case& c : cases) {
        // Declared before the Audio that calls back into it, as is everything else the two
        // factories capture by reference.
        std::vector<std::uint32_t> stages;
        AudioOptions options;
        options.output = [&c] {
            auto service = std::make_unique<FakeService>();
            service->default_rate = c.device_rate;
            return std::unique_ptr<OutputService>(std::move(service));
        };
        options.spatial = [&stages](std::uint32_t rate) -> std::unique_ptr<SpatialStage> {
            stages.push_back(rate);
            return std::make_unique<SpatialRenderer>(rate, nullptr);
        };
        Audio audio(OutputMode::Device, 48000, std::nullopt, SoundLibrary(), options);
        EXPECT_EQ(stages, c.stages) << c.device_rate;
        EXPECT_TRUE(audio.is_deviceless());
        EXPECT_TRUE(audio.backend().has_thread());
        // The clock has the fallback's rate in both cases, even after a start at 44100.
        EXPECT_EQ(audio.clock()->rate, 48000u);
        // The paced thread renders the mixer the service sends to.
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        // The thread may already be ahead when the command goes in, so wait
        // for a few blocks after the send, not for a fixed time from start.
        const double sent_at = audio.now();
        EXPECT_TRUE(audio.send(cmd::SetMasterVolume{0.25f, 0.0f}));
        // 0.05 s is a little over nine blocks of 256 frames, so the thread has begun new blocks
        // since the send and picked up the command. The deadline keeps a stuck thread from hanging
        // the test.
        while (audio.now() < sent_at + 0.05 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(1ms);
        // The paced thread renders this mixer, so it may be read only while holding the lock.
        std::lock_guard guard(audio.backend().paced()->lock);
        EXPECT_GT(audio.now(), 0.0);
        EXPECT_EQ(audio.backend().paced()->mixer.master_volume(), 0.25f);
    }
}

// Both conversions clamp to the range -1 to 1 and then drop the fraction. For 0.5, I16 gives
// 16383.5, cut to 16383, and U16 maps -1..1 to 0..65535, so 49151.25 becomes 49151. I16 is
// symmetric and stops at -32767. NaN becomes 0 in both formats, although the middle of the U16
// range is 32767.
TEST(BackendConversion, SaturatesAndMapsNaNToZero) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float in;
        std::int16_t i16;
        std::uint16_t u16;
    };
    const Case cases[] = {
        {0.0f, 0, 32767},      {1.0f, 32767, 65535},  {-1.0f, -32767, 0},   {2.5f, 32767, 65535},
        {-7.0f, -32767, 0},    {0.5f, 16383, 49151},  {-0.5f, -16383, 16383}, {inf, 32767, 65535},
        {-inf, -32767, 0},     {nan, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(backend::to_i16(c.in), c.i16) << c.in;
        EXPECT_EQ(backend::to_u16(c.in), c.u16) << c.in;
    }
}

TEST(BackendAdvance, RoundsEachCallOnItsOwn) {
    struct Case {
        double seconds;
        std::uint64_t frames;
    };
    // Seconds times 48000, rounded to the nearest frame: 1/96000 s is half a frame and rounds up
    // to 1, while 1/200000 s is 0.24 and gives 0. Negative and NaN times give no frames. Nothing
    // is carried over to the next call.
    const Case cases[] = {{1.0 / 60.0, 800}, {0.001, 48},  {0.0, 0},  {-0.5, 0},
                          {std::nan(""), 0}, {1.0 / 96000.0, 1}, {1.0 / 200000.0, 0}};
    for (const Case& c : cases) EXPECT_EQ(AudioBackend::advance_frames(c.seconds, 48000), c.frames) << c.seconds;

    // Without the thread the caller drives the mixer through advance.
    auto backend = AudioBackend::deviceless(48000, make_channel(), false, nullptr, MonotonicSource::system());
    EXPECT_FALSE(backend.has_thread());
    backend.advance(0.001);  // 48 frames: one block rendered
    // The clock counts frames rendered, in whole blocks of 256, so it runs ahead of the 48 asked
    // for.
    EXPECT_EQ(backend.clock()->frames.load(), 256u);
    backend.advance(-1.0);
    backend.advance(0.0);
    EXPECT_EQ(backend.clock()->frames.load(), 256u);
    backend.advance(1.0 / 60.0);  // 800 more: 208 left in the current block, then 256 + 256 + 80
    // 48 + 800 = 848 frames need four blocks, which is 1024 frames.
    EXPECT_EQ(backend.clock()->frames.load(), 256u * 4);
}

// The loop renders blocks until it is at least 50 ms ahead and then sleeps. Since it adds whole
// blocks of 5.33 ms, the lead after a burst lies between 50 and about 55.3 ms, however long the
// sleep before it took.
TEST(BackendPaced, KeepsFiftyToFiftyFiveMillisecondsAhead) {
    auto clock = std::make_shared<AudioClock>(48000);
    backend::PacedShared shared(Mixer(48000, make_channel(), clock, nullptr));
    // A loop that measured from zero would see itself three seconds behind and render a huge first
    // burst.
    std::chrono::nanoseconds t = 3s;  // the loop counts from its own start
    const std::chrono::nanoseconds start = t;
    int bursts = 0;
    std::vector<std::pair<double, double>> leads;  // (elapsed, rendered) after each burst
    MonotonicSource fake;
    // Time moves only inside sleep and the loop runs on the test's own thread, so the captured
    // variables need no lock.
    fake.now = [&] { return t; };
    fake.sleep = [&](std::chrono::nanoseconds d) {
        const double elapsed = std::chrono::duration<double>(t - start).count();
        // Sleep is called right after a burst, the moment at which the lead has to be within its
        // limits.
        leads.emplace_back(elapsed, static_cast<double>(clock->frames.load()) / 48000.0);
        // A jittery scheduler: 5 ms asked, anything from 5 to 17 ms given.
        t += d + std::chrono::milliseconds((bursts * 7) % 13);
        // The loop returns only once stop is set, and this is the one place that can set it. The
        // last burst is already recorded, so there are exactly 300.
        if (++bursts == 300) shared.stop = true;
    };
    backend::paced_loop(shared, fake);
    ASSERT_EQ(leads.size(), 300u);
    // Nine blocks are 48 ms, too few; the tenth brings it to 53.3 ms.
    EXPECT_EQ(leads[0].second, 10 * 256 / 48000.0);  // the first burst renders 10 blocks
    for (const auto& [elapsed, rendered] : leads) {
        // The small margin allows for rounding in the conversions to double.
        EXPECT_GE(rendered - elapsed, 0.05 - 1e-9);
        EXPECT_LE(rendered - elapsed, 0.05 + 256.0 / 48000.0 + 1e-9);
    }
}

TEST(BackendPaced, ThreadStopsWhenTheBackEndGoes) {
    MonotonicSource frozen;  // time stands still: one burst, then 5 ms sleeps
    frozen.now = [] { return std::chrono::nanoseconds(0); };
    // Sleeps for real, though briefly, so the thread yields the processor and notices a stop soon.
    frozen.sleep = [](std::chrono::nanoseconds) { std::this_thread::sleep_for(1ms); };
    auto backend = AudioBackend::deviceless(48000, make_channel(), true, nullptr, frozen);
    EXPECT_TRUE(backend.has_thread());
    EXPECT_TRUE(backend.is_deviceless());
    while (backend.clock()->frames.load() < 10 * 256) std::this_thread::sleep_for(1ms);
    backend.advance(1.0);  // the thread drives this one; the tick does not
    // Ten blocks satisfy the lead at time zero, and the frozen clock never asks for more. Had
    // advance rendered as well, a further 48000 frames would show here.
    EXPECT_EQ(backend.clock()->frames.load(), 10u * 256);
    backend.close();
    EXPECT_FALSE(backend.has_thread());
}

TEST(BackendSdl, NoneDriverRunsDeviceless) {
    // Set before Audio is built, because SDL picks its driver when its audio is started.
    auralith::testing::ScopedEnv env("SDL_AUDIODRIVER", "none");
    auralith::log::Capture logs;
    AudioOptions options;
    options.spatial = nullptr;
    Audio audio(OutputMode::Device, 48000, std::nullopt, SoundLibrary(), options);
    EXPECT_TRUE(logs.contains(spdlog::level::warn, "audio: no output device; running without one"));
    EXPECT_TRUE(audio.is_deviceless());
    EXPECT_TRUE(audio.backend().has_thread());
    EXPECT_FALSE(audio.device_name().has_value());
}

TEST(BackendSdl, AlsaMessagesGoToTheLogAtDebugLevel) {
    auralith::log::Capture logs;
    // ALSA's own handler prints errors to stderr. Creating the SDL output redirects them to the
    // log, so it has to come before the failing open.
    const auto output = make_sdl_output();
    ::testing::internal::CaptureStderr();
    snd_pcm_t* pcm = nullptr;
    // ALSA reports failure with a negative code; as nothing was opened, there is nothing to close.
    EXPECT_LT(snd_pcm_open(&pcm, "no-such-output-anywhere", SND_PCM_STREAM_PLAYBACK, 0), 0);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(logs.contains(spdlog::level::debug, "no-such-output-anywhere"));
}

TEST(BackendSdl, DiskDriverCapturesAToneAtItsLevel) {
    auralith::audio::testing::SoundFolder sounds;
    // A 1000 Hz tone with a peak of 0.25 that lasts half a second; the checks at the end rest on
    // these figures.
    sounds.write_sine("tone", 1000.0f, 0.25f, 0.5);
    const auto capture = sounds.dir / "capture.raw";
    auralith::testing::ScopedEnv env;
    // SDL reads these variables when it opens the device, so all three come before Audio.
    env.set("SDL_AUDIODRIVER", "disk");
    env.set("SDL_DISKAUDIOFILE", capture.string());
    env.set("SDL_DISKAUDIODELAY", "1");  // fill buffers faster than real time
    {
        auralith::log::Capture logs;
        // Lives in its own block so that the device is closed and the capture complete before the
        // file is read.
        Audio audio(OutputMode::Device, 48000, std::nullopt, sounds.library());
        ASSERT_FALSE(audio.is_deviceless());
        // The disk driver gives an empty device name, hence the two spaces in a row.
        EXPECT_TRUE(logs.contains(spdlog::level::info, "audio: device  at 48000 Hz, 2 ch"));
        // An empty name is still a name: a run without a device gives no value at all.
        EXPECT_EQ(audio.device_name(), std::string());
        // Ratio 1: no compression and no make-up, so the tone keeps its level.
        audio.set_compressor(CompressorParams{1.0f, -12.0f, 0.003f, 0.125f, 12.0f, 1.0f});
        ASSERT_TRUE(audio.play("tone", PlayParams{}));
        // Bounds the wait below, which runs until the mixer's clock reaches one second, long
        // enough for the whole tone.
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (audio.now() < 1.0 && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(5ms);
    }
    // The capture is the device stream as it was: raw native f32, stereo, 48 kHz.
    SF_INFO info{};
    // A raw file has no header, so libsndfile must be told the rate, the channels and the sample
    // format before it opens it.
    info.samplerate = 48000;
    info.channels = 2;
    info.format = SF_FORMAT_RAW | SF_FORMAT_FLOAT | SF_ENDIAN_CPU;
    SNDFILE* file = sf_open(capture.c_str(), SFM_READ, &info);
    ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
    std::vector<float> samples(static_cast<std::size_t>(info.frames) * 2);
    // Counts are in frames, and each frame holds two floats. The second resize cuts the buffer
    // down to what was really read.
    samples.resize(static_cast<std::size_t>(sf_readf_float(file, samples.data(), info.frames)) * 2);
    sf_close(file);
    ASSERT_GE(samples.size(), 48000u * 2);
    float peak_l = 0.0f, peak_r = 0.0f;
    double sum = 0.0;
    std::size_t loud = 0;
    // Samples alternate left and right; the bound i + 1 keeps the right one inside the buffer.
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
        peak_l = std::max(peak_l, std::fabs(samples[i]));
        peak_r = std::max(peak_r, std::fabs(samples[i + 1]));
        // Leaves out the silence around the tone, which would pull the average level down. The few
        // samples near the tone's zero crossings that go with it raise the result by only about
        // one percent.
        if (std::fabs(samples[i]) > 0.01f) {
            sum += static_cast<double>(samples[i]) * samples[i];
            ++loud;
        }
    }
    EXPECT_NEAR(peak_l, 0.25f, 0.005f);
    EXPECT_NEAR(peak_r, 0.25f, 0.005f);
    // Half a second is 24000 frames, and a sine with peak 0.25 is above 0.01 for about 97 percent
    // of them.
    ASSERT_GT(loud, 20000u);
    // The RMS of a sine is its peak divided by the square root of two, here about 0.177.
    EXPECT_NEAR(std::sqrt(sum / static_cast<double>(loud)), 0.25 / std::sqrt(2.0), 0.01);
}

TEST(BackendLatency, LoggedAtTheTwoHundredthAndTwoThousandthCallbackOnly) {
    struct Case {
        std::optional<std::chrono::nanoseconds> gap;
        const char* text;
    };
    // Without a gap, or with a negative one, the latency counts as unknown. 21340 microseconds are
    // printed as 21.3 ms.
    const Case cases[] = {{std::nullopt, "audio: output latency unknown (no device timestamps)"},
                          {std::chrono::microseconds(21340), "audio: output latency about 21.3 ms (device estimate)"},
                          {std::chrono::nanoseconds(-5), "audio: output latency unknown (no device timestamps)"}};
    for (const Case& c : cases) {
        auralith::log::Capture logs;
        backend::LatencyProbe probe;
        std::vector<std::uint32_t> logged_at;
        // Runs well past the second report to show that no third one follows.
        for (std::uint32_t i = 1; i <= 5000; ++i) {
            // A change in the record count ties a log line to the callback that wrote it.
            const auto before = logs.records().size();
            probe.tick(c.gap);
            if (logs.records().size() != before) logged_at.push_back(i);
        }
        EXPECT_EQ(logged_at, (std::vector<std::uint32_t>{200, 2000})) << c.text;
        EXPECT_TRUE(logs.contains(spdlog::level::info, c.text)) << c.text;
    }
}

TEST(BackendCallback, FillsTheDeviceBufferInItsFormat) {
    struct Case {
        SampleFormat format;
        std::size_t bytes;
        // In the sample format's own units, so the integer cases expect 0.5 after conversion:
        // 16383 and 49151.
        double expect;  // a steady 0.5 on both channels
    };
    const Case cases[] = {{SampleFormat::F32, 4, 0.5}, {SampleFormat::I16, 2, 16383}, {SampleFormat::U16, 2, 49151}};
    for (const Case& c : cases) {
        auto channel = make_channel();
        auto clock = std::make_shared<AudioClock>(48000);
        auto mixer = std::make_shared<Mixer>(48000, channel, clock, nullptr);
        // Ratio 1 switches off compression and make-up gain, so the 0.5 arrives unchanged. It is
        // queued before the sound starts so that it covers the first block.
        channel->send(cmd::SetCompressor{CompressorParams{1.0f, -12.0f, 0.003f, 0.125f, 12.0f, 1.0f}});
        auto sound = std::make_shared<Sound>();
        // One second of sound at the mixer's own rate: no resampling, and it does not end within
        // the 500 frames requested.
        sound->samples.assign(48000, 0.5f);
        sound->rate = 48000;
        auto play = std::make_unique<PlayCommand>();
        play->source = SampleSource{sound};
        play->shared = std::make_shared<VoiceShared>();
        play->id = 1;
        channel->send(cmd::Play{std::move(play)});
        auto callback = make_data_callback(mixer, 2, c.format);
        // The fill pattern would show any sample the callback failed to write.
        std::vector<std::uint8_t> buffer(1000 * c.bytes, 0xAB);
        // The count is in samples, not frames: 1000 samples are 500 stereo frames.
        callback(OutputBuffer{buffer.data(), 1000});
        EXPECT_EQ(clock->frames.load(), 512u);  // 500 frames from two blocks
        // Reads the bytes back in the type the device would use.
        auto value = [&](std::size_t i) -> double {
            switch (c.format) {
                case SampleFormat::F32: return reinterpret_cast<const float*>(buffer.data())[i];
                case SampleFormat::I16: return reinterpret_cast<const std::int16_t*>(buffer.data())[i];
                default: return reinterpret_cast<const std::uint16_t*>(buffer.data())[i];
            }
        };
        // Samples 0 and 1 are the first of each channel, 511 is the last of the first block (256
        // frames of two samples), and 999 is the last in the buffer.
        for (std::size_t i : {std::size_t{0}, std::size_t{1}, std::size_t{511}, std::size_t{999}}) {
            EXPECT_EQ(value(i), c.expect) << static_cast<int>(c.format) << " sample " << i;
        }
    }
}

TEST(HeardClock, InterpolatesFromTheLastCallbackLessItsBuffer) {
    using namespace std::chrono_literals;
    AudioClock clock(48000);
    clock.frames = 960;
    // Until a callback is published the time passed in is ignored, and the result is 960 / 48000.
    EXPECT_DOUBLE_EQ(clock.heard_seconds(5s), 0.02);  // no callback yet: the mixer's clock
    // By 1 s the device has been given 49024 frames, the last 1024 of them in the buffer just
    // filled. What is heard at that moment is thus frame 48000, or 1.0 s.
    clock.publish_callback(1s, 48000 + 1024, 1024);
    struct Case {
        std::chrono::nanoseconds at;
        double heard;
    };
    // The result starts at the beginning of the last buffer, follows the time since the callback,
    // and is held between that buffer's start and its end at about 1.0213 s. This keeps it in
    // range when callbacks stop or when the reading is older than the callback.
    const Case cases[] = {
        {1s, 1.0},                            // the buffer just handed over starts sounding
        {1s + 10ms, 1.01},                    // time runs on between callbacks
        {1s + 1s, 1.0 + 1024.0 / 48000.0},    // never past what the device was given
        {500ms, 1.0},                         // a reading from before the callback
    };
    for (const Case& c : cases) EXPECT_NEAR(clock.heard_seconds(c.at), c.heard, 1e-9) << c.at.count();
}

TEST(HeardClock, TheDataCallbackPublishesWhatItHandedOver) {
    auto clock = std::make_shared<AudioClock>(48000);
    auto mixer = std::make_shared<Mixer>(48000, make_channel(), clock, nullptr);
    auto callback = make_data_callback(mixer, 2, SampleFormat::F32);
    std::vector<float> buffer(2 * 1000);
    // 2000 samples make 1000 frames per call.
    callback(OutputBuffer{buffer.data(), buffer.size()});
    callback(OutputBuffer{buffer.data(), buffer.size()});
    // Two calls hand over 2000 frames, and the next multiple of 256 is 2048.
    EXPECT_EQ(clock->frames.load(), 2048u);  // the mixer renders whole blocks ahead
    const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    const double heard = clock->heard_seconds(now);
    // The second buffer covers frames 1000 to 2000. How much of it has sounded depends on real
    // time, so only its two ends can be checked. The upper one is the 2000 frames handed over, not
    // the 2048 rendered.
    EXPECT_GE(heard, 1000.0 / 48000.0);
    EXPECT_LE(heard, 2000.0 / 48000.0);
}
