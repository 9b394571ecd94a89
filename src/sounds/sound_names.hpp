#pragma once
// The game's one list of sound names. Every sound the game plays is named
// here: as a constant for a fixed cue, or by a function for the names built
// from a node kind, an act, a music track and stem, or an enemy id. The
// build's sound generator makes one file for every name in `all_names()`,
// and a test fails when src/ holds a sound-name literal outside this list.
//
// Adding a sound: declare its constant in its family below, add it to the
// family's table in sound_names.cpp, and give it a recipe in the generator
// (tools/naipora-soundgen), which refuses to run while a name lacks one.
//
// A name is the file's path under the asset folder's "sounds" folder, without
// extension ("ui/move"). Optional names (`card_sound`, `enemy_move_sound`,
// `boss_part_sound`) are played only when a file exists; none is generated.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "run/map.hpp"

namespace naipora::sounds {

// The engine's own menu and reader cues, and the game's interface cues.
namespace ui {
inline constexpr std::string_view MOVE = "ui/move";
inline constexpr std::string_view CONFIRM = "ui/confirm";
inline constexpr std::string_view BACK = "ui/back";
inline constexpr std::string_view MOVER = "ui/mover";
inline constexpr std::string_view CONFIRMAR = "ui/confirmar";
inline constexpr std::string_view ATRAS = "ui/atras";
inline constexpr std::string_view ERROR = "ui/error";
inline constexpr std::string_view CONFIRMAR_PENDIENTE = "ui/confirmar-pendiente";
inline constexpr std::string_view AYUDA = "ui/ayuda";
inline constexpr std::string_view MENU_ABRIR = "ui/menu-abrir";
inline constexpr std::string_view REPETIR = "ui/repetir";
inline constexpr std::string_view FICHAR = "ui/fichar";
inline constexpr std::string_view BUFFER_BORDE = "ui/buffer-borde";
inline constexpr std::string_view BUFFER_CAMBIAR = "ui/buffer-cambiar";
inline constexpr std::string_view BUFFER_ELEMENTO = "ui/buffer-elemento";
inline constexpr std::string_view CARTA_ATAQUE = "ui/carta-ataque";
inline constexpr std::string_view CARTA_HABILIDAD = "ui/carta-habilidad";
inline constexpr std::string_view CARTA_PODER = "ui/carta-poder";
inline constexpr std::string_view CARTA_ESTADO = "ui/carta-estado";
inline constexpr std::string_view CARTA_BICHO = "ui/carta-bicho";
}  // namespace ui

// Fight cues: turns, cards, hits, block, statuses, saturation, intents,
// rhythm moves and the fight's economy.
namespace combate {
inline constexpr std::string_view TURNO_INICIO = "combate/turno-inicio";
inline constexpr std::string_view TURNO_ENEMIGO = "combate/turno-enemigo";
inline constexpr std::string_view TURNO_FIN = "combate/turno-fin";
inline constexpr std::string_view CARTA_JUGAR = "combate/carta-jugar";
inline constexpr std::string_view CARTA_ROBAR = "combate/carta-robar";
inline constexpr std::string_view CARTA_DESCARTAR = "combate/carta-descartar";
inline constexpr std::string_view CARTA_AGOTAR = "combate/carta-agotar";
inline constexpr std::string_view BARAJAR = "combate/barajar";
inline constexpr std::string_view RUIDO_ENTRA = "combate/ruido-entra";
inline constexpr std::string_view GOLPE_LEVE = "combate/golpe-leve";
inline constexpr std::string_view GOLPE_MEDIO = "combate/golpe-medio";
inline constexpr std::string_view GOLPE_FUERTE = "combate/golpe-fuerte";
inline constexpr std::string_view DANO_RECIBIDO = "combate/dano-recibido";
inline constexpr std::string_view DANO_RECIBIDO_FUERTE = "combate/dano-recibido-fuerte";
inline constexpr std::string_view BLOQUEO_GANAR = "combate/bloqueo-ganar";
inline constexpr std::string_view BLOQUEO_ABSORBER = "combate/bloqueo-absorber";
inline constexpr std::string_view BLOQUEO_PERFECTO = "combate/bloqueo-perfecto";
inline constexpr std::string_view CURAR = "combate/curar";
inline constexpr std::string_view ENEMIGO_CURA = "combate/enemigo-cura";
inline constexpr std::string_view ENEMIGO_MUERE = "combate/enemigo-muere";
inline constexpr std::string_view ESTADO_MEJORA = "combate/estado-mejora";
inline constexpr std::string_view ESTADO_EMPEORA = "combate/estado-empeora";
inline constexpr std::string_view ESTADO_ECO = "combate/estado-eco";
inline constexpr std::string_view ESTADO_INMOVILIZADO = "combate/estado-inmovilizado";
inline constexpr std::string_view SATURACION_SUBE = "combate/saturacion-sube";
inline constexpr std::string_view SATURACION_BAJA = "combate/saturacion-baja";
inline constexpr std::string_view SATURACION_5 = "combate/saturacion-5";
inline constexpr std::string_view SATURACION_10 = "combate/saturacion-10";
inline constexpr std::string_view INTENCION_ATAQUE = "combate/intencion-ataque";
inline constexpr std::string_view INTENCION_BLOQUEO = "combate/intencion-bloqueo";
inline constexpr std::string_view INTENCION_MEJORA = "combate/intencion-mejora";
inline constexpr std::string_view INTENCION_ESTORBO = "combate/intencion-estorbo";
inline constexpr std::string_view INTENCION_RITMO = "combate/intencion-ritmo";
inline constexpr std::string_view INTENCION_TEXTO = "combate/intencion-texto";
inline constexpr std::string_view INTENCION_DESCONOCIDA = "combate/intencion-desconocida";
inline constexpr std::string_view INTENCION_CAMBIA = "combate/intencion-cambia";
inline constexpr std::string_view BASTON_TOC_CUENTA = "combate/baston-toc-cuenta";
inline constexpr std::string_view BASTON_TOC = "combate/baston-toc";
inline constexpr std::string_view BASTON_IMPACTO = "combate/baston-impacto";
inline constexpr std::string_view ORO_GANAR = "combate/oro-ganar";
inline constexpr std::string_view ORO_PERDER = "combate/oro-perder";
inline constexpr std::string_view CONSUMIBLE_USAR = "combate/consumible-usar";
inline constexpr std::string_view ACCESORIO_ACTIVA = "combate/accesorio-activa";
}  // namespace combate

// Card play sounds shared by a kind of card.
namespace cartas {
inline constexpr std::string_view BICHO = "cartas/bicho";
inline constexpr std::string_view RUIDO = "cartas/ruido";
}  // namespace cartas

// Enemy cues that are not an enemy's own voice (see `enemy_sound`).
namespace enemigos {
inline constexpr std::string_view EXPERTO_EXAMEN = "enemigos/experto-examen";
}  // namespace enemigos

// The map screen (node kinds: `map_node_sound`).
namespace mapa {
inline constexpr std::string_view MOVER = "mapa/mover";
inline constexpr std::string_view BORDE = "mapa/borde";
inline constexpr std::string_view MARCA = "mapa/marca";
inline constexpr std::string_view MARCA_QUITAR = "mapa/marca-quitar";
inline constexpr std::string_view PUNTO_INTERES = "mapa/punto-interes";
inline constexpr std::string_view VIAJAR = "mapa/viajar";
}  // namespace mapa

// Rooms, events and their listening puzzles.
namespace eventos {
inline constexpr std::string_view OPCION = "eventos/opcion";
inline constexpr std::string_view RESULTADO_BUENO = "eventos/resultado-bueno";
inline constexpr std::string_view RESULTADO_MALO = "eventos/resultado-malo";
inline constexpr std::string_view CARTA_MEJORAR = "eventos/carta-mejorar";
inline constexpr std::string_view RECOMPENSA_CARTAS = "eventos/recompensa-cartas";
inline constexpr std::string_view DESCANSO_SENTARSE = "eventos/descanso-sentarse";
inline constexpr std::string_view DESCANSO_CURAR = "eventos/descanso-curar";
inline constexpr std::string_view TESORO_ABRIR = "eventos/tesoro-abrir";
inline constexpr std::string_view TIENDA_ENTRAR = "eventos/tienda-entrar";
inline constexpr std::string_view TIENDA_COMPRAR = "eventos/tienda-comprar";
inline constexpr std::string_view TIENDA_ELIMINAR = "eventos/tienda-eliminar";
// The lift: doors, one beep per floor 1.2 s apart, the arrival.
inline constexpr std::string_view ASCENSOR_PUERTAS = "eventos/ascensor-puertas";
inline constexpr std::string_view ASCENSOR_PITIDO = "eventos/ascensor-pitido";
inline constexpr std::string_view ASCENSOR_DING = "eventos/ascensor-ding";
// The bus: the start, then a stop or a traffic light 1.0 s later.
inline constexpr std::string_view AUTOBUS_ARRANQUE = "eventos/autobus-arranque";
inline constexpr std::string_view AUTOBUS_PARADA = "eventos/autobus-parada";
inline constexpr std::string_view AUTOBUS_SEMAFORO = "eventos/autobus-semaforo";
// The cans and the pharmacy boxes, by content number 0, 1, 2; 1.8 s apart.
inline constexpr std::string_view LATA_LIQUIDO = "eventos/lata-liquido";
inline constexpr std::string_view LATA_SOLIDOS = "eventos/lata-solidos";
inline constexpr std::string_view LATA_PEGAJOSO = "eventos/lata-pegajoso";
inline constexpr std::string_view FARMACIA_BLISTER = "eventos/farmacia-blister";
inline constexpr std::string_view FARMACIA_PASTILLAS = "eventos/farmacia-pastillas";
inline constexpr std::string_view FARMACIA_SOBRES = "eventos/farmacia-sobres";
inline constexpr std::array<std::string_view, 3> LATAS = {LATA_LIQUIDO, LATA_SOLIDOS, LATA_PEGAJOSO};
inline constexpr std::array<std::string_view, 3> FARMACIA = {FARMACIA_BLISTER, FARMACIA_PASTILLAS, FARMACIA_SOBRES};
}  // namespace eventos

// Short musical phrases for the fight's and the run's big moments.
namespace stingers {
inline constexpr std::string_view VICTORIA = "stingers/victoria";
inline constexpr std::string_view DERROTA = "stingers/derrota";
inline constexpr std::string_view CAMBIO_FASE = "stingers/cambio-fase";
inline constexpr std::string_view ELITE_APARECE = "stingers/elite-aparece";
inline constexpr std::string_view JEFE_APARECE = "stingers/jefe-aparece";
inline constexpr std::string_view JEFE_DERROTADO = "stingers/jefe-derrotado";
inline constexpr std::string_view RECOMPENSA_RARA = "stingers/recompensa-rara";
inline constexpr std::string_view ACTO_COMPLETADO = "stingers/acto-completado";
inline constexpr std::string_view PARTIDA_GANADA = "stingers/partida-ganada";
inline constexpr std::string_view DESESPERACION = "stingers/desesperacion";
}  // namespace stingers

// Looping music outside fights (the map's by act: `map_music`).
namespace musica {
inline constexpr std::string_view MENU = "musica/menu";
inline constexpr std::string_view EVENTO = "musica/evento";
inline constexpr std::string_view DESCANSO = "musica/descanso";
inline constexpr std::string_view TIENDA = "musica/tienda";
}  // namespace musica

// The lower-case word of each map node kind, in `NodeKind` order.
inline constexpr std::array<std::string_view, 7> MAP_NODE_KINDS = {"combate", "elite",    "evento", "tienda",
                                                                   "descanso", "tesoro", "jefe"};
static_assert(MAP_NODE_KINDS.size() == NODE_KIND_NAMES.size());

// The stems of a combat track, in the order the adaptive music holds them.
inline constexpr std::array<std::string_view, 5> MUSIC_STEMS = {"base", "ritmo", "armonia", "peligro", "remate"};

// Every combat track the adaptive music can choose: one per act, the elite
// fights, and each phase of each boss.
inline constexpr std::array<std::string_view, 11> COMBAT_TRACKS = {
    "combate-a1",     "combate-a2",     "combate-a3",        "combate-elite",
    "jefe-cadena-f1", "jefe-cadena-f2", "jefe-obra-f1",      "jefe-obra-f2",
    "jefe-actualizacion-f1", "jefe-actualizacion-f2", "jefe-actualizacion-f3",
};

// The acts whose map has music of its own.
inline constexpr int MAP_MUSIC_ACTS = 3;

// "mapa/nodo-<kind>", with the kind's word from `MAP_NODE_KINDS`.
std::string map_node_sound(NodeKind kind);
// "musica/mapa-a<act>"; generated for acts 1 to `MAP_MUSIC_ACTS`.
std::string map_music(int act);
// "musica/<track>-<stem>".
std::string music_stem(std::string_view track, std::string_view stem);
// "enemigos/<id>": an enemy's voice, generated for every row of the enemy tables.
std::string enemy_sound(std::string_view enemy_id);
// Optional names, never generated: "enemigos/<id>-<move>", "enemigos/jefe-<name>"
// and "cartas/<card id>".
std::string enemy_move_sound(std::string_view enemy_id, std::string_view move);
std::string boss_part_sound(std::string_view name);
std::string card_sound(std::string_view card_id);

// The fixed names of the families above, in family order.
const std::vector<std::string_view>& fixed_names();

// Every name the game may play and the generator makes, sorted, each once:
// the fixed names, the map nodes and map music, every enemy row's voice and
// every stem of every combat track.
const std::vector<std::string>& all_names();

}  // namespace naipora::sounds
