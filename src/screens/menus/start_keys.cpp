#include "screens/menus/start_keys.hpp"

#include <vector>

#include "run/run.hpp"

namespace naipora::menu {

namespace start_key {

std::string level_name_key(std::uint8_t level) { return "desesperacion-" + std::to_string(level) + "-nombre"; }

std::string level_effect_key(std::uint8_t level) { return "desesperacion-" + std::to_string(level) + "-efecto"; }

}  // namespace start_key

namespace {

using namespace start_key;

constexpr MessageKey kFixedKeys[] = {
    titulo, continuar, nueva_partida, zumbillopedia, opciones, ayuda, aprender_sonidos, salir, sin_partida,
    elegir_desesperacion, desesperacion_valor, empezar, volver, desesperacion_explica, window_title, locale_name,
};

// The list's views of the level keys point into `texts`, complete before
// the first view is taken.
struct Built {
    std::vector<std::string> texts;
    std::vector<MessageKey> keys;
};

Built build() {
    Built b;
    for (std::uint8_t level = 0; level <= DESESPERACION_MAX; ++level) {
        b.texts.push_back(level_name_key(level));
        b.texts.push_back(level_effect_key(level));
    }
    b.keys.assign(std::begin(kFixedKeys), std::end(kFixedKeys));
    for (const std::string& text : b.texts) b.keys.push_back(MessageKey{text});
    return b;
}

}  // namespace

std::span<const MessageKey> start_keys() {
    static const Built built = build();
    return built.keys;
}

}  // namespace naipora::menu
