#pragma once
// The combat screen: the engine screen on which one fight is played by ear.
// It owns the fight, turns keys into rule operations and delivers what the
// rules log. Its creator hands it either a built and started fight (the run)
// or a set-up to build one from at enter (fights outside a run), and learns
// how the fight ended through the completion callback, called once.
//
// Every frame it is in one mode: the normal one (a focus over the hand, the
// potions and the targets), a target choice, a card choice, an exam question,
// a rhythm move, or the end. Announcements of the player's own actions are
// spoken at once; a batch with a turn change or an enemy's move is paced
// over several frames by App.time, and no key acts while it plays. Rhythm
// presses are judged on the clock the player hears. Nothing about the fight
// is cached: every text is worked out from the fight when it is asked for.
//
// A missing fight where one is needed stops with "combat started".
#include <auralith/input/keys.hpp>
#include <auralith/menu.hpp>
#include <auralith/screen.hpp>
#include <auralith/transition.hpp>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "announce/announcement.hpp"
#include "buffers/review_buffers.hpp"
#include "core/combat.hpp"
#include "core/combat_setup.hpp"
#include "game_config/game_config.hpp"
#include "music/combat_music.hpp"
#include "text/lookup.hpp"

namespace auralith {
class App;
}

namespace naipora::screens {

using text::I18n;

// What the completion callback receives: the fight as it stood at the end,
// won (victory and not abandoned) and abandoned (given up in the pause menu).
struct CombatResult {
    Combat combat;
    bool won = false;
    bool abandoned = false;
};

// Left in the App's state store by the fight's pause menu "quit" item; the
// combat screen takes it out on resume and ends the fight as abandoned.
struct CombatAbandonMarker {};

// Called once when the fight ends; its transition ends the screen.
using CombatCallback = std::function<auralith::Transition(auralith::App&, CombatResult)>;

// The three rows the focus moves over in the normal mode.
enum class CombatRow : std::uint8_t { Hand = 0, Potions = 1, Targets = 2 };

// One hit of a rhythm move as the player answered it.
enum class RhythmHitInput : std::uint8_t { Landed = 0, Blocked = 1, Pending = 2 };

namespace combat_mode {
struct Normal {};
// cursor: index into the living enemies.
struct CardTarget {
    std::uint64_t cursor = 0;
    std::uint32_t instance = 0;
};
struct PotionTarget {
    std::uint64_t slot = 0;
    std::uint64_t cursor = 0;
};
struct CardChoice {
    auralith::Menu menu;
    std::vector<std::uint32_t> candidates;
    std::vector<std::uint32_t> marked;
    std::uint64_t max = 0;
    bool explore = false;
};
struct Question {
    auralith::Menu menu;
};
// Times on the audio clock, in hit order.
struct Rhythm {
    std::vector<double> hit_times;
    std::vector<RhythmHitInput> results;
    double window = 0.0;
    float pan = 0.0f;
};
struct Over {};
}  // namespace combat_mode

using CombatMode = std::variant<combat_mode::Normal, combat_mode::CardTarget, combat_mode::PotionTarget,
                                combat_mode::CardChoice, combat_mode::Question, combat_mode::Rhythm,
                                combat_mode::Over>;
static_assert(std::variant_size_v<CombatMode> == 7);
static_assert(std::is_same_v<std::variant_alternative_t<3, CombatMode>, combat_mode::CardChoice>);
static_assert(std::is_same_v<std::variant_alternative_t<6, CombatMode>, combat_mode::Over>);

// The mode's published name: "mano", "objetivo", "elegir", "examen", "ritmo", "fin".
std::string_view mode_view_name(const CombatMode& mode);

// A summary of the fight, kept in the App's state store while the screen runs.
struct CombatView {
    std::int32_t hp = 0;
    std::int32_t block = 0;
    std::int32_t energy = 0;
    std::int32_t saturation = 0;
    std::vector<std::int32_t> enemy_hp;  // every enemy record, dead ones too
    std::vector<std::string> hand;       // card ids
    std::uint64_t hand_cursor = 0;
    std::int32_t turn = 0;
    bool waiting = false;  // the rules wait for the player's answer
    bool over = false;
    std::string mode;
    std::vector<std::string> potions;
    std::string row;  // "mano", "consumibles", "luchadores"
};

// One announcement waiting in the paced queue; pause is 1.0 when the
// delivery waits before it.
struct PacedItem {
    double pause = 0.0;
    announce::Announcement announcement;
};

// Paced delivery's schedule, at enemy pace p: when the front item is due
// after the last item's slot ends at `next` and the last pause window
// opened at `start`, and how long a delivered item holds the next.
double paced_due(bool pause, double next, double start, double pace);
double paced_gap(std::size_t characters, bool has_sound, double pace);

// A rhythm move's timing: seconds per beat (a tempo below 30 counts as 30)
// and each hit's offset in beats after the first count-in tick: without a
// pattern one beat apart from 2; with one, a whole beat for a set bit and a
// half beat for a clear one.
double rhythm_beat(std::uint32_t tempo);
std::vector<double> rhythm_hit_offsets(std::optional<std::int32_t> pattern, std::uint32_t hits);
// The pending hit a press at `press` blocks: the pending hit nearest to it
// (the earlier one on a tie), when it is within `window`.
std::optional<std::size_t> rhythm_hit_for_press(std::span<const double> hit_times,
                                                std::span<const RhythmHitInput> results, double press, double window);
// The window for a move: the option's, widened by an active "baston-carbono",
// doubled by "ventana-doble", which this spends one of.
double take_rhythm_window(double option_window, Combat& combat);

class CombatScreen : public auralith::Screen {
public:
    // A fight the creator already built and started (the run's fights).
    CombatScreen(Combat fight, CombatCallback callback);
    // A fight outside a run: built from the set-up at enter, with the
    // options' automatic rhythm and region, and started then.
    static std::unique_ptr<CombatScreen> from_setup(CombatSetup fight_setup, CombatCallback callback);

