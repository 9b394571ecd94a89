#pragma once
// The help of one topic: the reader titled "ayuda-<topic>-titulo" whose
// lines are "ayuda-<topic>-1", "-2", ... up to the first missing one.
// Callers push it on the engine's text screen.
#include <auralith/menu/text_reader.hpp>

#include <string_view>

namespace auralith {
class App;
}

namespace naipora::menu {

auralith::TextReader help_screen(auralith::App& app, std::string_view topic);

}  // namespace naipora::menu
