#pragma once
// Speech output. Everything the program says goes through one `Speech`
// handle. The handle never touches the speech library: it trims the text,
// keeps the optional spoken history and the interrupt counter, and posts a
// `SpeechCommand` to the worker thread "speech", which owns the library and
// the backend in use. Callers never wait for the worker or the library.
//
// A screen reader stops what it is saying at every interrupting text, so a
// line of one moment must not cut another of the same moment: within one
// frame (`begin_frame`), only an interrupting text that comes before
// anything else of the frame cuts what earlier frames said; one that comes
// after the frame has spoken is queued behind it.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace auralith {

// One voice of a speech backend.
struct Voice {
    std::string name;
    std::optional<std::string> language;  // "pt-BR", "es", "PT_br"…; absent when refused
    std::size_t index = 0;
};

// What a backend offers. Empty (no voices, no current voice, no rate, no voice
// support) when the backend does not offer voice selection.
struct BackendInfo {
    std::vector<Voice> voices;
    std::optional<std::size_t> current_voice;
    std::optional<float> rate;
    bool supports_voices = false;
};

// One message to the speech worker (the engine's own header
// speech/command.hpp).
struct SpeechCommand;

// One spoken text as the history keeps it: whether it cut what was being
// said (as sent to the backend), and the frame and play time it was spoken in.
struct SpokenLine {
    std::string text;
    bool interrupt = false;
    std::uint64_t frame = 0;
    double time = 0.0;
};

class Speech {
public:
    // Starts the thread "speech"; a thread that cannot start is the fatal error
    // "spawn speech thread". `enabled` false drops every text (the history and
    // the interrupt counter still follow).
    Speech(bool record_history, bool enabled);
    // Copies share the worker; the last one to go tells it to shut down and
    // waits for it about one second.
    Speech(const Speech&) = default;
    Speech& operator=(const Speech&) = default;
    Speech(Speech&&) noexcept = default;
    Speech& operator=(Speech&&) noexcept = default;
    ~Speech();

    // Trims the text; an empty one does nothing. An interrupting text counts
    // in `interrupt_count` and cuts off what earlier frames are saying, or is
    // queued when this frame has already spoken; otherwise it is queued.
    // Never blocks, never fails.
    void speak(std::string text, bool interrupt);
    // A new frame begins (the application's tick): nothing of it said yet.
    void begin_frame(std::uint64_t frame, double time);
    // Posts `SetLanguage`: the worker picks a voice for the language.
    void set_language(std::string language);
    // Posts `Refresh`: look for a backend again (once the window exists).
    void refresh();
    // Posts any command; a worker that has ended drops it.
    void send(SpeechCommand command) const;

    std::vector<std::string> history() const;  // oldest first; empty without history
    std::vector<SpokenLine> spoken_lines() const;  // the same, with what each cut and when
    std::string backend_name() const;          // "none" while no backend is in use
    void set_enabled(bool enabled);
    bool enabled() const;
    // Interrupting texts asked for so far (also while disabled, and those
    // queued by the frame rule); compare with a mark to tell whether anything
    // interrupted since.
    std::uint64_t interrupt_count() const;

    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
};

}  // namespace auralith
