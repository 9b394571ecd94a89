// The combat screen's life cycle, its modes and the mode decision after
// every action.
#include "screens/combat/combat_screen.hpp"

#include <auralith/app.hpp>
#include <auralith/fatal_error.hpp>
#include <auralith/screens/menu_screen.hpp>
#include <auralith/screens/text_reader_screen.hpp>

#include <algorithm>
#include <charconv>
#include <utility>

#include "announce/sounds.hpp"
#include "screens/combat/screen_helpers.hpp"
#include "screens/menus/help_screen.hpp"
#include "screens/menus/pause_menu.hpp"
#include "sounds/sound_names.hpp"
#include "text/cards.hpp"
#include "text/enemies.hpp"

namespace naipora::screens {

using auralith::App;
using auralith::Key;
using auralith::MenuEvent;
using auralith::MenuItem;
using auralith::Transition;

namespace {

// A menu id as a decimal number, with an optional leading "+"; none for
// anything else (an empty text, a sign alone, letters, an overflow).
std::optional<std::uint64_t> parse_number(std::string_view id) {
    // `std::from_chars` does not accept a leading plus, so one is taken off by hand: "+12" gives
    // 12, while "++12" is still refused.
    if (!id.empty() && id.front() == '+') id.remove_prefix(1);
    if (id.empty()) return std::nullopt;
    std::uint64_t value = 0;
    const auto [end, ec] = std::from_chars(id.data(), id.data() + id.size(), value);
    // The end is compared as well because `from_chars` stops at the first foreign character
    // without an error: "12a" would otherwise pass as 12.
    if (ec != std::errc() || end != id.data() + id.size()) return std::nullopt;
    return value;
}

bool enter_pressed(const auralith::Input& in) {
    return in.just_pressed(Key::Enter) || in.just_pressed(Key::NumpadEnter);
}

// What every card-picking choice shares.
struct CardPick {
    // Borrowed from the choice given to `card_pick`, so that choice must outlive this struct.
    const std::vector<std::uint32_t>* candidates = nullptr;
    std::string_view prompt;
    std::uint64_t min = 0;
    std::uint64_t max = 0;
};

// Empty for rhythm and question, which pick no cards. Every other kind must have the four fields
// read below, or this does not compile.
std::optional<CardPick> card_pick(const PendingChoice& choice) {
    return std::visit(
        [](const auto& c) -> std::optional<CardPick> {
            using T = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<T, pending::Rhythm> || std::is_same_v<T, pending::Question>)
                return std::nullopt;
            else
                return CardPick{&c.candidates, c.prompt, c.min, c.max};
        },
        choice);
}

std::unique_ptr<auralith::Screen> help(App& app, std::string_view topic) {
    return std::make_unique<auralith::TextReaderScreen>(menu::help_screen(app, topic));
}

}  // namespace

// The position in the variant picks the name, so the list must follow the order of the
// alternatives in `CombatMode`. Both target modes share one name.
std::string_view mode_view_name(const CombatMode& mode) {
    static constexpr std::array<std::string_view, 7> kNames = {"mano",   "objetivo", "objetivo", "elegir",
                                                               "examen", "ritmo",    "fin"};
    return kNames[mode.index()];
}

// Takes a fight that is already under way: `started` keeps `on_enter` from starting it again.
CombatScreen::CombatScreen(Combat fight, CombatCallback callback)
    : combat(std::move(fight)), on_done(std::move(callback)), started(true) {}

// Only stores the setup. The fight is created in `on_enter`, where the player's options can be
// read from the app.
std::unique_ptr<CombatScreen> CombatScreen::from_setup(CombatSetup fight_setup, CombatCallback callback) {
    std::unique_ptr<CombatScreen> screen(new CombatScreen());
    screen->setup = std::move(fight_setup);
    screen->on_done = std::move(callback);
    return screen;
}

std::string_view CombatScreen::name() const { return "combate"; }

// Needs a fight in place. There is none before `on_enter` has used the setup, nor after `finish`
// has given the fight away, so code that can run at those times tests `combat` first.
Combat& CombatScreen::fight() {
    if (!combat) auralith::fatal("combat started");
    return *combat;
}

const Combat& CombatScreen::fight() const {
    if (!combat) auralith::fatal("combat started");
    return *combat;
}

// ---- life cycle ------------------------------------------------------------

