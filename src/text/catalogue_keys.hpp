#pragma once
// Every message the game's texts may ask for, worked out from the code's own
// lists: the content tables (cards, relics, potions, enemies with their move
// and note keys), the rules' statuses and note keys, the glossary, and the
// fixed keys of each module that words something. The catalogue check reads
// it to find missing texts and arguments no caller passes.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/note_keys.hpp"

namespace naipora::text {

enum class KeyNeed : std::uint8_t {
    Required,  // the text must exist
    Optional,  // read when it exists
    Numbered,  // a family key + "-" + n, n from 1 up, read when it exists
};

// How the key is looked up with a speech variant: its "-es-ES" and "-es-419"
// forms are read, never read, or not allowed at all (card names, so a card
// is never called two things).
enum class Regional : std::uint8_t { Read, Unread, Forbidden };

struct KeyUse {
    std::string key;
    std::vector<std::string> args;  // every argument some caller passes
    KeyNeed need = KeyNeed::Required;
    Regional regional = Regional::Unread;
    std::string_view group;  // what kind of text it is, for reports
};

// The keys of the content, the rules' notes and prompts, and the keys of the
// code's own lists, one entry per key (the arguments of the same key asked
// for by several callers are merged), sorted by key. The lists' keys are
// required; `regional_lists` are also read in their regional forms (the
// rooms' and events' texts), and `numbered_lists` hold the bases of numbered
// families (base-1, base-2, ...) read in their regional forms, none required.
std::vector<KeyUse> catalogue_keys(std::span<const std::span<const MessageKey>> fixed_lists,
                                   std::span<const std::span<const MessageKey>> regional_lists = {},
                                   std::span<const std::span<const MessageKey>> numbered_lists = {});

}  // namespace naipora::text
