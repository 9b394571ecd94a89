#pragma once
// The sound list of the main menu ("aprender"): the game's key sounds, each
// heard with its name. An entry whose name has no text or whose sound the
// library lacks is left out, and the entries after it move up.
#include <auralith/audio/audio.hpp>
#include <auralith/screens/sound_menu_screen.hpp>

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "sounds/sound_names.hpp"

namespace auralith {
class App;
}

namespace naipora::menu {

struct SoundEntry {
    std::string_view label_key;
    std::string_view sound;
};

// The list, in the order the player hears it.
inline constexpr std::array<SoundEntry, 16> SOUND_LIST = {{
    {"carta-tipo-ataque", sounds::ui::CARTA_ATAQUE},
    {"carta-tipo-habilidad", sounds::ui::CARTA_HABILIDAD},
    {"carta-tipo-poder", sounds::ui::CARTA_PODER},
    {"carta-tipo-estado", sounds::ui::CARTA_ESTADO},
    {"carta-tipo-bicho", sounds::ui::CARTA_BICHO},
    {"aprender-turno-tuyo", sounds::combate::TURNO_INICIO},
    {"aprender-turno-enemigo", sounds::combate::TURNO_ENEMIGO},
    {"aprender-intencion-ataque", sounds::combate::INTENCION_ATAQUE},
    {"aprender-intencion-ritmo", sounds::combate::INTENCION_RITMO},
    {"aprender-intencion-texto", sounds::combate::INTENCION_TEXTO},
    {"aprender-baston-cuenta", sounds::combate::BASTON_TOC_CUENTA},
    {"aprender-baston", sounds::combate::BASTON_TOC},
    {"aprender-bloqueo-perfecto", sounds::combate::BLOQUEO_PERFECTO},
    {"aprender-saturacion-5", sounds::combate::SATURACION_5},
    {"aprender-saturacion-10", sounds::combate::SATURACION_10},
    {"aprender-ruido", sounds::combate::RUIDO_ENTRA},
}};

// Titled "menu-aprender-sonidos", named "aprender".
std::unique_ptr<auralith::SoundMenuScreen> sounds_screen(auralith::App& app);

// Plays one entry's sound on "sfx" with the default parameters; the voice
// started, or none when the sound did not start.
std::vector<auralith::audio::VoiceHandle> sound_item(auralith::App& app, std::string_view sound);

}  // namespace naipora::menu
