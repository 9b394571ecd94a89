/*
 * Declares the functions through which this act's enemies take part in a fight, each given the
 * Combat and the enemy's index. A plan hook picks an Intent, mostly from the enemy's turn count,
 * and the act hook later recognises that move by its id and performs it. Spawn hooks set starting
 * statuses or variables, and react hooks answer events such as the start or end of the player's
 * turn, often settling what an act hook armed earlier.
 */
#pragma once
// Hooks of the act 2 enemies (rows in the enemy catalogue). "semaforo" acts
// with the shared plain act.
#include <cstddef>

#include "core/combat.hpp"

namespace naipora::content::enemies::act2 {

Intent agarrabrazos_plan(Combat& c, std::size_t i);
void agarrabrazos_act(Combat& c, std::size_t i);

Intent admirador_plan(Combat& c, std::size_t i);
void admirador_act(Combat& c, std::size_t i);

void patinete_spawn(Combat& c, std::size_t i);
Intent patinete_plan(Combat& c, std::size_t i);
// Performs the call for another patinete; the damage is dealt in the react hook below.
void patinete_act(Combat& c, std::size_t i);
void patinete_react(Combat& c, std::size_t i, const EnemyEvent& ev);

Intent bastonero_plan(Combat& c, std::size_t i);
void bastonero_act(Combat& c, std::size_t i);

Intent tocaperros_plan(Combat& c, std::size_t i);
void tocaperros_act(Combat& c, std::size_t i);
void tocaperros_react(Combat& c, std::size_t i, const EnemyEvent& ev);

void semaforo_spawn(Combat& c, std::size_t i);
Intent semaforo_plan(Combat& c, std::size_t i);
void semaforo_react(Combat& c, std::size_t i, const EnemyEvent& ev);

Intent conductor_plan(Combat& c, std::size_t i);
void conductor_act(Combat& c, std::size_t i);
void conductor_react(Combat& c, std::size_t i, const EnemyEvent& ev);

Intent curandero_plan(Combat& c, std::size_t i);
void curandero_act(Combat& c, std::size_t i);

void terraza_spawn(Combat& c, std::size_t i);
Intent terraza_plan(Combat& c, std::size_t i);
void terraza_act(Combat& c, std::size_t i);

Intent aeropuerto_plan(Combat& c, std::size_t i);
void aeropuerto_act(Combat& c, std::size_t i);

Intent captador_plan(Combat& c, std::size_t i);
void captador_act(Combat& c, std::size_t i);
void captador_react(Combat& c, std::size_t i, const EnemyEvent& ev);

// Draws a random number on even turns, so calling it has an effect.
Intent perro_suelto_plan(Combat& c, std::size_t i);
void perro_suelto_act(Combat& c, std::size_t i);

Intent gps_plan(Combat& c, std::size_t i);
void gps_act(Combat& c, std::size_t i);

}  // namespace naipora::content::enemies::act2
