#include "generate.hpp"

#include <malloc.h>
#include <sndfile.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <system_error>
#include <thread>

#include "analysis.hpp"

namespace naipora::soundgen {

namespace fs = std::filesystem;

namespace {

// The sum of `parts` (one layout, as a track's stems have), interleaved.
std::vector<float> interleaved_sum(std::span<const Buffer> parts) {
    const std::size_t n = parts.front().frames();
    const unsigned c = parts.front().channels();
    std::vector<float> out(n * c, 0.0f);
    for (const Buffer& b : parts)
        for (std::size_t i = 0; i < n; ++i)
            for (unsigned k = 0; k < c; ++k) out[i * c + k] += b.ch[k][i];
    return out;
}

// The loudness `Level` goes by, of `parts` played together.
double measure(std::span<const Buffer> parts, Level level) {
    const std::vector<float> data = interleaved_sum(parts);
    const analysis::View v{data.data(), parts.front().frames(), parts.front().channels(), kRate};
    return level == Level::Effect ? analysis::loudest_window_lufs(v, 0.1) : analysis::integrated_lufs(v);
}

// A memoryless soft knee from -6 dBFS up to the ceiling: it never adds state,
// so a loop stays a loop.
void soft_limit(Buffer& b) {
    const double ceiling = std::pow(10.0, kCeilingDb / 20.0);
    const double knee = ceiling * 0.7;
    for (auto& c : b.ch)
        for (float& x : c) {
            const double a = std::fabs(x);
            if (a <= knee) continue;
            const double y = knee + (ceiling - knee) * std::tanh((a - knee) / (ceiling - knee));
            x = static_cast<float>(std::copysign(y, static_cast<double>(x)));
        }
}

double gain_for(double now_db, double target_db) { return std::pow(10.0, (target_db - now_db) / 20.0); }

}  // namespace

void render_job(const Job& job, const std::function<void(std::size_t, Buffer)>& done) {
    std::size_t index = 0;
    if (job.level == Level::Effect) {
        job.render([&](Buffer b) {
            trim_tail(b);
            b.scale(static_cast<float>(gain_for(measure({&b, 1}, Level::Effect), job.loudness_db)));
            soft_limit(b);
            done(index++, std::move(b));
        });
        return;
    }
    std::vector<Buffer> waiting;
    std::optional<float> gain;
    auto finish = [&](Buffer b) {
        b.scale(*gain);
        soft_limit(b);
        done(index++, std::move(b));
    };
    auto level_waiting = [&] {
        gain = static_cast<float>(gain_for(measure(waiting, Level::Music), job.loudness_db));
        for (Buffer& b : waiting) finish(std::move(b));
        waiting.clear();
    };
    job.render([&](Buffer b) {
        if (gain) {
            finish(std::move(b));
            return;
        }
        waiting.push_back(std::move(b));
        if (waiting.size() >= job.reference) level_waiting();
    });
    if (!waiting.empty()) level_waiting();
}

std::vector<Buffer> render_job(const Job& job) {
    std::vector<Buffer> out;
    render_job(job, [&](std::size_t, Buffer b) { out.push_back(std::move(b)); });
    return out;
}

namespace {

// Encodes `sound` times `gain` into `path`; false when the encoder failed.
bool encode(const fs::path& path, const Buffer& sound, bool music, float gain) {
    const unsigned channels = sound.channels();
    SF_INFO info{};
    info.samplerate = static_cast<int>(kRate);
    info.channels = static_cast<int>(channels);
    info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
    if (f == nullptr) return false;
    // Music is long and sits under everything: a lower rate serves it.
    double quality = music ? 0.35 : 0.6;
    sf_command(f, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof(quality));
    const auto frames = static_cast<sf_count_t>(sound.frames());
    // In small pieces: the encoder shifts its whole pending input after each
    // block, so one large write costs time quadratic in the length.
    constexpr sf_count_t kChunk = 4096;
    std::vector<float> chunk(static_cast<std::size_t>(kChunk) * channels);
    sf_count_t wrote = 0;
    while (wrote < frames) {
        const sf_count_t n = std::min(kChunk, frames - wrote);
        for (sf_count_t i = 0; i < n; ++i)
            for (unsigned k = 0; k < channels; ++k)
                chunk[static_cast<std::size_t>(i) * channels + k] = sound.ch[k][static_cast<std::size_t>(wrote + i)] * gain;
        if (sf_writef_float(f, chunk.data(), n) != n) break;
        wrote += n;
    }
    return sf_close(f) == 0 && wrote == frames;
}

// The true peak of an encoded file as a player's decoder reads it.
double encoded_true_peak(const fs::path& path) {
    SF_INFO info{};
    SNDFILE* f = sf_open(path.c_str(), SFM_READ, &info);
    if (f == nullptr) return 0.0;
    std::vector<float> data;
    std::vector<float> chunk(4096 * static_cast<std::size_t>(info.channels));
    for (sf_count_t got; (got = sf_readf_float(f, chunk.data(), 4096)) > 0;)
        data.insert(data.end(), chunk.begin(), chunk.begin() + got * info.channels);
    sf_close(f);
    const auto channels = static_cast<unsigned>(std::max(info.channels, 1));
    return analysis::true_peak_db({data.data(), data.size() / channels, channels, kRate});
}

}  // namespace

std::string write_sound(const fs::path& folder, const std::string& name, const Buffer& sound, bool music) {
    const fs::path path = folder / (name + ".ogg");
    const fs::path tmp = folder / (name + ".ogg.tmp");
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    if (ec) return path.string() + ": " + ec.message();
    // The codec rings past a sharp edge; each try takes the overshoot it
    // measured off the next. A little is kept to spare for decoders that
    // round otherwise.
    constexpr double kSpare = 0.02;
    double gain_db = 0.0;
    for (int attempt = 0;; ++attempt) {
        if (!encode(tmp, sound, music, static_cast<float>(std::pow(10.0, gain_db / 20.0)))) {
            fs::remove(tmp, ec);
            return path.string() + ": write failed";
        }
        const double over = encoded_true_peak(tmp) - (kCeilingDb - kSpare);
        if (over <= 0.0) break;
        if (attempt == 3) {
            fs::remove(tmp, ec);
            return path.string() + ": true peak " + std::to_string(over) + " dB over the ceiling after encoding";
        }
        gain_db -= over + kSpare;
    }
    fs::rename(tmp, path, ec);
    if (ec) return path.string() + ": " + ec.message();
    return {};
}

unsigned default_jobs() {
    if (const char* env = std::getenv("NAIPORA_JOBS")) {
        char* end = nullptr;
        const long n = std::strtol(env, &end, 10);
        if (end != env && *end == '\0' && n > 0) return static_cast<unsigned>(std::min(n, 1024L));
    }
    return std::max(1u, std::thread::hardware_concurrency());
}

GenerateResult generate(const std::vector<Job>& jobs, const std::vector<std::string>& only, const fs::path& folder,
                        unsigned threads) {
    // Loops go back to the system when let go. The C library otherwise
    // raises its threshold for mapping large blocks after the first one is
    // freed, and every thread that ever rendered music keeps a loop's worth
    // in its own arena: the resident size then grows with the thread count.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    // Two queues, longest first: the music (at most `kMaxMusicJobs` at once)
    // and the effects, which a thread takes while the music is at its limit.
    std::deque<const Job*> music, effects;
    const std::set<std::string> wanted(only.begin(), only.end());
    for (const Job& job : jobs) {
        const bool take = wanted.empty() || std::any_of(job.names.begin(), job.names.end(),
                                                        [&](const std::string& n) { return wanted.contains(n); });
        if (take) (job.level == Level::Music ? music : effects).push_back(&job);
    }
    auto longest_first = [](const Job* a, const Job* b) { return a->cost > b->cost; };
    std::stable_sort(music.begin(), music.end(), longest_first);
    std::stable_sort(effects.begin(), effects.end(), longest_first);

    std::mutex lock;
    std::condition_variable music_done;
    unsigned music_running = 0;
    // The next job for a thread, or null when nothing is left for it.
    auto next_job = [&]() -> const Job* {
        std::unique_lock guard(lock);
        for (;;) {
            if (!music.empty() && music_running < kMaxMusicJobs) {
                ++music_running;
                const Job* job = music.front();
                music.pop_front();
                return job;
            }
            if (!effects.empty()) {
                const Job* job = effects.front();
                effects.pop_front();
                return job;
            }
            if (music.empty()) return nullptr;
            music_done.wait(guard);
        }
    };

    std::atomic<std::size_t> written{0};
    std::vector<std::vector<std::string>> errors(std::max(1u, threads));
    auto work = [&](unsigned worker) {
        while (const Job* job = next_job()) {
            try {
                std::size_t made = 0;
                render_job(*job, [&](std::size_t k, Buffer sound) {
                    ++made;
                    if (k >= job->names.size()) return;
                    std::string e = write_sound(folder, job->names[k], sound, job->level == Level::Music);
                    if (e.empty()) {
                        ++written;
                    } else {
                        errors[worker].push_back(std::move(e));
                    }
                });
                if (made != job->names.size())
                    errors[worker].push_back(job->names.front() + ": recipe made the wrong number of sounds");
            } catch (const std::exception& e) {
                errors[worker].push_back(job->names.front() + ": " + e.what());
            }
            if (job->level == Level::Music) {
                std::lock_guard guard(lock);
                --music_running;
                music_done.notify_all();
            }
        }
    };
    std::vector<std::thread> pool;
    const unsigned n = std::max(1u, threads);
    for (unsigned w = 1; w < n; ++w) pool.emplace_back(work, w);
    work(0);
    for (auto& t : pool) t.join();

    GenerateResult result;
    result.written = written.load();
    for (auto& e : errors) result.errors.insert(result.errors.end(), e.begin(), e.end());
    return result;
}

std::size_t remove_stale(const fs::path& folder, const std::vector<std::string>& keep) {
    const std::set<std::string> names(keep.begin(), keep.end());
    std::vector<fs::path> doomed;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const fs::path rel = fs::relative(it->path(), folder, ec);
        std::string name = rel.generic_string();
        const std::string ext = rel.extension().string();
        name.resize(name.size() - ext.size());
        if (ext == ".tmp" || !names.contains(name) || ext != ".ogg") doomed.push_back(it->path());
    }
    for (const fs::path& p : doomed) fs::remove(p, ec);
    return doomed.size();
}

}  // namespace naipora::soundgen
