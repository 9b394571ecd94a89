#pragma once
// The event screen: one event of a run played by ear. The player reads a
// short story line by line, takes an option (some ask for a number, an object
// or a stop of a bus ride first), hears the worded result and goes on with
// "seguir": to the fight the result starts, to a card upgrade, back to the
// options, or out of the room. Four events are listening puzzles whose sounds
// are scheduled on the audio clock (event_puzzles.cpp); results are worded
// in event_outcome.cpp.
//
// While a puzzle's sounds play the screen is deaf, and the frame after the
// wait ends handles no input either, so a key pressed during the sounds never
// answers the question that follows. The wait ends when the audio clock
// reaches its deadline, or when the play clock has run the whole wait and
// half a second more: an audio clock that stopped (a dead output stream)
// cannot leave the screen deaf for ever.
//
// The event is left only through its results (never with Back); leaving
// closes the node with `run::node_done`, one document write.
#include <auralith/menu.hpp>
#include <auralith/screen.hpp>
#include <auralith/transition.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/defs.hpp"
#include "run/event_resolution.hpp"
#include "run/events.hpp"
#include "text/lookup.hpp"

namespace auralith {
class App;
}

namespace naipora::screens {

enum class EventPhase : std::uint8_t {
    Opciones = 0,   // the story lines and the options
    Numero = 1,     // a number to give
    Objeto = 2,     // an object to choose
    Autobus = 3,    // the bus's question at one entry of its route
    Resultado = 4,  // a result's lines and "seguir"
    Mejorar = 5,    // the card to upgrade
};

// What the screen waits for; alternative index = tag.
namespace event_pending {
struct None {};
// A line to speak when the wait ends; empty stands for the focused item, and
// a line of blanks only for the focused item queued.
struct Speak {
    std::string text;
};
// The bus has reached entry `stop` of its route while answering `option`.
struct BusStop {
    std::size_t stop = 0;
    std::string option;
};
}  // namespace event_pending
using EventPending = std::variant<event_pending::None, event_pending::Speak, event_pending::BusStop>;
static_assert(std::is_same_v<std::variant_alternative_t<2, EventPending>, event_pending::BusStop>);

class EventScreen : public auralith::Screen {
public:
    // The menu position from which the lift, the cans and the pharmacy
    // present their puzzle (the sixth item).
    static constexpr std::size_t PUZZLE_START = 5;
    // Beyond the audio deadline, how much longer the play clock waits for an
    // audio clock that does not move.
    static constexpr double STALLED_AUDIO_GRACE = 0.5;

    explicit EventScreen(EventState visit);

    std::string_view name() const override { return "evento"; }
    void on_enter(auralith::App& app) override;
    void on_resume(auralith::App& app) override;
    auralith::Transition update(auralith::App& app) override;

    // ---- texts ----
    // "planta", "parada" and "n" of the visit as numbers, each replaced by an
    // extra argument of the same name, the other extras after them.
    std::vector<text::TrArg> event_args(std::span<const NamedValue> extra = {}) const;
    // The key in the visit's regional form with the event's arguments, the
    // extra ones replacing those of the same name; nothing when missing.
    std::optional<std::string> tr(const text::I18n& i18n, std::string_view key,
                                  std::span<const NamedValue> extra = {}) const;
    std::string title(const text::I18n& i18n) const;
    // "evento-<id>-texto-1", "-2", ... up to the first missing.
    std::vector<std::string> text_lines(const text::I18n& i18n) const;

    // ---- menus and options ----
    // The story, the lift's voice line once heard, and the options.
    void rebuild_menu(auralith::App& app);
    // Back to the options, on the first option, announced.
    void refresh(auralith::App& app);
    // The cursor on the first option (the first item when there is none).
    void focus_first_option();
    void choose_option(auralith::App& app, std::string_view option_id, bool has_value, std::int32_t value);

    // ---- puzzles (event_puzzles.cpp) ----
    void present_puzzle(auralith::App& app);
    // Schedules the puzzle's sounds (all places, or the one asked for) and
    // returns how long they last; 0 for an event without sounds. The lines
    // it adds to the transcript are where Ctrl+ArrowUp reviews from.
    float play_puzzle_sounds(auralith::App& app, bool all, std::uint8_t position);
    void puzzle_transcript_line(const text::I18n& i18n, std::string_view key, std::optional<std::uint32_t> n);
    // The review position just past `first_line`, when the transcript got
    // lines from there on: Ctrl+ArrowUp speaks that line.
    void review_from(std::size_t first_line);
    void replay_puzzle(auralith::App& app, const EventResult& result);
    void bus_puzzle_sounds(auralith::App& app, const std::string& option, std::size_t stop);
    void bus_question(auralith::App& app, std::size_t stop, const std::string& option);

    // ---- results (event_outcome.cpp) ----
    void apply_outcome(auralith::App& app, EventResult result);

    // Waits until the audio clock reaches now + `seconds` (see above).
    void wait_for(auralith::App& app, double seconds, EventPending then);

    // ---- state ----
    std::optional<std::size_t> puzzle_start;
    auralith::Menu menu;
    EventPending pending;
    EventState event;
    std::vector<std::string> transcript;
    std::string last_line;
    std::optional<EventResult> follow_up;
    EventPhase phase = EventPhase::Opciones;
    std::uint8_t item_count = 0;
    std::size_t bus_stop = 0;
    std::string answer_option;
    std::size_t transcript_cursor = 0;
    double deadline = 0.0;          // audio clock seconds
    double wait_started = 0.0;      // App.time when the wait began
    double wait_seconds = 0.0;      // the wait asked for
    bool skip_frame = false;        // the frame after a wait ends
    bool intro_played = false;
    bool text_mode = false;

private:
    bool waiting(const auralith::App& app) const;
    void fire_pending(auralith::App& app);
    void review_keys(auralith::App& app);
    auralith::Transition on_menu_event(auralith::App& app, const auralith::MenuEvent& event);
    void take_option(auralith::App& app, std::string_view option_id);
    auralith::Transition continue_result(auralith::App& app);
    auralith::Transition upgrade(auralith::App& app, std::string_view id);
    auralith::Transition leave(auralith::App& app);
    void speak_current_after(auralith::App& app, const std::string& text);
    // play_puzzle_sounds without the review position.
    float schedule_puzzle_sounds(auralith::App& app, bool all, std::uint8_t position);
};

}  // namespace naipora::screens
