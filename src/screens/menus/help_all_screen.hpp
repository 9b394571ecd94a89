#pragma once
// The whole help, read from the main menu: every topic in turn, each as its
// title line followed by its numbered lines ("ayuda-<topic>-titulo",
// "ayuda-<topic>-1", "-2", ... up to the first missing one). A topic with no
// messages adds nothing.
#include <auralith/menu/text_reader.hpp>

#include <array>
#include <string_view>

namespace auralith {
class App;
}

namespace naipora::menu {

// Every help topic, in the order the whole help reads them; each is also the
// topic of a screen's own help (F1).
inline constexpr std::array<std::string_view, 9> HELP_TOPICS = {
    "general", "menu", "combate", "objetivo", "mapa", "tienda", "descanso", "recompensas", "evento",
};

// A reader named "ayuda", titled "ayuda-titulo", its cursor on the first line.
auralith::TextReader help_all_screen(auralith::App& app);

}  // namespace naipora::menu
