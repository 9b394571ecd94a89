/*
 * Checks how an App carries out screen transitions and keeps typed state, mostly by comparing the
 * lines that scripted screens write to a shared log. The fixture builds an App, lays out a stack
 * by hand and empties the log, so that a test sees just what its own transition or tick causes. A
 * transition is applied either directly or by returning it from a screen's update during a tick.
 * The order of the log lines is the contract: which hook runs first and which screen is on top at
 * that moment. The state tests use the same App but leave the screens alone.
 */
#include "app_fixture.hpp"

#include <auralith/log.hpp>

namespace auralith::testing {
namespace {

class StackTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        app = make();
        // Building the App enters its first screen, which would otherwise leave a line ahead of
        // those the tests expect.
        log.clear();
    }
    // Replaces the first screen with A, B, ... (A at the bottom).
    void stack(std::initializer_list<const char*> names) {
        // Fills the vector directly instead of pushing transitions, so no enter or cover hook
        // runs. The log is cleared last because destroying the old screens can write to it.
        app->screens.clear();
        for (const char* n : names) app->screens.push_back(screen(n));
        log.clear();
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (auto& s : app->screens) out.emplace_back(s->name());
        return out;
    }
    std::unique_ptr<App> app;
};

using V = std::vector<std::string>;

TEST_F(StackTest, FirstScreenIsEnteredDuringConstruction) {
    EXPECT_EQ(AppTest::log.empty(), true);  // cleared in SetUp; check a fresh one
    // Declared before the second App, so it outlives the screen that writes to it, including any
    // line written on destruction.
    Log fresh;
    EngineConfig c = config();
    // The factory runs while the stack is still empty and no frame has been counted; the App
    // enters the screen only after it is returned, hence top=- in the log.
    c.first_screen = [&fresh](App& a) -> std::unique_ptr<Screen> {
        EXPECT_TRUE(a.screens.empty());
        EXPECT_EQ(a.frame, 0u);
        return std::make_unique<LogScreen>("menu", fresh);
    };
    auto other = make(std::move(c));
    EXPECT_EQ(fresh, V({"enter menu top=-"}));
    ASSERT_EQ(other->screens.size(), 1u);
    EXPECT_FALSE(other->quit);
}

TEST_F(StackTest, PushAndPopOrderAndLogLines) {
    stack({"A"});
    log::Capture capture;
    app->apply_transition(Transition::push(screen("B")));
    app->apply_transition(Transition::Pop{});
    // The covered screen hears of it before the new one enters. On the way back B leaves the
    // stack, gets its exit and is destroyed before A resumes, so A never resumes while B is alive.
    EXPECT_EQ(log, V({"cover A", "enter B top=A", "exit B top=A", "destroy B", "resume A"}));
    EXPECT_TRUE(capture.contains(spdlog::level::debug, "screen: enter B"));
    EXPECT_TRUE(capture.contains(spdlog::level::debug, "screen: exit B"));
    EXPECT_FALSE(app->quit);
}

TEST_F(StackTest, PopOfTheLastScreenQuits) {
    stack({"A"});
    app->apply_transition(Transition::Pop{});
    // There is no screen left to resume, so the pop raises quit instead.
    EXPECT_EQ(log, V({"exit A top=-", "destroy A"}));
    EXPECT_TRUE(app->quit);
}

TEST_F(StackTest, PopNPopsPlainlyInOrder) {
    stack({"A", "B", "C", "D"});
    log::Capture capture;
    app->apply_transition(Transition::pop_n(2));
    // Each pop is a complete one: C is resumed although it is popped right afterwards. Code in a
    // resume hook must therefore cope with an exit that follows at once.
    EXPECT_EQ(log, V({"exit D top=C", "destroy D", "resume C", "exit C top=B", "destroy C", "resume B"}));
    EXPECT_EQ(names(), V({"A", "B"}));
    const auto records = capture.records();
    std::vector<std::string> exits;
    for (auto& r : records)
        if (r.message.starts_with("screen: exit")) exits.push_back(r.message);
    EXPECT_EQ(exits, V({"screen: exit D", "screen: exit C"}));

    stack({"A", "B"});
    // A count beyond the stack's depth stops when the stack is empty and quits, just as popping
    // the last screen does.
    app->apply_transition(Transition::pop_n(5));
    EXPECT_TRUE(app->screens.empty());
    EXPECT_TRUE(app->quit);
}

