/*
 * Declares free functions that give each enemy of this act its behaviour, with no types or state
 * of their own. Every function takes the whole fight by mutable reference and the enemy's index in
 * it, so one function serves several enemies of the same kind. A plan hook returns the Intent for
 * a turn, an act hook carries a turn out, and a react hook receives an EnemyEvent. Even the plan
 * hooks get a non-const Combat, so the signatures do not promise that planning leaves the fight
 * unchanged.
 */
#pragma once
// Hooks of the act 1 enemies (rows in the enemy catalogue).
#include <cstddef>

#include "core/combat.hpp"

namespace naipora::content::enemies::act1 {

// No react hook is declared for this enemy, nor for firma below.
Intent spam_plan(Combat& c, std::size_t i);
void spam_act(Combat& c, std::size_t i);

Intent pregunton_plan(Combat& c, std::size_t i);
void pregunton_act(Combat& c, std::size_t i);
void pregunton_react(Combat& c, std::size_t i, const EnemyEvent& ev);

Intent audionotero_plan(Combat& c, std::size_t i);
void audionotero_act(Combat& c, std::size_t i);
void audionotero_react(Combat& c, std::size_t i, const EnemyEvent& ev);

Intent boton_plan(Combat& c, std::size_t i);
void boton_act(Combat& c, std::size_t i);
void boton_react(Combat& c, std::size_t i, const EnemyEvent& ev);

Intent administrador_plan(Combat& c, std::size_t i);
void administrador_act(Combat& c, std::size_t i);
void administrador_react(Combat& c, std::size_t i, const EnemyEvent& ev);

// A spawn hook is declared just for this enemy and firma.
void captcha_spawn(Combat& c, std::size_t i);
Intent captcha_plan(Combat& c, std::size_t i);
void captcha_act(Combat& c, std::size_t i);
void captcha_react(Combat& c, std::size_t i, const EnemyEvent& ev);

Intent notificaciones_plan(Combat& c, std::size_t i);
void notificaciones_act(Combat& c, std::size_t i);
void notificaciones_react(Combat& c, std::size_t i, const EnemyEvent& ev);

Intent bot_atencion_plan(Combat& c, std::size_t i);
void bot_atencion_act(Combat& c, std::size_t i);
void bot_atencion_react(Combat& c, std::size_t i, const EnemyEvent& ev);

Intent confirmo_plan(Combat& c, std::size_t i);
void confirmo_act(Combat& c, std::size_t i);
void confirmo_react(Combat& c, std::size_t i, const EnemyEvent& ev);

void firma_spawn(Combat& c, std::size_t i);
Intent firma_plan(Combat& c, std::size_t i);
void firma_act(Combat& c, std::size_t i);

Intent rar_plan(Combat& c, std::size_t i);
void rar_act(Combat& c, std::size_t i);
void rar_react(Combat& c, std::size_t i, const EnemyEvent& ev);

Intent no_va_plan(Combat& c, std::size_t i);
void no_va_act(Combat& c, std::size_t i);
void no_va_react(Combat& c, std::size_t i, const EnemyEvent& ev);

}  // namespace naipora::content::enemies::act1