void CombatScreen::on_enter(App& app) {
    // Read before the fight is created, because the region and the automatic rhythm go into its
    // setup.
    options = GameOptions::read(app);
    music.reset(options.adaptive_music);
    if (setup) {
        CombatSetup s = std::move(*setup);
        // Emptied so that another entry does not build a second fight over the first.
        setup.reset();
        s.auto_rhythm = options.auto_rhythm ? 1 : 0;
        s.region = options.region;
        combat = Combat::create(std::move(s));
    }
    Combat& c = fight();

    std::vector<std::string> opening = {app.i18n.tr("combate-empieza")};
    for (const Enemy& enemy : c.enemies) {
        if (enemy.alive != 1) continue;
        opening.push_back(text::tr(app.i18n, "enemigo-aparece", {{"enemigo", text::enemy_name(app.i18n, enemy)}}));
        if (auto phrase = text::enemy_text(app.i18n, enemy, "aparece")) {
            // Copied here before the next line moves the text away.
            dialogue_lines.push_back(*phrase);
            opening.push_back(std::move(*phrase));
        }
    }
    switch (c.kind) {
        case CombatKind::Normal:
            // A fight starting now rings this bell with its first turn, in
            // this frame: once is enough.
            if (started) play_on(app, sounds::combate::TURNO_INICIO, "sfx");
            break;
        case CombatKind::Elite: play_on(app, sounds::stingers::ELITE_APARECE, "sfx"); break;
        case CombatKind::Boss: play_on(app, sounds::stingers::JEFE_APARECE, "sfx"); break;
    }
    music.start_track(app, music::track_for_combat(c));
    // Logged before the fight starts, so the opening lines stand ahead of what the first turn
    // adds.
    log_lines.insert(log_lines.end(), opening.begin(), opening.end());
    speak_and_remember(app, text::joined(opening, " "));

    if (!started) {
        c.start();
        started = true;
    }
    // Takes the events out and leaves an empty list, so those of the start are not announced a
    // second time by a later drain.
    std::vector<CombatEvent> events = std::exchange(c.events, {});
    deliver_announcements(app, announcements_for_events(app, events), false);
    app.speech.speak(focused_card_text(app), false);
    // The start may already have left a choice pending or ended the fight, so the mode is decided
    // before the first update.
    advance(app);
    publish_view(app);
}

void CombatScreen::on_exit(App& app) { music.stop(app); }

void CombatScreen::on_resume(App& app) {
    // The screen that was on top may have changed the options.
    options = GameOptions::read(app);
    if (app.take_state<CombatAbandonMarker>()) {
        // Only noted here, since this method cannot return a transition. The next `update` sees
        // the flag and finishes.
        abandoned = true;
        mode = combat_mode::Over{};
        return;
    }
    if (!combat) return;
    music.update(app, *combat);
    speak_and_remember(app, resume_text(app));
}

// Gives the fight to the callback, which chooses the next screen. `combat` is empty from then on,
// so `fight()` must not be called afterwards; without a fight or a callback the screen is just
// popped.
Transition CombatScreen::finish(App& app) {
    music.stop(app);
    if (!combat) return Transition::Pop{};
    CombatResult result{std::move(*combat), false, abandoned};
    combat.reset();
    // Read from the result because the fight has moved there. An abandoned fight is never a win,
    // whatever its outcome says.
    result.won = result.combat.outcome == Outcome::Victory && !abandoned;
    if (!on_done) return Transition::Pop{};
    // Moved out before the call, so the screen no longer holds the callback while it runs and
    // cannot call it twice.
    CombatCallback callback = std::move(*on_done);
    on_done.reset();
    return callback(app, std::move(result));
}

Transition CombatScreen::update(App& app) {
    music.start_when_loaded(app);
    if (!combat) return Transition::Pop{};
    // Comes before the paced announcements, so leaving the fight does not wait for them.
    if (abandoned) return finish(app);
    // While this returns false, no key reaches the mode handlers; the view is still published each
    // frame.
    if (!pump_paced(app)) {
        publish_view(app);
        return {};
    }
    Transition t = update_mode(app);
    publish_view(app);
    return t;
}

