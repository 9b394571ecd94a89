// The worker's rules, driven command by command over the fake library.
#include "fake_prism.hpp"
#include "speech/worker.hpp"

#include <auralith/log.hpp>
#include <gtest/gtest.h>

using namespace auralith;
using namespace auralith::speech;

namespace {

// Leaves the voice features unset, so a language set by a test adds no set_voice event to the
// list.
fake::BackendSpec plain(const std::string& name) {
    fake::BackendSpec spec;
    spec.name = name;
    return spec;
}

// The order of the voices matters: set_voice events show the index, so by default 0 is the Spanish
// voice and 1 the Portuguese one.
fake::BackendSpec voiced(const std::string& name, std::vector<fake::VoiceSpec> voices = {{"Eva", "es-ES"},
                                                                                         {"Bia", "pt-BR"}}) {
    fake::BackendSpec spec;
    spec.name = name;
    spec.features = fake::kVoiceBits;
    spec.voices = std::move(voices);
    return spec;
}

// No thread runs between the commands here: the test holds both ends of the channel and hands
// commands to the worker itself, so the order of events and logs is fixed and can be compared
// exactly.
class WorkerTest : public ::testing::Test {
protected:
    // The fake's state outlives a test, so it is reset here, before the test fills in `best` or a
    // failure and calls start().
    void SetUp() override {
        library = &fake::reset();
        auto [sender, receiver] = make_channel<SpeechCommand>();
        tx = std::move(sender);
        rx = std::move(receiver);
    }
    // The worker has to go first, because it may still hold a backend and a context. Only then
    // must the counts balance: a backend created but not freed on any path a test took fails here.
    void TearDown() override {
        worker.reset();
        EXPECT_EQ(library->live_contexts, 0u);
        EXPECT_EQ(library->created, library->freed);
    }

    // Kept apart from SetUp() because the worker looks for a backend as it starts, so the test
    // must describe the library before this call. The worker gets a sender of the same channel,
    // which is how its own Rescan lands behind the commands already queued.
    void start() {
        worker = std::make_unique<SpeechWorker>(fake::api(), tx, name);
        worker->start();
    }
    void post(SpeechCommand::Value value) { tx.send(SpeechCommand{std::move(value)}); }
    void speak(const std::string& text, bool interrupt = true) { post(SpeechCommand::Speak{text, interrupt}); }
    // Handles everything queued, including what the worker posts to itself.
    void pump() {
        while (auto command = rx.try_recv()) worker->handle(std::move(*command));
    }
    // Handles one command and returns false on an empty queue. Unlike pump(), it lets a test look
    // at the state between a command and the follow-up the worker posts to itself.
    bool step() {
        auto command = rx.try_recv();
        if (!command) return false;
        worker->handle(std::move(*command));
        return true;
    }
    // `mark` is the number of events to skip and must not exceed the size of the list. A start
    // that finds a backend leaves three events (init, create, volume) and one that finds none
    // leaves just init, which is where the marks 3 and 1 in the tests come from.
    std::vector<std::string> events_since(std::size_t mark) const {
        return {library->events.begin() + static_cast<std::ptrdiff_t>(mark), library->events.end()};
    }

