#pragma once
// The fixed messages of the review buffers, the information keys and the
// pile lists, with the arguments they are given; the catalogue check reads
// this list. "buffer-tu" and "intencion-siguiente" are shared with the
// announcer, whose list asks for them.
#include <span>

#include "core/note_keys.hpp"

namespace naipora::buffers {

std::span<const MessageKey> buffer_keys();

}  // namespace naipora::buffers
