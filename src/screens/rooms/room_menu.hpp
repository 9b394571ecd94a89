#pragma once
// What the room screens share: the game's flavour of the engine menu, the
// reading of a menu again when a screen comes back on top, the line cursor
// that steps through a card's description with Ctrl+ArrowUp / Ctrl+ArrowDown,
// numbered narration texts, and the choice of a room's regional variant and
// of one text among numbered variants. Main thread only.
#include <auralith/i18n.hpp>
#include <auralith/menu.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace auralith {
class App;
}

namespace naipora::screens {

// The engine menu with the game's cursor, activation and leave sounds, no
// role words and no wrap (the cursor stops at the ends).
auralith::Menu game_menu(std::string title, std::vector<auralith::MenuItem> items);
// The same with an empty title: screens built before they have anything to
// show, which build their real menu on entry.
auralith::Menu game_menu_untitled(std::vector<auralith::MenuItem> items);
// A room screen's on_resume: reads its menu again (title, then the item).
void resume_menu(auralith::Menu& menu, auralith::App& app);

// Which thing's lines were browsed last, and the line spoken last.
struct LineCursor {
    std::string key;
    std::size_t index = 0;
};

// Speaks the next (step < 0, Ctrl+ArrowUp) or previous (step > 0) line with
// the review buffers' edge texts and sounds. Another key starts again at the
// first line; an empty list says "buffer-vacio-carta".
void browse_lines(LineCursor& cursor, auralith::App& app, std::optional<std::string_view> key, int step,
                  std::span<const std::string> lines);
// The fronts over `browse_lines`: true when Ctrl (without Alt) with ArrowUp
// or ArrowDown was handled this frame, false to let the screen go on. The
// rest screen browses a card's upgrade, the shop and rewards its details, in
// the held run's region (`Ambas` without a run).
bool browse_upgrade_preview(LineCursor& cursor, auralith::App& app, std::optional<std::string_view> key,
                            std::optional<std::string_view> card);
bool browse_card_details(LineCursor& cursor, auralith::App& app, std::optional<std::string_view> key,
                         std::optional<std::pair<std::string_view, bool>> card);

// The messages key-1, key-2, ... up to the first missing (at most 19), each
// in its regional form when the catalogue has one.
std::vector<std::string> text_lines(const auralith::App& app, std::string_view key, std::uint8_t variant,
                                    std::span<const auralith::TrArg> args = {});

}  // namespace naipora::screens

namespace naipora::run {

// The regional variant of a room's texts: 1 (Spain) or 2 (Latin America)
// from the options' region; a coin flip for `Ambas`, which does not replay.
std::uint8_t text_region_variant(const auralith::App& app);
// One of the numbered messages key-1 ... key-n chosen at random (n counted
// up to the first missing), in its regional form; empty when there is none.
std::string variant_text(const auralith::App& app, std::string_view key, std::uint8_t variant,
                         std::span<const auralith::TrArg> args = {});

}  // namespace naipora::run
