#pragma once
// Turning jobs into files: render, level to the family's loudness, keep the
// peaks under the ceiling, and write Ogg Vorbis at 48 kHz. Work is spread
// over threads by job; each job depends only on its own recipe, so the
// decoded result is the same whatever the thread count.
//
// A music job holds its whole loop several times over (the stems its level
// is measured on and their mix, or two stems and the one in the reverb:
// about 50 MiB for a track),
// so only `kMaxMusicJobs` run at once while the other threads take the
// effects: the generator runs beside the compilers and must stay well under
// 400 MB at any job count.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "recipes.hpp"

namespace naipora::soundgen {

// True peaks stay at or below this in the encoded file.
inline constexpr double kCeilingDb = -3.0;

inline constexpr unsigned kMaxMusicJobs = 6;

// The thread count when none is asked for: NAIPORA_JOBS (the build's own
// job count) when it holds a positive number, else every core.
unsigned default_jobs();

// Renders and levels a job's buffers, handing each on finished with its
// index in `names`. A music job's reference buffers wait for each other
// (their sum sets the one gain); every other buffer goes on as it comes.
void render_job(const Job& job, const std::function<void(std::size_t, Buffer)>& done);
// The same, kept together.
std::vector<Buffer> render_job(const Job& job);

// Writes `<folder>/<name>.ogg` through a temporary file; "" on success, else
// the error. The file is read back, and encoded again a little quieter when
// the codec's overshoot took its true peak over the ceiling.
std::string write_sound(const std::filesystem::path& folder, const std::string& name, const Buffer& sound,
                        bool music);

struct GenerateResult {
    std::size_t written = 0;
    std::vector<std::string> errors;
};

// Generates the jobs that hold any of `only` (every job when empty) into
// `folder` with `threads` workers.
GenerateResult generate(const std::vector<Job>& jobs, const std::vector<std::string>& only,
                        const std::filesystem::path& folder, unsigned threads);

// Deletes sound files under `folder` whose name is not in `keep`; returns how many.
std::size_t remove_stale(const std::filesystem::path& folder, const std::vector<std::string>& keep);

}  // namespace naipora::soundgen
