/*
 * Provides the menu set-up, line browsing and numbered texts used by room screens. A browse call
 * first looks for its key combination, then fetches the card's lines and steps a LineCursor owned
 * by the caller through them. Numbered texts are found by probing the catalogue for key-1, key-2
 * and so on, so the numbers must run without gaps: later ones are not reached. The region variant
 * is picked separately and passed in, which lets a screen keep one choice for its whole visit.
 */
#include "screens/rooms/room_menu.hpp"

#include <auralith/app.hpp>
#include <auralith/wyrand.hpp>

#include <algorithm>

#include "buffers/review_buffers.hpp"
#include "game_config/game_config.hpp"
#include "run/run.hpp"
#include "sounds/sound_names.hpp"
#include "text/cards.hpp"
#include "text/lookup.hpp"

namespace naipora::screens {

namespace {

// The numbered texts of a catalogue family stop at the first gap.
constexpr std::uint64_t TEXT_LINES_MAX = 19;

// "tienda-saludo" and 2 give "tienda-saludo-2".
std::string numbered(std::string_view key, std::uint64_t n) {
    std::string out(key);
    out += '-';
    out += std::to_string(n);
    return out;
}

Region held_run_region(const auralith::App& app) {
    const Run* run = app.try_state<Run>();
    return run ? run->region : Region::Ambas;
}

// Ctrl without Alt and a first or repeated ArrowDown (+1) or ArrowUp (-1).
std::optional<int> browse_step(const auralith::App& app) {
    // No value means the keys were not for browsing, and the caller goes on with its normal input.
    // ArrowDown wins if both arrows count in the same frame.
    if (!app.input.ctrl_held() || app.input.alt_held()) return std::nullopt;
    if (app.input.pressed_or_repeated(auralith::Key::ArrowDown)) return 1;
    if (app.input.pressed_or_repeated(auralith::Key::ArrowUp)) return -1;
    return std::nullopt;
}

}  // namespace

auralith::Menu game_menu(std::string title, std::vector<auralith::MenuItem> items) {
    auralith::Menu menu(std::move(title), std::move(items));
    menu.move_sound = std::string(sounds::ui::MOVER);
    menu.confirm_sound = std::string(sounds::ui::CONFIRMAR);
    menu.back_sound = std::string(sounds::ui::ATRAS);
    menu.announce_roles = false;
    menu.wrap = false;
    return menu;
}

auralith::Menu game_menu_untitled(std::vector<auralith::MenuItem> items) {
    return game_menu(std::string(), std::move(items));
}

void resume_menu(auralith::Menu& menu, auralith::App& app) { menu.announce(app); }

void browse_lines(LineCursor& cursor, auralith::App& app, std::optional<std::string_view> key, int step,
                  std::span<const std::string> lines) {
    // Must come before the index is clamped: with no lines, size() - 1 would wrap round to a huge
    // number. The cursor is left as it was.
    if (lines.empty()) {
        app.audio.play_ui(sounds::ui::BUFFER_BORDE);
        app.speech.speak(app.i18n.tr("buffer-vacio-carta"), true);
        return;
    }
    // No key counts as the empty key, which is also what a new LineCursor holds.
    const std::string_view k = key.value_or(std::string_view());
    if (k != cursor.key) {
        cursor.key = std::string(k);
        cursor.index = 0;
    }
    // The list may have become shorter under the same key: a stored index of 5 with three lines
    // becomes 2. Only the sign of step is used below, not its size.
    std::uint64_t index = std::min<std::uint64_t>(cursor.index, lines.size() - 1);
    const auto moved = buffers::move_cursor(app.i18n, index, step < 0, lines);
    cursor.index = static_cast<std::size_t>(index);
    app.audio.play_ui(moved.at_edge ? sounds::ui::BUFFER_BORDE : sounds::ui::BUFFER_ELEMENTO);
    app.speech.speak(moved.text, true);
}

bool browse_upgrade_preview(LineCursor& cursor, auralith::App& app, std::optional<std::string_view> key,
                            std::optional<std::string_view> card) {
    const auto step = browse_step(app);
    if (!step) return false;
    std::vector<std::string> lines;
    // Without a card the list stays empty, so the key press is still answered, with the empty
    // message, and still counts as handled.
    if (card) lines = text::card_upgrade_lines(app.i18n, *card, held_run_region(app));
    browse_lines(cursor, app, key, *step, lines);
    return true;
}

bool browse_card_details(LineCursor& cursor, auralith::App& app, std::optional<std::string_view> key,
                         std::optional<std::pair<std::string_view, bool>> card) {
    const auto step = browse_step(app);
    if (!step) return false;
    std::vector<std::string> lines;
    if (card) lines = text::card_detail_lines(app.i18n, card->first, card->second, held_run_region(app));
    browse_lines(cursor, app, key, *step, lines);
    return true;
}

std::vector<std::string> text_lines(const auralith::App& app, std::string_view key, std::uint8_t variant,
                                    std::span<const auralith::TrArg> args) {
    std::vector<std::string> lines;
    for (std::uint64_t n = 1; n <= TEXT_LINES_MAX; ++n) {
        const std::string k = numbered(key, n);
        if (!app.i18n.has(k)) break;
        // A key that exists but yields no text is skipped without ending the loop; only a missing
        // key ends it.
        if (auto line = text::tr_region(app.i18n, k, variant, args)) lines.push_back(std::move(*line));
    }
    return lines;
}

}  // namespace naipora::screens

namespace naipora::run {

// With `Ambas` two calls can differ, so call it once per visit and keep the result.
std::uint8_t text_region_variant(const auralith::App& app) {
    switch (GameOptions::read(app).region) {
    case Region::Espana: return 1;
    case Region::Latam: return 2;
    case Region::Ambas: break;
    }
    return auralith::thread_rng().below_u64(2) == 0 ? 1 : 2;
}

std::string variant_text(const auralith::App& app, std::string_view key, std::uint8_t variant,
                         std::span<const auralith::TrArg> args) {
    std::uint64_t count = 0;
    while (app.i18n.has(screens::numbered(key, count + 1))) ++count;
    // Returns before the draw, which needs at least one number to choose from. With three texts
    // below_u64 gives 0 to 2, and adding 1 makes that 1 to 3.
    if (count == 0) return {};
    const std::uint64_t k = 1 + auralith::thread_rng().below_u64(count);
    return text::tr_region(app.i18n, screens::numbered(key, k), variant, args).value_or(std::string());
}

}  // namespace naipora::run
