#pragma once
// The room screens on the combat screen's headless App fixture (the game's
// configuration, a file for every sound name, the audio commands read back,
// the audio clock moved only by the test) with a run held in the App and a
// listed catalogue of the rooms' keys: each key reads as itself followed by
// its arguments ("tienda-tu-oro oro=99").
#include <auralith/app.hpp>
#include <auralith/screens/text_reader_screen.hpp>

#include <gmock/gmock.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "combat/combat_fixture.hpp"
#include "flow/run_flow.hpp"
#include "run/run.hpp"
#include "screens/rooms/event_screen.hpp"
#include "screens/rooms/room_keys.hpp"

namespace naipora::testing {

// The rooms' keys worded as themselves, and the words the rooms share with
// the map.
inline std::string listed_room_catalogue() {
    return listed_catalogue({screens::room_keys(), screens::room_regional_keys()}) + "menu-volver = menu-volver\n";
}

class RoomTest : public CombatAppTest {
protected:
    void SetUp() override {
        CombatAppTest::SetUp();
        env.set("AURALITH_DATA_DIR", (root / "data").string());
    }

    // The App with the listed catalogue and `extra` lines after it, holding
    // `run` inside a room: state InRoom, its node marked open.
    auralith::App& open(naipora::Run run, const std::string& extra = {}) {
        use_listed_catalogue(listed_room_catalogue() + extra);
        start();
        run.state = RunState::InRoom;
        app->insert_state(std::move(run));
        app->storage.set(run::KEY_OPEN_NODE, std::uint64_t{7});
        return *app;
    }

    naipora::Run& held() { return app->state_mut<naipora::Run>(); }

    // Pushes the screen; its entry has run. What it said and played is left
    // to read.
    template <class S>
    S& enter(std::unique_ptr<S> screen) {
        S& ref = *screen;
        app->push_screen(std::move(screen));
        return ref;
    }

    template <class S>
    S* top_as() const {
        return app->screens.empty() ? nullptr : dynamic_cast<S*>(app->screens.back().get());
    }

    // The labels of a menu, in order.
    static std::vector<std::string> labels(const auralith::Menu& menu) {
        std::vector<std::string> out;
        for (const auralith::MenuItem& item : menu.items) out.push_back(item.label);
        return out;
    }
    static std::vector<std::string> ids(const auralith::Menu& menu) {
        std::vector<std::string> out;
        for (const auralith::MenuItem& item : menu.items) out.push_back(item.id);
        return out;
    }

    // Moves the cursor to the item `id` with the arrows, then presses Enter.
    void activate(const auralith::Menu& menu, const std::string& id) {
        const auto it = std::find_if(menu.items.begin(), menu.items.end(),
                                     [&](const auralith::MenuItem& item) { return item.id == id; });
        if (it == menu.items.end()) throw std::runtime_error("no item " + id);
        const auto want = static_cast<std::size_t>(it - menu.items.begin());
        while (menu.cursor < want) press({Key::ArrowDown});
        while (menu.cursor > want) press({Key::ArrowUp});
        press({Key::Enter});
    }

    bool stored(std::string_view key) const { return app->storage.find(key) != nullptr; }
};

class EventTest : public RoomTest {
protected:
    // A fresh screen on the event, over whatever the stack holds; what its
    // entry said and played is read away.
    screens::EventScreen& event_screen(std::string_view id, const std::function<void(EventState&)>& adjust = {}) {
        EventState visit = EventState::create(held(), id);
        if (adjust) adjust(visit);
        screens::EventScreen& s = enter(std::make_unique<screens::EventScreen>(std::move(visit)));
        said();
        sounds();
        return s;
    }

    // The audio clock moves on by `seconds`, then one frame runs with no
    // play time.
    void hear(double seconds) {
        app->audio.advance(seconds);
        idle(0.0f);
    }
};

}  // namespace naipora::testing
