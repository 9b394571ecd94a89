#pragma once
// The main menu: the first screen of a normal start, and where the player
// comes back after a run, after leaving a run from the map and after a
// practice fight. It is the engine's menu screen built from message keys;
// each time it shows it drops any run still held, starts its music again
// from the beginning and offers "continuar" only while a readable saved run
// exists. F9 starts a practice fight against a random first-act enemy,
// which nothing records: no run is made and nothing is saved.
//
// The menu music starts as the map's and the rooms' do (music/music_start):
// decoded on the sound library's worker when it is not resident, so the first
// spoken menu is never held back by the decode, and free to leave the memory
// while a run plays other music. Until it is ready the menu is silent.
#include <auralith/screens/menu_screen.hpp>
#include <auralith/transition.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "screens/combat/combat_screen.hpp"
#include "screens/menus/start_keys.hpp"

namespace auralith {
class App;
class Menu;
}  // namespace auralith

namespace naipora::menu {

// (item id, label key), in menu order.
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 7> MAIN_MENU_ITEMS = {{
    {"continuar", start_key::continuar.key},
    {"nueva", start_key::nueva_partida.key},
    {"zumbillopedia", start_key::zumbillopedia.key},
    {"opciones", start_key::opciones.key},
    {"ayuda", start_key::ayuda.key},
    {"sonidos", start_key::aprender_sonidos.key},
    {"salir", start_key::salir.key},
}};

// Named "menu", titled "menu-titulo"; Back pops it, which ends the program.
std::unique_ptr<auralith::MenuScreen> main_menu(auralith::App& app);
// Run on entry and on every resume, before the menu is announced.
void main_menu_on_show(auralith::App& app, auralith::Menu& menu);
auralith::Transition main_menu_on_item(auralith::App& app, const std::string& id);

// F9: a practice fight seeded from the play clock.
auralith::Transition quick_combat(auralith::App& app);
// The practice fight's end: the fight is dropped and the menu comes back.
auralith::Transition practice_combat_done(auralith::App& app, screens::CombatResult result);
// One normal first-act enemy (table order) drawn by a wyrand seeded with
// `seed`; the practice fight and the self-test share it.
std::vector<std::string_view> random_act1_enemy(std::uint64_t seed);

}  // namespace naipora::menu