    std::string_view name() const override;
    void on_enter(auralith::App& app) override;
    void on_exit(auralith::App& app) override;
    void on_resume(auralith::App& app) override;
    auralith::Transition update(auralith::App& app) override;

    // ---- life cycle and modes ----
    // Chooses the mode from the rules' state after an action.
    void advance(auralith::App& app);
    // Hands the fight to the callback (at most once) and returns its transition.
    auralith::Transition finish(auralith::App& app);

    // ---- delivery and pacing ----
    // Speaks with interrupt and keeps the text for Ctrl+L; a blank text is
    // neither spoken nor kept.
    void speak_and_remember(auralith::App& app, const std::string& text);
    // Takes the fight's events and delivers them, or queues them for paced
    // delivery (true) when they hold a turn change or an enemy's move.
    bool drain_events(auralith::App& app);
    std::vector<announce::Announcement> announcements_for_events(auralith::App& app,
                                                                 std::span<const CombatEvent> events);
    void deliver_announcements(auralith::App& app, const std::vector<announce::Announcement>& list, bool interrupt);
    void publish_view(auralith::App& app) const;
    // KeyE: asks once while a playable card and energy are left, then ends the turn.
    void end_turn(auralith::App& app);

    // ---- rows ----
    std::vector<buffers::BufferFocus> target_list() const;
    std::string focused_card_text(auralith::App& app) const;
    std::string potion_slot_text(auralith::App& app) const;
    std::string potion_row_text(auralith::App& app) const;
    std::string target_text(auralith::App& app, std::uint64_t living_index) const;
    std::string focus_text(auralith::App& app) const;
    std::string play_error_text(auralith::App& app, PlayError code, std::uint32_t instance) const;
    void play_focused_card(auralith::App& app);
    void play_card(auralith::App& app, std::uint32_t instance, std::optional<std::size_t> target);
    void use_focused_potion(auralith::App& app);
    void use_potion(auralith::App& app, std::uint64_t slot, std::optional<std::size_t> target);
    void discard_focused_potion(auralith::App& app);
    void announce_focused_card(auralith::App& app) const;
    void announce_target(auralith::App& app) const;

    // ---- review buffers and information keys ----
    buffers::BufferContext buffer_context(auralith::App& app) const;
    bool handle_buffer_keys(auralith::App& app);
    bool handle_info_keys(auralith::App& app);
    std::optional<auralith::Transition> pile_menu(auralith::App& app) const;