Transition CombatScreen::update_mode(App& app) {
    // The handlers may replace `mode` during the visit, so `m` serves only for its type and must
    // not be read after a handler has run. Handlers that return nothing are paired with an empty
    // transition.
    return std::visit(
        [&](auto& m) -> Transition {
            using T = std::decay_t<decltype(m)>;
            if constexpr (std::is_same_v<T, combat_mode::Normal>)
                return update_normal(app);
            else if constexpr (std::is_same_v<T, combat_mode::CardTarget> || std::is_same_v<T, combat_mode::PotionTarget>)
                return update_target(app);
            else if constexpr (std::is_same_v<T, combat_mode::CardChoice>)
                return update_card_choice(app), Transition{};
            else if constexpr (std::is_same_v<T, combat_mode::Question>)
                return update_question(app), Transition{};
            else if constexpr (std::is_same_v<T, combat_mode::Rhythm>)
                return update_rhythm(app), Transition{};
            else
                return update_over(app);
        },
        mode);
}

// ---- normal mode -------------------------------------------------------------

Transition CombatScreen::update_normal(App& app) {
    // The handlers with modifiers go first, as the plain keys below use the same arrows.
    if (handle_buffer_keys(app) || handle_info_keys(app)) return {};
    const auralith::Input& in = app.input;
    // Drops the combinations nobody took, so that Ctrl+E, for one, does not end the turn.
    if (in.ctrl_held() || in.alt_held()) return {};
    if (in.just_pressed(Key::F1)) {
        app.audio.play_ui(sounds::ui::AYUDA);
        return Transition::push(help(app, "combate"));
    }
    if (in.just_pressed(Key::Escape)) return Transition::push(menu::combat_pause_menu(app));
    // Holds a transition only when a press opened one of the lists; otherwise the keys below are
    // tried.
    if (std::optional<Transition> list = pile_menu(app)) return std::move(*list);
    // One chain, so at most one action happens in a frame. Left and right repeat while held, but
    // changing rows takes a new press each time.
    if (in.just_pressed(Key::ArrowUp)) {
        move_row(app, +1);
    } else if (in.just_pressed(Key::ArrowDown)) {
        move_row(app, -1);
    } else if (in.just_pressed(Key::Delete) && row == CombatRow::Potions) {
        discard_focused_potion(app);
    } else if (in.pressed_or_repeated(Key::ArrowLeft)) {
        move_in_row(app, Key::ArrowLeft);
    } else if (in.pressed_or_repeated(Key::ArrowRight)) {
        move_in_row(app, Key::ArrowRight);
    } else if (in.just_pressed(Key::Home)) {
        move_in_row(app, Key::Home);
    } else if (in.just_pressed(Key::End)) {
        move_in_row(app, Key::End);
    } else if (enter_pressed(in)) {
        switch (row) {
            case CombatRow::Hand: play_focused_card(app); break;
            case CombatRow::Potions: use_focused_potion(app); break;
            case CombatRow::Targets:
                // Enter on this row changes nothing in the fight: it reads out the whole card
                // buffer for the focused entry.
                speak_and_remember(
                    app, text::joined(buffers::buffer_items(buffers::ReviewBuffer::Card, buffer_context(app)), " "));
                break;
        }
    } else if (in.just_pressed(Key::KeyE)) {
        end_turn(app);
    }
    return {};
}

// Up goes hand, potions, targets; down comes back. Past either end the
// focus is said again with the edge sound.
void CombatScreen::move_row(App& app, int direction) {
    // Cleared before the edge test, so even a press that cannot move the row drops it.
    pending_discard.reset();
    // The rows move by their enum values, so the order in `CombatRow` is the order the player
    // hears, and `Targets` must stay the last.
    const int next = static_cast<int>(row) + direction;
    if (next < 0 || next > static_cast<int>(CombatRow::Targets)) {
        app.audio.play_ui(sounds::ui::BUFFER_BORDE);
        speak_and_remember(app, focus_text(app));
        return;
    }
    row = static_cast<CombatRow>(next);
    // The old position belonged to the buffer of another focus.
    review_cursor = 0;
    app.audio.play_ui(sounds::ui::BUFFER_CAMBIAR);
    speak_and_remember(app, row == CombatRow::Potions ? potion_row_text(app) : focus_text(app));
}

// ---- target modes --------------------------------------------------------------

