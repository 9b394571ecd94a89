/*
 * Gives the program a speech handle whose work is done on a separate thread. Calls become commands
 * on a channel, which the worker thread takes in turn, so speaking does not wait for the speech
 * service. The state behind the handle also keeps the optional history, the enabled flag and the
 * frame bookkeeping that decides whether a line may cut off earlier speech. For that decision
 * begin_frame has to be called before the lines of each frame. When the state is destroyed it asks
 * the worker to stop and waits for a bounded time.
 */
#include <auralith/speech.hpp>

#include "speech/worker.hpp"

#include <auralith/fatal_error.hpp>
#include <auralith/log.hpp>

#include <pthread.h>
#include <signal.h>

#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>

namespace auralith {

namespace {

// Set by the thread as its very last step, so the handle can wait for it with a bound.
struct ThreadDone {
    std::mutex mutex;
    std::condition_variable cv;
    // Tested as the wait's predicate, so neither a spurious wake-up nor a thread that finished
    // before the wait began gives a wrong answer.
    bool finished = false;
};

constexpr auto kJoinBound = std::chrono::seconds(1);

}  // namespace

struct Speech::Shared {
    speech::Sender<SpeechCommand> commands;
    std::atomic<bool> enabled{true};
    mutable std::mutex spoken_mutex;
    std::vector<SpokenLine> spoken;
    // Main thread only: the frame under way and whether it has spoken.
    std::uint64_t frame = 0;
    double time = 0.0;
    bool frame_spoke = false;
    // Shared with the worker, so the cell stays valid for whichever side lives longer, even after
    // a detach.
    std::shared_ptr<speech::BackendNameCell> backend_name = std::make_shared<speech::BackendNameCell>();
    std::atomic<std::uint64_t> interrupt_count{0};
    bool record_history = false;
    std::thread thread;
    // The thread holds its own reference: a detached worker may still lock this mutex after Shared
    // is gone.
    std::shared_ptr<ThreadDone> done = std::make_shared<ThreadDone>();

    Shared() = default;
    Shared(const Shared&) = delete;
    Shared& operator=(const Shared&) = delete;

    // The last handle is gone: tell the worker, then wait for it about a second
    // so no thread is left inside the logger or the speech library at exit.
    ~Shared() {
        // The worker holds a sender of its own, so its end is announced by a command rather than
        // left to the channel closing.
        commands.send(SpeechCommand{SpeechCommand::Shutdown{}});
        commands = {};
        // Not joinable means that no thread was ever started, so there is nothing to wait for.
        if (!thread.joinable()) return;
        bool finished = false;
        {
            std::unique_lock lock(done->mutex);
            finished = done->cv.wait_for(lock, kJoinBound, [&] { return done->finished; });
        }
        if (finished) {
            // The flag is set at the very end of the thread body, so this join waits only for the
            // thread to unwind.
            thread.join();
        } else {
            log::get("auralith::speech")->warn("speech: worker did not stop in time; leaving it");
            thread.detach();
        }
    }
};

Speech::Speech(bool record_history, bool enabled) : shared_(std::make_shared<Shared>()) {
    const speech::PrismApi& api = speech::prism_library();
    speech::install_log_forwarding(api);

    auto [sender, receiver] = speech::make_channel<SpeechCommand>();
    shared_->commands = sender;
    shared_->enabled.store(enabled);
    shared_->record_history = record_history;

    auto done = shared_->done;
    auto name = shared_->backend_name;
    try {
        shared_->thread = std::thread(
            [&api, receiver = std::move(receiver), own = std::move(sender), name, done]() mutable {
                pthread_setname_np(pthread_self(), "speech");
                // A speech service that goes away must fail the write, not end the process.
                sigset_t pipe_signal;
                sigemptyset(&pipe_signal);
                sigaddset(&pipe_signal, SIGPIPE);
                // The mask belongs to this thread and is inherited by threads it starts later; the
                // rest of the process keeps its own SIGPIPE handling.
                pthread_sigmask(SIG_BLOCK, &pipe_signal, nullptr);
                // An exception leaving a thread's function would terminate the process. Catching
                // it here also makes sure the finished flag below is set.
                try {
                    speech::run_worker(api, std::move(receiver), std::move(own), std::move(name));
                } catch (const std::exception& e) {
                    log::get("auralith::speech")->error("speech: worker stopped: {}", e.what());
                } catch (...) {
                    log::get("auralith::speech")->error("speech: worker stopped");
                }
                std::lock_guard lock(done->mutex);
                done->finished = true;
                done->cv.notify_all();
            });
    } catch (const std::system_error&) {
        fatal("spawn speech thread");
    }
}

Speech::~Speech() = default;

void Speech::speak(std::string text, bool interrupt) {
    // Done first, so a line of nothing but white space neither counts as an interruption nor marks
    // the frame as having spoken.
    speech::trim_white_space(text);
    if (text.empty()) return;
    // Counts requests, not actual cuts. Two interrupting lines in one frame add 2, although only
    // the first has cuts set.
    if (interrupt) shared_->interrupt_count.fetch_add(1, std::memory_order_relaxed);
    // What this frame has said has not been heard yet: it is never cut by
    // another line of the same frame.
    const bool cuts = interrupt && !shared_->frame_spoke;
    shared_->frame_spoke = true;
    // Recorded before the enabled test, so the history also holds lines that were muted. It stores
    // cuts, the decision made, not the flag passed in.
    if (shared_->record_history) {
        std::lock_guard lock(shared_->spoken_mutex);
        shared_->spoken.push_back(SpokenLine{text, cuts, shared_->frame, shared_->time});
    }
    // Only this method looks at the flag. Switching speech off holds back new lines but does not
    // withdraw queued ones, and language or refresh commands still go through.
    if (shared_->enabled.load(std::memory_order_relaxed)) {
        shared_->commands.send(SpeechCommand{SpeechCommand::Speak{std::move(text), cuts}});
    }
}

void Speech::begin_frame(std::uint64_t frame, double time) {
    shared_->frame = frame;
    shared_->time = time;
    // Lets the first line of the new frame cut again. The plain, unlocked fields written here are
    // read by speak, so both must run on the same thread.
    shared_->frame_spoke = false;
}

void Speech::set_language(std::string language) {
    shared_->commands.send(SpeechCommand{SpeechCommand::SetLanguage{std::move(language)}});
}

void Speech::refresh() { shared_->commands.send(SpeechCommand{SpeechCommand::Refresh{}}); }

void Speech::send(SpeechCommand command) const { shared_->commands.send(std::move(command)); }

std::vector<std::string> Speech::history() const {
    std::lock_guard lock(shared_->spoken_mutex);
    std::vector<std::string> texts;
    texts.reserve(shared_->spoken.size());
    for (const SpokenLine& line : shared_->spoken) texts.push_back(line.text);
    return texts;
}

std::vector<SpokenLine> Speech::spoken_lines() const {
    // The copy is made under the lock, so the caller gets a stable snapshot while further lines
    // are added.
    std::lock_guard lock(shared_->spoken_mutex);
    return shared_->spoken;
}

std::string Speech::backend_name() const { return shared_->backend_name->get(); }

void Speech::set_enabled(bool enabled) { shared_->enabled.store(enabled); }

bool Speech::enabled() const { return shared_->enabled.load(); }

std::uint64_t Speech::interrupt_count() const { return shared_->interrupt_count.load(); }

}  // namespace auralith
