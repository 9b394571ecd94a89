#pragma once
// The messages the game asks for: the fixed key lists of each module that
// words something, as `naipora-catalogue-check` reads them, and the check at
// start that the catalogues in use hold them. A catalogue file missing or
// cut short makes the game speak message keys; the log then names them.
#include <auralith/i18n.hpp>

#include <span>
#include <vector>

#include "core/note_keys.hpp"

namespace naipora {

struct GameKeyLists {
    std::vector<std::span<const MessageKey>> fixed;     // required as they stand
    std::vector<std::span<const MessageKey>> regional;  // also read in their regional forms
    std::vector<std::span<const MessageKey>> numbered;  // bases of numbered families
};

// A module that asks for messages of its own adds its list here.
const GameKeyLists& game_key_lists();

// Logs an error naming the first required messages the catalogues in use
// lack, in the order of the lists above (the screens' own texts first, then
// the content's). Nothing when none is missing.
void check_catalogue(const auralith::I18n& i18n);

}  // namespace naipora
