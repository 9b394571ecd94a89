// The sound generator: rendering the effects, one combat track, and the
// whole set written to files at the default job count (the build's own run).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <stdlib.h>
#include <sys/resource.h>

#include "generate.hpp"
#include "recipes.hpp"

namespace {

using namespace naipora::soundgen;

void BM_RenderEffects(benchmark::State& state) {
    const std::vector<Job> jobs = all_jobs();
    for (auto _ : state) {
        std::size_t frames = 0;
        for (const Job& job : jobs)
            if (job.level == Level::Effect)
                for (const Buffer& b : render_job(job)) frames += b.frames();
        benchmark::DoNotOptimize(frames);
    }
}
BENCHMARK(BM_RenderEffects)->Unit(benchmark::kMillisecond);

void BM_RenderCombatTrack(benchmark::State& state) {
    const std::vector<Job> jobs = all_jobs();
    const Job* track = nullptr;
    for (const Job& job : jobs)
        if (job.names.size() == 5 && track == nullptr) track = &job;
    for (auto _ : state) benchmark::DoNotOptimize(render_job(*track));
}
BENCHMARK(BM_RenderCombatTrack)->Unit(benchmark::kMillisecond);

void BM_GenerateWholeSet(benchmark::State& state) {
    const std::vector<Job> jobs = all_jobs();
    std::string pattern = (std::filesystem::temp_directory_path() / "soundgen-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::filesystem::path out(pattern);
    const unsigned threads = default_jobs();
    for (auto _ : state) {
        const GenerateResult r = generate(jobs, {}, out, threads);
        if (!r.errors.empty()) state.SkipWithError(r.errors.front().c_str());
    }
    // The process's high-water mark: run this benchmark alone to read the
    // generator's own peak.
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    state.counters["threads"] = threads;
    state.counters["peak_rss_mib"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    std::error_code ec;
    std::filesystem::remove_all(out, ec);
}
BENCHMARK(BM_GenerateWholeSet)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
