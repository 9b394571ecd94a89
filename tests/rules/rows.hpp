#pragma once
// A few small content rows of the tests' own, installed in place of the real
// catalogue so each rule is tested against rows whose behaviour is obvious.
#include <string>
#include <vector>

#include "content/fight_helpers.hpp"
#include "core/combat.hpp"
#include "core/defs.hpp"

namespace rules_test {

using namespace naipora;

// Hook calls recorded by the test rows, in order ("react 0 LostHp 5").
std::vector<std::string>& hook_log();

// Installs the test rows for the life of the object and clears the hook log.
class TestRows {
public:
    TestRows();

private:
    content::ScopedTables scope_;
};

// A fight against test enemies as the rules tests set it (50 hp, no gold,
// no cards, region Espana: no variant draw), on the shared fixture.
inline Combat make_fight(const std::vector<std::string>& enemies, std::uint64_t seed = 1) {
    return naipora::testing::make_fight({.enemies = enemies, .seed = seed, .hp = 50, .max_hp = 50, .gold = 0, .auto_rhythm = 0});
}
using naipora::testing::events_of;
using naipora::testing::put;
// Adds a relic row by id.
void give_relic(Combat& c, std::string_view id);
// Event kinds of the log, by name.
std::vector<std::string> event_names(const Combat& c);

}  // namespace rules_test
