#pragma once
// Hooks of the act 3 enemies (rows in the enemy catalogue). "velocista" acts
// with the shared plain act; the three committee members share one set.
#include <cstddef>
#include <vector>

#include "core/combat.hpp"

namespace naipora::content::enemies::act3 {

// Indices of the living committee members (ids beginning with "comite-"),
// in index order.
std::vector<std::size_t> living_committee(const Combat& c);

Intent experto_plan(Combat& c, std::size_t i);
void experto_act(Combat& c, std::size_t i);
void experto_react(Combat& c, std::size_t i, const EnemyEvent& ev);

void vendedor_spawn(Combat& c, std::size_t i);
Intent vendedor_plan(Combat& c, std::size_t i);
void vendedor_act(Combat& c, std::size_t i);

Intent velocista_plan(Combat& c, std::size_t i);

Intent overlay_plan(Combat& c, std::size_t i);
void overlay_act(Combat& c, std::size_t i);
void overlay_react(Combat& c, std::size_t i, const EnemyEvent& ev);

// "comite-presidencia", "comite-secretaria" and "comite-consultoria".
Intent committee_plan(Combat& c, std::size_t i);
void committee_act(Combat& c, std::size_t i);
void committee_react(Combat& c, std::size_t i, const EnemyEvent& ev);

Intent influencer_plan(Combat& c, std::size_t i);
void influencer_act(Combat& c, std::size_t i);

void ponente_spawn(Combat& c, std::size_t i);
Intent ponente_plan(Combat& c, std::size_t i);
void ponente_act(Combat& c, std::size_t i);

Intent startup_plan(Combat& c, std::size_t i);
void startup_act(Combat& c, std::size_t i);

Intent networking_plan(Combat& c, std::size_t i);
void networking_act(Combat& c, std::size_t i);

Intent descriptor_plan(Combat& c, std::size_t i);
void descriptor_act(Combat& c, std::size_t i);
void descriptor_react(Combat& c, std::size_t i, const EnemyEvent& ev);

Intent aplaudidor_plan(Combat& c, std::size_t i);
void aplaudidor_act(Combat& c, std::size_t i);

}  // namespace naipora::content::enemies::act3
