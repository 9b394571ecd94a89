// The output back end: device stream, paced thread, frame-clock advance.
#include "audio/backend/backend.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "auralith/fatal_error.hpp"
#include "auralith/log.hpp"
#include "auralith/numeric.hpp"

namespace auralith::audio {

namespace {

// The logger is looked up on first use; initialisation of a local static is thread-safe, so the
// audio threads can call this too.
auto& logger() {
    static auto l = log::get("auralith::audio::backend");
    return l;
}

constexpr std::uint32_t kWantedRate = 48000;

}  // namespace

MonotonicSource MonotonicSource::system() {
    MonotonicSource s;
    s.now = [] {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(
            std::chrono::steady_clock::now().time_since_epoch());
    };
    s.sleep = [](std::chrono::nanoseconds d) { std::this_thread::sleep_for(d); };
    return s;
}

namespace backend {

void LatencyProbe::tick(std::optional<std::chrono::nanoseconds> playback_minus_callback) {
    // The count stops at its maximum, because wrapping round would reach 200 again and repeat the
    // log lines.
    if (count < std::numeric_limits<std::uint32_t>::max()) ++count;
    if (count != 200 && count != 2000) return;
    if (!playback_minus_callback || playback_minus_callback->count() < 0) {
        logger()->info("audio: output latency unknown (no device timestamps)");
        return;
    }
    const double ms = static_cast<double>(playback_minus_callback->count()) / 1e6;
    logger()->info("audio: output latency about {:.1f} ms (device estimate)", ms);
}

// The lowest score wins and a tie keeps the earlier range. A stereo F32 range at 44100 Hz scores
// 3900, a mono F32 one at 48000 Hz scores 100000 and a stereo I16 one at 48000 Hz scores 1000000,
// so the first is chosen. Ranges with no channels are skipped, and the result is empty if nothing
// else remains.
std::optional<StreamConfig> choose_config(const std::vector<ConfigRange>& ranges, std::uint32_t buffer_frames,
                                          SampleFormat* format_out) {
    std::optional<std::size_t> best;
    std::uint64_t best_score = 0;
    std::uint32_t best_rate = 0;
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        const ConfigRange& r = ranges[i];
        if (r.channels == 0) continue;
        // std::clamp needs its lower bound not to exceed the upper one; a range whose maximum is
        // below its minimum is treated as offering the minimum only.
        const std::uint32_t rate = std::clamp(kWantedRate, r.min_rate, std::max(r.min_rate, r.max_rate));
        std::uint64_t score = rate > kWantedRate ? rate - kWantedRate : kWantedRate - rate;
        if (r.channels != 2) score += 100000;
        if (r.format != SampleFormat::F32) score += 1000000;
        if (!best || score < best_score) {
            best = i;
            best_score = score;
            best_rate = rate;
        }
    }
    if (!best) return std::nullopt;
    // Written only on success, so the caller's value survives an empty result.
    if (format_out) *format_out = ranges[*best].format;
    return StreamConfig{ranges[*best].channels, best_rate, buffer_frames};
}

namespace {

std::string format_name(SampleFormat f) {
    switch (f) {
        case SampleFormat::F32: return "f32";
        case SampleFormat::I16: return "i16";
        case SampleFormat::U16: return "u16";
        case SampleFormat::Other: break;
    }
    return "unknown";
}

}  // namespace

// Starts from the device's default configuration and replaces it only when the supported ranges
// yield a choice. Unreadable or unusable ranges therefore still give an opened device with its
// defaults.
std::optional<OpenedDevice> open_device(OutputService& service, const std::optional<std::string>& wanted) {
    std::unique_ptr<OutputDevice> device;
    if (wanted) {
        for (auto& d : service.devices()) {
            if (!d || !d->is_output()) continue;
            const auto name = d->name();
            if (!name) continue;
            if (*name == *wanted) {
                // The list returned by `devices()` dies with the loop, so the match has to be
                // moved out of it.
                device = std::move(d);
                break;
            }
        }
        if (!device) logger()->warn("audio: no output device named {}; using the default", *wanted);
    }
    if (!device) device = service.default_device();
    if (!device) return std::nullopt;
    const auto def = device->default_config();
    if (!def) return std::nullopt;
    OpenedDevice out{std::move(device), *def};
    const auto ranges = out.device->supported_ranges();
    if (!ranges) return out;
    SampleFormat format = SampleFormat::F32;
    const auto chosen = choose_config(*ranges, def->config.buffer_frames, &format);
    if (!chosen) return out;
    out.config.config = *chosen;
    out.config.format = format;
    out.config.format_name = format_name(format);
    return out;
}

std::int16_t to_i16(float s) noexcept {
    const float c = std::clamp(s, -1.0f, 1.0f);
    // Truncation goes towards zero: 0.5 gives 16383, and -1.0 gives -32767, so -32768 is not
    // produced.
    return saturate_cast<std::int16_t>(std::trunc(c * 32767.0f));
}

std::uint16_t to_u16(float s) noexcept {
    const float c = std::clamp(s, -1.0f, 1.0f);
    // Maps -1..1 onto 0..65535, with silence at 32767 after truncating 32767.5.
    return saturate_cast<std::uint16_t>(std::trunc((c * 0.5f + 0.5f) * 65535.0f));
}

void paced_loop(PacedShared& shared, const MonotonicSource& clock) {
    std::uint32_t rate = 0;
    {
        std::lock_guard guard(shared.lock);
        rate = shared.mixer.rate();
    }
    const std::chrono::nanoseconds start = clock.now();
    std::uint64_t blocks = 0;
    std::array<float, kBlockSamples> discard{};
    // Pairs with the release store in `close()`. The flag is read between bursts, so stopping can
    // take the rest of a burst plus one sleep.
    while (!shared.stop.load(std::memory_order_acquire)) {
        const std::chrono::nanoseconds now = clock.now();
        const double elapsed = now < start ? 0.0 : std::chrono::duration<double>(now - start).count();
        const double target = elapsed + 0.05;
        // The left side is the seconds of audio rendered so far. It comes from the total block
        // count and not from the sleeps, so oversleeping does not add up: a late wake-up just
        // renders more blocks.
        while (static_cast<double>(blocks) * static_cast<double>(kBlockFrames) / static_cast<double>(rate) < target) {
            // Locked for one block at a time, so other users of the mixer can get in during a long
            // burst.
            std::lock_guard guard(shared.lock);
            shared.mixer.render(discard, 2);
            ++blocks;
        }
        clock.sleep(std::chrono::milliseconds(5));
    }
}

}  // namespace backend

