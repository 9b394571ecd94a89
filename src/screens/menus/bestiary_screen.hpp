#pragma once
// The bestiary ("zumbillopedia"): every enemy of the three acts and their
// bosses, hidden until the progress record has seen it, with whether the
// player has recruited it. The three committee members share one entry,
// "comite"; boss parts and the test enemies have none.
#include <auralith/menu/text_reader.hpp>

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace auralith {
class App;
}

namespace naipora::menu {

// The id the committee's members are listed under.
inline constexpr std::string_view BESTIARY_COMITE = "comite";

// The listed ids in table order: act 1, act 2, act 3, the bosses.
std::vector<std::string_view> bestiary_enemy_ids();

// The id is in the list, or it is "comite" and the list holds one of its
// members (an id that begins with "comite").
bool bestiary_contains(std::span<const std::string> list, std::string_view id);

// A reader named "zumbillopedia" over the stored progress record: a
// description, the counts, one line per listed enemy and, once every enemy
// has been seen, a closing line.
auralith::TextReader bestiary_screen(auralith::App& app);

}  // namespace naipora::menu
