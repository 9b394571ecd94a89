/*
 * Runs the map as a state machine around `focus`: entry and resume choose and announce a node, and
 * `update` turns each key press into a focus move, a spoken answer or a pushed screen. Work that
 * needs a transition, such as leaving, re-entering a saved room or reading the introduction, is
 * left in flags by the factories and entry hooks and carried out by `update`, which tests them
 * before the keys. `announced_act` lets `on_resume` tell a return within the same act from a new
 * act. Speech is ordered by its last argument: true interrupts, false queues behind what is being
 * said.
 */
#include "screens/map/map_screen.hpp"

#include <auralith/app.hpp>
#include <auralith/screens/text_reader_screen.hpp>

#include <algorithm>
#include <utility>

#include "flow/run_flow.hpp"
#include "music/music_start.hpp"
#include "run/run.hpp"
#include "screens/combat/screen_helpers.hpp"
#include "screens/map/intro_screen.hpp"
#include "screens/map/keys.hpp"
#include "screens/map/potions_screen.hpp"
#include "screens/menus/help_screen.hpp"
#include "screens/menus/map_pause_menu.hpp"
#include "sounds/sound_names.hpp"
#include "text/cards.hpp"
#include "text/enemies.hpp"
#include "text/names.hpp"
#include "text/relics.hpp"

