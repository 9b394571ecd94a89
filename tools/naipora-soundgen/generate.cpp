#include "generate.hpp"

#include <sndfile.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <set>
#include <system_error>
#include <thread>

#include "analysis.hpp"

namespace naipora::soundgen {

namespace fs = std::filesystem;

namespace {

std::vector<float> interleave(const Buffer& b) {
    const std::size_t n = b.frames();
    const unsigned c = b.channels();
    std::vector<float> out(n * c);
    for (std::size_t i = 0; i < n; ++i)
        for (unsigned k = 0; k < c; ++k) out[i * c + k] = b.ch[k][i];
    return out;
}

double measure(const Buffer& b, Level level) {
    const std::vector<float> data = interleave(b);
    const analysis::View v{data.data(), b.frames(), b.channels(), kRate};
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

std::vector<Buffer> render_job(const Job& job) {
    std::vector<Buffer> out = job.render();
    if (job.level == Level::Effect) {
        for (Buffer& b : out) {
            trim_tail(b);
            b.scale(static_cast<float>(gain_for(measure(b, Level::Effect), job.loudness_db)));
            soft_limit(b);
        }
        return out;
    }
    Buffer mix = out.at(job.reference.empty() ? 0 : job.reference.front());
    for (std::size_t k = 1; k < job.reference.size(); ++k) mix.mix(out.at(job.reference[k]), 1.0f);
    const float g = static_cast<float>(gain_for(measure(mix, Level::Music), job.loudness_db));
    for (Buffer& b : out) {
        b.scale(g);
        soft_limit(b);
    }
    return out;
}

std::string write_sound(const fs::path& folder, const std::string& name, const Buffer& sound, bool music) {
    const fs::path path = folder / (name + ".ogg");
    const fs::path tmp = folder / (name + ".ogg.tmp");
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    if (ec) return path.string() + ": " + ec.message();
    SF_INFO info{};
    info.samplerate = static_cast<int>(kRate);
    info.channels = static_cast<int>(sound.channels());
    info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    SNDFILE* f = sf_open(tmp.c_str(), SFM_WRITE, &info);
    if (f == nullptr) return tmp.string() + ": " + sf_strerror(nullptr);
    // Music is long and sits under everything: a lower rate serves it.
    double quality = music ? 0.35 : 0.6;
    sf_command(f, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof(quality));
    const std::vector<float> data = interleave(sound);
    const auto frames = static_cast<sf_count_t>(sound.frames());
    // In small pieces: the encoder shifts its whole pending input after each
    // block, so one large write costs time quadratic in the length.
    constexpr sf_count_t kChunk = 4096;
    sf_count_t wrote = 0;
    while (wrote < frames) {
        const sf_count_t n = std::min(kChunk, frames - wrote);
        const sf_count_t got = sf_writef_float(f, data.data() + wrote * sound.channels(), n);
        if (got != n) break;
        wrote += n;
    }
    const int closed = sf_close(f);
    if (wrote != frames || closed != 0) {
        fs::remove(tmp, ec);
        return path.string() + ": write failed";
    }
    fs::rename(tmp, path, ec);
    if (ec) return path.string() + ": " + ec.message();
    return {};
}

GenerateResult generate(const std::vector<Job>& jobs, const std::vector<std::string>& only, const fs::path& folder,
                        unsigned threads) {
    std::vector<const Job*> todo;
    const std::set<std::string> wanted(only.begin(), only.end());
    for (const Job& job : jobs) {
        const bool take = wanted.empty() || std::any_of(job.names.begin(), job.names.end(),
                                                        [&](const std::string& n) { return wanted.contains(n); });
        if (take) todo.push_back(&job);
    }
    std::stable_sort(todo.begin(), todo.end(), [](const Job* a, const Job* b) { return a->cost > b->cost; });

    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> written{0};
    std::vector<std::vector<std::string>> errors(std::max(1u, threads));
    auto work = [&](unsigned worker) {
        for (;;) {
            const std::size_t i = next.fetch_add(1);
            if (i >= todo.size()) return;
            const Job& job = *todo[i];
            try {
                const std::vector<Buffer> sounds = render_job(job);
                for (std::size_t k = 0; k < job.names.size() && k < sounds.size(); ++k) {
                    std::string e = write_sound(folder, job.names[k], sounds[k], job.level == Level::Music);
                    if (e.empty()) {
                        ++written;
                    } else {
                        errors[worker].push_back(std::move(e));
                    }
                }
                if (sounds.size() != job.names.size())
                    errors[worker].push_back(job.names.front() + ": recipe made the wrong number of sounds");
            } catch (const std::exception& e) {
                errors[worker].push_back(job.names.front() + ": " + e.what());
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