AudioBackend AudioBackend::deviceless(std::uint32_t rate, std::shared_ptr<CommandChannel> commands, bool spawn,
                                      std::unique_ptr<SpatialStage> spatial, MonotonicSource clock) {
    auto audio_clock = std::make_shared<AudioClock>(rate);
    return start_paced(Mixer(rate, std::move(commands), std::move(audio_clock), std::move(spatial)), spawn,
                       std::move(clock));
}

AudioBackend AudioBackend::start_paced(Mixer&& mixer, bool spawn, MonotonicSource clock) {
    AudioBackend b;
    // The clock must be fetched before the next line moves the mixer away.
    b.clock_ = mixer.clock();
    b.paced_ = std::make_shared<backend::PacedShared>(std::move(mixer));
    if (spawn) {
        try {
            // The thread owns a share of the PacedShared and never refers to `b`, so the
            // AudioBackend can be moved while it runs.
            b.thread_ = std::thread([shared = b.paced_, clock = std::move(clock)]() mutable {
                pthread_setname_np(pthread_self(), "audio-paced");
                // An exception leaving a thread's function would terminate the whole process, so
                // it is logged here and only the thread ends.
                try {
                    backend::paced_loop(*shared, clock);
                } catch (const std::exception& e) {
                    logger()->error("audio: paced thread stopped: {}", e.what());
                }
            });
        } catch (const std::system_error&) {
            fatal("spawn paced audio thread");
        }
    }
    return b;
}

// `paced_` stays null, which is what makes `advance()` do nothing and `is_deviceless()` return
// false.
AudioBackend AudioBackend::device(std::unique_ptr<OutputStream> stream, std::shared_ptr<AudioClock> clock) {
    AudioBackend b;
    b.clock_ = std::move(clock);
    b.stream_ = std::move(stream);
    return b;
}

// The members leave their source empty when moved, so the moved-from object's `close()` has
// nothing to stop.
AudioBackend::AudioBackend(AudioBackend&&) noexcept = default;

AudioBackend& AudioBackend::operator=(AudioBackend&& other) noexcept {
    if (this != &other) {
        // Assigning over a joinable std::thread terminates the process, so the old thread is
        // joined first.
        close();
        clock_ = std::move(other.clock_);
        paced_ = std::move(other.paced_);
        thread_ = std::move(other.thread_);
        stream_ = std::move(other.stream_);
    }
    return *this;
}