Transition CombatScreen::update_target(App& app) {
    if (handle_info_keys(app)) return {};
    const std::vector<std::size_t> living = fight().living_enemies();
    // Falls back to normal mode without playing anything. It also keeps `n` above zero for the
    // remainders and the `n - 1` below.
    if (living.empty()) {
        mode = combat_mode::Normal{};
        return {};
    }
    const std::uint64_t n = living.size();
    const bool for_card = std::holds_alternative<combat_mode::CardTarget>(mode);
    // Counts among the living only: with enemies 0 and 2 alive, cursor 1 means enemy 2. The
    // reference points into `mode` and ends when `mode` is assigned.
    std::uint64_t& cursor = for_card ? std::get<combat_mode::CardTarget>(mode).cursor
                                     : std::get<combat_mode::PotionTarget>(mode).cursor;
    const auralith::Input& in = app.input;
    if (in.just_pressed(Key::F1)) return Transition::push(help(app, "objetivo"));
    if (in.just_pressed(Key::ArrowLeft) || in.just_pressed(Key::ArrowRight)) {
        // Wraps at both ends. `n` is added before subtracting because the cursor is unsigned: from
        // 0 with three enemies, left gives (0 + 3 - 1) % 3 = 2.
        cursor = in.just_pressed(Key::ArrowLeft) ? (cursor + n - 1) % n : (cursor + 1) % n;
        const std::size_t enemy = living[static_cast<std::size_t>(cursor)];
        // Uses the index and the count over all enemies, fallen ones included, not the place among
        // the living.
        play_on(app, sounds::ui::MOVER, "ui", announce::enemy_position(enemy, fight().enemies.size()));
        speak_and_remember(app, target_text(app, cursor));
        return {};
    }
    if (enter_pressed(in)) {
        // The living may have become fewer since the cursor was set; it is then held to the last
        // of them.
        const std::size_t target = living[static_cast<std::size_t>(std::min(cursor, n - 1))];
        if (for_card) {
            // Copied out first, because the next line destroys the target mode that holds it. The
            // mode is reset before the play, so a mode opened by the play is not overwritten.
            const std::uint32_t instance = std::get<combat_mode::CardTarget>(mode).instance;
            mode = combat_mode::Normal{};
            play_card(app, instance, target);
        } else {
            const std::uint64_t slot = std::get<combat_mode::PotionTarget>(mode).slot;
            mode = combat_mode::Normal{};
            use_potion(app, slot, target);
        }
        return {};
    }
    if (in.just_pressed(Key::Backspace) || in.just_pressed(Key::Escape)) {
        mode = combat_mode::Normal{};
        app.audio.play_ui(sounds::ui::ATRAS);
        // `for_card` was read before the mode changed, so it still tells which kind of target was
        // cancelled.
        speak_and_remember(app, app.i18n.tr(for_card ? "objetivo-cancelado" : "objetivo-cancelado-consumible"));
    }
    return {};
}

// ---- card choice and question ------------------------------------------------

void CombatScreen::update_card_choice(App& app) {
    if (handle_info_keys(app)) return;
    auto& choice = std::get<combat_mode::CardChoice>(mode);
    const MenuEvent event = choice.menu.handle_input(app);
    // The choice cannot be left without an answer, so going back only repeats the title.
    if (event.kind == MenuEvent::Kind::Back) {
        app.speech.speak(choice.menu.title, true);
        return;
    }
    if (event.kind != MenuEvent::Kind::Activated) return;
    // Exploring has two entries: playing sends the candidates, anything else sends an empty list.
    if (choice.explore) {
        resolve_card_choice(app, event.id == "jugar" ? choice.candidates : std::vector<std::uint32_t>{});
        return;
    }
    // Sends the marks even when there are too few. The fight then keeps its choice pending, and
    // `resolve_card_choice` tells the player.
    if (event.id == "hecho") {
        resolve_card_choice(app, choice.marked);
        return;
    }
    const std::optional<std::uint64_t> number = parse_number(event.id);
    if (!number || *number > UINT32_MAX) return;
    const auto instance = static_cast<std::uint32_t>(*number);
    // With a maximum of one, Enter picks the card at once and no marks are kept.
    if (choice.max < 2) {
        resolve_card_choice(app, {instance});
        return;
    }
    auto& marked = choice.marked;
    // A second Enter on a marked card takes the mark away.
    if (const auto it = std::find(marked.begin(), marked.end(), instance); it != marked.end()) {
        marked.erase(it);
        app.speech.speak(app.i18n.tr("combate-elige-quitada"), true);
        return;
    }
    if (marked.size() >= choice.max) return;
    marked.push_back(instance);
    app.speech.speak(text::tr(app.i18n, "combate-elige-marcada", {{"n", marked.size()}, {"max", choice.max}}), true);
    // The last possible mark settles the choice without the "hecho" entry: with a maximum of 3,
    // the third one does.
    if (marked.size() == choice.max) resolve_card_choice(app, marked);
}

