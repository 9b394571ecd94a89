#pragma once
// A player who acts only by pressing keys. It decides from the screen on
// top, what that screen shows in its menu, and a read-only look at the run
// and the fight: in a fight the simple policy picks the move on a copy of
// the fight and the bot presses the keys that make it; rhythm requests are
// answered by Space on each beat of the audio clock.
//
// Each room screen has a list of the items the bot prefers, each taken at
// most a few times per visit, so a refused or repeated item never holds a
// run in a loop.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "e2e/game_harness.hpp"
#include "run/map.hpp"

namespace auralith {
class Menu;
}

namespace naipora::screens {
class CombatScreen;
}

namespace naipora::e2e {

// What a run aims for.
struct Plan {
    // The kinds of node the bot steps to first, best first; others after.
    std::vector<NodeKind> prefer = {NodeKind::Evento, NodeKind::Tesoro, NodeKind::Tienda, NodeKind::Descanso,
                                    NodeKind::Combate, NodeKind::Elite};
    bool shop_buys = true;     // one card, then one removal
    bool open_potions = true;  // the potions screen once, from the map, when a potion is held
};

class BotTest : public GameHarness {
protected:
    // One action (or a frame of waiting) on whatever is on top. False when
    // the top screen is one the scripts handle themselves (the main menu,
    // the pause menus) or nothing is left.
    bool step();
    // Steps until `done` holds; false when `max_steps` ran out first.
    bool play_until(const std::function<bool()>& done, int max_steps = 40000);
    bool play_until_top(const std::string& name, int max_steps = 40000);

    // From the main menu: "nueva", the new-run screen on `pinned_clock`,
    // level 0, "empezar".
    void new_run_from_menu();
    // The item `id` of the top screen's menu, reached with the arrows and
    // activated with Enter.
    void choose(const std::string& id);
    void choose_in(const auralith::Menu& menu, const std::string& id);
    // The top screen, its menu and the last things said: what a failure shows.
    std::string where() const;
    // The top screen's menu, when it has one.
    auralith::Menu* top_menu() const;

    Plan plan;
    int rhythm_moves = 0;   // rhythm moves answered
    int rhythm_blocks = 0;  // hits blocked by a press on the beat
    std::vector<std::string> rooms_entered;  // top-screen names of the rooms, in order
    bool potions_opened = false;
    // What the bot did, "screen:item" for each activation, "nodo:<kind>"
    // for each step on the map and "puzzle:<event>" for each puzzle met.
    std::multiset<std::string> did;

private:
    using Prefs = std::vector<std::pair<std::string, int>>;  // item pattern (see `matches`), uses per visit
    bool menu_step(const Prefs& prefs);
    void map_step();
    void combat_step(screens::CombatScreen& screen);
    void rhythm_step(screens::CombatScreen& screen);
    void event_step();

    std::map<std::string, int> uses_;  // item id -> activations this visit
    const void* seen_top_ = nullptr;
    bool in_rhythm_ = false;
    std::string stall_signature_;
    int stall_count_ = 0;
};

}  // namespace naipora::e2e