AudioBackend::~AudioBackend() { close(); }

// The flag is set before the join, which would otherwise wait forever. Calling this again is
// harmless, as every step copes with members that are already empty.
void AudioBackend::close() noexcept {
    if (paced_) paced_->stop.store(true, std::memory_order_release);
    if (thread_.joinable()) thread_.join();
    stream_.reset();
    paced_.reset();
}

std::uint64_t AudioBackend::advance_frames(double seconds, std::uint32_t rate) noexcept {
    const double frames = std::round(seconds * static_cast<double>(rate));
    // Written as a negated comparison so that NaN, which fails every comparison, also gives 0. For
    // ordinary input, 0.01 s at 48000 Hz gives 480 frames.
    if (!(frames > 0.0)) return 0;
    return saturate_cast<std::uint64_t>(frames);
}

void AudioBackend::advance(double seconds) {
    // Only the frame-clock back end is advanced by the tick; with the paced
    // thread running, a second driver would double the audio time.
    if (!paced_ || thread_.joinable()) return;
    std::lock_guard guard(paced_->lock);
    std::uint64_t left = advance_frames(seconds, paced_->mixer.rate());
    std::array<float, kBlockSamples> scratch{};
    while (left > 0) {
        // Renders at most one block per pass, so the fixed scratch array is enough for any
        // duration; the last pass may be shorter.
        const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(left, kBlockFrames));
        paced_->mixer.render(std::span<float>(scratch.data(), n * 2), 2);
        left -= n;
    }
}

namespace {

// What one stream's data callback keeps between calls.
struct CallbackContext {
    std::shared_ptr<Mixer> mixer;
    std::size_t channels;
    SampleFormat format;
    backend::LatencyProbe probe;
    std::vector<float> scratch;
    // Frames handed to the device so far: the mixer renders whole blocks and
    // may hold some back, so its own count can run ahead of the device's.
    std::uint64_t delivered = 0;
};

// 16-bit devices: the mix goes through a float scratch buffer first.
template <class Sample, class Convert>
void render_converted(CallbackContext& ctx, OutputBuffer out, Convert convert) {
    // Reallocates only when a buffer is larger than any before it, so steady callbacks do not
    // allocate.
    ctx.scratch.resize(out.samples, 0.0f);
    ctx.mixer->render(std::span<float>(ctx.scratch.data(), out.samples), ctx.channels);
    auto* dst = static_cast<Sample*>(out.data);
    for (std::size_t i = 0; i < out.samples; ++i) dst[i] = convert(ctx.scratch[i]);
}

void render_into(CallbackContext& ctx, OutputBuffer out) {
    switch (ctx.format) {
        case SampleFormat::F32:
            ctx.mixer->render(std::span<float>(static_cast<float*>(out.data), out.samples), ctx.channels);
            return;
        case SampleFormat::I16: render_converted<std::int16_t>(ctx, out, backend::to_i16); return;
        case SampleFormat::U16: render_converted<std::uint16_t>(ctx, out, backend::to_u16); return;
        case SampleFormat::Other: return;
    }
}

}  // namespace

DataCallback make_data_callback(std::shared_ptr<Mixer> mixer, std::uint16_t channels, SampleFormat format) {
    // std::function needs a copyable callable, so the context is shared: copies of the callback
    // use the same mixer and the same `delivered` count.
    auto ctx = std::make_shared<CallbackContext>(CallbackContext{std::move(mixer), channels, format, {}, {}, 0});
    return [ctx](OutputBuffer out) {
        // Taken before rendering, so the published time marks the start of the callback and not
        // the end of the mixing work.
        const auto at = std::chrono::duration_cast<std::chrono::nanoseconds>(
            std::chrono::steady_clock::now().time_since_epoch());
        ctx->probe.tick(std::nullopt);  // SDL gives no callback timestamps
        render_into(*ctx, out);
        // The heard clock interpolates from here (AudioClock::heard_seconds).
        if (ctx->channels == 0) return;
        const std::uint64_t frames = out.samples / ctx->channels;
        // Samples are interleaved, so 1024 samples on 2 channels add 512 frames. The total
        // published already includes this buffer.
        ctx->delivered += frames;
        if (const std::shared_ptr<AudioClock>& clock = ctx->mixer->clock())
            clock->publish_callback(at, ctx->delivered, frames);
    };
}

}  // namespace auralith::audio
