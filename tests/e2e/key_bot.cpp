/*
 * Plays the game through key presses, reading the screens' state to decide which keys to send.
 * play_until() repeats step(), which looks at the top screen and hands over to the step for a
 * fight, the map, an event or a plain menu; menus are walked by choose_in(). Counts of what was
 * used last for one visit to a screen and keep the bot from pressing the same item for ever. A
 * script first starts the game and a new run, and then lets play_until() drive. Loops that move a
 * cursor are bounded, so a screen that does not react cannot hang the test.
 */
#include "e2e/key_bot.hpp"

#include <auralith/menu.hpp>
#include <auralith/screens/menu_screen.hpp>

#include <algorithm>
#include <stdexcept>
#include <variant>

#include "core/simple_policy.hpp"
#include "run/run.hpp"
#include "screens/combat/combat_screen.hpp"
#include "screens/map/map_screen.hpp"
#include "screens/map/potions_screen.hpp"
#include "screens/menus/new_run_screen.hpp"
#include "screens/rooms/event_screen.hpp"
#include "screens/rooms/rest_screen.hpp"
#include "screens/rooms/rewards_screen.hpp"
#include "screens/rooms/shop_screen.hpp"
#include "screens/rooms/treasure_screen.hpp"

namespace naipora::e2e {

namespace {

namespace mode = screens::combat_mode;

// The new-run screen's clock seam takes a plain function: the pinned value
// lives here for it.
std::uint64_t g_pinned_clock = kPinnedClock;
std::optional<std::uint64_t> pinned_clock_ns() { return g_pinned_clock; }

// "o-*": any id with that prefix; "c#": the prefix followed by digits only.
bool matches(const std::string& pattern, const std::string& id) {
    // Handled first because the lines below need a last character. An empty pattern matches just
    // an empty id.
    if (pattern.empty()) return id.empty();
    const std::string prefix = pattern.substr(0, pattern.size() - 1);
    if (pattern.back() == '*') return id.starts_with(prefix);
    // "c#" takes "c0" and "c12", but neither "c", which has no digits, nor "cartas", which has
    // other letters.
    if (pattern.back() == '#')
        return id.size() > prefix.size() && id.starts_with(prefix) &&
               std::all_of(id.begin() + static_cast<std::ptrdiff_t>(prefix.size()), id.end(),
                           [](char ch) { return ch >= '0' && ch <= '9'; });
    return id == pattern;
}

const std::vector<std::string>& room_screens() {
    static const std::vector<std::string> names = {"combate", "evento", "tienda", "descanso", "tesoro", "recompensas"};
    return names;
}

}  // namespace

// The pointer leads into the live screen and is good only while that screen exists. Null also for
// the map and for fights, whose menus go straight to choose_in().
auralith::Menu* BotTest::top_menu() const {
    if (!app || app->screens.empty()) return nullptr;
    auralith::Screen* top = app->screens.back().get();
    if (auto* s = dynamic_cast<auralith::MenuScreen*>(top)) return &s->menu;
    if (auto* s = dynamic_cast<screens::RewardsScreen*>(top)) return &s->menu;
    if (auto* s = dynamic_cast<screens::ShopScreen*>(top)) return &s->menu;
    if (auto* s = dynamic_cast<screens::RestScreen*>(top)) return &s->menu;
    if (auto* s = dynamic_cast<screens::TreasureScreen*>(top)) return &s->menu;
    if (auto* s = dynamic_cast<screens::EventScreen*>(top)) return &s->menu;
    if (auto* s = dynamic_cast<screens::PotionsScreen*>(top)) return &s->menu;
    if (auto* s = dynamic_cast<screens::NewRunScreen*>(top)) return &s->menu;
    return nullptr;
}

std::string BotTest::where() const {
    std::string out = "on " + top_name();
    if (const auralith::Menu* menu = top_menu()) {
        out += " (cursor " + std::to_string(menu->cursor) + "):";
        for (const auralith::MenuItem& item : menu->items)
            out += " [" + item.id + (item.enabled ? "" : " off") + "]";
    }
    const std::vector<std::string> said = transcript();
    // The last six lines are enough: with ten said, it starts at index 4. The size is compared
    // before subtracting because an unsigned difference would wrap round for a short transcript.
    for (std::size_t i = said.size() > 6 ? said.size() - 6 : 0; i < said.size(); ++i) out += "\n  said: " + said[i];
    return out;
}

void BotTest::choose(const std::string& id) {
    const auralith::Menu* menu = top_menu();
    if (menu == nullptr) throw std::runtime_error("no menu on top of " + top_name());
    choose_in(*menu, id);
}

void BotTest::choose_in(const auralith::Menu& held, const std::string& id) {
    const auralith::Menu* menu = &held;
    const auto it = std::find_if(menu->items.begin(), menu->items.end(),
                                 [&](const auralith::MenuItem& item) { return item.id == id; });
    if (it == menu->items.end()) throw std::runtime_error("no item " + id + " " + where());
    const auto want = static_cast<std::size_t>(it - menu->items.begin());
    const auralith::Screen* screen = app->screens.back().get();
    // From cursor 1 to item 4 this takes three presses down, reading the cursor again after each
    // one.
    for (int moves = 0; moves < 64 && menu->cursor != want; ++moves) {
        press({menu->cursor < want ? Key::ArrowDown : Key::ArrowUp});
        // A key may have taken the screen away, and the menu with it, so this is checked before
        // the loop reads the cursor again.
        if (app->screens.empty() || app->screens.back().get() != screen) return;
    }
    press({Key::Enter});
}

void BotTest::new_run_from_menu() {
    g_pinned_clock = pinned_clock;
    potions_opened = false;
    choose("nueva");
    auto* screen = dynamic_cast<screens::NewRunScreen*>(app->screens.back().get());
    if (screen == nullptr) throw std::runtime_error("the new-run screen is not on top");
    // Set before the run is begun below, so that its seed comes from the pinned value and not from
    // the real time.
    screen->clock = &pinned_clock_ns;
    auralith::MenuItem& level = screen->menu.items.front();
    // Brings the first item down to its lowest choice. Only left arrows are sent, so the cursor
    // has to be on that item when the screen opens.
    for (int moves = 0; moves < 16 && level.selected > 0; ++moves) press({Key::ArrowLeft});
    choose("empezar");
}

// The limit counts steps, not frames, and a step may take many frames. The condition is asked once
// more at the end, so reaching the goal with the last step still counts.
bool BotTest::play_until(const std::function<bool()>& done, int max_steps) {
    for (int n = 0; n < max_steps; ++n) {
        if (done()) return true;
        if (!step()) frame();
    }
    return done();
}

bool BotTest::play_until_top(const std::string& name, int max_steps) {
    return play_until([&] { return top_name() == name; }, max_steps);
}

bool BotTest::step() {
    if (!app || app->screens.empty()) return false;
    auralith::Screen* top = app->screens.back().get();
    const std::string name(top->name());
    if (top != seen_top_) {
        // A new visit: what the last screen used is forgotten (a screen may
        // reuse a gone one's address).
        seen_top_ = top;
        // The limits in menu_step() therefore hold for one visit. A room that comes back after the
        // bot has acted on a screen above it starts from zero and is listed as entered again.
        uses_.clear();
        if (std::find(room_screens().begin(), room_screens().end(), name) != room_screens().end())
            rooms_entered.push_back(name);
    }
    if (auto* fight = dynamic_cast<screens::CombatScreen*>(top)) {
        combat_step(*fight);
        return true;
    }
    if (name == "intro") {
        press({Key::Enter});
        return true;
    }
    if (name == "mapa") {
        map_step();
        return true;
    }
    if (name == "evento") {
        event_step();
        return true;
    }
    // The order is the priority: "continuar" stands last, so it is pressed when nothing before it
    // is on offer or left to use. The limit of 1 stops an item that stays in the menu from being
    // taken again and again.
    if (name == "recompensas")
        return menu_step({{"cartas", 1}, {"c#", 1}, {"accesorio", 1}, {"fichar", 1}, {"b#", 1}, {"no", 1},
                          {"jefe", 1}, {"leyenda", 1}, {"consumible", 1}, {"dejar", 1}, {"continuar", 99}});
    if (name == "tesoro") return menu_step({{"abrir", 1}, {"salir", 99}});
    if (name == "descanso") return menu_step({{"descansar", 1}, {"salir", 99}});
    if (name == "tienda") {
        if (!plan.shop_buys) return menu_step({{"salir", 99}});
        return menu_step({{"c#", 2}, {"eliminar", 2}, {"d0", 2}, {"salir", 99}, {"volver", 99}});
    }
    if (name == "consumibles") return menu_step({{"salir", 99}, {"volver", 99}});
    if (name == "fin") return menu_step({{"volver", 99}});
    // Not a screen the bot knows how to play, such as the main menu; play_until() then just lets a
    // frame pass.
    return false;
}

bool BotTest::menu_step(const Prefs& prefs) {
    const auralith::Menu* menu = top_menu();
    if (menu == nullptr) return false;
    // Patterns are the outer loop, so the order of the preferences wins over the order of the
    // menu.
    for (const auto& [pattern, limit] : prefs) {
        for (const auralith::MenuItem& item : menu->items) {
            if (!item.enabled || !matches(pattern, item.id)) continue;
            int& used = uses_[item.id];
            // Uses are counted by item id, but a used-up item ends the whole pattern. With "c#"
            // limited to 1, once c0 is taken and still enabled, c1 is not tried and the next
            // pattern has its turn.
            if (used >= limit) break;
            ++used;
            // Copied because the key presses in choose() may rebuild the menu and destroy the
            // item. The screen's name is also read beforehand, since the choice may open another.
            const std::string id = item.id;
            const std::string before = top_name();
            did.insert(before + ":" + id);
            choose(id);
            return true;
        }
    }
    return false;
}

void BotTest::map_step() {
    auto* map = dynamic_cast<screens::MapScreen*>(app->screens.back().get());
    const naipora::Run* run = app->try_state<naipora::Run>();
    if (map == nullptr || run == nullptr) {
        frame();
        return;
    }
    // Looks at the potions once in a run, when there is at least one; new_run_from_menu() clears
    // the flag.
    if (plan.open_potions && !potions_opened && !run->potions.empty()) {
        potions_opened = true;
        press({Key::KeyC});
        return;
    }
    // Before the first move there is no position, and the choice is among the map's start nodes.
    const std::vector<std::uint64_t> steps = run->pos ? run->map.node(*run->pos).next : run->map.start_nodes();
    if (steps.empty()) {
        frame();
        return;
    }
    const auto rank = [&](std::uint64_t id) {
        // The place in the preference list is the rank, and a kind not listed ranks behind them
        // all: with two kinds listed, those get 0 and 1 and the others 2. On a tie min_element
        // keeps the first, so the route is repeatable.
        const auto it = std::find(plan.prefer.begin(), plan.prefer.end(), run->map.node(id).kind);
        return it - plan.prefer.begin();
    };
    const std::uint64_t target = *std::min_element(
        steps.begin(), steps.end(), [&](std::uint64_t a, std::uint64_t b) { return rank(a) < rank(b); });
    const auto lane = [&](std::uint64_t id) { return run->map.node(id).lane; };
    for (int moves = 0; moves < 12 && map->focus && *map->focus != target; ++moves)
        press({lane(*map->focus) < lane(target) ? Key::ArrowRight : Key::ArrowLeft});
    // Enter would travel to the wrong node here. The focus goes back with Home and the next step
    // tries again from there.
    if (!map->focus || *map->focus != target) {
        press({Key::Home});
        return;
    }
    press({Key::Enter});
    if (top_name() == "mapa") press({Key::Enter});
    // Noted when the map is no longer on top, so a node that did not open is not recorded as
    // visited.
    if (top_name() != "mapa") did.insert("nodo:" + std::string(NODE_KIND_NAMES[static_cast<std::size_t>(run->map.node(target).kind)]));
}

void BotTest::combat_step(screens::CombatScreen& screen) {
    // While events are still being shown, or there is no fight yet, time passes in quarter seconds
    // and no key is sent.
    if (!screen.paced.empty() || screen.pacing || !screen.combat) {
        frame(0.25f);
        return;
    }
    const Combat& fight = *screen.combat;
    if (std::holds_alternative<mode::Over>(screen.mode)) {
        press({Key::Enter});
        return;
    }
    if (std::holds_alternative<mode::Rhythm>(screen.mode)) {
        in_rhythm_ = true;
        rhythm_step(screen);
        return;
    }
    // A move with several hits stays in this mode over many steps, so it is counted once, at a
    // later step that finds the mode gone.
    if (in_rhythm_) {
        in_rhythm_ = false;
        ++rhythm_moves;
    }
    if (auto* choice = std::get_if<mode::CardChoice>(&screen.mode)) {
        if (choice->explore) {
            choose_in(choice->menu, "jugar");
            return;
        }
        std::uint64_t min = 0;
        // Not each kind of pending choice has a minimum; those without one leave it at 0.
        if (fight.pending)
            std::visit([&](const auto& p) {
                if constexpr (requires { p.min; }) min = p.min;
            }, *fight.pending);
        std::string id;
        // With a maximum of 1 the first unmarked card is picked. With a minimum of 2 and a maximum
        // of 3, two cards are marked in two steps and the third step presses "hecho"; with a
        // minimum of 0 it does so at once.
        if (choice->max < 2 || choice->marked.size() < min) {
            for (const std::uint32_t c : choice->candidates)
                if (std::find(choice->marked.begin(), choice->marked.end(), c) == choice->marked.end()) {
                    id = std::to_string(c);
                    break;
                }
        }
        choose_in(choice->menu, id.empty() ? std::string("hecho") : id);
        return;
    }
    if (auto* question = std::get_if<mode::Question>(&screen.mode)) {
        choose_in(question->menu, question->menu.items.front().id);
        return;
    }
    if (auto* target = std::get_if<mode::CardTarget>(&screen.mode)) {
        // The simple policy aims at the first living enemy.
        for (int moves = 0; moves < 8 && target->cursor != 0; ++moves) press({Key::ArrowLeft});
        press({Key::Enter});
        return;
    }
    if (!std::holds_alternative<mode::Normal>(screen.mode)) {
        press({Key::Enter});
        return;
    }

    // A screen that refuses what the rules allow would hold the bot here:
    // after a few presses that change nothing, the turn ends.
    const std::string signature = std::to_string(fight.turn) + "/" + std::to_string(fight.hand.size()) + "/" +
                                  std::to_string(fight.energy) + "/" + std::to_string(fight.cards_this_turn);
    // The count is 0 the first time a state is seen, so five tries are made on it, and the sixth
    // step in the same state finds 5 and ends the turn.
    stall_count_ = signature == stall_signature_ ? stall_count_ + 1 : 0;
    stall_signature_ = signature;

    // The policy really plays its move, so it gets a copy; the live fight must change through keys
    // alone. The old events are cleared so that the first card played found below belongs to this
    // move.
    Combat copy = fight;
    copy.events.clear();
    const PolicyMove move = simple_policy_step(copy);
    const combat_event::CardPlayed* played = nullptr;
    for (const CombatEvent& event : copy.events)
        if ((played = std::get_if<combat_event::CardPlayed>(&event))) break;
    if (move != PolicyMove::Played || played == nullptr || stall_count_ > 4) {
        press({Key::KeyE});
        return;
    }
    std::size_t index = 0;
    for (; index < fight.hand.size(); ++index) {
        const CombatCard& card = fight.hand[index];
        // Compared by id and upgrade, so the first equal copy in the hand will do, even if the
        // policy used another.
        if (card.id == played->id && card.upgraded == played->upgraded) break;
    }
    if (index == fight.hand.size()) {
        press({Key::KeyE});
        return;
    }
    // Home gives a known starting point, so the index in the hand is the number of steps to the
    // right. If the card then asks for a target, the next step answers it.
    for (int moves = 0; moves < 3 && screen.row != screens::CombatRow::Hand; ++moves) press({Key::ArrowDown});
    press({Key::Home});
    for (std::size_t moves = 0; moves < index; ++moves) press({Key::ArrowRight});
    press({Key::Enter});
}

void BotTest::rhythm_step(screens::CombatScreen& screen) {
    auto& move = std::get<mode::Rhythm>(screen.mode);
    // Hits are answered in order, and the first one still pending is the next beat. When none is
    // left, a frame lets the screen finish the move.
    const auto pending = std::find(move.results.begin(), move.results.end(), screens::RhythmHitInput::Pending);
    if (pending == move.results.end()) {
        frame();
        return;
    }
    const double beat = move.hit_times[static_cast<std::size_t>(pending - move.results.begin())];
    const double now = app->audio.heard_now();
    if (now < beat - 0.004) {
        // Steps of at most 1/120 s, cut short to stop 2 ms ahead of the beat. With the beat at
        // 10.000 and the clock at 9.990, the step is 8 ms; at 9.998 the wait is over, as it ends 4
        // ms before the beat, and the key is pressed.
        frame(static_cast<float>(std::min(1.0 / 120.0, std::max(beat - now - 0.002, 0.001))));
        return;
    }
    const auto blocked_before = std::count(move.results.begin(), move.results.end(), screens::RhythmHitInput::Blocked);
    press({Key::Space});
    // The mode is fetched again because the press may have replaced it, which would leave the
    // earlier reference dangling. Taking the difference of the two counts adds just the hits
    // blocked by this press.
    if (auto* after = std::get_if<mode::Rhythm>(&screen.mode)) {
        rhythm_blocks += static_cast<int>(
            std::count(after->results.begin(), after->results.end(), screens::RhythmHitInput::Blocked) - blocked_before);
    } else {
        // The press resolved the move: it blocked its last hit.
        ++rhythm_blocks;
    }
}

void BotTest::event_step() {
    auto* event = dynamic_cast<screens::EventScreen*>(app->screens.back().get());
    // While a puzzle's sounds play the screen is deaf.
    if (event->skip_frame || app->time < event->wait_started + event->wait_seconds + 0.05 ||
        app->audio.now() < event->deadline) {
        frame(0.1f);
        return;
    }
    using screens::EventPhase;
    if (event->puzzle_start) did.insert("puzzle:" + event->event.id);
    if (event->phase == EventPhase::Opciones) {
        // The first enabled option is taken once per visit. If the event returns to its options
        // with that one still enabled, the last enabled option is chosen instead: with o-0, o-1
        // and o-2, first o-0 and from then on o-2.
        if (!menu_step({{"o-*", 1}})) {
            const auto last = std::find_if(event->menu.items.rbegin(), event->menu.items.rend(),
                                           [](const auralith::MenuItem& item) {
                                               return item.enabled && item.id.starts_with("o-");
                                           });
            if (last == event->menu.items.rend()) {
                frame();
                return;
            }
            choose(last->id);
        }
        return;
    }
    // For the other phases, ways onward come first and "nada" last. If nothing matches, a frame
    // passes so that the event can move on by itself.
    if (!menu_step({{"seguir", 99}, {"aceptar", 99}, {"x1", 99}, {"si", 99}, {"u#", 1}, {"nada", 99}})) frame();
}

}  // namespace naipora::e2e
