#pragma once
// The messages the announcer words its sentences with, and their argument
// names. The announcer names its keys from here and the catalogue check
// reads `message_keys`, so no sentence goes out without a text for it.
// Keys that follow the verbosity are arrays indexed by `Verbosity`.
#include <array>
#include <span>

#include "core/note_keys.hpp"

namespace naipora::announce {

namespace key {
using Levels = std::array<MessageKey, 3>;  // breve, normal, detallado

inline constexpr MessageKey robas{"combate-robas", {"n"}};
inline constexpr MessageKey turno_tuyo{"combate-turno-tuyo", {"n"}};
inline constexpr MessageKey turno_enemigo{"combate-turno-enemigo"};
inline constexpr MessageKey energia_penalizada{"combate-energia-penalizada", {"energia", "n"}};
inline constexpr MessageKey energia_inicio{"combate-energia-inicio", {"energia"}};
inline constexpr MessageKey barajas{"combate-barajas"};
inline constexpr MessageKey carta_agotada{"combate-carta-agotada", {"carta"}};
inline constexpr MessageKey recibes_carta_mazo{"combate-recibes-carta-mazo", {"carta"}};
inline constexpr MessageKey recibes_carta{"combate-recibes-carta", {"carta"}};
inline constexpr MessageKey recibes_carta_descarte{"combate-recibes-carta-descarte", {"carta"}};
inline constexpr MessageKey juegas{"combate-juegas", {"carta"}};
inline constexpr MessageKey juegas_objetivo{"combate-juegas-objetivo", {"carta", "objetivo"}};
// A card the last boss has hidden, in place of its name.
inline constexpr MessageKey carta_minimalista{"carta-minimalista"};
// Damage to an enemy; at breve and normal the enemy's name goes in front.
inline constexpr MessageKey dano_enemigo_bloqueado{"dano-enemigo-bloqueado", {"objetivo", "dano"}};
inline constexpr Levels dano = {{
    {"dano-breve", {"dano"}},
    {"dano-normal", {"dano"}},
    {"dano-detallado", {"dano", "fuente", "objetivo", "vida"}},
}};
// Damage to the player.
inline constexpr Levels dano_bloqueado = {{
    {"dano-bloqueado-breve", {"dano", "bloqueo"}},
    {"dano-bloqueado-normal", {"dano", "bloqueo"}},
    {"dano-bloqueado-detallado", {"dano", "bloqueo"}},
}};
inline constexpr Levels dano_recibido = {{
    {"dano-recibido-breve", {"dano", "fuente", "vida"}},
    {"dano-recibido-normal", {"dano", "fuente", "vida"}},
    {"dano-recibido-detallado", {"dano", "fuente", "vida"}},
}};
// In detail, hp lost that nobody dealt.
inline constexpr MessageKey dano_recibido_sin_fuente{"dano-recibido-detallado-sin-fuente", {"dano", "vida"}};
inline constexpr Levels bloqueo = {{
    {"bloqueo-breve", {"bloqueo", "total"}},
    {"bloqueo-normal", {"bloqueo", "total"}},
    {"bloqueo-detallado", {"bloqueo", "total"}},
}};
inline constexpr MessageKey bloqueo_enemigo{"bloqueo-enemigo", {"enemigo", "bloqueo"}};
inline constexpr MessageKey bloqueo_pierdes{"bloqueo-pierdes"};
inline constexpr MessageKey curacion{"curacion", {"vida"}};
inline constexpr MessageKey curacion_enemigo{"curacion-enemigo", {"enemigo", "vida"}};
inline constexpr MessageKey estado_ganas{"estado-ganas", {"n", "estado"}};
inline constexpr MessageKey estado_termina{"estado-termina", {"estado"}};
inline constexpr MessageKey estado_enemigo_gana{"estado-enemigo-gana", {"enemigo", "n", "estado"}};
inline constexpr MessageKey estado_termina_enemigo{"estado-termina-enemigo", {"enemigo", "estado"}};
inline constexpr MessageKey poder{"combate-poder", {"carta"}};
inline constexpr MessageKey saturacion_sube{"saturacion-sube", {"n", "saturacion"}};
inline constexpr MessageKey saturacion_cruza_10{"saturacion-cruza-10"};
inline constexpr MessageKey saturacion_cruza_5{"saturacion-cruza-5", {"saturacion"}};
inline constexpr MessageKey saturacion_baja{"saturacion-baja", {"n", "saturacion"}};
inline constexpr MessageKey saturacion_baja_de_5{"saturacion-baja-de-5", {"umbral"}};
inline constexpr MessageKey intencion_siguiente{"intencion-siguiente", {"enemigo", "intencion"}};
inline constexpr MessageKey intencion_desconocida{"intencion-desconocida"};
inline constexpr MessageKey enemigo_usa{"combate-enemigo-usa", {"enemigo", "accion"}};
inline constexpr MessageKey enemigo_aparece{"enemigo-aparece", {"enemigo"}};
inline constexpr MessageKey enemigo_muere{"enemigo-muere", {"enemigo"}};
inline constexpr MessageKey oro_ganas{"oro-ganas", {"oro", "total"}};
inline constexpr MessageKey oro_pierdes{"oro-pierdes", {"oro", "total"}};
inline constexpr MessageKey ritmo_resumen{"ritmo-resumen", {"golpes", "perfectos"}};
inline constexpr MessageKey accesorio{"combate-accesorio", {"accesorio"}};
inline constexpr MessageKey consumible_usado{"consumible-usado", {"consumible"}};
inline constexpr MessageKey victoria{"combate-victoria"};
inline constexpr MessageKey derrota{"combate-derrota"};
// The word for the player, as a damage's source and the name of its review buffer.
inline constexpr MessageKey buffer_tu{"buffer-tu"};
}  // namespace key

// Every key above, each once.
std::span<const MessageKey> message_keys();

}  // namespace naipora::announce
