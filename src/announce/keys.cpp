/*
 * Gathers the announcer's message keys into one constant table and hands out a read-only view of
 * it, so a check can walk them all without naming each.
 */
#include "announce/keys.hpp"

namespace naipora::announce {

namespace {

using namespace key;

// Nothing ties this list to the header: a key declared there but left out here still compiles and
// is then missed by whoever reads the table. A Levels array goes in element by element, because
// the element type is deduced from the initialisers and each must be a MessageKey.
constexpr std::array kMessageKeys = {
    robas,          turno_tuyo,       turno_enemigo,      energia_penalizada, energia_inicio,
    barajas,        carta_agotada,    recibes_carta_mazo, recibes_carta,      recibes_carta_descarte,
    juegas,         juegas_objetivo,  carta_minimalista,  dano_enemigo_bloqueado,
    dano[0],        dano[1],          dano[2],
    dano_bloqueado[0], dano_bloqueado[1], dano_bloqueado[2],
    dano_recibido[0], dano_recibido[1], dano_recibido[2], dano_recibido_sin_fuente,
    bloqueo[0],     bloqueo[1],       bloqueo[2],         bloqueo_enemigo,    bloqueo_pierdes,
    curacion,       curacion_enemigo, estado_ganas,       estado_termina,     estado_enemigo_gana,
    estado_termina_enemigo, poder,    saturacion_sube,    saturacion_cruza_10, saturacion_cruza_5,
    saturacion_baja, saturacion_baja_de_5, intencion_siguiente, intencion_desconocida, enemigo_usa,
    enemigo_aparece, enemigo_muere,   oro_ganas,          oro_pierdes,        ritmo_resumen,
    accesorio,      consumible_usado, victoria,           derrota,            buffer_tu,
};

}  // namespace

// The table has static storage, so the returned span stays valid for the whole run.
std::span<const MessageKey> message_keys() { return kMessageKeys; }

}  // namespace naipora::announce
