#pragma once
// The fixed messages of the game's start: the main menu, the new-run screen
// with the difficulty levels, what the game says of its saved data, the
// window's title, the language's own name and the line of a failed write
// (the engine reads those three by key). The screens name their keys from here
// and the catalogue check reads the whole list. "menu-nueva-partida",
// "menu-aprender-sonidos" and "menu-volver" are the map's and the menus' own
// texts, listed again because these screens say them too.
#include <cstdint>
#include <span>
#include <string>

#include "core/note_keys.hpp"

namespace naipora::menu::start_key {

// The main menu.
inline constexpr MessageKey titulo{"menu-titulo"};
inline constexpr MessageKey continuar{"menu-continuar"};
inline constexpr MessageKey nueva_partida{"menu-nueva-partida"};
inline constexpr MessageKey zumbillopedia{"menu-zumbillopedia"};
inline constexpr MessageKey opciones{"menu-opciones"};
inline constexpr MessageKey ayuda{"menu-ayuda"};
inline constexpr MessageKey aprender_sonidos{"menu-aprender-sonidos"};
inline constexpr MessageKey salir{"menu-salir"};
inline constexpr MessageKey sin_partida{"menu-sin-partida"};
// Said once when the menu first shows: the saved run or the whole storage
// document could not be read, and is kept.
inline constexpr MessageKey partida_no_legible{"menu-partida-no-legible"};
inline constexpr MessageKey guardado_no_legible{"menu-guardado-no-legible"};

// A second copy of the game on the same data folder says it and ends.
inline constexpr MessageKey ya_abierta{"aventura-ya-abierta"};

// The new-run screen.
inline constexpr MessageKey elegir_desesperacion{"menu-elegir-desesperacion"};
inline constexpr MessageKey desesperacion_valor{"menu-desesperacion-valor", {"n"}};
inline constexpr MessageKey empezar{"menu-empezar"};
inline constexpr MessageKey volver{"menu-volver"};
inline constexpr MessageKey desesperacion_explica{"desesperacion-explica"};
inline constexpr MessageKey confirmar_nueva{"confirmar-nueva-partida"};
// "desesperacion-<level>-nombre" and "desesperacion-<level>-efecto".
std::string level_name_key(std::uint8_t level);
std::string level_effect_key(std::uint8_t level);

// Read by the engine.
inline constexpr MessageKey window_title{"window-title"};
inline constexpr MessageKey locale_name{"locale-name"};
inline constexpr MessageKey storage_write_failed{"storage-write-failed"};

}  // namespace naipora::menu::start_key

namespace naipora::menu {

// Every key above, with the name and effect of each level 0 to 10.
std::span<const MessageKey> start_keys();

}  // namespace naipora::menu
