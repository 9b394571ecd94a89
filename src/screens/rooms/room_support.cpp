/*
 * Implements the small helpers for text items, card names, music and joined speech; none of them
 * keeps state between calls.
 */
#include "screens/rooms/room_support.hpp"

#include <auralith/app.hpp>
#include <auralith/menu.hpp>

#include <vector>

#include "core/defs.hpp"
#include "music/music_start.hpp"
#include "text/names.hpp"

namespace naipora::screens {

auralith::MenuItem text_line_item(std::string id, std::string label) {
    auralith::MenuItem item(std::move(id), std::move(label));
    item.role = auralith::ItemRole::None;
    return item;
}

std::optional<std::string> known_card_name(const text::I18n& i18n, std::string_view card_id, text::Variant variant) {
    // Unknown ids give no value, so the caller picks its own fallback.
    const CardDef* def = content::cards::card_def(card_id);
    if (def == nullptr) return std::nullopt;
    return text::card_name(i18n, *def, variant);
}

void start_room_music(auralith::App& app, std::string_view name) {
    if (!app.audio.library.contains(name)) return;
    music::start_music(app, name, auralith::audio::MusicParams{1.0f, 1.0f, 0.0f, 0.0f, true});
}

// Blank parts are skipped before a separator is added, so they leave no stray stop: "Tienda", ""
// and "Hola." give "Tienda. Hola.". With nothing to say the result is empty.
std::string spoken_join(std::span<const std::string> parts) {
    std::string out;
    for (const std::string& p : parts) {
        if (text::is_blank(p)) continue;
        // A title such as "Recompensas" ends no sentence: a full stop lets
        // the voice pause before the text that follows it.
        if (!out.empty()) out += auralith::menu::ends_sentence(out) ? " " : ". ";
        out += p;
    }
    return out;
}

}  // namespace naipora::screens
