/*
 * Builds the map's numbered and per-kind message keys at run time and lists the map screen's
 * messages in one constant table. Most entries are named constants; the keys put together by the
 * three functions appear as literals, so a new act, entrance line or node kind has to be added to
 * the table by hand.
 */
#include "screens/map/keys.hpp"

#include <array>

#include "screens/menus/keys.hpp"
#include "sounds/sound_names.hpp"

namespace naipora::screens {

namespace map_key {

// Act 2 gives "acto-2-titulo"; the number is not checked against the acts that have a text.
std::string act_title_key(int act) { return "acto-" + std::to_string(act) + "-titulo"; }

// Act first, then line: (2, 1) gives "acto-2-entrada-1".
std::string act_entrance_key(int act, int line) {
    return "acto-" + std::to_string(act) + "-entrada-" + std::to_string(line);
}

// The kind is used as an index without a range check, so NodeKind and MAP_NODE_KINDS must keep the
// same order and length.
std::string node_kind_key(NodeKind kind) {
    return "mapa-nodo-" + std::string(sounds::MAP_NODE_KINDS[static_cast<std::size_t>(kind)]);
}

}  // namespace map_key

namespace {

using namespace map_key;

// The introduction's lines are written out too, since IntroScreen finds them by prefix and names
// none of them.
constexpr std::array kMapScreenKeys = {
    // The map.
    inicio_rama, poi_ninguno, poi_modo_todos, poi_modo_alcanzables, marca_puesta, marca_quitada, marcas_borradas,
    confirmar_viajar, viaje_solo_siguientes, viajas, info_vida, info_oro, info_jefe, info_pila, pila_mazo, accesorios,
    sin_accesorios,
    // The acts, with the entrance lines the catalogue writes.
    partida_acto, cuadricula, acto_curacion, acto_cuota, MessageKey{"acto-1-titulo"}, MessageKey{"acto-2-titulo"},
    MessageKey{"acto-3-titulo"},
    MessageKey{"acto-1-entrada-1"}, MessageKey{"acto-1-entrada-2"}, MessageKey{"acto-2-entrada-1"},
    MessageKey{"acto-2-entrada-2"}, MessageKey{"acto-3-entrada-1"}, MessageKey{"acto-3-entrada-2"},
    // The introduction, line by line.
    nueva_partida, intro_pista, MessageKey{"intro-1"}, MessageKey{"intro-2"}, MessageKey{"intro-3"},
    MessageKey{"intro-4"}, MessageKey{"intro-5"}, MessageKey{"intro-6"},
    // Descriptions.
    MessageKey{"mapa-nodo-combate"}, MessageKey{"mapa-nodo-elite"}, MessageKey{"mapa-nodo-evento"},
    MessageKey{"mapa-nodo-tienda"}, MessageKey{"mapa-nodo-descanso"}, MessageKey{"mapa-nodo-tesoro"},
    MessageKey{"mapa-nodo-jefe"}, nodo_actual, nodo, nodo_jefe_final, nodo_visitado, nodo_marcado,
    nodo_no_alcanzable, final_rama, sin_bifurcacion, bifurca, rama_izquierda, rama_centro, rama_derecha, caminos,
    camino, titulo, resumen, resumen_tipo, resumen_tipo_fijo,
    // Potions.
    consumibles_titulo, consumibles_vacio, menu_volver, accion_usar, accion_tirar, accion_volver, curado,
    solo_combate, tirado, confirmar_tirar, menu::press_again_key,
    // The pause menu.
    pausa_titulo, pausa_continuar, pausa_opciones, pausa_ayuda, pausa_salir_menu, pausa_abandonar,
    pausa_abandonar_tooltip, pausa_guardado, pausa_guardado_error, confirmar_abandonar,
};

}  // namespace

std::span<const MessageKey> map_screen_keys() { return kMapScreenKeys; }

}  // namespace naipora::screens
