/*
 * Runs the speech thread: it opens a library context, takes the best backend and carries out
 * commands one at a time. The loop in run_worker feeds each command to handle and each quiet
 * interval to on_timeout, which searches again while there is no backend. A backend that fails to
 * speak is dropped, and the worker posts itself a command to choose another. Library callbacks
 * only post to the same channel, so the worker's own state is touched by one thread and needs no
 * lock; only the backend's name is shared, through a locked cell. Shutdown is final, and later
 * calls do nothing.
 */
#include "speech/worker.hpp"

#include <auralith/log.hpp>

#include <auralith/unicode.hpp>
#include <auralith/utf8.hpp>

#include <algorithm>
#include <mutex>

namespace auralith::speech {

namespace {

// The static is initialised on first use, which the language makes thread-safe; the availability
// callback may get here from another thread.
const std::shared_ptr<spdlog::logger>& logger() {
    static const auto instance = log::get("auralith::speech");
    return instance;
}

const std::string kNoBackend = "BackendNotAvailable";

// The availability callback: runs on a library thread, so it only logs and posts.
void on_backend_availability(const Sender<SpeechCommand>& sender, std::string_view name, bool available) {
    logger()->info("speech: {} is now {}", name, available ? "available" : "gone");
    sender.send(SpeechCommand{SpeechCommand::Rescan{}});
}

// Joins several lambdas into one overload set for std::visit. A command type that no lambda
// accepts then fails to compile instead of being ignored at run time.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

}  // namespace

SpeechWorker::SpeechWorker(const PrismApi& api, Sender<SpeechCommand> own_sender,
                           std::shared_ptr<BackendNameCell> name)
    : api_(&api), own_sender_(std::move(own_sender)), name_(std::move(name)) {}

SpeechWorker::~SpeechWorker() { shutdown(); }

void SpeechWorker::start() {
    PrismInitSettings settings;
    settings.api = api_;
    // The callback captures a copy of the sender and not the worker, so a library thread can reach
    // the queue but none of the worker's state.
    settings.availability = std::make_unique<AvailabilityCallback>(
        [sender = own_sender_](std::uint64_t, std::string_view name, bool available) {
            on_backend_availability(sender, name, available);
        });
    auto context = PrismContext::init(std::move(settings));
    if (auto* error = std::get_if<SpeechError>(&context)) {
        logger()->warn("speech: Prism unavailable: {}", error_name(*error));
    } else {
        context_.emplace(std::move(std::get<PrismContext>(context)));
        if (auto backend = context_->create_best()) {
            (void)backend->set_volume(1.0f);
            // Read before the backend is moved into backend_, after which the local one must no
            // longer be used.
            std::string name = backend->name();
            name_->set(name);
            logger()->info("speech: using {}", name);
            backend_.emplace(std::move(*backend));
            return;
        }
        logger()->debug("speech: no Prism backend: {}", kNoBackend);
    }
    logger()->warn("speech: no Prism backend; will keep looking");
}

bool SpeechWorker::handle(SpeechCommand command) {
    // After shutdown name_ is null and the sender is empty, so no command may reach the code
    // below.
    if (ended_) return false;
    std::visit(Overloaded{
                   [&](SpeechCommand::Speak& c) { speak(std::move(c.text), c.interrupt); },
                   [&](SpeechCommand::Stop&) {
                       if (backend_) backend_->stop();
                   },
                   [&](SpeechCommand::SetRate& c) {
                       if (backend_) backend_->set_rate(c.rate);
                   },
                   [&](SpeechCommand::SetVolume& c) {
                       // Remembered even without a backend, so that rescan and refresh can give
                       // the volume to the next one they open.
                       volume_ = c.volume;
                       if (backend_) (void)backend_->set_volume(c.volume);
                   },
                   [&](SpeechCommand::SetVoice& c) { set_voice(c.index); },
                   [&](SpeechCommand::Query& c) {
                       // Replies without a backend too, with a default record, so the asker is not
                       // left waiting.
                       c.reply.send(backend_ ? backend_info(*backend_) : BackendInfo{});
                   },
                   [&](SpeechCommand::Refresh&) { refresh(); },
                   [&](SpeechCommand::SetLanguage& c) { set_language(std::move(c.language)); },
                   [&](SpeechCommand::Rescan&) { rescan(); },
                   [&](SpeechCommand::Shutdown&) { shutdown(); },
               },
               command.value);
    return !ended_;
}

void SpeechWorker::on_timeout() {
    // Only a missing backend is searched for here; a working one is not replaced because of
    // silence.
    if (!ended_ && !backend_) rescan();
}

void SpeechWorker::speak(std::string text, bool interrupt) {
    // A NUL would make the backend refuse the whole text and lose the backend
    // and everything queued over one stray byte: drop the NULs instead.
    text.erase(std::remove(text.begin(), text.end(), '\0'), text.end());
    logger()->debug("speech{}: {}", interrupt ? "!" : "", text);
    if (!backend_) return;
    if (text.empty()) {
        // Only NULs were left: nothing to say, but an interruption still cuts.
        if (interrupt) backend_->stop();
        return;
    }
    // The failed text is not repeated. The rescan joins the end of the queue, so lines already
    // waiting ahead of it find no backend and are dropped.
    if (auto error = backend_->speak(text, interrupt)) {
        logger()->warn("speech: speak failed: {}; choosing a backend again", error_name(*error));
        name_->set("none");
        backend_.reset();
        own_sender_.send(SpeechCommand{SpeechCommand::Rescan{}});
    }
}

void SpeechWorker::set_language(std::string language) {
    // A voice picked by index outranks the language. The language is stored in either case, and
    // switch_to applies it to a later backend under the same rule.
    if (backend_ && !voice_chosen_) choose_voice_for_language(*backend_, language);
    language_ = std::move(language);
}

void SpeechWorker::set_voice(std::size_t index) {
    if (!backend_) return;
    auto error = backend_->set_voice(index);
    // Set even when the call failed: from the first request on, the language no longer picks the
    // voice.
    voice_chosen_ = true;
    if (error) logger()->warn("speech: set_voice({}) failed: {}", index, error_name(*error));
}

void SpeechWorker::switch_to(PrismBackend next) {
    // The new backend gets its voice before it is put to use, so its first line is already in the
    // right language.
    if (language_ && !voice_chosen_) choose_voice_for_language(next, *language_);
    std::string name = next.name();
    name_->set(name);
    logger()->info("speech: now using {}", name);
    // Store the new one first, then the old one is freed.
    std::optional<PrismBackend> old = std::move(backend_);
    backend_.emplace(std::move(next));
    old.reset();
}

// Takes whatever backend is best now. If espeak-ng is in use and speech-dispatcher has come up,
// the names differ and the worker switches; if the names match, the running backend stays, with
// its voice and any speech under way.
void SpeechWorker::rescan() {
    if (context_) {
        if (auto next = context_->create_best()) {
            (void)next->set_volume(volume_);
            if (backend_ && backend_->name() == next->name()) return;  // `next` is freed here
            switch_to(std::move(*next));
            return;
        }
        logger()->debug("speech: no Prism backend: {}", kNoBackend);
    }
    // Reached when no backend could be opened. The current one is then given up as well, and
    // on_timeout goes on searching.
    if (backend_) logger()->warn("speech: no backend available any more; will keep looking");
    name_->set("none");
    backend_.reset();
}

// Gentler than rescan: it never drops the current backend without a replacement, and it moves only
// towards a backend without voice support. One that already lacks voices is kept without a search.
void SpeechWorker::refresh() {
    if (backend_ && !backend_info(*backend_).supports_voices) return;
    if (!context_) return;
    auto next = context_->create_best();
    if (!next) {
        logger()->debug("speech: no Prism backend: {}", kNoBackend);
        return;
    }
    (void)next->set_volume(volume_);
    // With a backend in use, another one that has voices brings no gain and is freed on return.
    // Without one, whatever was found is taken.
    if (backend_info(*next).supports_voices && backend_) return;
    switch_to(std::move(*next));
}

void SpeechWorker::shutdown() {
    // Runs twice in a normal life, once for the Shutdown command and once from the destructor; the
    // second call must find nothing to do.
    if (ended_) return;
    ended_ = true;
    language_.reset();
    // Must come before the context: the library requires a context's backends to be freed before
    // the context is shut down.
    backend_.reset();
    context_.reset();  // shuts the library down, then drops the availability callback
    name_.reset();
    own_sender_ = {};
}

void run_worker(const PrismApi& api, Receiver<SpeechCommand> receiver, Sender<SpeechCommand> own_sender,
                std::shared_ptr<BackendNameCell> name) {
    SpeechWorker worker(api, std::move(own_sender), std::move(name));
    worker.start();
    for (;;) {
        auto [status, command] = receiver.recv_for(kRetryInterval);
        if (status == RecvStatus::Timeout) {
            worker.on_timeout();
        } else if (status == RecvStatus::Disconnected || !worker.handle(std::move(*command))) {
            return;
        }
    }
}

// ---------------------------------------------------------------------------

void install_log_forwarding(const PrismApi& api) {
    // Later calls do nothing, whichever api they pass. Level 1 lets debug messages and above
    // through and leaves out trace.
    static std::once_flag once;
    std::call_once(once, [&api] {
        // Lives for the whole process: the library may log until it exits.
        static const auto* forwarder = new LogForwarder(forward_prism_log);
        (void)api.set_log_level(1);
        (void)api.set_log_handler(prism_log_trampoline, const_cast<LogForwarder*>(forwarder));
    });
}

void trim_white_space(std::string& text) {
    // From the first code point that is not white space to the end of the
    // last one; an ill-formed byte is not white space.
    std::size_t begin = text.size();
    // The start values describe text with nothing to keep: if the loop finds only white space, end
    // stays 0 and the whole text is erased.
    std::size_t end = 0;
    for (std::size_t at = 0; at < text.size();) {
        const utf8::CodePoint c = utf8::next(std::string_view(text).substr(at));
        if (!c.valid || !unicode::is_white_space(c.value)) {
            begin = std::min(begin, at);
            end = at + c.length;
        }
        at += c.length;
    }
    // The tail goes first, because erasing the front would shift end. For " hi " begin is 1 and
    // end is 3: the text becomes " hi", then "hi".
    text.erase(end);
    text.erase(0, begin);
}

}  // namespace auralith::speech
