// The listening puzzles of the event screen: the lift's ride (count the
// beeps), the bus ride (get off at the stop asked for), and the cans and the
// pharmacy boxes heard left to right. Every sound of a sequence is scheduled
// at once with its delay from the request; the screen then waits for the
// sequence on the audio clock, deaf meanwhile. A sound the library lacks is
// skipped and the timing stays the same.
#include <auralith/app.hpp>

#include <algorithm>
#include <array>

#include "screens/rooms/room_menu.hpp"
#include "screens/rooms/event_screen.hpp"
#include "sounds/sound_names.hpp"

namespace naipora::screens {

using auralith::App;
using auralith::MenuItem;

namespace {

// The lift: one beep per floor, this far apart; the ding a little after the
// last gap; then a moment before the voice speaks.
constexpr float kBeepGap = 1.2f;
constexpr float kDingAfter = 0.3f;
constexpr float kLiftTail = 1.5f;
// The cans and boxes: the first sound after a short lead, then one per place.
constexpr float kOrderLead = 0.3f;
constexpr float kOrderGap = 1.8f;
constexpr float kOrderTail = 0.2f;
// How long the screen stays deaf after the sequence before it reads again.
constexpr double kAfterPresentation = 2.0;
constexpr double kAfterReplay = 1.0;
// The bus: the sound of the entry a second after the start, and the question
// once it has been heard.
constexpr float kBusEntryAfter = 1.0f;
constexpr double kBusStopWait = 3.5;

// Left, centre and right.
constexpr std::array<float, 3> kPlacePan = {-0.7f, 0.0f, 0.7f};

constexpr std::array<std::string_view, 3> kCanLines = {"acertijo-lata-liquido", "acertijo-lata-solidos",
                                                       "acertijo-lata-pegajoso"};
constexpr std::array<std::string_view, 3> kBoxLines = {"acertijo-caja-blister", "acertijo-caja-frasco",
                                                       "acertijo-caja-sobres"};

void schedule(App& app, std::string_view name, float delay, std::optional<float> pan = std::nullopt) {
    if (!app.audio.library.contains(name)) return;
    auralith::audio::PlayParams params;
    params.bus = "sfx";
    params.delay = delay;
    params.pan = pan;
    (void)app.audio.play(name, std::move(params));
}

}  // namespace

void EventScreen::puzzle_transcript_line(const text::I18n& i18n, std::string_view key,
                                         std::optional<std::uint32_t> n) {
    if (!text_mode) return;
    if (n)
        transcript.push_back(text::tr(i18n, key, {{"n", *n}}));
    else
        transcript.push_back(text::tr(i18n, key));
}

void EventScreen::review_from(std::size_t first_line) {
    // Ctrl+ArrowUp then speaks the first line the sequence appended, as it
    // speaks the last line after a voice line.
    if (transcript.size() > first_line) transcript_cursor = first_line + 1;
}

float EventScreen::play_puzzle_sounds(App& app, bool all, std::uint8_t position) {
    const std::size_t first_line = transcript.size();
    const float length = schedule_puzzle_sounds(app, all, position);
    review_from(first_line);
    return length;
}

float EventScreen::schedule_puzzle_sounds(App& app, bool all, std::uint8_t position) {
    if (event.id == "ascensor") {
        const std::uint32_t n = event.floors;
        schedule(app, sounds::eventos::ASCENSOR_PUERTAS, 0.0f);
        for (std::uint32_t i = 1; i <= n; ++i) {
            schedule(app, sounds::eventos::ASCENSOR_PITIDO, kBeepGap * static_cast<float>(i));
            puzzle_transcript_line(app.i18n, "acertijo-pitido", i);
        }
        const float last_gap = kBeepGap * static_cast<float>(n + 1);
        schedule(app, sounds::eventos::ASCENSOR_DING, last_gap + kDingAfter);
        puzzle_transcript_line(app.i18n, "acertijo-llegada", std::nullopt);
        return last_gap + kLiftTail;
    }
    const bool cans = event.id == "latas";
    if (!cans && event.id != "farmacia") return 0.0f;
    const auto& contents = cans ? event.cans : event.boxes;
    const auto& sound_of = cans ? sounds::eventos::LATAS : sounds::eventos::FARMACIA;
    const auto& line_of = cans ? kCanLines : kBoxLines;
    std::vector<std::size_t> places = {0, 1, 2};
    if (!all) places = {static_cast<std::size_t>(std::clamp(position - 1, 0, 2))};
    for (std::size_t k = 0; k < places.size(); ++k) {
        const std::size_t p = places[k];
        const std::uint8_t content = contents[p];
        if (content >= sound_of.size()) continue;
        schedule(app, sound_of[content], kOrderLead + kOrderGap * static_cast<float>(k), kPlacePan[p]);
        puzzle_transcript_line(app.i18n, line_of[content], static_cast<std::uint32_t>(p + 1));
    }
    return kOrderLead + kOrderGap * static_cast<float>(places.size()) + kOrderTail;
}

void EventScreen::present_puzzle(App& app) {
    if (!puzzle_start || intro_played || phase != EventPhase::Opciones || menu.cursor < *puzzle_start) return;
    intro_played = true;
    const bool lift = event.id == "ascensor";
    std::string_view instruction;
    if (event.id == "farmacia") instruction = "acertijo-cajas-orden";
    if (event.id == "latas") instruction = "acertijo-latas-orden";
    if (!instruction.empty()) app.speech.speak(app.i18n.tr(instruction), true);
    const float length = play_puzzle_sounds(app, true, 0);
    // The lift's voice line joins the story now; the cursor keeps its place.
    const std::size_t cursor = menu.cursor;
    rebuild_menu(app);
    menu.cursor = menu.items.empty() ? 0 : std::min(cursor, menu.items.size() - 1);
    if (lift)
        wait_for(app, length, event_pending::Speak{tr(app.i18n, "evento-ascensor-voz").value_or(std::string())});
    else
        wait_for(app, length + kAfterPresentation, event_pending::Speak{});
}

void EventScreen::replay_puzzle(App& app, const EventResult& result) {
    if (result.exact_key) {
        const std::optional<std::string> line = tr(app.i18n, result.key, result.args);
        if (line && !line->empty()) app.speech.speak(*line, true);
    }
    const bool all = result.step.kind == EventStepKind::ReplayAll;
    const float length = play_puzzle_sounds(app, all, result.step.value);
    rebuild_menu(app);
    focus_first_option();
    wait_for(app, length + kAfterReplay, event_pending::Speak{});
}

void EventScreen::bus_puzzle_sounds(App& app, const std::string& option, std::size_t stop) {
    // A traffic light is never the last entry; past the route reads as a stop.
    const bool is_stop = stop >= event.route.size() || event.route[stop] == 1;
    const auto entry = static_cast<std::uint32_t>(stop + 1);
    schedule(app, sounds::eventos::AUTOBUS_ARRANQUE, 0.0f);
    schedule(app, is_stop ? sounds::eventos::AUTOBUS_PARADA : sounds::eventos::AUTOBUS_SEMAFORO, kBusEntryAfter);
    const std::size_t first_line = transcript.size();
    puzzle_transcript_line(app.i18n, is_stop ? "acertijo-parada" : "acertijo-semaforo", entry);
    review_from(first_line);
    wait_for(app, kBusStopWait, event_pending::BusStop{stop, option});
}

void EventScreen::bus_question(App& app, std::size_t stop, const std::string& option) {
    phase = EventPhase::Autobus;
    bus_stop = stop;
    answer_option = option;
    // At the last entry the ride ends here: only getting off is offered.
    const bool more = stop + 1 < event.route.size();
    std::vector<MenuItem> items;
    items.emplace_back("si", app.i18n.tr("evento-autobus-si"));
    if (more) items.emplace_back("no", app.i18n.tr("evento-autobus-no"));
    menu = game_menu(app.i18n.tr(more ? "evento-autobus-detencion" : "evento-autobus-final"), std::move(items));
    menu.announce(app);
}

}  // namespace naipora::screens
