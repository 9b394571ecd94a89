/*
 * Scans the living enemies by index, either to heal the one missing most hp or to collect those
 * that share an id.
 */
#include "content/enemies/util.hpp"

#include "content/support.hpp"

namespace naipora::content::enemies::util {

void heal_most_wounded(Combat& c, std::size_t i, std::int32_t amount) {
    std::size_t target = i;
    std::int64_t most = -1;
    for (const std::size_t k : c.living_enemies()) {
        if (k == i) continue;
        const Enemy& e = c.enemy_at(k);
        const std::int64_t missing = static_cast<std::int64_t>(e.max_hp) - e.hp;
        // Since most starts at -1, even an unhurt ally (0 missing) takes the place of i.
        if (missing >= most) {
            most = missing;
            target = k;
        }
    }
    // When no other enemy lives, the target is still i, which may itself be dead.
    if (amount > 0 && c.enemy_at(target).alive != 0) support::heal_enemy(c, target, amount);
}

std::vector<std::size_t> living_with_id(const Combat& c, std::string_view id) {
    std::vector<std::size_t> out;
    for (const std::size_t k : c.living_enemies()) {
        if (c.enemy_at(k).def->id == id) out.push_back(k);
    }
    return out;
}

}  // namespace naipora::content::enemies::util
