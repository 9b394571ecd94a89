/*
 * Gathers the message keys the modules declare and compares them with the loaded catalogues, so
 * gaps show up in the log at start. The lists are built once and shared; the check walks them in
 * order and ends in at most one error entry, leaving the game to carry on.
 */
#include "game_config/catalogue_check.hpp"

#include <auralith/log.hpp>

#include <set>
#include <string>
#include <string_view>

#include "announce/keys.hpp"
#include "buffers/keys.hpp"
#include "screens/combat/keys.hpp"
#include "screens/map/keys.hpp"
#include "screens/menus/end_screen.hpp"
#include "screens/menus/keys.hpp"
#include "screens/menus/start_keys.hpp"
#include "screens/rooms/room_keys.hpp"
#include "text/catalogue_keys.hpp"
#include "text/keys.hpp"

namespace naipora {

namespace {

// Enough names to find the file that is missing, without a line per key.
constexpr std::size_t NAMED_AT_MOST = 20;

}  // namespace

// The spans own no keys, so the arrays behind them must outlive this static.
const GameKeyLists& game_key_lists() {
    static const GameKeyLists lists{
        {
            text::text_keys(),
            announce::message_keys(),
            buffers::buffer_keys(),
            screens::combat_screen_keys(),
            run::end_screen_keys(),
            screens::map_screen_keys(),
            menu::menu_keys(),
            menu::start_keys(),
            screens::room_keys(),
        },
        {screens::room_regional_keys()},
        {screens::room_numbered_keys()},
    };
    return lists;
}

void check_catalogue(const auralith::I18n& i18n) {
    const GameKeyLists& lists = game_key_lists();
    std::set<std::string, std::less<>> asked;
    std::vector<std::string> missing;
    const auto check = [&](std::string_view key) {
        // Only the first insertion of a key reaches the lookup, so a key found in two lists is
        // counted and named once.
        if (asked.emplace(key).second && !i18n.has(key)) missing.emplace_back(key);
    };
    for (const auto& group : {lists.fixed, lists.regional})
        for (const std::span<const MessageKey> list : group)
            for (const MessageKey& k : list) check(k.key);
    // Numbered bases are not checked as they stand; only the derived keys marked Required are, and
    // the others stay out of the total too.
    for (const text::KeyUse& use : text::catalogue_keys(lists.fixed, lists.regional, lists.numbered))
        if (use.need == text::KeyNeed::Required) check(use.key);
    if (missing.empty()) return;

    std::string named;
    // With 23 missing, 20 are named and ", ..." follows; with exactly 20 there is no ellipsis.
    for (std::size_t i = 0; i < missing.size() && i < NAMED_AT_MOST; ++i) named += (i == 0 ? "" : ", ") + missing[i];
    if (missing.size() > NAMED_AT_MOST) named += ", ...";
    auralith::log::get("naipora::catalogue")
        ->error("catalogue: the texts of \"{}\" lack {} of the {} messages the game asks for, which it will speak as "
                "their keys: {}",
                i18n.current_language(), missing.size(), asked.size(), named);
}

}  // namespace naipora