// The list comes by value because callers pass lists that live inside the mode, and the first line
// here destroys that mode.
void CombatScreen::resolve_card_choice(App& app, std::vector<std::uint32_t> chosen) {
    mode = combat_mode::Normal{};
    Combat& c = fight();
    // Kept for comparison: a choice still pending and equal afterwards means that the answer was
    // refused.
    const std::optional<PendingChoice> before = c.pending;
    // Must be worked out before `chosen` is moved into the fight.
    const bool play_explored = !chosen.empty() && before && std::holds_alternative<pending::Explore>(*before);
    c.resolve_card_choice(std::move(chosen));
    if (before && c.pending == before) {
        if (play_explored) {
            // The rules refuse an explored card that cannot be played.
            const CombatCard* card = c.find_card(std::get<pending::Explore>(*before).instance);
            const std::string name = card ? text::spoken_card_name(app.i18n, *card, options.region) : std::string();
            refuse(app, text::tr(app.i18n, "error-injugable", {{"carta", name}}));
        } else {
            speak_and_remember(app, app.i18n.tr("combate-elige-faltan"));
        }
    }
    // Runs after a refusal too. When the mode decision then finds the choice still pending, it
    // opens the menu again with no marks.
    after_action(app);
}

void CombatScreen::update_question(App& app) {
    if (handle_buffer_keys(app) || handle_info_keys(app)) return;
    const MenuEvent event = std::get<combat_mode::Question>(mode).menu.handle_input(app);
    if (event.kind != MenuEvent::Kind::Activated) return;
    // An id that is no number counts as 3, the same answer as the skip entry.
    const std::uint64_t answer = parse_number(event.id).value_or(3);
    // The old menu is closed before the answer, so `after_action` decides the next mode from a
    // normal one.
    mode = combat_mode::Normal{};
    fight().answer_question(answer);
    after_action(app);
}

Transition CombatScreen::update_over(App& app) {
    // The review buffers stay readable after the end; the screen waits for Enter or Space before
    // it finishes.
    if (handle_buffer_keys(app)) return {};
    const auralith::Input& in = app.input;
    if (enter_pressed(in) || in.just_pressed(Key::Space)) return finish(app);
    return {};
}

void CombatScreen::after_action(App& app) {
    // Settles at once only when `drain_events` returns false; otherwise the next mode is not
    // decided here.
    if (!drain_events(app)) settle(app, false);
}

void CombatScreen::settle(App& app, bool after_paced_run) {
    // Holds only during `advance`: menus opened there copy it into `queue_announcement`, and
    // `speak_setup` reads it. It is cleared right after, so later menus are not affected.
    setups_queue = after_paced_run;
    advance(app);
    setups_queue = false;
    // A play leaves another card under the focus, a turn a new hand: the
    // player hears what Enter would now act on.
    if (std::holds_alternative<combat_mode::Normal>(mode) && fight().outcome == Outcome::Running)
        app.speech.speak(focus_text(app), false);
}

void CombatScreen::speak_setup(App& app, const std::string& text) {
    if (!setups_queue) {
        speak_and_remember(app, text);
        return;
    }
    // Returns before `last_text` is set, so a blank text does not replace the one remembered.
    if (text::is_blank(text)) return;
    // Stored by hand, since this path does not go through `speak_and_remember`.
    last_text = text;
    app.speech.speak(text, false);
}

// ---- mode decision ---------------------------------------------------------------

void CombatScreen::advance(App& app) {
    Combat& c = fight();
    // The outcome goes before any pending choice, so a finished fight opens no further menu.
    if (c.outcome == Outcome::Victory || c.outcome == Outcome::Defeat) {
        // Makes the ending happen once: further calls neither wind the music down again nor repeat
        // the prompt.
        if (std::holds_alternative<combat_mode::Over>(mode)) return;
        mode = combat_mode::Over{};
        music.wind_down(app, c.outcome == Outcome::Victory);
        app.speech.speak(app.i18n.tr("combate-continuar"), false);
        return;
    }
    if (!c.pending) {
        if (!std::holds_alternative<combat_mode::Normal>(mode)) mode = combat_mode::Normal{};
        return;
    }
    // A copy, so the references given to the methods below stay valid if the fight changes its
    // pending choice.
    const PendingChoice choice = *c.pending;
    // Questions and rhythms are taken out first; `open_card_choice` relies on getting neither.
    if (const auto* question = std::get_if<pending::Question>(&choice))
        open_question(app, *question);
    else if (const auto* rhythm = std::get_if<pending::Rhythm>(&choice))
        start_rhythm(app, *rhythm);
    else
        open_card_choice(app, choice);
}

