// Cost of Speech::speak on the caller's thread: trim, counter, optional
// history copy and one post to the worker. No backend call happens here; the
// worker runs with AURALITH_SPEECH=none and drops the texts.
#include <auralith/speech.hpp>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

const char* const kText = "  Toque de baston: 6 de dano al escarabajo.  ";

void BM_SpeakQueued(benchmark::State& state) {
    setenv("AURALITH_SPEECH", "none", 1);
    auralith::Speech speech(false, true);
    for (auto _ : state) {
        speech.speak(kText, false);
    }
}
BENCHMARK(BM_SpeakQueued);

void BM_SpeakInterrupting(benchmark::State& state) {
    setenv("AURALITH_SPEECH", "none", 1);
    auralith::Speech speech(false, true);
    for (auto _ : state) {
        speech.speak(kText, true);
    }
}
BENCHMARK(BM_SpeakInterrupting);

// The history is never trimmed, so the run is bounded to keep memory small.
void BM_SpeakWithHistory(benchmark::State& state) {
    setenv("AURALITH_SPEECH", "none", 1);
    auralith::Speech speech(true, true);
    for (auto _ : state) {
        speech.speak(kText, true);
    }
}
BENCHMARK(BM_SpeakWithHistory)->Iterations(200000);

void BM_SpeakDisabled(benchmark::State& state) {
    setenv("AURALITH_SPEECH", "none", 1);
    auralith::Speech speech(false, false);
    for (auto _ : state) {
        speech.speak(kText, true);
    }
}
BENCHMARK(BM_SpeakDisabled);

}  // namespace
