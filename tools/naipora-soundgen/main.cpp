// naipora-soundgen: synthesises the game's whole sound set, every name of
// the game's sound list, into a sounds folder. A build tool; not shipped.
//
//   naipora-soundgen <sounds folder> [--jobs N] [--only NAME...]
//   naipora-soundgen --list [FILE]
//
// Without --jobs it runs as many threads as NAIPORA_JOBS asks (the build's
// own job count), else one per core.
//
// --list prints the game's sound list, or writes it to FILE when that file
// does not already hold it (the build regenerates the set when it changes).
//
// With --only, just the jobs that make those names are run (a music track's
// five stems come together) and nothing else in the folder is touched;
// without it the whole set is written and files of names no longer in the
// list are removed.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "generate.hpp"
#include "recipes.hpp"
#include "sounds/sound_names.hpp"

namespace {

int usage() {
    std::fprintf(stderr, "usage: naipora-soundgen <sounds folder> [--jobs N] [--only NAME...] | --list [FILE]\n");
    return 2;
}

int list(const char* file) {
    std::string text;
    for (const std::string& name : naipora::sounds::all_names()) text += name + "\n";
    if (file == nullptr) {
        std::fputs(text.c_str(), stdout);
        return 0;
    }
    std::ifstream in(file, std::ios::binary);
    const std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (old == text) return 0;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    return out.good() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace naipora;
    std::vector<std::string_view> args(argv + 1, argv + argc);
    if (!args.empty() && args[0] == "--list" && args.size() <= 2) return list(args.size() == 2 ? argv[2] : nullptr);
    if (args.empty() || args[0].starts_with("--")) return usage();
    const std::filesystem::path folder(args[0]);
    unsigned threads = soundgen::default_jobs();
    std::vector<std::string> only;
    bool in_only = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--jobs" && i + 1 < args.size()) {
            threads = static_cast<unsigned>(std::max(1L, std::strtol(std::string(args[++i]).c_str(), nullptr, 10)));
            in_only = false;
        } else if (args[i] == "--only") {
            in_only = true;
        } else if (in_only) {
            only.emplace_back(args[i]);
        } else {
            return usage();
        }
    }

    try {
        const auto t0 = std::chrono::steady_clock::now();
        const std::vector<soundgen::Job> jobs = soundgen::all_jobs();
        const soundgen::GenerateResult result = soundgen::generate(jobs, only, folder, threads);
        std::size_t removed = 0;
        if (only.empty() && result.errors.empty()) removed = soundgen::remove_stale(folder, sounds::all_names());
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        for (const std::string& e : result.errors) std::fprintf(stderr, "naipora-soundgen: %s\n", e.c_str());
        std::printf("naipora-soundgen: wrote %zu sounds to %s in %.2f s with %u threads%s\n", result.written,
                    folder.string().c_str(), seconds, threads,
                    removed > 0 ? (", removed " + std::to_string(removed) + " stale files").c_str() : "");
        return result.errors.empty() ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "fatal: %s\n", e.what());
        return 1;
    }
}
