#pragma once
// Hooks of the bosses and their parts (rows in the enemy catalogue).
#include <cstddef>

#include "core/combat.hpp"

namespace naipora::content::enemies::jefes {

Intent cadena_plan(Combat& c, std::size_t i);
void cadena_act(Combat& c, std::size_t i);
void cadena_react(Combat& c, std::size_t i, const EnemyEvent& ev);

// "jefe-cadena-nvda" and "jefe-cadena-jaws".
Intent minion_plan(Combat& c, std::size_t i);
void minion_act(Combat& c, std::size_t i);
void minion_react(Combat& c, std::size_t i, const EnemyEvent& ev);

void obra_spawn(Combat& c, std::size_t i);
Intent obra_plan(Combat& c, std::size_t i);
void obra_act(Combat& c, std::size_t i);
void obra_react(Combat& c, std::size_t i, const EnemyEvent& ev);

Intent actualizacion_plan(Combat& c, std::size_t i);
void actualizacion_act(Combat& c, std::size_t i);
void actualizacion_react(Combat& c, std::size_t i, const EnemyEvent& ev);

}  // namespace naipora::content::enemies::jefes