namespace naipora::screens {

namespace {

using auralith::App;
using auralith::Key;
using auralith::Transition;

bool contains(const std::vector<std::uint64_t>& ids, std::uint64_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Map sounds that play even when missing (the engine warns) go on "ui".
void play_map(App& app, std::string_view name) { play_on(app, name, "ui"); }

// Callers differ in the fade alone: 1.5 when an act is announced, 1.0 when the music is taken up
// again on resume.
auralith::audio::MusicParams map_music_params(float fade) { return {fade, 1.0f, 0.0f, 0.0f, true}; }

// The map's (floor, lane) order, for the points of interest.
std::pair<int, int> place(const Node& node) { return {node.floor, node.lane}; }

// What the change to `act` did to the hero while the map was covered (the
// heal, the relics' fees), told once: the record is taken. A change left
// for another act, or one that changed nothing, says nothing.
std::vector<std::string> act_change_lines(App& app, std::uint8_t act) {
    std::vector<std::string> lines;
    // Taken before the act is compared, so a record for another act is dropped here and can't
    // surface in a later announcement.
    const std::optional<ActChange> change = app.take_state<ActChange>();
    if (!change || change->act != act) return lines;
    const auto& i18n = app.i18n;
    const Run& run = app.state<Run>();
    if (change->healed > 0)
        lines.push_back(text::tr(i18n, map_key::acto_curacion.key,
                                 {{"vida", change->healed}, {"total", run.hp}, {"max", run.max_hp}}));
    // The gold left comes from each fee's own record and not from `run.gold`, so several fees can
    // each tell their own remainder.
    for (const ActChange::Fee& fee : change->fees) {
        if (fee.paid <= 0) continue;
        lines.push_back(text::tr(i18n, map_key::acto_cuota.key,
                                 {{"accesorio", text::relic_name(i18n, fee.relic)},
                                  {"oro", fee.paid},
                                  {"total", fee.gold_left}}));
    }
    return lines;
}

}  // namespace

// Takes the ids by value and sorts that copy, so passing a node's `next` leaves the map's own list
// as it was.
std::vector<std::uint64_t> sorted_by_lane(const Map& map, std::vector<std::uint64_t> ids) {
    std::stable_sort(ids.begin(), ids.end(),
                     [&](std::uint64_t a, std::uint64_t b) { return map.node(a).lane < map.node(b).lane; });
    return ids;
}

std::unique_ptr<MapScreen> MapScreen::for_new_run() {
    auto screen = std::make_unique<MapScreen>();
    screen->intro_pending = true;
    return screen;
}

// With no `open_node` the screen behaves as an ordinary entry: `on_enter` announces the arrival at
// once.
std::unique_ptr<MapScreen> MapScreen::for_continued_run(std::optional<std::uint64_t> open_node) {
    auto screen = std::make_unique<MapScreen>();
    screen->pending_travel = open_node;
    return screen;
}

// The entry hooks return no transition, so an unusable run can only raise `leave` here, and
// `update` does the pop. A caller that gets null must return before touching the run.
const Run* MapScreen::usable_run(const App& app) {
    const Run* run = app.try_state<Run>();
    if (run == nullptr || run->state == RunState::Won || run->state == RunState::Lost) {
        leave = true;
        return nullptr;
    }
    return run;
}

// This one rule serves the focus reset, the lower edge of `focus_down` and the check in `travel`,
// so they agree on what a next step is. The ids come in stored order; `reset_focus` sorts them
// itself.
std::vector<std::uint64_t> MapScreen::first_steps(const Run& run) {
    return run.pos ? run.map.node(*run.pos).next : run.map.start_nodes();
}

std::string MapScreen::standing_text(const App& app, const Run& run) {
    return run.pos ? node_description(app, *run.pos) : app.i18n.tr(map_key::inicio_rama.key);
}

void MapScreen::on_enter(App& app) {
    if (usable_run(app) == nullptr) return;
    // Done before the early return because a pending travel may yield no room, and `update` then
    // announces the arrival with this focus.
    reset_focus(app);
    // A new run hears its introduction first; the act comes when it closes.
    // A run continued inside a room hears that room next, not the map.
    if (intro_pending || pending_travel) return;
    announce_arrival(app);
}

// `announce_act` interrupts and so must come first; the status line and the node queue behind it.
// In another order it would cut them off.
void MapScreen::announce_arrival(App& app) {
    announce_act(app);
    app.speech.speak(status_line(app), false);
    if (focus) app.speech.speak(node_description(app, *focus), false);
}

void MapScreen::on_resume(App& app) {
    const Run* run = usable_run(app);
    if (run == nullptr) return;
    // The key that closed the screen above must not act here too.
    app.input.suppress_frames = 1;
    // A focus kept from another act's map would name some node of the new one.
    const bool same_act = run->act == announced_act;
    // `travel` clears the focus on leaving, so coming back from a room lands here and picks the
    // first step after the new position. After a list or the pause menu a reachable focus is kept.
    if (!same_act || !focus || !run->can_reach(*focus)) reset_focus(app);
    if (same_act) {
        const std::string track = sounds::map_music(run->act);
        // The track is started again only if something else is playing, so closing a list doesn't
        // restart the map's music.
        if (app.audio.library.contains(track) && app.audio.current_music() != track)
            music::start_music(app, track, map_music_params(1.0f));
        // Spoken directly and not through `speak`, so Ctrl+L still repeats the last answer the
        // player asked for.
        app.speech.speak(status_line(app), true);
    } else {
        // A new act began while the map was covered, or the introduction
        // has just been read.
        announce_act(app);
    }
    if (focus) app.speech.speak(node_description(app, *focus), false);
}

Transition MapScreen::update(App& app) {
    // Must stay first: the steps below read the run from the store, and `leave` means there is
    // none to use.
    if (leave) return Transition::Pop{};
    if (pending_travel) {
        const std::uint64_t node = *pending_travel;
        // Cleared before travelling, so a node that gives no room is tried once and not on every
        // frame.
        pending_travel.reset();
        if (auto room = run::travel_to(app, node)) {
            // Only the act, which the room's entry follows in this same frame.
            announced_act = app.state<Run>().act;
            app.speech.speak(act_line(app), true);
            return Transition::push(std::move(room));
        }
        // No room was opened: the arrival that `on_enter` held back is told now, and the keys are
        // handled in this same frame.
        announce_arrival(app);
    }
    if (intro_pending) {
        // Cleared before the push, or the introduction would open again on return. `announced_act`
        // is still unset here, which is what makes `on_resume` announce the act afterwards.
        intro_pending = false;
        return Transition::push(std::make_unique<IntroScreen>(app));
    }
    const auralith::Input& in = app.input;
    if (in.just_pressed(Key::F1)) {
        app.audio.play_ui(sounds::ui::AYUDA);
        return Transition::push(std::make_unique<auralith::TextReaderScreen>(menu::help_screen(app, "mapa")));
    }
    // F1 and Escape are tested ahead of the modifiers and work with Ctrl or Alt held. Ctrl then
    // takes the frame whole, so Ctrl+D doesn't open the deck, and Alt alone swallows the remaining
    // keys, so Alt+Enter doesn't travel.
    if (in.just_pressed(Key::Escape)) return Transition::push(menu::map_pause_menu(app));
    if (in.ctrl_held()) return handle_ctrl_keys(app);
    if (in.alt_held()) return {};
    return handle_plain_keys(app);
}

Transition MapScreen::handle_ctrl_keys(App& app) {
    const auralith::Input& in = app.input;
    const auto& i18n = app.i18n;
    if (in.just_pressed(Key::KeyL)) {
        app.speech.speak(last_text, true);
    } else if (in.just_pressed(Key::KeyH)) {
        const Run& run = app.state<Run>();
        speak(app, text::tr(i18n, map_key::info_vida.key, {{"vida", run.hp}, {"max", run.max_hp}}));
    } else if (in.just_pressed(Key::KeyG)) {
        speak(app, text::tr(i18n, map_key::info_oro.key, {{"oro", app.state<Run>().gold}}));
    } else if (in.just_pressed(Key::KeyN)) {
        speak(app, text::tr(i18n, map_key::info_jefe.key, {{"jefe", text::boss_name(i18n, app.state<Run>().act)}}));
    } else if (in.just_pressed(Key::Space)) {
        summary(app);
    } else if (in.shift_held() && in.just_pressed(Key::Slash)) {
        // Marks live in the run, so they are cleared there. The sound and the message come even
        // when there were none.
        app.state_mut<Run>().marks.clear();
        play_map(app, sounds::mapa::MARCA_QUITAR);
        speak(app, i18n.tr(map_key::marcas_borradas.key));
    }
    return {};
}

Transition MapScreen::handle_plain_keys(App& app) {
    const auralith::Input& in = app.input;
    // From here on one key acts per frame, the first match in order: Up and Enter pressed together
    // move the focus and don't travel.
    const auto pressed = [&](Key key) { return in.just_pressed(key); };
    if (pressed(Key::KeyD)) {
        app.audio.play_ui(sounds::ui::MENU_ABRIR);
        return Transition::push(deck_screen(app));
    }
    if (pressed(Key::KeyT)) {
        app.audio.play_ui(sounds::ui::MENU_ABRIR);
        return Transition::push(relics_screen(app));
    }
    if (pressed(Key::KeyC)) {
        app.audio.play_ui(sounds::ui::MENU_ABRIR);
        return Transition::push(std::make_unique<PotionsScreen>());
    }
    if (pressed(Key::ArrowUp)) {
        focus_up(app);
    } else if (pressed(Key::ArrowDown)) {
        focus_down(app);
    } else if (pressed(Key::ArrowLeft)) {
        focus_sideways(app, -1);
    } else if (pressed(Key::ArrowRight)) {
        focus_sideways(app, 1);
    } else if (pressed(Key::Home)) {
        // Where the player stands; a pending travel stays pending.
        reset_focus(app);
        // Where the player stands interrupts and is what Ctrl+L repeats; the focused node is
        // queued behind it and not kept.
        speak(app, standing_text(app, app.state<Run>()));
        if (focus) app.speech.speak(node_description(app, *focus), false);
    } else if (pressed(Key::Comma)) {
        step_point_of_interest(app, -1);
    } else if (pressed(Key::Period)) {
        step_point_of_interest(app, 1);
    } else if (pressed(Key::Backslash) || pressed(Key::IntlBackslash)) {
        // Flipped first, so the message names the mode now in force.
        poi_all = !poi_all;
        speak(app, app.i18n.tr(poi_all ? map_key::poi_modo_todos.key : map_key::poi_modo_alcanzables.key));
    } else if (pressed(Key::Slash) || pressed(Key::NumpadDivide)) {
        toggle_mark(app);
    } else if (pressed(Key::Enter) || pressed(Key::NumpadEnter)) {
        return travel(app);
    }
    return {};
}

void MapScreen::speak(App& app, std::string text) {
    last_text = std::move(text);
    app.speech.speak(last_text, true);
}

void MapScreen::move_focus(App& app, std::optional<std::uint64_t> target) {
    if (!target) {
        play_map(app, sounds::mapa::BORDE);
        return;
    }
    focus = target;
    // A first Enter holds only while the focus stays put: after Enter on one node, Up, and Down
    // back to it, Enter asks again.
    pending_confirm.reset();
    play_map(app, sounds::mapa::MOVER);
    announce_node_sound(app);
}

void MapScreen::announce_node_sound(App& app) {
    if (!focus) return;
    app.audio.play_ui(sounds::map_node_sound(app.state<Run>().map.node(*focus).kind));
    speak(app, node_description(app, *focus));
}

void MapScreen::focus_up(App& app) {
    if (!focus) return;
    const Map& map = app.state<Run>().map;
    const Node& node = map.node(*focus);
    // Sorted so that `front()` is the lowest lane. From lane 3, roads to lanes 2, 3 and 4 lead to
    // 3, while roads to 2 and 4 lead to 2.
    const std::vector<std::uint64_t> next = sorted_by_lane(map, node.next);
    if (next.empty()) {
        move_focus(app, std::nullopt);
        return;
    }
    // Straight up when the road goes on in this lane, else its lowest lane.
    const auto same_lane = std::find_if(next.begin(), next.end(),
                                        [&](std::uint64_t id) { return map.node(id).lane == node.lane; });
    const std::uint64_t target = same_lane != next.end() ? *same_lane : next.front();
    // Must be recorded before `move_focus`, which overwrites `focus`.
    up_history.push_back(*focus);
    move_focus(app, target);
}

void MapScreen::focus_down(App& app) {
    if (!focus) return;
    // Retraces the upward moves exactly: Up from A to B to C stores A and B, so Down gives B, then
    // A. The roads below are searched only once this history is empty, as after a sideways move or
    // a jump.
    if (!up_history.empty()) {
        const std::uint64_t back = up_history.back();
        up_history.pop_back();
        move_focus(app, back);
        return;
    }
    const Run& run = app.state<Run>();
    // Below a next step there is nothing ahead to visit, so the focus stays and the player hears
    // where the hero stands.
    if (contains(first_steps(run), *focus)) {
        play_map(app, sounds::mapa::BORDE);
        speak(app, standing_text(app, run));
        return;
    }
    // The way back: the lowest lane below that is still ahead, or the
    // current node.
    const std::vector<std::uint64_t> reachable = run.reachable_nodes();
    std::vector<std::uint64_t> candidates;
    // Roads can also lead here from nodes the hero can no longer reach; those are passed over, and
    // with none left the move ends at the edge.
    for (const std::uint64_t prev : run.map.node(*focus).prev)
        if (contains(reachable, prev) || run.pos == prev) candidates.push_back(prev);
    candidates = sorted_by_lane(run.map, std::move(candidates));
    move_focus(app, candidates.empty() ? std::nullopt : std::optional(candidates.front()));
}

void MapScreen::focus_sideways(App& app, int step) {
    if (!focus) return;
    const std::vector<std::uint64_t> floor = app.state<Run>().reachable_floor_nodes(*focus);
    const auto it = std::find(floor.begin(), floor.end(), *focus);
    // A focus missing from the list counts as index 0. Indices are signed so that a step left from
    // 0 gives -1 and fails the range test instead of wrapping to a huge value.
    const std::int64_t here = it == floor.end() ? 0 : it - floor.begin();
    const std::int64_t there = here + step;
    if (there < 0 || there >= static_cast<std::int64_t>(floor.size())) {
        move_focus(app, std::nullopt);
        return;
    }
    // The stored way back led to the node being left, so Down after a sideways move must look for
    // the road anew. An edge returns earlier and keeps the history.
    up_history.clear();
    move_focus(app, floor[static_cast<std::size_t>(there)]);
}

// `pending_confirm` is left alone: if Home lands on the node Enter was already pressed on, the
// next Enter travels. With no steps the focus is empty, which the focus moves, marking and
// `travel` each check for.
void MapScreen::reset_focus(const App& app) {
    const Run& run = app.state<Run>();
    const std::vector<std::uint64_t> steps = sorted_by_lane(run.map, first_steps(run));
    focus = steps.empty() ? std::nullopt : std::optional(steps.front());
    up_history.clear();
}

void MapScreen::step_point_of_interest(App& app, int direction) {
    const Run& run = app.state<Run>();
    const std::vector<std::uint64_t> points = run.points_of_interest(!poi_all);
    // Pairs compare by floor, then lane: from (3, 2) the point (3, 4) comes before (4, 0). Both
    // comparisons are strict, so the focused node is never found again.
    const std::pair<int, int> from = focus ? place(run.map.node(*focus)) : std::pair{0, 0};
    std::optional<std::uint64_t> found;
    if (direction > 0) {
        const auto it = std::find_if(points.begin(), points.end(),
                                     [&](std::uint64_t id) { return place(run.map.node(id)) > from; });
        if (it != points.end()) found = *it;
    } else {
        // Searched from the end so that the first hit is the nearest point behind. Both searches
        // take the first match and so rely on the points arriving in floor and lane order.
        const auto it = std::find_if(points.rbegin(), points.rend(),
                                     [&](std::uint64_t id) { return place(run.map.node(id)) < from; });
        if (it != points.rend()) found = *it;
    }
    if (!found) {
        play_map(app, sounds::mapa::BORDE);
        speak(app, app.i18n.tr(map_key::poi_ninguno.key));
        return;
    }
    up_history.clear();
    play_map(app, sounds::mapa::PUNTO_INTERES);
    // Set here and not through `move_focus`, which would play the ordinary move sound; the pending
    // confirmation therefore has to be cleared by hand too.
    focus = found;
    pending_confirm.reset();
    announce_node_sound(app);
}

void MapScreen::toggle_mark(App& app) {
    if (!focus) return;
    // The result tells which way the toggle went: true when the node is now marked.
    if (app.state_mut<Run>().toggle_mark(*focus)) {
        play_map(app, sounds::mapa::MARCA);
        speak(app, app.i18n.tr(map_key::marca_puesta.key));
    } else {
        play_map(app, sounds::mapa::MARCA_QUITAR);
        speak(app, app.i18n.tr(map_key::marca_quitada.key));
    }
}

Transition MapScreen::travel(App& app) {
    if (!focus) return {};
    const std::uint64_t node = *focus;
    const Run& run = app.state<Run>();
    // Checked before the confirmation, so a node further up is refused on the first Enter and
    // never becomes pending.
    if (!contains(first_steps(run), node)) {
        app.audio.play_ui(sounds::ui::ERROR);
        speak(app, app.i18n.tr(map_key::viaje_solo_siguientes.key));
        return {};
    }
    const std::string kind = node_kind_name(app, run.map.node(node).kind);
    // An empty `pending_confirm` differs from any node. First Enter on node 7 stores 7 and asks;
    // the second finds 7, clears it and travels.
    if (pending_confirm != node) {
        pending_confirm = node;
        app.audio.play_ui(sounds::ui::CONFIRMAR_PENDIENTE);
        speak(app, text::tr(app.i18n, map_key::confirmar_viajar.key, {{"nodo", kind}}));
        return {};
    }
    pending_confirm.reset();
    play_map(app, sounds::mapa::VIAJAR);
    // Said before `travel_to`, so speech that the room queues follows it.
    app.speech.speak(text::tr(app.i18n, map_key::viajas.key, {{"tipo", kind}}), true);
    auto room = run::travel_to(app, node);
    // With no room the map stays with its focus, but the confirmation is spent, so trying again
    // takes two presses.
    if (!room) return {};
    // Emptied so that `on_resume` chooses a new focus from wherever the hero then stands.
    focus.reset();
    return Transition::push(std::move(room));
}

std::string MapScreen::act_line(const App& app) {
    const auto& i18n = app.i18n;
    const std::uint8_t act = app.state<Run>().act;
    return text::tr(i18n, map_key::partida_acto.key, {{"acto", act}, {"titulo", i18n.tr(map_key::act_title_key(act))}});
}

void MapScreen::announce_act(App& app) {
    const auto& i18n = app.i18n;
    const std::uint8_t act = app.state<Run>().act;
    announced_act = act;
    std::vector<std::string> lines;
    lines.push_back(act_line(app));
    for (int i = 1; i <= map_key::ACT_ENTRANCE_LINES_MAX; ++i) {
        const std::string key = map_key::act_entrance_key(act, i);
        if (!i18n.has(key)) break;
        lines.push_back(i18n.tr(key));
    }
    // This empties the act change record, so a second announcement of the same act wouldn't repeat
    // the heal or the fees.
    for (std::string& line : act_change_lines(app, act)) lines.push_back(std::move(line));
    lines.push_back(text::tr(i18n, map_key::cuadricula.key, {{"pisos", MAP_FLOORS}, {"columnas", MAP_LANES}}));
    // A track already playing goes on.
    const std::string track = sounds::map_music(act);
    if (app.audio.library.contains(track)) music::start_music(app, track, map_music_params(1.5f));
    // Everything goes out as one text because each interrupting call would cut off the line before
    // it.
    app.speech.speak(text::joined(lines, " "), true);
}

std::unique_ptr<auralith::Screen> MapScreen::deck_screen(const App& app) {
    const Run& run = app.state<Run>();
    auralith::TextReader reader;
    reader.name = "pila";
    reader.title = text::tr(app.i18n, map_key::info_pila.key,
                            {{"pila", app.i18n.tr(map_key::pila_mazo.key)}, {"n", run.deck.size()}});
    for (const DeckCard& card : run.deck) reader.lines.push_back(text::card_description(app.i18n, card.id, card.upgraded));
    // Sorted by text, so equal cards stand together, each on its own line, and the order of the
    // deck isn't shown.
    std::sort(reader.lines.begin(), reader.lines.end());
    return std::make_unique<auralith::TextReaderScreen>(std::move(reader));
}

std::unique_ptr<auralith::Screen> MapScreen::relics_screen(const App& app) {
    const Run& run = app.state<Run>();
    auralith::TextReader reader;
    reader.name = "pila";
    reader.title = app.i18n.tr(map_key::accesorios.key);
    for (const RelicState& relic : run.relics) reader.lines.push_back(text::relic_description(app.i18n, relic.id));
    // Relics keep the run's order. Without any, one line says so, so the reader doesn't open on an
    // empty list.
    if (reader.lines.empty()) reader.lines.push_back(app.i18n.tr(map_key::sin_accesorios.key));
    return std::make_unique<auralith::TextReaderScreen>(std::move(reader));
}

}  // namespace naipora::screens
