#pragma once
// A few small content rows of the tests' own, installed in place of the real
// catalogue so each rule is tested against rows whose behaviour is obvious.
#include <string>
#include <vector>

#include "content/defs.hpp"
#include "core/combat.hpp"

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

// A fight with the given enemies spawned (region Espana: no variant draw).
Combat make_fight(const std::vector<std::string>& enemies, std::uint64_t seed = 1);
// Appends a card to a pile with a fresh instance; returns the instance.
std::uint32_t put(Combat& c, Pile pile, std::string_view id, std::uint8_t upgraded = 0);
// Adds a relic row by id.
void give_relic(Combat& c, std::string_view id);
// Event kinds of the log, by name.
std::vector<std::string> event_names(const Combat& c);

template <class E>
std::vector<E> events_of(const Combat& c) {
    std::vector<E> out;
    for (const auto& e : c.events)
        if (const auto* p = std::get_if<E>(&e)) out.push_back(*p);
    return out;
}

}  // namespace rules_test
