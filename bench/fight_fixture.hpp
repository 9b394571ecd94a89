#pragma once
// What the game-text benchmarks read: the shipped catalogue, and a started
// fight with the starter-like deck against five enemies that each let the
// player foresee three intents.
#include "auralith/i18n.hpp"
#include "core/combat.hpp"

namespace naipora::bench {

inline const auralith::I18n& shipped_catalogue() {
    static const auralith::I18n i18n = auralith::I18n::load(NAIPORA_SOURCE_DIR "/assets/locales", "es");
    return i18n;
}

inline Combat five_enemies() {
    CombatSetup s;
    for (const char* id : {"toque-baston", "toque-baston", "toque-baston", "toque-baston", "toque-baston", "paciencia",
                           "paciencia", "paciencia", "paciencia", "control", "decir-todo"})
        s.deck.push_back({id, false});
    s.enemies = {"notificaciones", "notificaciones", "notificaciones", "spam", "pregunton"};
    s.seed = 11;
    s.hp = s.max_hp = 70;
    s.gold = 99;
    s.auto_rhythm = 1;
    Combat c = Combat::create(std::move(s));
    c.start();
    for (Enemy& e : c.enemies) e.foresight = 3;
    return c;
}

}  // namespace naipora::bench
