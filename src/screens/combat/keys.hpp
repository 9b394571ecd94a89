#pragma once
// The fixed messages of the combat screen and of the fight's pause menu and
// help, with the arguments they are given; the catalogue check reads this
// list. Keys the screen shares with the announcer, the buffers and the card
// texts ("enemigo-aparece", "buffer-vacio-mano", "consumible-fila",
// "carta-minimalista") are asked for by their lists.
#include <span>

#include "core/note_keys.hpp"

namespace naipora::screens {

std::span<const MessageKey> combat_screen_keys();

}  // namespace naipora::screens
