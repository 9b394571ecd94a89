/*
 * Runs the event as a small state machine driven once per frame by update. A frame goes either to
 * a running wait or to input, and menu events are then read according to `phase`. Taking an option
 * leads, directly or through a second menu that asks for a value, to choose_option, which resolves
 * it against the run and passes the result on to be worded or replayed. `follow_up` keeps a worded
 * result until the player moves on, and continue_result or upgrade consumes it. `menu` and `phase`
 * have to change together, since the same item ids mean different things in different phases.
 */
#include "screens/rooms/event_screen.hpp"

#include <auralith/app.hpp>
#include <auralith/input/keys.hpp>
#include <auralith/numeric.hpp>
#include <auralith/screens/text_reader_screen.hpp>

#include <algorithm>
#include <memory>
#include <utility>

#include "core/combat.hpp"
#include "flow/run_flow.hpp"
#include "game_config/game_config.hpp"
#include "run/run.hpp"
#include "screens/combat/combat_screen.hpp"
#include "screens/menus/help_screen.hpp"
#include "screens/rooms/room_menu.hpp"
#include "screens/rooms/room_support.hpp"
#include "sounds/sound_names.hpp"
#include "text/cards.hpp"

namespace naipora::screens {

using auralith::App;
using auralith::Key;
using auralith::MenuEvent;
using auralith::MenuItem;
using auralith::Transition;

namespace {

// These start their sounds when the cursor reaches PUZZLE_START. The bus ride is absent because
// its sounds start when its option is taken.
bool presents_puzzle(std::string_view id) { return id == "latas" || id == "ascensor" || id == "farmacia"; }

// Every enemy of an event's fight starts with the same hit points.
void set_enemy_hp(Combat& combat, const EventFight& fight) {
    for (Enemy& e : combat.enemies) {
        // Fixed hit points win over a percentage, and with neither the enemy keeps what it has.
        if (fight.hp) {
            e.hp = e.max_hp = *fight.hp;
        } else if (fight.hp_percent) {
            // Multiplied in 64 bits before dividing, so that the percentage is not lost to
            // rounding: 45 at 150 gives 6750 / 100 = 67, the fraction dropped. A result too large
            // for 32 bits is held at the limit.
            e.hp = e.max_hp = auralith::saturate_int<std::int32_t>(static_cast<std::int64_t>(e.max_hp) *
                                                                    *fight.hp_percent / 100);
        }
    }
}

}  // namespace

// Members are set up in the order the class declares them, so `puzzle_start` reads the id before
// `visit` is moved into `event`. Declaring `event` ahead of it would leave it reading a moved-from
// id.
EventScreen::EventScreen(EventState visit)
    : puzzle_start(presents_puzzle(visit.id) ? std::optional<std::size_t>(PUZZLE_START) : std::nullopt),
      menu(game_menu_untitled({})),
      event(std::move(visit)) {}

// ---- texts ----

std::vector<text::TrArg> EventScreen::event_args(std::span<const NamedValue> extra) const {
    std::vector<text::TrArg> args = {{"planta", event.floor}, {"parada", event.stop_number}, {"n", event.floors}};
    for (const NamedValue& v : extra) {
        // Removing the old entry first keeps each name single, and the last value given wins: an
        // extra "n" of 2 takes the place of the number of floors.
        std::erase_if(args, [&](const text::TrArg& a) { return a.name == v.name; });
        args.emplace_back(std::string(v.name), v.value);
    }
    return args;
}

std::optional<std::string> EventScreen::tr(const text::I18n& i18n, std::string_view key,
                                           std::span<const NamedValue> extra) const {
    return text::tr_region(i18n, key, event.variant, event_args(extra));
}

std::string EventScreen::title(const text::I18n& i18n) const {
    return tr(i18n, "evento-" + event.id + "-titulo").value_or(std::string());
}

std::vector<std::string> EventScreen::text_lines(const text::I18n& i18n) const {
    const std::string base = "evento-" + event.id + "-texto-";
    std::size_t count = 0;
    while (i18n.has(base + std::to_string(count + 1))) ++count;
    std::vector<std::string> lines;
    // A key for which tr gives nothing adds no line, so the list can be shorter than `count`.
    for (std::size_t n = 1; n <= count; ++n)
        if (auto line = tr(i18n, base + std::to_string(n))) lines.push_back(std::move(*line));
    return lines;
}

// ---- the screen ----

void EventScreen::on_enter(App& app) {
    // Read once on entry, before a puzzle can add its lines to the transcript.
    text_mode = toggle(app.settings, "acertijos-texto");
    start_room_music(app, sounds::musica::EVENTO);
    rebuild_menu(app);
    const std::string heading = title(app.i18n);
    const std::vector<std::string> lines = text_lines(app.i18n);
    const std::string first = lines.empty() ? std::string() : lines.front();
    // Both are added even when empty, so the transcript has two entries from the start.
    transcript.push_back(heading);
    transcript.push_back(first);
    last_line = first;
    // The menu is not announced: its cursor is already on the line just read.
    app.speech.speak(heading, true);
    app.speech.speak(first, false);
    app.speech.speak(app.i18n.tr("evento-hint-leer"), false);
}

void EventScreen::on_resume(App& app) { resume_menu(menu, app); }

Transition EventScreen::update(App& app) {
    if (!std::holds_alternative<event_pending::None>(pending)) {
        if (waiting(app)) return {};
        fire_pending(app);
        // Firing uses up this frame. If the wait ends in frame 10, frame 11 is dropped by
        // `skip_frame` and frame 12 is the first to read keys.
        return {};
    }
    // The frame after a wait ends: a key still down from the sounds must not
    // answer what follows. The engine's suppression leaves F1 and Ctrl alone.
    if (skip_frame) {
        skip_frame = false;
        return {};
    }
    if (app.input.just_pressed(Key::F1))
        return Transition::push(std::make_unique<auralith::TextReaderScreen>(menu::help_screen(app, "evento")));
    // Ends the frame for the menu too, so Ctrl with an arrow moves through the transcript without
    // moving the cursor.
    if (app.input.ctrl_held()) {
        review_keys(app);
        return {};
    }
    const MenuEvent e = menu.handle_input(app);
    return on_menu_event(app, e);
}

void EventScreen::wait_for(App& app, double seconds, EventPending then) {
    // Any wait still running is replaced, as there is room for only one.
    pending = std::move(then);
    deadline = app.audio.now() + seconds;
    wait_started = app.time;
    wait_seconds = seconds;
}

bool EventScreen::waiting(const App& app) const {
    // Both conditions must hold for the wait to go on. For a wait of 3.5 seconds it ends when the
    // audio clock has advanced 3.5, or at the latest when the play clock has advanced 4.0.
    return app.audio.now() < deadline && app.time < wait_started + wait_seconds + STALLED_AUDIO_GRACE;
}

void EventScreen::fire_pending(App& app) {
    app.input.suppress_frames = 1;
    skip_frame = true;
    // Emptied before it is acted on, so the wait fires once and a new one begun by its handler
    // would not be overwritten.
    EventPending taken = std::exchange(pending, event_pending::None{});
    if (auto* stop = std::get_if<event_pending::BusStop>(&taken)) {
        bus_question(app, stop->stop, stop->option);
        return;
    }
    const auto* speak = std::get_if<event_pending::Speak>(&taken);
    if (speak == nullptr) return;
    // Empty text cuts in with the focused item, while blanks queue the item behind what is being
    // said. The lift also lands here when its voice line is missing.
    if (speak->text.empty()) {
        menu.speak_current(app, true);
    } else if (text::is_blank(speak->text)) {
        menu.speak_current(app, false);
    } else {
        last_line = speak->text;
        transcript.push_back(speak->text);
        // One past the end, so the next Ctrl+ArrowUp speaks the line just added: with 6 lines the
        // position is 6 and the key goes to index 5.
        transcript_cursor = transcript.size();
        // The lift's voice line is also a menu line: under the cursor, its
        // reading says it once, with its place in the menu.
        const bool focused =
            menu.cursor < menu.items.size() && menu.items[menu.cursor].label == speak->text;
        if (focused)
            menu.speak_current(app, true);
        else
            speak_current_after(app, speak->text);
    }
}

void EventScreen::speak_current_after(App& app, const std::string& text) {
    app.speech.speak(text, true);
    menu.speak_current(app, false);
}

void EventScreen::review_keys(App& app) {
    const auralith::Input& in = app.input;
    if (in.just_pressed(Key::KeyL)) {
        app.speech.speak(last_line, true);
    } else if (in.just_pressed(Key::ArrowUp) || in.just_pressed(Key::ArrowDown)) {
        if (transcript.empty()) return;
        const std::size_t last = transcript.size() - 1;
        if (in.just_pressed(Key::ArrowUp)) {
            // The position may be one past the last line, so going up from 8 in a transcript of 8
            // lines speaks index 7. At 0 it stays and repeats the first line.
            const std::size_t at = std::min(transcript_cursor, transcript.size());
            transcript_cursor = at == 0 ? 0 : at - 1;
        } else {
            // Going down from one past the end also lands on the last line.
            transcript_cursor = std::min(transcript_cursor + 1, last);
        }
        app.speech.speak(transcript[transcript_cursor], true);
    } else if (in.just_pressed(Key::KeyH)) {
        const Run& run = app.state<Run>();
        app.speech.speak(text::tr(app.i18n, "info-vida", {{"vida", run.hp}, {"max", run.max_hp}}), true);
    } else if (in.just_pressed(Key::KeyG)) {
        app.speech.speak(text::tr(app.i18n, "info-oro", {{"oro", app.state<Run>().gold}}), true);
    }
}

// ---- menus ----

void EventScreen::rebuild_menu(App& app) {
    std::vector<MenuItem> items;
    const std::vector<std::string> lines = text_lines(app.i18n);
    for (std::size_t i = 0; i < lines.size(); ++i) items.push_back(text_line_item(item_id("p", i), lines[i]));
    if (event.id == "ascensor" && intro_played) {
        if (auto voice = tr(app.i18n, "evento-ascensor-voz")) {
            // At this point the list holds only story lines, so the voice stays ahead of the
            // options. With 7 lines it goes in at index 5, with 3 at the end.
            const std::size_t at = std::min(lines.size(), puzzle_start.value_or(0));
            items.insert(items.begin() + static_cast<std::ptrdiff_t>(at), text_line_item("voz", std::move(*voice)));
        }
    }
    // Asked of the run on each rebuild, so what is on offer follows its present state.
    for (const EventOption& option : event.options(app.state<Run>())) {
        // The "o-" prefix is what tells an option from a line of text in focus_first_option and
        // on_menu_event, which cuts these two characters off again.
        MenuItem item("o-" + std::string(option.id),
                      tr(app.i18n, option.key, option.values).value_or(std::string(option.id)));
        item.enabled = option.available;
        items.push_back(std::move(item));
    }
    // The whole menu is replaced, cursor included. A caller that wants a certain position sets it
    // afterwards, as present_puzzle and refresh do.
    menu = game_menu(title(app.i18n), std::move(items));
    phase = EventPhase::Opciones;
}

void EventScreen::refresh(App& app) {
    rebuild_menu(app);
    // Must come before the announcement, which would otherwise not start from the option.
    focus_first_option();
    menu.announce(app);
}

void EventScreen::focus_first_option() {
    const auto first_option = std::find_if(menu.items.begin(), menu.items.end(),
                                           [](const MenuItem& item) { return item.id.starts_with("o-"); });
    menu.cursor = first_option == menu.items.end() ? 0 : static_cast<std::size_t>(first_option - menu.items.begin());
}

Transition EventScreen::on_menu_event(App& app, const MenuEvent& e) {
    using Kind = MenuEvent::Kind;
    if (e.kind == Kind::Moved) {
        // Lets Ctrl+L repeat the item the player has just moved to.
        if (menu.cursor < menu.items.size()) last_line = menu.items[menu.cursor].label;
        present_puzzle(app);
        return {};
    }
    if (e.kind == Kind::Back) {
        // Only the two menus that ask for a value can be backed out of. A bus question has to be
        // answered.
        if (phase == EventPhase::Numero || phase == EventPhase::Objeto) refresh(app);
        return {};
    }
    if (e.kind != Kind::Activated) return {};
    const std::string& id = e.id;
    // A line of text: on to the next item.
    const auto read_on = [&] {
        // Stops at the last item. The check for an empty menu keeps the size minus one from
        // wrapping round.
        if (!menu.items.empty()) menu.cursor = std::min(menu.cursor + 1, menu.items.size() - 1);
        menu.speak_current(app, true);
    };
    switch (phase) {
    case EventPhase::Opciones:
        if (id.starts_with("o-")) {
            take_option(app, std::string_view(id).substr(2));
        } else {
            // The cursor moves first, because present_puzzle tests the new position: reading on
            // from index 4 to 5 is what starts the sounds.
            read_on();
            present_puzzle(app);
        }
        return {};
    case EventPhase::Numero:
        if (id == "aceptar") {
            const double v = menu.number_value("n").value_or(0.0);
            // If the answer is refused, the menu and phase stay as they are and the player can
            // give another number.
            choose_option(app, answer_option, true, auralith::saturate_cast<std::int32_t>(v));
        } else if (id == "volver") {
            refresh(app);
        }
        return {};
    case EventPhase::Objeto:
        if (id == "volver") {
            refresh(app);
        } else if (const auto n = item_number<std::int32_t>(id, "x")) {
            // Numbered from 1, as take_option builds the items: the third object answers with 3.
            choose_option(app, answer_option, true, *n);
        }
        return {};
    case EventPhase::Autobus:
        if (id == "si") {
            // `bus_stop` counts from 0 and the answer from 1, so getting off at the first entry
            // answers 1.
            choose_option(app, answer_option, true, auralith::saturate_int<std::int32_t>(bus_stop + 1));
        } else if (id == "no") {
            // "no" is offered only when another entry follows, so this stays inside the route. The
            // phase does not change, and the next question comes when the sounds have ended.
            bus_stop += 1;
            bus_puzzle_sounds(app, answer_option, bus_stop);
        }
        return {};
    case EventPhase::Resultado:
        if (id == "seguir") return continue_result(app);
        read_on();
        return {};
    case EventPhase::Mejorar: return upgrade(app, id);
    }
    return {};
}

void EventScreen::take_option(App& app, std::string_view option_id) {
    // Looked up afresh instead of trusting the menu, so availability is judged on the run as it is
    // now.
    const std::vector<EventOption> options = event.options(app.state<Run>());
    const auto option =
        std::find_if(options.begin(), options.end(), [&](const EventOption& o) { return o.id == option_id; });
    if (option == options.end()) return;
    if (!option->available) {
        app.audio.play_ui(sounds::ui::ERROR);
        return;
    }
    const std::string id(option->id);
    if (std::holds_alternative<event_input::Direct>(option->input)) {
        choose_option(app, id, false, 0);
    } else if (const auto* number = std::get_if<event_input::Number>(&option->input)) {
        MenuItem field("n", tr(app.i18n, "evento-" + event.id + "-pregunta").value_or(std::string()));
        field.role = auralith::ItemRole::Number;
        const double min = number->min;
        field.number_field = auralith::NumberField(min, min, number->max, 1.0);
        std::vector<MenuItem> items;
        items.push_back(std::move(field));
        items.emplace_back("aceptar", app.i18n.tr("evento-aceptar"));
        items.emplace_back("volver", app.i18n.tr("menu-volver"));
        menu = game_menu(title(app.i18n), std::move(items));
        // The items of the new menu do not carry the option's id, so it is kept here for the
        // answer.
        answer_option = id;
        phase = EventPhase::Numero;
        menu.announce(app);
    } else if (const auto* objects = std::get_if<event_input::Objects>(&option->input)) {
        const std::string word = event.id == "latas" ? "lata" : "caja";
        std::vector<MenuItem> items;
        for (std::uint32_t j = 1; j <= objects->count; ++j) {
            const NamedValue n{"n", static_cast<std::int32_t>(j)};
            items.emplace_back(item_id("x", j), tr(app.i18n, "evento-" + event.id + "-" + word, {&n, 1})
                                                            .value_or(std::to_string(j)));
        }
        items.emplace_back("volver", app.i18n.tr("menu-volver"));
        menu = game_menu(tr(app.i18n, option->key, option->values).value_or(std::string()), std::move(items));
        item_count = objects->count;
        answer_option = id;
        phase = EventPhase::Objeto;
        menu.announce(app);
    } else {
        // The old options menu stays in place while the ride's first sounds play, but no key
        // reaches it during the wait. bus_question then puts its own menu there.
        phase = EventPhase::Autobus;
        bus_stop = 0;
        answer_option = id;
        app.speech.speak(app.i18n.tr("acertijo-autobus-empieza"), true);
        bus_puzzle_sounds(app, answer_option, 0);
    }
}

void EventScreen::choose_option(App& app, std::string_view option_id, bool has_value, std::int32_t value) {
    const std::string option(option_id);
    EventState visit = event;
    std::optional<EventResult> result =
        run::events::resolve_option(app.state_mut<Run>(), visit, option, has_value, value);
    // Stored before the result is looked at, so whatever the resolution changed in the visit is
    // kept even when it gives no result, and the wording and replay below read the new state.
    event = std::move(visit);
    if (!result) {
        app.audio.play_ui(sounds::ui::ERROR);
        return;
    }
    for (const NamedValue& v : run::events::option_values(event.id, option)) {
        // The result's own arguments take precedence. The check is needed because event_args lets
        // the later of two equal names win, so an option's "n" appended after the result's would
        // replace it.
        const bool named = std::any_of(result->args.begin(), result->args.end(),
                                       [&](const NamedValue& a) { return a.name == v.name; });
        if (!named) result->args.push_back(v);
    }
    app.audio.play_ui(sounds::eventos::OPCION);
    const EventStepKind step = result->step.kind;
    // A replay goes straight back to the options, with no result menu and nothing left in
    // `follow_up`.
    if (step == EventStepKind::ReplayAll || step == EventStepKind::ReplayOne)
        replay_puzzle(app, *result);
    else
        apply_outcome(app, std::move(*result));
}

// ---- after a result ----

Transition EventScreen::continue_result(App& app) {
    if (!follow_up) return {};
    EventResult result = std::move(*follow_up);
    // Moving out of an optional leaves it engaged, so it is cleared by hand. A second call then
    // does nothing.
    follow_up.reset();
    // The first case that applies wins: fight, upgrade, end, and otherwise back to the options.
    if (result.fight) {
        const bool auto_rhythm = GameOptions::read(app).auto_rhythm;
        Combat combat = app.state_mut<Run>().start_combat(result.fight->enemies, result.fight->kind, auto_rhythm);
        // After the start, as the fight's own hooks saw the table's values:
        // a percentage applies on top of the difficulty's scaling.
        set_enemy_hp(combat, *result.fight);
        run::record_seen_enemies(app);
        // Takes this screen's place, so leave is not run on this path and the run goes on through
        // the callback after the fight.
        return Transition::replace(std::make_unique<CombatScreen>(std::move(combat), &run::after_combat_callback));
    }
    if (result.step.kind == EventStepKind::Upgrade) {
        const Run& run = app.state<Run>();
        const std::vector<std::size_t> cards = run.upgradable_cards(result.step.value);
        // With no card to upgrade, the result is treated like one without that step and the checks
        // below decide.
        if (!cards.empty()) {
            std::vector<MenuItem> items;
            // The id carries the index in the deck, not the row: with cards 0, 4 and 7 offered,
            // the second row stands for card 4.
            for (const std::size_t i : cards)
                items.emplace_back(item_id("u", i),
                                   text::card_description(app.i18n, run.deck[i].id, run.deck[i].upgraded));
            items.emplace_back("nada", app.i18n.tr("recompensa-saltar"));
            menu = game_menu(app.i18n.tr("evento-elige-carta"), std::move(items));
            menu.announce(app);
            phase = EventPhase::Mejorar;
            // Put back because upgrade still needs the result's step.
            follow_up = std::move(result);
            return {};
        }
    }
    if (result.finishes || event.finished) return leave(app);
    refresh(app);
    return {};
}

Transition EventScreen::upgrade(App& app, std::string_view id) {
    const std::optional<EventResult> result = std::exchange(follow_up, std::nullopt);
    Run& run = app.state_mut<Run>();
    // Any other id, and an index past the deck, leave without an upgrade.
    if (const auto index = item_number<std::size_t>(id, "u"); index && *index < run.deck.size()) {
        // Copied before the upgrade is applied to the deck, as the name is looked up only
        // afterwards.
        const std::string card = run.deck[*index].id;
        // When the upgrade is refused there is neither sound nor speech, and the event is left all
        // the same.
        if (run.event_upgrade_card(result ? result->step : EventStep{}, *index)) {
            (void)app.audio.play(sounds::eventos::CARTA_MEJORAR, {});
            const std::string name = known_card_name(app.i18n, card, event.variant).value_or(std::string());
            app.speech.speak(text::tr(app.i18n, "evento-mejoras-carta", {{"carta", name}}), true);
        }
    }
    return leave(app);
}

Transition EventScreen::leave(App& app) {
    run::node_done(app);
    return auralith::Transition::Pop{};
}

}  // namespace naipora::screens