// These transitions still run the exit hook and destroy each popped screen, but the screen
// uncovered by the pop goes straight to cover, without a resume, and no exit line reaches the
// application log.
TEST_F(StackTest, SilentPopsNeitherLogNorResume) {
    struct Case {
        const char* what;
        // Builds the transition from a screen given to it, as each case needs a new E that the
        // transition can take over.
        std::function<Transition(std::unique_ptr<Screen>)> make;
        std::vector<const char*> before;
        V expected_log;
        V expected_stack;
    };
    const std::vector<Case> cases = {
        {"pop 1 and push", [](auto s) { return Transition::pop_n_and_push(1, std::move(s)); }, {"A", "B"},
         V({"exit B top=A", "destroy B", "cover A", "enter E top=A"}), V({"A", "E"})},
        {"pop 0 and push", [](auto s) { return Transition::pop_n_and_push(0, std::move(s)); }, {"A", "B"},
         V({"cover B", "enter E top=B"}), V({"A", "B", "E"})},
        {"replace", [](auto s) { return Transition::replace(std::move(s)); }, {"A", "B"},
         V({"exit B top=A", "destroy B", "cover A", "enter E top=A"}), V({"A", "E"})},
        {"replace on empty", [](auto s) { return Transition::replace(std::move(s)); }, {},
         V({"enter E top=-"}), V({"E"})},
        {"clear and push", [](auto s) { return Transition::clear_and_push(std::move(s)); }, {"A", "B", "C"},
         V({"exit C top=B", "destroy C", "exit B top=A", "destroy B", "exit A top=-", "destroy A", "enter E top=-"}),
         V({"E"})},
    };
    for (const Case& c : cases) {
        // One App serves all the cases, so the stack, the log and the quit flag are reset each
        // time. The log is cleared after the stack, since dropping the previous case's screens
        // writes to it.
        app->screens.clear();
        for (const char* n : c.before) app->screens.push_back(screen(n));
        log.clear();
        app->quit = false;
        log::Capture capture;
        app->apply_transition(c.make(screen("E")));
        EXPECT_EQ(log, c.expected_log) << c.what;
        EXPECT_EQ(names(), c.expected_stack) << c.what;
        EXPECT_FALSE(capture.contains("screen: exit")) << c.what;
        EXPECT_TRUE(capture.contains(spdlog::level::debug, "screen: enter E")) << c.what;
        // Clear and push passes through an empty stack, which must not count as popping the last
        // screen.
        EXPECT_FALSE(app->quit) << c.what;
    }
}

TEST_F(StackTest, QuitAndNoneLeaveTheStack) {
    stack({"A", "B"});
    // A default transition means no change.
    app->apply_transition(Transition{});
    EXPECT_FALSE(app->quit);
    app->apply_transition(Transition::Quit{});
    EXPECT_TRUE(app->quit);
    // Quit only raises the flag: the screens stay in place and get no exit hook.
    EXPECT_EQ(names(), V({"A", "B"}));
    EXPECT_TRUE(log.empty());
}

TEST_F(StackTest, TheScreenSeesTheStackAsDocumented) {
    // During on_enter the stack shows the old top; during on_exit the
    // screen has left it.
    stack({"A"});
    app->apply_transition(Transition::push(screen("B")));
    app->apply_transition(Transition::Pop{});
    // Entry 0 is "cover A", so the enter line comes second.
    EXPECT_EQ(log[1], "enter B top=A");
    EXPECT_EQ(log[2], "exit B top=A");
}

TEST_F(StackTest, OnlyTheTopIsUpdatedAndAnEmptyStackQuits) {
    stack({"A", "B"});
    app->tick(0.01f);
    EXPECT_EQ(log, V({"update B"}));
    app->screens.clear();
    // Ticking without any screen is allowed and asks the App to quit.
    app->tick(0.01f);
    EXPECT_TRUE(app->quit);
}

