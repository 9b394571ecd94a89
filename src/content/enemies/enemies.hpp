#pragma once
// The enemy catalogue: five constant tables (act 1, act 2, act 3, bosses and
// their parts, test enemies) and the encounter groups each act builds its
// fights from. The lookup by id (`enemy_def`) is the registry's, declared
// with the records in core/defs.hpp.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <span>
#include <string_view>
#include <vector>

#include "core/combat.hpp"
#include "core/defs.hpp"
#include "core/note_keys.hpp"

namespace naipora::content::enemies {

extern const EnemyDef ACT1_ENEMIES[12];
extern const EnemyDef ACT2_ENEMIES[13];
extern const EnemyDef ACT3_ENEMIES[13];
extern const EnemyDef BOSS_ENEMIES[5];
extern const EnemyDef TEST_ENEMIES[2];

inline constexpr std::array<std::span<const EnemyDef>, 5> ENEMY_TABLES = {
    std::span<const EnemyDef>(ACT1_ENEMIES), std::span<const EnemyDef>(ACT2_ENEMIES),
    std::span<const EnemyDef>(ACT3_ENEMIES), std::span<const EnemyDef>(BOSS_ENEMIES),
    std::span<const EnemyDef>(TEST_ENEMIES),
};
inline constexpr std::size_t ENEMY_COUNT = 45;

// The message keys a row's hooks use, kept beside the rows so the texts, the
// catalogue check and the simulator read one list: every move its plan can
// return with the names of the intent's named values, every note its hooks
// push with their arguments, the phases a boss enters (the payloads of its
// EnemyPhase events), whether it plans hidden intents, and how many exam
// questions it asks.
struct MoveKey {
    std::string_view move;
    InlineList<std::string_view, 4> values{};
};
struct EnemyKeys {
    std::string_view id;
    InlineList<MoveKey, 8> moves{};
    InlineList<MessageKey, 8> notes{};
    InlineList<std::uint8_t, 2> phases{};
    bool hidden_intents = false;
    std::uint8_t questions = 0;
};
// One entry per enemy row, in table order.
extern const EnemyKeys ENEMY_KEYS[ENEMY_COUNT];
// The entry of a row id, or null.
const EnemyKeys* enemy_keys(std::string_view id);

// What an event of the fight's log pushes that no list names (an enemy's move
// or note, a narrator note, an argument name, a boss phase), or nothing.
std::optional<std::string> unlisted_key(const Combat& c, const CombatEvent& e);
// The same for an enemy's current intent: its move and its named values.
std::optional<std::string> unlisted_intent(const Combat& c, std::size_t enemy);

using EncounterGroup = std::vector<std::string_view>;
// The groups of an act and kind, in table order. Any act other than 1 to 3
// has no normal or elite groups and the final boss.
std::vector<EncounterGroup> encounters(std::uint8_t act, CombatKind kind);

// The act hook that only attacks.
void plain_act(Combat& c, std::size_t i);
// The test enemies: "prueba" never acts; "prueba-atacante" hits for 10 each turn.
Intent test_plan(Combat& c, std::size_t i);
void test_act(Combat& c, std::size_t i);
Intent test_attacker_plan(Combat& c, std::size_t i);

}  // namespace naipora::content::enemies