    fake::Library* library = nullptr;
    Sender<SpeechCommand> tx;
    Receiver<SpeechCommand> rx;
    // Shared with the worker, which writes the backend's name into it; the test reads it as
    // another holder of the cell would.
    std::shared_ptr<BackendNameCell> name = std::make_shared<BackendNameCell>();
    std::unique_ptr<SpeechWorker> worker;
    log::Capture capture;
};

using Events = std::vector<std::string>;

TEST_F(WorkerTest, WithoutTheLibraryEverythingIsDroppedAndTheNameStaysNone) {
    // A usable backend is on offer as well, so the missing create event shows that the failed init
    // alone stops the worker.
    library->init_fails = true;
    library->best = plain("alpha");
    start();
    EXPECT_TRUE(capture.contains(spdlog::level::warn, "speech: Prism unavailable: Internal"));
    EXPECT_TRUE(capture.contains(spdlog::level::warn, "speech: no Prism backend; will keep looking"));
    EXPECT_FALSE(worker->has_context());
    speak("hola");
    post(SpeechCommand::Refresh{});
    post(SpeechCommand::Rescan{});
    pump();
    worker->on_timeout();
    // A single init: neither Refresh, Rescan nor the timeout tries to open the library again.
    EXPECT_EQ(library->events, Events{"init"});
    EXPECT_EQ(name->get(), "none");
}

TEST_F(WorkerTest, StartTakesTheBestBackendAtFullVolumeWithoutChoosingAVoice) {
    library->best = voiced("alpha");
    start();
    EXPECT_EQ(library->events, (Events{"init", "create alpha", "volume alpha 1.000000"}));
    EXPECT_EQ(name->get(), "alpha");
    EXPECT_TRUE(capture.contains(spdlog::level::info, "speech: using alpha"));

    speak("hola", true);
    speak("adios", false);
    post(SpeechCommand::Stop{});
    pump();
    EXPECT_EQ(events_since(3), (Events{"speak alpha 1 hola", "speak alpha 0 adios", "stop alpha"}));
    EXPECT_TRUE(capture.contains(spdlog::level::debug, "speech!: hola"));
    EXPECT_TRUE(capture.contains(spdlog::level::debug, "speech: adios"));

    // A timeout with a backend changes nothing.
    worker->on_timeout();
    EXPECT_EQ(library->created, 1u);
}

TEST_F(WorkerTest, StartWithoutBackendRetriesOnTimeoutAndThenChoosesTheVoice) {
    start();
    EXPECT_TRUE(capture.contains(spdlog::level::debug, "speech: no Prism backend: BackendNotAvailable"));
    EXPECT_TRUE(capture.contains(spdlog::level::warn, "speech: no Prism backend; will keep looking"));
    EXPECT_EQ(name->get(), "none");

    // A language with no backend is only remembered.
    post(SpeechCommand::SetLanguage{"pt"});
    speak("perdido");
    pump();
    EXPECT_EQ(worker->language(), "pt");
    // The text spoken meanwhile is gone, not kept for the backend that turns up later. A search
    // that finds nothing leaves no event, so the list still holds init alone.
    EXPECT_EQ(library->events, Events{"init"});

    worker->on_timeout();  // still nothing to find
    EXPECT_EQ(name->get(), "none");

    library->best = voiced("alpha");
    worker->on_timeout();
    // The remembered "pt" matches "pt-BR", the voice at index 1, and is applied after the volume.
    EXPECT_EQ(events_since(1), (Events{"create alpha", "volume alpha 1.000000", "set_voice alpha 1"}));
    EXPECT_EQ(name->get(), "alpha");
    EXPECT_TRUE(capture.contains(spdlog::level::info, "speech: now using alpha"));
    EXPECT_TRUE(capture.contains(spdlog::level::info, "speech: voice Bia for language pt"));
}

TEST_F(WorkerTest, AFailedSpeakFreesTheBackendOnceRescansAndDropsWhatWasQueued) {
    auto refusing = plain("alpha");
    // The fake returns this status from speak; the worker's log names it SpeakFailure.
    refusing.speak_status = 6;
    library->best = refusing;
    start();
    speak("uno");
    speak("dos", false);
    // Only "uno" is handled here. Its failure posts a Rescan, which queues behind "dos", so "dos"
    // is handled while there is no backend.
    ASSERT_TRUE(step());
    EXPECT_EQ(events_since(3), (Events{"speak alpha 1 uno", "free alpha"}));
    EXPECT_TRUE(capture.contains(spdlog::level::warn, "speech: speak failed: SpeakFailure; choosing a backend again"));
    EXPECT_EQ(name->get(), "none");
    EXPECT_FALSE(worker->has_backend());

    // The library now offers a backend that works, yet "dos" must not reach it: the worker has
    // none until the Rescan is handled.
    library->best = plain("alpha");
    ASSERT_TRUE(step());  // "dos" finds no backend
    EXPECT_EQ(library->count("speak alpha 0 dos"), 0u);
    ASSERT_TRUE(step());  // the Rescan the worker posted to itself
    EXPECT_FALSE(step());
    // Five events came before: three from the start, then the speak and the free. "uno" is not
    // spoken again either.
    EXPECT_EQ(events_since(5), (Events{"create alpha", "volume alpha 1.000000"}));
    EXPECT_EQ(library->count("free alpha"), 1u);
    EXPECT_EQ(name->get(), "alpha");
}

TEST_F(WorkerTest, NulsAreRemovedBeforeTheBackendSeesTheText) {
    library->best = plain("alpha");
    start();
    // The length is passed because a string built from the bare literal would end at the first
    // NUL.
    speak(std::string("a\0b", 3));
    speak(std::string("\0", 1), true);
    speak(std::string("\0", 1), false);
    pump();
    // Three texts give two events. Once its NUL is removed the second is empty, but it interrupts,
    // so it becomes a stop; the third is empty and queued, so it does nothing.
    EXPECT_EQ(events_since(3), (Events{"speak alpha 1 ab", "stop alpha"}));
    EXPECT_TRUE(worker->has_backend());
    EXPECT_EQ(library->freed, 0u);
}

TEST_F(WorkerTest, RescanKeepsABackendOfTheSameNameWithoutRedoingTheVoice) {
    library->best = voiced("alpha");
    start();
    post(SpeechCommand::SetLanguage{"es"});
    pump();
    EXPECT_TRUE(library->has_event("set_voice alpha 0"));
    const std::size_t mark = library->events.size();
    post(SpeechCommand::Rescan{});
    speak("sigo");
    pump();
    // The candidate has to be created before its name can be compared, hence a create and a free
    // although the name stays the same. No set_voice appears between them.
    EXPECT_EQ(events_since(mark), (Events{"create alpha", "volume alpha 1.000000", "free alpha", "speak alpha 1 sigo"}));
    EXPECT_FALSE(capture.contains("speech: now using"));
    EXPECT_EQ(name->get(), "alpha");
}

TEST_F(WorkerTest, RescanSwitchesToAnotherNameAndChoosesItsVoice) {
    library->best = voiced("alpha");
    start();
    post(SpeechCommand::SetLanguage{"pt-BR"});
    pump();
    library->best = voiced("beta", {{"Ana", "pt"}});
    const std::size_t mark = library->events.size();
    post(SpeechCommand::Rescan{});
    pump();
    // The new backend has its volume and voice before the old one is freed. "pt-BR" also matches a
    // voice listed as plain "pt", here at index 0.
    EXPECT_EQ(events_since(mark), (Events{"create beta", "volume beta 1.000000", "set_voice beta 0", "free alpha"}));
    EXPECT_EQ(name->get(), "beta");
    EXPECT_TRUE(capture.contains(spdlog::level::info, "speech: now using beta"));
}

TEST_F(WorkerTest, RescanThatFindsNothingLosesTheBackend) {
    library->best = plain("alpha");
    start();
    library->best.reset();
    post(SpeechCommand::Rescan{});
    speak("nadie");
    pump();
    // The failed search adds no event, so the free is all that shows, and "nadie" is dropped.
    EXPECT_EQ(events_since(3), Events{"free alpha"});
    EXPECT_TRUE(capture.contains(spdlog::level::warn, "speech: no backend available any more; will keep looking"));
    EXPECT_EQ(name->get(), "none");
}

TEST_F(WorkerTest, RefreshPrefersABackendWithoutVoicesButNeverAnotherWithVoices) {
    library->best = voiced("alpha");
    start();

    library->best = voiced("gamma");
    std::size_t mark = library->events.size();
    post(SpeechCommand::Refresh{});
    pump();
    // Whether a candidate has voices is known only once it is created, so gamma is opened,
    // compared and freed again while alpha stays.
    EXPECT_EQ(events_since(mark), (Events{"create gamma", "volume gamma 1.000000", "free gamma"}));
    EXPECT_EQ(name->get(), "alpha");

    library->best = plain("beta");
    mark = library->events.size();
    post(SpeechCommand::Refresh{});
    pump();
    // beta has no voices, so it wins over alpha, and alpha is freed only after beta is ready.
    EXPECT_EQ(events_since(mark), (Events{"create beta", "volume beta 1.000000", "free alpha"}));
    EXPECT_EQ(name->get(), "beta");
    EXPECT_TRUE(capture.contains(spdlog::level::info, "speech: now using beta"));

    // A backend without voice support is kept without looking further.
    library->best = voiced("delta");
    mark = library->events.size();
    post(SpeechCommand::Refresh{});
    pump();
    // Not even a create: with beta in use the worker does not ask the library for a candidate.
    EXPECT_EQ(events_since(mark), Events{});

    // Refresh never drops a backend.
    library->best.reset();
    post(SpeechCommand::Refresh{});
    pump();
    EXPECT_EQ(name->get(), "beta");
}

TEST_F(WorkerTest, RefreshWithoutABackendTakesAnyBestOne) {
    start();
    post(SpeechCommand::SetLanguage{"es"});
    post(SpeechCommand::Refresh{});
    pump();
    EXPECT_TRUE(capture.contains(spdlog::level::debug, "speech: no Prism backend: BackendNotAvailable"));
    library->best = voiced("alpha");
    post(SpeechCommand::Refresh{});
    pump();
    // With no backend held, one with voices is accepted too, and the language set earlier picks
    // its voice: "es" matches "es-ES" at index 0.
    EXPECT_EQ(events_since(1), (Events{"create alpha", "volume alpha 1.000000", "set_voice alpha 0"}));
    EXPECT_EQ(name->get(), "alpha");
}

TEST_F(WorkerTest, SetLanguageWithABackendChoosesAVoiceUntilOneIsChosenExplicitly) {
    library->best = voiced("alpha");
    start();
    post(SpeechCommand::SetLanguage{"pt"});
    pump();
    EXPECT_EQ(events_since(3), Events{"set_voice alpha 1"});

    post(SpeechCommand::SetVoice{0});
    post(SpeechCommand::SetLanguage{"pt"});
    post(SpeechCommand::SetLanguage{"es"});
    pump();
    // One event for three commands: the explicit choice is applied, and the two languages after it
    // are stored without touching the voice.
    EXPECT_EQ(events_since(4), Events{"set_voice alpha 0"});
    EXPECT_TRUE(worker->voice_chosen());
    EXPECT_EQ(worker->language(), "es");

    // An explicit choice also holds across a switch of backend.
    library->best = voiced("beta");
    post(SpeechCommand::Rescan{});
    pump();
    // Both indexes are counted, so a voice picked for "es" or any other language on beta would
    // show.
    EXPECT_EQ(library->count("set_voice beta 0") + library->count("set_voice beta 1"), 0u);
}

TEST_F(WorkerTest, ARefusedSetVoiceIsLoggedAndStillCountsAsChosen) {
    auto spec = voiced("alpha");
    // The fake refuses with this status, logged as VoiceNotFound; index 7 is also beyond the two
    // voices listed.
    spec.set_voice_status = 5;
    library->best = spec;
    start();
    post(SpeechCommand::SetVoice{7});
    pump();
    EXPECT_TRUE(capture.contains(spdlog::level::warn, "speech: set_voice(7) failed: VoiceNotFound"));
    EXPECT_TRUE(worker->voice_chosen());
}

TEST_F(WorkerTest, SetVoiceWithoutBackendDoesNothing) {
    start();
    post(SpeechCommand::SetVoice{1});
    pump();
    // Unlike a refused choice, one made with no backend is not recorded, so a later language can
    // still pick the voice.
    EXPECT_FALSE(worker->voice_chosen());
}

TEST_F(WorkerTest, VolumeIsRememberedForTheNextBackend) {
    start();
    post(SpeechCommand::SetVolume{0.25f});
    pump();
    EXPECT_EQ(worker->volume(), 0.25f);
    library->best = plain("alpha");
    post(SpeechCommand::Rescan{});
    post(SpeechCommand::SetVolume{0.5f});
    post(SpeechCommand::SetRate{0.75f});
    pump();
    // The stored 0.25 is applied as alpha is created, in place of the default 1.0; the 0.5 and the
    // rate queued behind the Rescan then go straight to it.
    EXPECT_EQ(events_since(1), (Events{"create alpha", "volume alpha 0.250000", "volume alpha 0.500000",
                                       "rate alpha 0.750000"}));
}

TEST_F(WorkerTest, QueryRepliesWithTheBackendInfoOrAnEmptyOne) {
    start();
    auto [reply_tx, reply_rx] = make_channel<BackendInfo>();
    post(SpeechCommand::Query{reply_tx});
    pump();
    auto empty = reply_rx.try_recv();
    ASSERT_TRUE(empty.has_value());
    EXPECT_FALSE(empty->supports_voices);
    EXPECT_TRUE(empty->voices.empty());

    library->best = voiced("alpha");
    // Queued ahead of the queries, so alpha is already in place when they are answered.
    post(SpeechCommand::Rescan{});
    post(SpeechCommand::Query{reply_tx});
    {
        // A reply channel whose receiver is gone is ignored.
        auto [gone_tx, gone_rx] = make_channel<BackendInfo>();
        { auto dropped = std::move(gone_rx); }
        // The receiver was moved into a local whose block has ended, so the reply has nowhere to
        // go; the worker must carry on regardless.
        post(SpeechCommand::Query{gone_tx});
    }
    pump();
    auto info = reply_rx.try_recv();
    ASSERT_TRUE(info.has_value());
    EXPECT_TRUE(info->supports_voices);
    ASSERT_EQ(info->voices.size(), 2u);
    EXPECT_EQ(info->voices[1].language, "pt-BR");
}

TEST_F(WorkerTest, ShutdownFreesTheBackendBeforeTheContextAndEndsTheWorker) {
    library->best = plain("alpha");
    start();
    post(SpeechCommand::SetLanguage{"es"});
    post(SpeechCommand::Shutdown{});
    speak("tarde");
    // handle() returns whether the worker should go on: true for the language, false for Shutdown,
    // and still false for the text queued behind it, which leaves no event.
    EXPECT_TRUE(worker->handle(*rx.try_recv()));
    EXPECT_FALSE(worker->handle(*rx.try_recv()));
    EXPECT_FALSE(worker->handle(*rx.try_recv()));
    EXPECT_EQ(events_since(3), (Events{"free alpha", "shutdown"}));
    // Shutdown also clears the worker's state and lets go of the name cell: the language is
    // forgotten and the fixture's pointer is the only one left.
    EXPECT_FALSE(worker->language().has_value());
    EXPECT_EQ(name.use_count(), 1);
}

TEST_F(WorkerTest, ThreadLoopEndsOnShutdown) {
    library->best = plain("alpha");
    // A channel of its own, since run_worker() takes the receiver over. It runs on the test's
    // thread, so Shutdown must be queued before the call or the loop would wait without end.
    auto [sender, receiver] = make_channel<SpeechCommand>();
    sender.send(SpeechCommand{SpeechCommand::Speak{"hola", true}});
    sender.send(SpeechCommand{SpeechCommand::Shutdown{}});
    run_worker(fake::api(), std::move(receiver), sender, name);
    EXPECT_EQ(library->events, (Events{"init", "create alpha", "volume alpha 1.000000", "speak alpha 1 hola",
                                       "free alpha", "shutdown"}));
    // The receiver went away with the loop, so a send afterwards reports failure.
    EXPECT_FALSE(sender.send(SpeechCommand{SpeechCommand::Stop{}}));
}

}  // namespace

namespace {

TEST_F(WorkerTest, AvailabilityCallbackLogsAndPostsRescan) {
    start();
    // The configuration the worker passed to init, recorded by the fake; calling through it plays
    // the part of the library announcing a change.
    const prism_config& config = library->seen_config;
    ASSERT_NE(config.availability, nullptr);
    // The last argument tells whether the backend appeared (1) or went (0). Either way the
    // callback only logs and posts a Rescan; the backend itself changes when the worker handles
    // that command.
    config.availability(config.availability_userdata, 3, "beta", 1);
    config.availability(config.availability_userdata, 4, "gamma", 0);
    EXPECT_TRUE(capture.contains(spdlog::level::info, "speech: beta is now available"));
    EXPECT_TRUE(capture.contains(spdlog::level::info, "speech: gamma is now gone"));
    // The first Rescan takes beta; the second finds the same name and leaves it in place.
    library->best = plain("beta");
    for (int i = 0; i < 2; ++i) {
        auto command = rx.try_recv();
        ASSERT_TRUE(command.has_value());
        EXPECT_TRUE(std::holds_alternative<SpeechCommand::Rescan>(command->value));
        worker->handle(std::move(*command));
    }
    EXPECT_EQ(name->get(), "beta");
}

}  // namespace
