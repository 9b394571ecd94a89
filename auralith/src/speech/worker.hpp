#pragma once
// The speech worker: the state owned by the thread "speech". Written as a
// state machine (start, one command, one 5-second timeout) driven by a thin
// thread loop, so its rules can be exercised without threads over a fake
// library.
#include "speech/binding.hpp"

#include <auralith/speech.hpp>

#include "speech/command.hpp"

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace auralith::speech {

// The name of the backend in use, "none" while there is none. Written only by
// the worker, copied by `Speech::backend_name`.
class BackendNameCell {
public:
    void set(std::string name) {
        std::lock_guard lock(mutex_);
        name_ = std::move(name);
    }
    std::string get() const {
        std::lock_guard lock(mutex_);
        return name_;
    }

private:
    mutable std::mutex mutex_;
    std::string name_ = "none";
};

// How long the worker waits for a command before retrying while no backend is usable.
inline constexpr std::chrono::seconds kRetryInterval{5};

class SpeechWorker {
public:
    SpeechWorker(const PrismApi& api, Sender<SpeechCommand> own_sender, std::shared_ptr<BackendNameCell> name);
    SpeechWorker(const SpeechWorker&) = delete;
    SpeechWorker& operator=(const SpeechWorker&) = delete;
    ~SpeechWorker();

    // Creates the library context and takes its best backend, if any.
    void start();
    // Handles one command; false once the worker has shut down.
    bool handle(SpeechCommand command);
    // No command arrived for `kRetryInterval`.
    void on_timeout();

    bool has_context() const { return context_.has_value(); }
    bool has_backend() const { return backend_.has_value(); }
    const std::optional<std::string>& language() const { return language_; }
    bool voice_chosen() const { return voice_chosen_; }
    float volume() const { return volume_; }

private:
    void speak(std::string text, bool interrupt);
    void set_language(std::string language);
    void set_voice(std::size_t index);
    void rescan();
    void refresh();
    void switch_to(PrismBackend next);
    void shutdown();

    const PrismApi* api_;
    Sender<SpeechCommand> own_sender_;
    std::shared_ptr<BackendNameCell> name_;
    std::optional<PrismContext> context_;
    std::optional<PrismBackend> backend_;
    std::optional<std::string> language_;
    bool voice_chosen_ = false;
    float volume_ = 1.0f;
    bool ended_ = false;
};

// The thread body: start, then commands until Shutdown.
void run_worker(const PrismApi& api, Receiver<SpeechCommand> receiver, Sender<SpeechCommand> own_sender,
                std::shared_ptr<BackendNameCell> name);

// Sets the library's log level and handler, once per process.
void install_log_forwarding(const PrismApi& api);

// Trims Unicode White_Space at both ends, in place.
void trim_white_space(std::string& text);

}  // namespace auralith::speech
