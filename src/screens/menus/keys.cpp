#include "screens/menus/keys.hpp"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game_config/game_config.hpp"

namespace naipora::menu {

namespace {

// The help topics whose texts are written for the whole help and the room
// screens, with the number of lines each is written with. The fight's two
// topics are the combat screen's.
struct HelpTopic {
    std::string_view topic;
    int lines;
};
constexpr std::array<HelpTopic, 7> kHelpTopics = {{
    {"general", 10},
    {"menu", 7},
    {"mapa", 10},
    {"tienda", 6},
    {"descanso", 5},
    {"recompensas", 7},
    {"evento", 6},
}};

constexpr std::array kFixedKeys = {
    MessageKey{"ayuda-titulo"},
    press_again_key,
    // The sound list; its card-type labels are the card texts'.
    MessageKey{"menu-aprender-sonidos"},
    MessageKey{"aprender-turno-tuyo"},
    MessageKey{"aprender-turno-enemigo"},
    MessageKey{"aprender-intencion-ataque"},
    MessageKey{"aprender-intencion-ritmo"},
    MessageKey{"aprender-intencion-texto"},
    MessageKey{"aprender-baston-cuenta"},
    MessageKey{"aprender-baston"},
    MessageKey{"aprender-bloqueo-perfecto"},
    MessageKey{"aprender-saturacion-5"},
    MessageKey{"aprender-saturacion-10"},
    MessageKey{"aprender-ruido"},
    // The bestiary, and the description of the committee's shared entry.
    MessageKey{"zumbillopedia-titulo"},
    MessageKey{"zumbillopedia-desc"},
    MessageKey{"zumbillopedia-contador", {"vistos", "fichados", "total"}},
    MessageKey{"zumbillopedia-vacia"},
    MessageKey{"zumbillopedia-entrada-oculta"},
    MessageKey{"zumbillopedia-entrada", {"nombre", "estado", "desc"}},
    MessageKey{"zumbillopedia-entrada-legendaria", {"nombre", "estado", "desc"}},
    MessageKey{"zumbillopedia-estado-visto"},
    MessageKey{"zumbillopedia-estado-fichado"},
    MessageKey{"zumbillopedia-completa"},
    MessageKey{"enemigo-comite-desc"},
    // The engine's answer to Shift+F1 on an item without a tooltip, in the
    // game's words.
    MessageKey{"menu-no-tooltip"},
};

// The help's and the options' keys, worked out from the topics and the
// option definitions.
std::vector<std::string> built_texts() {
    std::vector<std::string> texts;
    for (const HelpTopic& t : kHelpTopics) {
        const std::string base = "ayuda-" + std::string(t.topic);
        texts.push_back(base + "-titulo");
        for (int i = 1; i <= t.lines; ++i) texts.push_back(base + "-" + std::to_string(i));
    }
    for (const auralith::SettingDef& def : settings_defs()) {
        const std::string base = "settings-" + def.key;
        texts.push_back(base);
        texts.push_back(base + "-tooltip");
        if (const auto* choice = def.kind.choice()) {
            for (const std::string& value : choice->options) {
                texts.push_back(base + "-" + value);
                texts.push_back(base + "-" + value + "-tooltip");
            }
        }
    }
    return texts;
}

}  // namespace

std::span<const MessageKey> menu_keys() {
    static const BuiltKeys keys(kFixedKeys, built_texts());
    return keys.keys();
}

}  // namespace naipora::menu
