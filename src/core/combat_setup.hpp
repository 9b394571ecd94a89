#pragma once
// What a fight needs from the run: the run fills a `CombatSetup` and hands it
// to `Combat::create`. Ids here come from the run's save, so they are owned
// text; the fight keeps only the ids its tables know.
#include <cstdint>
#include <string>
#include <vector>

namespace naipora {

enum class CombatKind : std::uint8_t { Normal = 0, Elite = 1, Boss = 2 };
enum class Region : std::uint8_t { Espana = 0, Latam = 1, Ambas = 2 };

struct DeckCard {
    std::string id;
    bool upgraded = false;
    bool operator==(const DeckCard&) const = default;
};

struct RelicState {
    std::string id;
    std::int32_t counter = 0;
    bool operator==(const RelicState&) const = default;
};

struct CombatSetup {
    std::vector<DeckCard> deck;
    std::vector<RelicState> relics;
    std::vector<std::string> enemies;
    std::vector<std::string> potions;
    std::uint64_t seed = 0;  // the fight generator's state, unchanged
    std::uint64_t potion_slots = 0;
    std::int32_t hp = 0;
    std::int32_t max_hp = 0;
    std::int32_t gold = 0;
    std::uint8_t auto_rhythm = 0;
    CombatKind kind = CombatKind::Normal;
    Region region = Region::Ambas;
    std::uint8_t act = 1;
    std::uint8_t desesperacion = 0;

    // `CombatSetup::new`: the placeholder set-up of a fight outside a run
    // (the starter deck, 70 hp, 99 gold, seed 1). Defined with the run's
    // fights, which own the starter deck.
    static CombatSetup for_enemies(std::vector<std::string> enemies);
};

}  // namespace naipora
