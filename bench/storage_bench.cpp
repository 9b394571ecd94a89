// Time to set one key in a document of about 100 KB: serialise, write the
// temporary file, fsync, rename and sync the folder.
#include <auralith/storage.hpp>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

static void BM_StorageSetIn100KB(benchmark::State& state) {
    char tmpl[] = "/tmp/auralith-bench-XXXXXX";
    const std::filesystem::path dir = ::mkdtemp(tmpl);
    auralith::Storage s = auralith::Storage::at_dir(dir);
    std::string run(100 * 1024, 'x');
    s.set("partida", run);
    std::uint64_t n = 0;
    for (auto _ : state) benchmark::DoNotOptimize(s.set("partida-nodo", n++));
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(dir / "save.json"));
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StorageSetIn100KB)->Unit(benchmark::kMillisecond);

static void BM_StorageSerialise100KB(benchmark::State& state) {
    auralith::Storage s;
    s.map["partida"] = std::string(100 * 1024, 'x');
    s.map["settings"] = auralith::json::Value{{"volume-master", 1.0}, {"volume-music", 0.2}};
    for (auto _ : state) benchmark::DoNotOptimize(s.serialise());
}
BENCHMARK(BM_StorageSerialise100KB)->Unit(benchmark::kMicrosecond);
