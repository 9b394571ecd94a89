#pragma once
// The fixed messages of the game's menus, with the arguments they are given;
// the catalogue check reads this list: the whole help's title and the topics
// it alone reads, the sound list's labels, the bestiary, the engine's text
// for an item without a tooltip (which the game words itself), and the words
// of the game's options as the engine's settings screen asks for them (a
// label and a tooltip per option, a name and a tooltip per value of a
// choice), worked out from the option definitions themselves.
#include <span>

#include "core/note_keys.hpp"

namespace naipora::menu {

// The second-press confirmation's own words, shared by every menu that asks
// twice before something is lost (press_again.hpp); listed too.
inline constexpr MessageKey press_again_key{"confirmar-otra-vez", {"opcion"}};

std::span<const MessageKey> menu_keys();

}  // namespace naipora::menu