TEST_F(StackTest, TransitionFromUpdateIsAppliedInTheTick) {
    stack({"A"});
    // The stack keeps ownership; the cast only gives access to the scripted next callback.
    auto* a = static_cast<LogScreen*>(app->screens.back().get());
    a->next = [this](App&) { return Transition::push(screen("B")); };
    app->tick(0.01f);
    // The push takes effect after A's update returns but within the same tick. B gets no update in
    // that tick.
    EXPECT_EQ(log, V({"update A", "cover A", "enter B top=A"}));
}

// ---------------------------------------------------------------------------
// Typed state store.

struct RunRecord {
    int floor = 0;
};
struct Marker {
    std::string why;
};
// Counts how many live values are destroyed. Moving one hands the counter on and leaves null
// behind, so the empty shells left by moves into and out of the store don't count.
struct Counted {
    explicit Counted(int& d) : deaths(&d) {}
    Counted(Counted&& o) noexcept : deaths(std::exchange(o.deaths, nullptr)) {}
    // Without assignment the store can replace a value only by destroying the old one and
    // constructing the new one, which is what the death count relies on.
    Counted& operator=(Counted&&) = delete;
    ~Counted() {
        if (deaths) ++*deaths;
    }
    int* deaths;
};

TEST_F(StackTest, StateStoreKeepsOneValuePerType) {
    EXPECT_EQ(app->try_state<RunRecord>(), nullptr);
    app->insert_state(RunRecord{3});
    app->insert_state(Marker{"pausa"});
    EXPECT_EQ(app->state<RunRecord>().floor, 3);
    EXPECT_EQ(app->state<Marker>().why, "pausa");
    app->state_mut<RunRecord>().floor = 4;
    // Inserting a type that is already present replaces its value.
    app->insert_state(RunRecord{9});
    EXPECT_EQ(app->state<RunRecord>().floor, 9);
    ASSERT_NE(app->try_state<Marker>(), nullptr);

    // Taking moves the value out and removes the entry, so a second take comes back empty while
    // other types stay.
    auto taken = app->take_state<RunRecord>();
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->floor, 9);
    EXPECT_FALSE(app->take_state<RunRecord>());
    EXPECT_EQ(app->try_state<RunRecord>(), nullptr);
    EXPECT_EQ(app->state<Marker>().why, "pausa");
}

TEST_F(StackTest, MissingStateIsFatalWithTheFullTypeName) {
    try {
        (void)app->state<RunRecord>();
        FAIL() << "no fatal error";
    } catch (const FatalError& e) {
        // GCC spells the anonymous namespace "{anonymous}", clang otherwise.
        const std::string what = e.what();
        EXPECT_TRUE(what.starts_with("no state of type auralith::testing::")) << what;
        EXPECT_TRUE(what.ends_with("::RunRecord")) << what;
    }
    // A type that was inserted and then taken is reported just like one that was never there.
    app->insert_state(RunRecord{1});
    (void)app->take_state<RunRecord>();
    try {
        app->state_mut<RunRecord>();
        FAIL() << "no fatal error";
    } catch (const FatalError& e) {
        // GCC spells the anonymous namespace "{anonymous}", clang otherwise.
        const std::string what = e.what();
        EXPECT_TRUE(what.starts_with("no state of type auralith::testing::")) << what;
        EXPECT_TRUE(what.ends_with("::RunRecord")) << what;
    }
}

TEST_F(StackTest, ReplacedValueIsDestroyedAndTakenValueIsNot) {
    int deaths = 0;
    app->insert_state(Counted(deaths));
    // The second insert destroys the first stored value, which gives the one death. The two
    // temporaries were moved from and add nothing.
    app->insert_state(Counted(deaths));
    EXPECT_EQ(deaths, 1);
    {
        // The value now belongs to kept, so its death is counted at the end of this block and not
        // when it leaves the store.
        auto kept = app->take_state<Counted>();
        EXPECT_EQ(deaths, 1);
    }
    EXPECT_EQ(deaths, 2);
}

}  // namespace
}  // namespace auralith::testing

namespace naipora::run {
// Sits in a named namespace, so its full name can be compared exactly, unlike the types in the
// anonymous namespace above.
struct Run {};
}

TEST(TypeName, IsTheFullyQualifiedName) {
    EXPECT_EQ(auralith::type_name<naipora::run::Run>(), "naipora::run::Run");
}
