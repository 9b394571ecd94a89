// Time to set one key in a document of about 100 KB: serialise, take the
// writer lock, write the temporary file, fsync, rename and sync the folder.
// On the disk the syncs dominate and vary with the device's load; on a RAM
// file system (syncs cost nothing) what remains is our own work.
#include <auralith/storage.hpp>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

static void BM_StorageSetIn100KB(benchmark::State& state, const char* root) {
    std::string tmpl = std::string(root) + "/auralith-bench-XXXXXX";
    if (::mkdtemp(tmpl.data()) == nullptr) {
        state.SkipWithError("no folder to write in");
        return;
    }
    const std::filesystem::path dir = tmpl;
    auralith::Storage s = auralith::Storage::at_dir(dir);
    std::string run(100 * 1024, 'x');
    s.set("partida", run);
    std::uint64_t n = 0;
    for (auto _ : state) benchmark::DoNotOptimize(s.set("partida-nodo", n++));
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(dir / "save.json"));
    std::filesystem::remove_all(dir);
}
BENCHMARK_CAPTURE(BM_StorageSetIn100KB, Disk, "/tmp")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StorageSetIn100KB, Ram, "/dev/shm")->Unit(benchmark::kMillisecond);

static void BM_StorageSerialise100KB(benchmark::State& state) {
    auralith::Storage s;
    s.map["partida"] = std::string(100 * 1024, 'x');
    s.map["settings"] = auralith::json::Value{{"volume-master", 1.0}, {"volume-music", 0.2}};
    for (auto _ : state) benchmark::DoNotOptimize(s.serialise());
}
BENCHMARK(BM_StorageSerialise100KB)->Unit(benchmark::kMicrosecond);
