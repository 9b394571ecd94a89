/*
 * Builds sound names from their parts and gathers them into two lists. The fixed list holds the
 * header's constants as views; the full list adds the names composed for node kinds, map acts,
 * enemies and music stems, calling the same builders that other code calls, so a listed name and a
 * requested one cannot drift apart. Both lists are made on first use and kept for the rest of the
 * program, and making the full list makes the fixed one on the way.
 */
#include "sounds/sound_names.hpp"

#include <algorithm>

#include <auralith/fatal_error.hpp>

#include "content/enemies/enemies.hpp"

namespace naipora::sounds {

namespace {

// Reserves the joined length first, so the two appends need no further growth. The result owns its
// characters, which lets callers pass temporaries, as the nested calls in `music_stem` do.
std::string join(std::string_view a, std::string_view b) {
    std::string out;
    out.reserve(a.size() + b.size());
    out.append(a);
    out.append(b);
    return out;
}

// A constant declared in the header but left out here is also absent from `all_names`, and the
// compiler does not notice. The views point at string literals, so they stay valid for the whole
// program.
std::vector<std::string_view> make_fixed() {
    return {
        ui::MOVE, ui::CONFIRM, ui::BACK, ui::MOVER, ui::CONFIRMAR, ui::ATRAS, ui::ERROR, ui::CONFIRMAR_PENDIENTE,
        ui::AYUDA, ui::MENU_ABRIR, ui::REPETIR, ui::FICHAR, ui::BUFFER_BORDE, ui::BUFFER_CAMBIAR,
        ui::BUFFER_ELEMENTO, ui::CARTA_ATAQUE, ui::CARTA_HABILIDAD, ui::CARTA_PODER, ui::CARTA_ESTADO,
        ui::CARTA_BICHO,

        combate::TURNO_INICIO, combate::TURNO_ENEMIGO, combate::TURNO_FIN, combate::CARTA_JUGAR,
        combate::CARTA_ROBAR, combate::CARTA_DESCARTAR, combate::CARTA_AGOTAR, combate::BARAJAR,
        combate::RUIDO_ENTRA, combate::GOLPE_LEVE, combate::GOLPE_MEDIO, combate::GOLPE_FUERTE,
        combate::DANO_RECIBIDO, combate::DANO_RECIBIDO_FUERTE, combate::BLOQUEO_GANAR, combate::BLOQUEO_ABSORBER,
        combate::BLOQUEO_PERFECTO, combate::CURAR, combate::ENEMIGO_CURA, combate::ENEMIGO_MUERE,
        combate::ESTADO_MEJORA, combate::ESTADO_EMPEORA, combate::ESTADO_ECO, combate::ESTADO_INMOVILIZADO,
        combate::SATURACION_SUBE, combate::SATURACION_BAJA, combate::SATURACION_5, combate::SATURACION_10,
        combate::INTENCION_ATAQUE, combate::INTENCION_BLOQUEO, combate::INTENCION_MEJORA,
        combate::INTENCION_ESTORBO, combate::INTENCION_RITMO, combate::INTENCION_TEXTO,
        combate::INTENCION_DESCONOCIDA, combate::INTENCION_CAMBIA, combate::BASTON_TOC_CUENTA,
        combate::BASTON_TOC, combate::BASTON_IMPACTO, combate::ORO_GANAR, combate::ORO_PERDER,
        combate::CONSUMIBLE_USAR, combate::ACCESORIO_ACTIVA,

        cartas::BICHO, cartas::RUIDO,

        enemigos::EXPERTO_EXAMEN,

        mapa::MOVER, mapa::BORDE, mapa::MARCA, mapa::MARCA_QUITAR, mapa::PUNTO_INTERES, mapa::VIAJAR,

        eventos::OPCION, eventos::RESULTADO_BUENO, eventos::RESULTADO_MALO, eventos::CARTA_MEJORAR,
        eventos::RECOMPENSA_CARTAS, eventos::DESCANSO_SENTARSE, eventos::DESCANSO_CURAR, eventos::TESORO_ABRIR,
        eventos::TIENDA_ENTRAR, eventos::TIENDA_COMPRAR, eventos::TIENDA_ELIMINAR, eventos::ASCENSOR_PUERTAS,
        eventos::ASCENSOR_PITIDO, eventos::ASCENSOR_DING, eventos::AUTOBUS_ARRANQUE, eventos::AUTOBUS_PARADA,
        eventos::AUTOBUS_SEMAFORO, eventos::LATA_LIQUIDO, eventos::LATA_SOLIDOS, eventos::LATA_PEGAJOSO,
        eventos::FARMACIA_BLISTER, eventos::FARMACIA_PASTILLAS, eventos::FARMACIA_SOBRES,

        stingers::VICTORIA, stingers::DERROTA, stingers::CAMBIO_FASE, stingers::ELITE_APARECE,
        stingers::JEFE_APARECE, stingers::JEFE_DERROTADO, stingers::RECOMPENSA_RARA, stingers::ACTO_COMPLETADO,
        stingers::PARTIDA_GANADA, stingers::DESESPERACION,

        musica::MENU, musica::EVENTO, musica::DESCANSO, musica::TIENDA,
    };
}

// Returns owned strings, because the composed names have no literal behind them for a view to
// point at.
std::vector<std::string> make_all() {
    std::vector<std::string> out;
    for (const std::string_view name : fixed_names()) out.emplace_back(name);
    // The index doubles as the `NodeKind` value, so this relies on the kinds being numbered from 0
    // without gaps, in the order of `MAP_NODE_KINDS`.
    for (std::size_t k = 0; k < MAP_NODE_KINDS.size(); ++k) out.push_back(map_node_sound(static_cast<NodeKind>(k)));
    for (int act = 1; act <= MAP_MUSIC_ACTS; ++act) out.push_back(map_music(act));
    for (const auto& table : content::enemies::ENEMY_TABLES)
        for (const EnemyDef& def : table) out.push_back(enemy_sound(def.id));
    // Tracks times stems: 11 tracks with 5 stems each give 55 names.
    for (const std::string_view track : COMBAT_TRACKS)
        for (const std::string_view stem : MUSIC_STEMS) out.push_back(music_stem(track, stem));
    // `unique` drops only neighbouring equals, so the sort has to come first. An enemy id found in
    // two tables thus ends up as one name.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

}  // namespace

std::string map_node_sound(NodeKind kind) {
    const auto k = static_cast<std::size_t>(kind);
    // Guards the array access below against a value outside the enum, for example one cast from a
    // bad number. Kind 3 gives "mapa/nodo-tienda"; kind 7 stops here.
    if (k >= MAP_NODE_KINDS.size()) auralith::fatal("unknown node kind " + std::to_string(k));
    return join("mapa/nodo-", MAP_NODE_KINDS[k]);
}

std::string map_music(int act) { return "musica/mapa-a" + std::to_string(act); }

// Track "combate-a1" with stem "base" gives "musica/combate-a1-base".
std::string music_stem(std::string_view track, std::string_view stem) {
    return join(join("musica/", track), join("-", stem));
}

std::string enemy_sound(std::string_view enemy_id) { return join("enemigos/", enemy_id); }

// Extends the name from `enemy_sound`, so a move's sound shares the prefix of the enemy's voice.
std::string enemy_move_sound(std::string_view enemy_id, std::string_view move) {
    return join(enemy_sound(enemy_id), join("-", move));
}

std::string boss_part_sound(std::string_view name) { return join("enemigos/jefe-", name); }

std::string card_sound(std::string_view card_id) { return join("cartas/", card_id); }

// The function-local static is initialised once, at the first call, so no order of static
// initialisation between source files matters. Callers may keep the reference.
const std::vector<std::string_view>& fixed_names() {
    static const std::vector<std::string_view> names = make_fixed();
    return names;
}

const std::vector<std::string>& all_names() {
    static const std::vector<std::string> names = make_all();
    return names;
}

}  // namespace naipora::sounds