    // ---- texts of the information keys and pile lists ----
    // "info-pila" with n = 0 for an empty pile, else "info-pila-contenido"
    // with the cards' names in pile order, or sorted by their bytes.
    static std::string pile_info(const I18n& i18n, const Combat& combat, Pile pile, bool sorted, Region region);
    // "consumible-fila-vacia", or "consumible-fila" followed by each potion's
    // label in belt order.
    static std::string potion_belt_info(const I18n& i18n, const Combat& combat);
    // The hand, then the draw, discard and exhaust piles, each in its own
    // order; the card being played is not part of it.
    static std::vector<CombatCard> all_cards(const Combat& combat);
    // One "intencion-siguiente" per enemy index, in the order given.
    static std::vector<std::string> intent_announcement(const I18n& i18n, const Combat& combat,
                                                        std::span<const std::size_t> enemies);
    // One "info-accesorio-contador" (name and counter) per relic, in order.
    static std::vector<std::string> relic_info_lines(const I18n& i18n, std::span<const CombatRelic> relics);
    // One line per relic: its name, ". " and its effect with the relic's
    // values, or nothing after ". " when it has no effect text.
    static std::vector<std::string> relic_effect_lines(const I18n& i18n, std::span<const CombatRelic> relics);

    // ---- state ----
    std::optional<Combat> combat;      // none until enter from a set-up, and once finished
    std::optional<CombatSetup> setup;  // taken at enter
    CombatMode mode;
    GameOptions options;  // read again at every enter and resume
    std::vector<std::string> log_lines;
    std::vector<std::string> dialogue_lines;
    std::vector<std::string> environment_lines;
    std::string last_text;
    std::vector<Intent> intents_before;  // copied when the player last ended a turn
    music::CombatMusic music;
    std::deque<PacedItem> paced;
    double paced_next = 0.0;   // App.time before which the next item without pause waits
    double paced_start = 0.0;  // App.time of the last item that opened a pause window
    bool pacing = false;       // a queued run is being delivered
    std::optional<CombatCallback> on_done;
    CombatRow row = CombatRow::Hand;
    std::uint64_t hand_cursor = 0;
    std::uint64_t potion_cursor = 0;
    std::uint64_t target_cursor = 0;
    std::uint64_t review_buffer = 0;
    std::uint64_t review_cursor = 0;
    std::optional<std::uint64_t> pending_discard;
    bool end_turn_pending = false;
    bool abandoned = false;
    bool started = false;  // the creator started the fight
    std::size_t pressed_blocks = 0;  // perfect blocks the last rhythm move's presses sounded
    // Cues started in the frame `cue_frame`: the next one starts after them.
    std::uint64_t cue_frame = 0;
    std::size_t cues_this_frame = 0;

private:
    CombatScreen() = default;

    Combat& fight();
    const Combat& fight() const;
    auralith::Transition update_mode(auralith::App& app);
    // Delivers the paced items that are due; false while some still wait.
    bool pump_paced(auralith::App& app);
    auralith::Transition update_normal(auralith::App& app);
    auralith::Transition update_target(auralith::App& app);
    void update_card_choice(auralith::App& app);
    void update_question(auralith::App& app);
    void update_rhythm(auralith::App& app);
    auralith::Transition update_over(auralith::App& app);
    void resolve_card_choice(auralith::App& app, std::vector<std::uint32_t> chosen);
    void after_action(auralith::App& app);
    // The mode decision after an action or a paced run; back in the normal
    // mode, the focused entry is spoken, queued behind what was just said.
    // After a paced run, whose lines may still be spoken, set-ups queue too.
    void settle(auralith::App& app, bool after_paced_run);
    // A set-up's own line: kept for Ctrl+L, interrupting unless set-ups queue.
    void speak_setup(auralith::App& app, const std::string& text);
    // "objetivo-elige" for `name`, then the enemy under the target cursor.
    std::string target_prompt(auralith::App& app, const std::string& name, std::uint64_t cursor) const;
    // What to say when the screen is on top again: the open target choice's
    // prompt, else the focused entry.
    std::string resume_text(auralith::App& app) const;
    void move_row(auralith::App& app, int direction);
    void move_in_row(auralith::App& app, auralith::Key key);
    // The error sound, then the refusal spoken and kept.
    void refuse(auralith::App& app, const std::string& text);
    void open_card_choice(auralith::App& app, const PendingChoice& choice);
    void open_question(auralith::App& app, const pending::Question& question);
    void start_rhythm(auralith::App& app, const pending::Rhythm& rhythm);
    void set_rhythm_stems(bool ducked);

    bool setups_queue = false;  // set while settling after a paced run
};

}  // namespace naipora::screens
