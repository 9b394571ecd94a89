/*
 * Gathers the start screens' message keys into one list, joining the fixed ones with the level
 * keys, which are composed from a number.
 */
#include "screens/menus/start_keys.hpp"

#include <vector>

#include "run/run.hpp"
#include "screens/menus/keys.hpp"

namespace naipora::menu {

namespace start_key {

std::string level_name_key(std::uint8_t level) { return "desesperacion-" + std::to_string(level) + "-nombre"; }

std::string level_effect_key(std::uint8_t level) { return "desesperacion-" + std::to_string(level) + "-efecto"; }

}  // namespace start_key

namespace {

using namespace start_key;

// Listed by hand: a key added to the header is missing from start_keys() until it is added here
// too.
constexpr MessageKey kFixedKeys[] = {
    titulo, continuar, nueva_partida, zumbillopedia, opciones, ayuda, aprender_sonidos, salir, sin_partida,
    partida_no_legible, guardado_no_legible, ya_abierta, elegir_desesperacion, desesperacion_valor, empezar, volver,
    desesperacion_explica, confirmar_nueva, press_again_key, window_title, locale_name, storage_write_failed,
};

std::vector<std::string> level_keys() {
    std::vector<std::string> texts;
    // The upper bound is included, so levels 0 to 10 give 22 texts, name before effect.
    for (std::uint8_t level = 0; level <= DESESPERACION_MAX; ++level) {
        texts.push_back(level_name_key(level));
        texts.push_back(level_effect_key(level));
    }
    return texts;
}

}  // namespace

std::span<const MessageKey> start_keys() {
    // Static, so the list is built once, on the first call, and outlives the span handed out.
    static const BuiltKeys keys(kFixedKeys, level_keys());
    return keys.keys();
}

}  // namespace naipora::menu
