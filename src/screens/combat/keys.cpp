/*
 * Keeps one compile-time table of message keys, each with the argument names its text takes, and
 * hands it out as a read-only span. The combat code asks for these texts by string literals in its
 * own files, so nothing ties a lookup to its entry here. A key renamed there, or an argument added
 * to a call, needs the same change in this table.
 */
#include "screens/combat/keys.hpp"

#include <array>

#include "screens/menus/keys.hpp"

namespace naipora::screens {

namespace {

// Argument names have to match the call that fills the text: play_error_text gives
// "error-sin-energia" carta, coste and energia, so its entry lists those three. A key without a
// second brace takes no arguments, like "combate-error-inmovilizado", which is looked up by key
// alone. The array's length is deduced from the entries, so a new line needs no count changed. The
// press-again key comes from the menu constants because the map's list carries it too.
constexpr std::array kCombatScreenKeys = {
    // Opening, choices, exam and end.
    MessageKey{"combate-empieza"},
    MessageKey{"combate-elige"},
    MessageKey{"combate-elige-hecho"},
    MessageKey{"combate-elige-marcada", {"n", "max"}},
    MessageKey{"combate-elige-quitada"},
    MessageKey{"combate-elige-faltan"},
    MessageKey{"combate-explorar-jugar", {"carta"}},
    MessageKey{"combate-explorar-descartar", {"carta"}},
    MessageKey{"combate-examen", {"enemigo"}},
    MessageKey{"combate-examen-saltar"},
    MessageKey{"combate-continuar"},
    // Rows and targets.
    MessageKey{"carta-posicion", {"n", "total"}},
    MessageKey{"objetivo-enemigo", {"enemigo", "vida", "intencion"}},
    MessageKey{"objetivo-elige", {"carta"}},
    MessageKey{"objetivo-cancelado"},
    MessageKey{"objetivo-cancelado-consumible"},
    MessageKey{"consumible-confirmar-tirar", {"consumible"}},
    MessageKey{"consumible-tirado", {"consumible"}},
    // Refusals.
    MessageKey{"combate-error-no-es-tu-turno"},
    MessageKey{"error-sin-energia", {"carta", "coste", "energia"}},
    MessageKey{"error-injugable", {"carta"}},
    MessageKey{"error-sin-objetivo"},
    MessageKey{"error-solo-admins", {"n"}},
    MessageKey{"combate-error-inmovilizado"},
    MessageKey{"consumible-ninguno"},
    MessageKey{"consumible-pasivo"},
    // Rhythm and the end of a turn.
    MessageKey{"ritmo-aviso", {"enemigo", "golpes", "dano"}},
    MessageKey{"ritmo-aviso-carta", {"golpes"}},
    MessageKey{"confirmar-fin-turno", {"energia"}},
    MessageKey{"combate-fin-turno"},
    // The fight's pause menu.
    MessageKey{"pausa-titulo"},
    MessageKey{"pausa-continuar"},
    MessageKey{"pausa-opciones"},
    MessageKey{"pausa-ayuda"},
    MessageKey{"pausa-abandonar"},
    MessageKey{"pausa-abandonar-tooltip"},
    MessageKey{"pausa-abandonar-practica"},
    MessageKey{"pausa-abandonar-practica-tooltip"},
    MessageKey{"confirmar-abandonar-combate"},
    MessageKey{"confirmar-abandonar-practica"},
    menu::press_again_key,
    // The help of the fight and of the target choice, line by line.
    MessageKey{"ayuda-combate-titulo"},
    MessageKey{"ayuda-combate-1"},
    MessageKey{"ayuda-combate-2"},
    MessageKey{"ayuda-combate-3"},
    MessageKey{"ayuda-combate-4"},
    MessageKey{"ayuda-combate-5"},
    MessageKey{"ayuda-combate-6"},
    MessageKey{"ayuda-combate-7"},
    MessageKey{"ayuda-combate-8"},
    MessageKey{"ayuda-combate-9"},
    MessageKey{"ayuda-combate-10"},
    MessageKey{"ayuda-combate-11"},
    MessageKey{"ayuda-combate-12"},
    MessageKey{"ayuda-combate-13"},
    MessageKey{"ayuda-combate-14"},
    MessageKey{"ayuda-combate-15"},
    MessageKey{"ayuda-combate-16"},
    MessageKey{"ayuda-combate-17"},
    MessageKey{"ayuda-combate-18"},
    MessageKey{"ayuda-objetivo-titulo"},
    MessageKey{"ayuda-objetivo-1"},
    MessageKey{"ayuda-objetivo-2"},
    MessageKey{"ayuda-objetivo-3"},
    MessageKey{"ayuda-objetivo-4"},
    MessageKey{"ayuda-objetivo-5"},
};

}  // namespace

// The array has static storage, so the span stays valid for the whole run of the program and
// nothing is copied.
std::span<const MessageKey> combat_screen_keys() { return kCombatScreenKeys; }

}  // namespace naipora::screens
