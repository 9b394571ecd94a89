// Closing the program inside a room and continuing from the same data
// folder enters the same node again and builds the same room.
#include "flow/flow_fixture.hpp"
#include "rooms/room_fixture.hpp"
#include "screens/rooms/event_screen.hpp"
#include "screens/rooms/rest_screen.hpp"
#include "screens/rooms/shop_screen.hpp"
#include "screens/rooms/treasure_screen.hpp"

namespace naipora::testing {
namespace {

using RoomRestartTest = RoomTest;

// What a room shows, to compare two openings.
struct Shown {
    Lines labels;
    std::optional<EventState> event;
    std::optional<ShopStock> stock;
    // The outer optional says whether the room was a chest at all, the inner one whether that
    // chest holds a relic, so an empty chest differs from another kind of room.
    std::optional<std::optional<std::string_view>> relic;
    bool operator==(const Shown&) const = default;
};

// Each kind of room is opened twice from one data folder, with the App destroyed in between, and
// the two Shown values must match. Only what was written to disk can carry over.
TEST_F(RoomRestartTest, ContinuingInsideARoomBuildsTheSameRoom) {
    for (const NodeKind kind : {NodeKind::Evento, NodeKind::Tienda, NodeKind::Descanso, NodeKind::Tesoro}) {
        SCOPED_TRACE(static_cast<int>(kind));
        // Every kind starts from an empty folder, so a save from the previous round cannot be
        // continued.
        std::filesystem::remove_all(root / "data");
        use_listed_catalogue(listed_room_catalogue());
        start();
        set_option("region", "espana");
        run::start_new_run(*app, 777, 0);
        const std::uint64_t node = place_for_kind(held(), kind);

        const auto shown = [&](std::unique_ptr<auralith::Screen> screen) {
            EXPECT_TRUE(screen);
            // The reference is taken before the push moves the pointer away, as the screen is
            // still inspected afterwards.
            auralith::Screen& entered = *screen;
            app->push_screen(std::move(screen));
            Shown s;
            if (auto* e = dynamic_cast<screens::EventScreen*>(&entered)) {
                s.labels = labels(e->menu);
                s.event = e->event;
            } else if (auto* shop = dynamic_cast<screens::ShopScreen*>(&entered)) {
                s.labels = labels(shop->menu);
                s.stock = shop->stock;
            } else if (auto* rest = dynamic_cast<screens::RestScreen*>(&entered)) {
                s.labels = labels(rest->menu);
            } else if (auto* chest = dynamic_cast<screens::TreasureScreen*>(&entered)) {
                s.labels = labels(chest->menu);
                s.relic = chest->relic;
            }
            return s;
        };
        const Shown first = shown(run::travel_to(*app, node));
        // Without this, two screens of an unexpected type would both give an empty Shown and
        // compare equal.
        EXPECT_FALSE(first.labels.empty());

        app.reset();  // the program closed inside the room
        start();
        set_option("region", "espana");
        // Continuing only reports the open node. The room itself is built by the same travel_to
        // call as the first time.
        const run::ContinueResult again = run::continue_run(*app);
        ASSERT_EQ(again.status, run::ContinueStatus::OpenRoom);
        ASSERT_EQ(again.node, node);
        EXPECT_EQ(shown(run::travel_to(*app, again.node)), first);
        app.reset();
    }
}

}  // namespace
}  // namespace naipora::testing
