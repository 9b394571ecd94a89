#pragma once
// Turning jobs into files: render, level to the family's loudness, keep the
// peaks under the ceiling, and write Ogg Vorbis at 48 kHz. Work is spread
// over threads by job; each job depends only on its own recipe, so the
// decoded result is the same whatever the thread count.
#include <filesystem>
#include <string>
#include <vector>

#include "recipes.hpp"

namespace naipora::soundgen {

// Peaks stay at or below this, with room for the codec's overshoot.
inline constexpr double kCeilingDb = -3.0;

std::vector<Buffer> render_job(const Job& job);

// Writes `<folder>/<name>.ogg` through a temporary file; "" on success, else the error.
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
