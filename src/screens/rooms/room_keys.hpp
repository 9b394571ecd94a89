#pragma once
// The messages of the room screens (events with their puzzles and results,
// rewards and recruiting, rest, treasure, shop) with the arguments they are
// given; the catalogue check reads these lists. The event texts are worked
// out from the event catalogue and the resolution's result keys, so a new
// option or result cannot go out without its text.
//
// "menu-volver" (the map's), "consumible-tirado" (the fight's), "info-oro",
// "info-vida", "info-sin-accesorios" and "buffer-vacio-carta" are asked for
// by the lists of the screens that wrote them first.
#include <span>

#include "core/note_keys.hpp"

namespace naipora::screens {

// Read as they stand, in one wording.
std::span<const MessageKey> room_keys();
// Read in their regional forms ("-es-ES", "-es-419"): the events' titles,
// stories, options, questions, objects and results, and the first line of
// each numbered room text.
std::span<const MessageKey> room_regional_keys();
// The bases of numbered texts (base-1, base-2, ...), read in their regional
// forms: the events' stories and results, and the rest, treasure and shop
// lines of which one or all are read.
std::span<const MessageKey> room_numbered_keys();

}  // namespace naipora::screens