void CombatScreen::open_card_choice(App& app, const PendingChoice& choice) {
    const Combat& c = fight();
    // Read without a test: the choice must be one that picks cards, which `advance` sees to.
    const CardPick pick = *card_pick(choice);
    // The prompt is a text key; when the texts do not have it, a general title is used.
    const std::string title =
        app.i18n.has(pick.prompt) ? app.i18n.tr(pick.prompt) : app.i18n.tr("combate-elige");
    std::vector<MenuItem> items;
    const auto* explore = std::get_if<pending::Explore>(&choice);
    if (explore != nullptr) {
        const CombatCard* card = c.find_card(explore->instance);
        const std::string name = card ? text::spoken_card_name(app.i18n, *card, options.region) : std::string();
        // The ids here are those `update_card_choice` compares, so they must change together.
        items.emplace_back("jugar", text::tr(app.i18n, "combate-explorar-jugar", {{"carta", name}}));
        items.emplace_back("descartar", text::tr(app.i18n, "combate-explorar-descartar", {{"carta", name}}));
    } else {
        // A candidate that the fight no longer finds gets no entry. The others carry their
        // instance as a decimal id, which `parse_number` reads back.
        for (const std::uint32_t instance : *pick.candidates)
            if (const CombatCard* card = c.find_card(instance))
                items.emplace_back(std::to_string(instance), text::card_line(app.i18n, &c, *card, options.region, false));
        // Needed when picking nothing is allowed or several can be marked. With exactly one card
        // to pick, Enter on it is enough.
        if (pick.min == 0 || pick.max >= 2) items.emplace_back("hecho", app.i18n.tr("combate-elige-hecho"));
    }
    auralith::Menu menu(title, std::move(items));
    menu.announce_roles = false;
    menu.queue_announcement = setups_queue;
    mode = combat_mode::CardChoice{std::move(menu), *pick.candidates, {}, pick.max, explore != nullptr};
    // Announced from its place inside `mode`, since the local menu has been moved from.
    std::get<combat_mode::CardChoice>(mode).menu.announce(app);
}

void CombatScreen::open_question(App& app, const pending::Question& question) {
    const Enemy& enemy = fight().enemy_at(question.enemy);
    // The text keys are built from the enemy's key and the question number: question 2 gives a
    // base ending in "-examen-2", followed by "-pregunta" or "-respuesta-a".
    const std::string base = std::string(enemy.def->key) + "-examen-" + std::to_string(question.question);
    const std::string asked = text::tr_region(app.i18n, base + "-pregunta", enemy.variant).value_or(std::string());
    std::vector<MenuItem> items;
    constexpr std::array<std::string_view, 3> kLetters = {"a", "b", "c"};
    for (std::size_t k = 0; k < kLetters.size(); ++k) {
        const std::string key = base + "-respuesta-" + std::string(kLetters[k]);
        // The id is the position, 0 to 2, because `update_question` reads it as a number. An
        // answer without a text is shown by its letter.
        items.emplace_back(std::to_string(k),
                           text::tr_region(app.i18n, key, enemy.variant).value_or(std::string(kLetters[k])));
    }
    // Must stay 3, the first number after the three answers and the value `update_question` falls
    // back to.
    items.emplace_back("3", app.i18n.tr("combate-examen-saltar"));
    std::string title = text::tr(app.i18n, "combate-examen", {{"enemigo", text::enemy_name(app.i18n, enemy)}});
    // The question becomes part of the title, so it is announced with the menu; without a text,
    // only the enemy's line remains.
    if (!asked.empty()) title += ' ' + asked;
    auralith::Menu menu(std::move(title), std::move(items));
    menu.announce_roles = false;
    menu.queue_announcement = setups_queue;
    play_on(app, sounds::enemigos::EXPERTO_EXAMEN, "sfx");
    mode = combat_mode::Question{std::move(menu)};
    std::get<combat_mode::Question>(mode).menu.announce(app);
}

}  // namespace naipora::screens
