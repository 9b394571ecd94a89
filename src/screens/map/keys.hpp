#pragma once
// The fixed messages of the map screen, its descriptions, the introduction,
// the potions screen and the map's pause menu, with the arguments they are
// given. The screens name their keys from here and the catalogue check reads
// the whole list, so no text goes out without being written. Keys shared
// with the fight ("info-vida", "pila-mazo", "consumible-tirado", the pause
// menu's labels) are listed again with the arguments given here.
#include <span>
#include <string>
#include <string_view>

#include "core/note_keys.hpp"
#include "run/map.hpp"

namespace naipora::screens::map_key {

// The map's answers and moves.
inline constexpr MessageKey inicio_rama{"mapa-inicio-rama"};
inline constexpr MessageKey poi_ninguno{"mapa-poi-ninguno"};
inline constexpr MessageKey poi_modo_todos{"mapa-poi-modo-todos"};
inline constexpr MessageKey poi_modo_alcanzables{"mapa-poi-modo-alcanzables"};
inline constexpr MessageKey marca_puesta{"mapa-marca-puesta"};
inline constexpr MessageKey marca_quitada{"mapa-marca-quitada"};
inline constexpr MessageKey marcas_borradas{"mapa-marcas-borradas"};
inline constexpr MessageKey confirmar_viajar{"confirmar-viajar", {"nodo"}};
// Travel refused: the node is not one of the next steps, though it may well
// be reachable further on, so it is not the description's "unreachable".
inline constexpr MessageKey viaje_solo_siguientes{"mapa-viaje-solo-siguientes"};
inline constexpr MessageKey viajas{"mapa-viajas", {"tipo"}};
inline constexpr MessageKey info_vida{"info-vida", {"vida", "max"}};
inline constexpr MessageKey info_oro{"info-oro", {"oro"}};
inline constexpr MessageKey info_jefe{"info-jefe", {"jefe"}};
inline constexpr MessageKey info_pila{"info-pila", {"pila", "n"}};
inline constexpr MessageKey pila_mazo{"pila-mazo"};
inline constexpr MessageKey accesorios{"combate-accesorios"};
inline constexpr MessageKey sin_accesorios{"info-sin-accesorios"};

// The act's announcement: "acto-<n>-titulo", then the optional lines
// "acto-<n>-entrada-<i>" up to the first missing.
inline constexpr MessageKey partida_acto{"partida-acto", {"acto", "titulo"}};
inline constexpr MessageKey cuadricula{"mapa-cuadricula", {"pisos", "columnas"}};
// What the act change did to the hero: the heal, then each relic's fee.
inline constexpr MessageKey acto_curacion{"mapa-acto-curacion", {"vida", "total", "max"}};
inline constexpr MessageKey acto_cuota{"mapa-acto-cuota", {"accesorio", "oro", "total"}};
inline constexpr int ACT_ENTRANCE_LINES_MAX = 9;
std::string act_title_key(int act);
std::string act_entrance_key(int act, int line);

// The introduction of a new run: its title and the lines "intro-<n>".
inline constexpr MessageKey nueva_partida{"menu-nueva-partida"};
inline constexpr std::string_view intro_prefix = "intro";
inline constexpr MessageKey intro_pista{"intro-pista"};

// A node's description.
inline constexpr MessageKey nodo_actual{"mapa-nodo-actual", {"tipo", "piso", "columna"}};
inline constexpr MessageKey nodo{"mapa-nodo", {"tipo", "piso", "columna", "pasos"}};
inline constexpr MessageKey nodo_jefe_final{"mapa-nodo-jefe-final", {"tipo", "piso", "columna", "pasos"}};
inline constexpr MessageKey nodo_visitado{"mapa-nodo-visitado"};
inline constexpr MessageKey nodo_marcado{"mapa-nodo-marcado"};
inline constexpr MessageKey nodo_no_alcanzable{"mapa-nodo-no-alcanzable"};
inline constexpr MessageKey final_rama{"mapa-final-rama"};
inline constexpr MessageKey sin_bifurcacion{"mapa-sin-bifurcacion", {"rama"}};
inline constexpr MessageKey bifurca{"mapa-bifurca", {"n", "ramas"}};
inline constexpr MessageKey rama_izquierda{"mapa-rama-izquierda", {"tipo", "columna"}};
inline constexpr MessageKey rama_centro{"mapa-rama-centro", {"tipo", "columna"}};
inline constexpr MessageKey rama_derecha{"mapa-rama-derecha", {"tipo", "columna"}};
inline constexpr MessageKey caminos{"mapa-caminos", {"lista"}};
inline constexpr MessageKey camino{"mapa-camino", {"tipo", "columna"}};
inline constexpr MessageKey titulo{"mapa-titulo", {"acto"}};
inline constexpr MessageKey resumen{"mapa-resumen", {"resumen"}};
inline constexpr MessageKey resumen_tipo{"mapa-resumen-tipo", {"tipo", "min", "max"}};
inline constexpr MessageKey resumen_tipo_fijo{"mapa-resumen-tipo-fijo", {"tipo", "n"}};
// "mapa-nodo-<kind word>".
std::string node_kind_key(NodeKind kind);

// The potions screen.
inline constexpr MessageKey consumibles_titulo{"consumibles-titulo", {"n", "huecos"}};
inline constexpr MessageKey consumibles_vacio{"consumibles-vacio", {"huecos"}};
inline constexpr MessageKey menu_volver{"menu-volver"};
inline constexpr MessageKey accion_usar{"consumible-accion-usar", {"consumible"}};
inline constexpr MessageKey accion_tirar{"consumible-accion-tirar", {"consumible"}};
inline constexpr MessageKey accion_volver{"consumible-accion-volver"};
inline constexpr MessageKey curado{"consumible-curado", {"vida"}};
inline constexpr MessageKey solo_combate{"consumible-solo-combate"};
inline constexpr MessageKey tirado{"consumible-tirado", {"consumible"}};
inline constexpr MessageKey confirmar_tirar{"consumible-confirmar-tirar-mapa", {"consumible"}};

// The map's pause menu.
inline constexpr MessageKey pausa_titulo{"pausa-titulo"};
inline constexpr MessageKey pausa_continuar{"pausa-continuar"};
inline constexpr MessageKey pausa_opciones{"pausa-opciones"};
inline constexpr MessageKey pausa_ayuda{"pausa-ayuda"};
inline constexpr MessageKey pausa_salir_menu{"pausa-salir-menu"};
inline constexpr MessageKey pausa_abandonar{"pausa-abandonar"};
inline constexpr MessageKey pausa_abandonar_tooltip{"pausa-abandonar-tooltip"};
inline constexpr MessageKey pausa_guardado{"pausa-guardado"};
inline constexpr MessageKey pausa_guardado_error{"pausa-guardado-error"};
inline constexpr MessageKey confirmar_abandonar{"confirmar-abandonar"};

}  // namespace naipora::screens::map_key

namespace naipora::screens {

// Every key above, the act titles and the act and introduction lines the
// shipped catalogue writes.
std::span<const MessageKey> map_screen_keys();

}  // namespace naipora::screens
