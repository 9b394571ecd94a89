// Event delivery and pacing: the fight's events become announcements, which
// are sounded, filed in the review lists and spoken, at once for the
// player's own actions and paced by App.time for a turn change or an
// enemy's move. Also the end-of-turn key and the published summary.
#include <auralith/app.hpp>
#include <auralith/utf8.hpp>

#include <algorithm>
#include <utility>

#include "announce/announcer.hpp"
#include "announce/sounds.hpp"
#include "screens/combat/combat_screen.hpp"
#include "screens/combat/screen_helpers.hpp"
#include "sounds/sound_names.hpp"
#include "text/enemies.hpp"

namespace naipora::screens {

using auralith::App;

namespace {

// Pacing's constants, in seconds at enemy pace 1: a pause item comes this
// long after the previous slot ends, but no sooner or later than these
// after the previous pause; a text holds the next item a base plus a time
// per character, a sound alone a fixed time.
constexpr double kPauseAfterSlot = 0.6;
constexpr double kPauseMin = 2.5;
constexpr double kPauseMax = 4.0;
constexpr double kTextBase = 0.3;
constexpr double kCharactersPerSecond = 18.0;
constexpr double kSoundOnly = 0.4;
constexpr float kSoundStagger = 0.06f;  // between the sounds of one frame

bool is_paced(const CombatEvent& event) {
    return std::holds_alternative<combat_event::TurnStart>(event) ||
           std::holds_alternative<combat_event::EnemyTurn>(event) ||
           std::holds_alternative<combat_event::EnemyMove>(event);
}

bool is_environment_note(std::string_view key) {
    return key.starts_with("rojo") || key.starts_with("verde") || key.find("ambiente") != std::string_view::npos;
}

// A category is muted only when its switch is listed and off.
bool muted(const GameOptions& options, std::optional<std::string_view> category) {
    if (!category) return false;
    for (const AnnounceSwitch& s : options.announcements)
        if (s.category == *category) return !s.on;
    return false;
}

}  // namespace

double paced_due(bool pause, double next, double start, double pace) {
    if (!pause) return next;
    return std::min(std::max(next + kPauseAfterSlot * pace, start + kPauseMin * pace), start + kPauseMax * pace);
}

double paced_gap(std::size_t characters, bool has_sound, double pace) {
    if (characters > 0) return pace * (kTextBase + static_cast<double>(characters) / kCharactersPerSecond);
    return has_sound ? pace * kSoundOnly : 0.0;
}

void CombatScreen::speak_and_remember(App& app, const std::string& text) {
    if (text::is_blank(text)) return;
    last_text = text;
    app.speech.speak(text, true);
}

bool CombatScreen::drain_events(App& app) {
    std::vector<CombatEvent> events = std::exchange(fight().events, {});
    if (events.empty()) return false;
    std::vector<announce::Announcement> list = announcements_for_events(app, events);
    announce::drop_pressed_block_cues(list, std::exchange(pressed_blocks, 0));
    // A batch that announces nothing has nothing to pace: it is delivered at
    // once, so the mode decision still follows.
    if (list.empty() || std::none_of(events.begin(), events.end(), is_paced)) {
        deliver_announcements(app, list, true);
        return false;
    }
    const bool fresh = paced.empty() && !pacing;
    for (std::size_t k = 0; k < list.size(); ++k) {
        const bool pause = list[k].pause_before && !(fresh && k == 0);
        paced.push_back({pause ? 1.0 : 0.0, std::move(list[k])});
    }
    if (fresh) paced_next = paced_start = app.time;
    return true;
}

bool CombatScreen::pump_paced(App& app) {
    if (paced.empty()) return true;
    const double pace = options.enemy_pace;
    while (!paced.empty()) {
        const PacedItem& front = paced.front();
        const bool pause = front.pause > 0.0;
        const double due = paced_due(pause, paced_next, paced_start, pace);
        if (due > app.time) return false;
        PacedItem item = std::move(paced.front());
        paced.pop_front();
        if (pause || !pacing) paced_start = due;
        const bool interrupt = !pacing;
        pacing = true;
        const announce::Announcement& a = item.announcement;
        const std::size_t characters =
            a.text && !muted(options, a.category) ? auralith::utf8::decode(*a.text).size() : 0;
        const bool has_sound = a.sound.has_value();
        deliver_announcements(app, {std::move(item.announcement)}, interrupt);
        paced_next = due + paced_gap(characters, has_sound, pace);
    }
    pacing = false;
    settle(app, true);
    return true;
}

std::vector<announce::Announcement> CombatScreen::announcements_for_events(App& app,
                                                                           std::span<const CombatEvent> events) {
    const Combat& c = fight();
    const announce::AnnounceContext context{app.i18n, app.audio.library, c, options, intents_before};
    std::vector<announce::Announcement> list = announce::announce_events(context, events);
    for (const CombatEvent& event : events) {
        if (const auto* note = std::get_if<combat_event::EnemyNote>(&event)) {
            if (!is_environment_note(note->key)) continue;
            if (auto line = text::enemy_text(app.i18n, c.enemy_at(note->enemy), note->key))
                environment_lines.push_back(std::move(*line));
        } else if (const auto* phase = std::get_if<combat_event::EnemyPhase>(&event)) {
            const Enemy& enemy = c.enemy_at(phase->enemy);
            const std::string suffix = "fase-" + std::to_string(std::uint32_t{phase->phase} + 1) + "-nombre";
            environment_lines.push_back(
                text::enemy_text(app.i18n, enemy, suffix).value_or(text::enemy_name(app.i18n, enemy)));
        }
    }
    return list;
}

void CombatScreen::deliver_announcements(App& app, const std::vector<announce::Announcement>& list, bool interrupt) {
    // The stagger runs across every delivery of a frame: at the pace
    // "sin-pausas" each enemy action is a delivery of its own, and identical
    // cues of identical enemies started on one sample would add up in phase.
    if (cue_frame != app.frame) {
        cue_frame = app.frame;
        cues_this_frame = 0;
    }
    std::vector<std::string> spoken;
    for (const announce::Announcement& a : list) {
        if (a.sound && app.audio.library.contains(*a.sound)) {
            auralith::audio::PlayParams params;
            params.bus = "sfx";
            params.pan = a.position;
            params.delay = kSoundStagger * static_cast<float>(cues_this_frame);
            if (app.audio.play(*a.sound, std::move(params))) ++cues_this_frame;
        }
        if (!a.text) continue;
        if (a.to_log || a.to_dialogue) log_lines.push_back(*a.text);
        if (a.to_dialogue) dialogue_lines.push_back(*a.text);
        if (!muted(options, a.category)) spoken.push_back(*a.text);
    }
    std::string joined = text::joined(spoken, " ");
    if (!text::is_blank(joined)) {
        last_text = joined;
        app.speech.speak(std::move(joined), interrupt);
    }
    if (combat) {
        music.update(app, *combat);
        hand_cursor = clamp_cursor(hand_cursor, combat->hand.size());
        potion_cursor = clamp_cursor(potion_cursor, combat->potions.size());
    } else {
        hand_cursor = potion_cursor = 0;
    }
    target_cursor = clamp_cursor(target_cursor, target_list().size());
}

void CombatScreen::publish_view(App& app) const {
    if (!combat) return;
    const Combat& c = *combat;
    CombatView view;
    view.hp = c.hp;
    view.block = c.block;
    view.energy = c.energy;
    view.saturation = c.saturation;
    for (const Enemy& e : c.enemies) view.enemy_hp.push_back(e.hp);
    for (const CombatCard& card : c.hand) view.hand.emplace_back(card.id);
    view.hand_cursor = hand_cursor;
    view.turn = saturate_i32(c.turn);
    view.waiting = c.outcome == Outcome::Waiting;
    view.over = c.outcome == Outcome::Victory || c.outcome == Outcome::Defeat;
    view.mode = std::string(mode_view_name(mode));
    for (const std::string_view id : c.potions) view.potions.emplace_back(id);
    static constexpr std::array<std::string_view, 3> kRows = {"mano", "consumibles", "luchadores"};
    view.row = std::string(kRows[static_cast<std::size_t>(row)]);
    app.insert_state(std::move(view));
}

void CombatScreen::end_turn(App& app) {
    Combat& c = fight();
    const std::vector<std::size_t> living = c.living_enemies();
    const std::optional<std::size_t> first =
        living.empty() ? std::nullopt : std::optional<std::size_t>(living.front());
    const bool playable = std::any_of(c.hand.begin(), c.hand.end(), [&](const CombatCard& card) {
        return !is_noise_card(card.id) && c.can_play(card.instance, first) == PlayError::Ok;
    });
    if (playable && c.energy > 0 && options.confirm_end_turn && !end_turn_pending) {
        end_turn_pending = true;
        play_on(app, sounds::ui::CONFIRMAR_PENDIENTE, "ui");
        speak_and_remember(app, text::tr(app.i18n, "confirmar-fin-turno", {{"energia", c.energy}}));
        return;
    }
    end_turn_pending = false;
    intents_before.clear();
    for (const Enemy& e : c.enemies) intents_before.push_back(e.intent);
    play_on(app, sounds::combate::TURNO_FIN, "sfx");
    c.end_turn();
    log_lines.push_back(app.i18n.tr("combate-fin-turno"));
    after_action(app);
}

}  // namespace naipora::screens
