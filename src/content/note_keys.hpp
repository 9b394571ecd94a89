#pragma once
// The message keys the cards and potions push: notes (`CombatEvent::Note`),
// notes on an enemy (`CombatEvent::EnemyNote`) and the prompts of the card
// choices they raise. The texts word each key; the comment after a key names
// its arguments (none when there is no comment).
#include <string_view>

namespace naipora::content::keys {

// ---- notes
inline constexpr std::string_view kPreguntaIgnorada = "combate-pregunta-ignorada";
inline constexpr std::string_view kSinAtaquesEnRobo = "combate-sin-ataques-en-robo";
inline constexpr std::string_view kDescarteVacio = "combate-descarte-vacio";
inline constexpr std::string_view kCruzasSolo = "combate-cruzas-solo";
inline constexpr std::string_view kBotonAtaca = "combate-boton-ataca";
inline constexpr std::string_view kBotonBloquea = "combate-boton-bloquea";
inline constexpr std::string_view kBotonRoba = "combate-boton-roba";
inline constexpr std::string_view kCartaVuelve = "combate-carta-vuelve";
inline constexpr std::string_view kBloqueoRobado = "combate-bloqueo-robado";  // bloqueo
inline constexpr std::string_view kSinRuido = "consumible-sin-ruido";
inline constexpr std::string_view kManoRetenida = "consumible-mano-retenida";
inline constexpr std::string_view kConsumibleDescarteVacio = "consumible-descarte-vacio";
inline constexpr std::string_view kManoGratis = "consumible-mano-gratis";
inline constexpr std::string_view kManoMejorada = "consumible-mano-mejorada";
inline constexpr std::string_view kRoboVacio = "consumible-robo-vacio";

// ---- notes on an enemy
inline constexpr std::string_view kEnlace = "enlace";
inline constexpr std::string_view kNadaSinNosotros = "nada-sin-nosotros";

// ---- prompts of card choices
inline constexpr std::string_view kEligeAtaque = "combate-elige-ataque";
inline constexpr std::string_view kEligeCartaMano = "combate-elige-carta-mano";
inline constexpr std::string_view kEligeAgotar = "combate-elige-agotar";
inline constexpr std::string_view kEligeDescartar = "combate-elige-descartar";
inline constexpr std::string_view kEligeAbaratar = "combate-elige-abaratar";
inline constexpr std::string_view kEligeDescarte = "consumible-elige-descarte";
inline constexpr std::string_view kEligeRobo = "consumible-elige-robo";

}  // namespace naipora::content::keys
