// Setting up and starting a fight.
#include "core/combat.hpp"

namespace naipora {

// Builds a fight that is ready for start. Relics, potions and cards with unknown ids are skipped
// silently, whereas an unknown enemy id goes through the panicking lookup.
Combat Combat::create(CombatSetup setup) {
    Combat c;
    // Ids are taken from the definitions, not from the strings in `setup`, which are destroyed
    // when this call ends.
    for (const RelicState& r : setup.relics)
        if (const RelicDef* def = content::relics::relic_def(r.id)) c.relics.push_back({def->id, r.counter, 0, 0});
    for (const std::string& p : setup.potions)
        if (const PotionDef* def = content::potions::potion_def(p)) c.potions.push_back(def->id);
    c.hp = setup.hp;
    c.max_hp = setup.max_hp;
    c.gold = setup.gold;
    c.potion_slots = setup.potion_slots;
    c.auto_rhythm = setup.auto_rhythm;
    c.kind = setup.kind;
    c.region = setup.region;
    c.act = setup.act;
    c.desesperacion = setup.desesperacion;
    // The seed, region and desesperacion must be in place before the shuffle and the spawns below,
    // which depend on them.
    c.rng = setup.seed;
    c.next_card_id = 1;
    for (const DeckCard& d : setup.deck) {
        const CardDef* def = content::cards::card_def(d.id);
        if (def == nullptr) continue;
        CombatCard card;
        card.id = def->id;
        card.instance = c.next_card_id++;
        card.upgraded = d.upgraded ? 1 : 0;
        c.draw_pile.push_back(card);
    }
    c.shuffle(c.draw_pile);
    for (const std::string& id : setup.enemies) c.spawn_enemy(id);
    return c;
}

// Adds an enemy during setup or in the middle of a fight and returns its index.
std::size_t Combat::spawn_enemy(std::string_view id) {
    const EnemyDef& def = content::enemies::enemy_def_or_panic(id);
    std::uint8_t variant = def.variant;
    // A variant of 0 leaves the choice to the region, or to a coin toss outside the two named
    // ones.
    if (variant == 0) {
        switch (region) {
            case Region::Espana: variant = 1; break;
            case Region::Latam: variant = 2; break;
            default: variant = coin() ? 1 : 2; break;
        }
    }
    std::int32_t pct = 100;
    if (desesperacion >= 1 && def.kind == EnemyKind::Normal) pct = 110;
    if (desesperacion >= 10 && def.kind == EnemyKind::Boss) pct = 115;
    // Multiplied in 64 bits and rounded down: 45 hp at 110 percent is 49.5, stored as 49.
    const auto hp_now = static_cast<std::int32_t>(static_cast<std::int64_t>(def.hp) * pct / 100);
    Enemy e;
    e.def = &def;
    e.hp = hp_now;
    e.max_hp = hp_now;
    e.variant = variant;
    enemies.push_back(std::move(e));
    // `enemy_spoke` runs parallel to `enemies`, so both must grow together.
    enemy_spoke.push_back(0);
    const std::size_t index = enemies.size() - 1;
    // Runs before the first plan, so the plan sees whatever the spawn hook set up.
    if (def.on_spawn != nullptr) def.on_spawn(*this, index);
    Intent first = def.plan != nullptr ? def.plan(*this, index) : Intent{};
    enemies[index].intent = std::move(first);
    // Foresight and the appearance events apply to enemies that join once turns have begun.
    if (turn != 0) {
        const auto raise = [&] {
            if (enemies[index].foresight < 2) enemies[index].foresight = 2;
        };
        if (has_relic("gafas-inteligentes")) raise();
        if (has_relic("audiodescripcion")) {
            // A tie still counts as strongest: 40 hp beside another enemy's 40 keeps this true.
            bool strongest = true;
            for (std::size_t j = 0; j < enemies.size(); ++j)
                if (j != index && enemies[j].alive == 1 && enemies[j].hp > enemies[index].hp) strongest = false;
            if (strongest) raise();
        }
        push_event(combat_event::EnemyAppears{index});
        push_event(combat_event::IntentChanged{index});
    }
    return index;
}

// Runs the opening hooks, enemies first, then relics, then cards in the draw pile, and finally
// queues and runs the first player turn.
void Combat::start() {
    for (CombatRelic& r : relics)
        if (r.id == "macro-casera" || r.id == "teclado-mecanico" || r.id == "perro-en-formacion") r.counter = 0;
    for (std::size_t i = 0; i < enemies.size(); ++i) enemy_react(i, enemy_event::CombatStart{});
    relic_event(relic_event::CombatStart{});
    // Triggers are collected before any runs, because a hook that changes `draw_pile` would
    // invalidate the loop over it.
    std::vector<std::pair<std::uint32_t, CardTriggerFn>> triggers;
    for (const CombatCard& c : draw_pile) {
        const CardDef& def = content::cards::card_def_or_panic(c.id);
        if (def.on_trigger != nullptr) triggers.emplace_back(c.instance, def.on_trigger);
    }
    for (const auto& [inst, fn] : triggers) fn(*this, inst, CardTrigger::CombatStartInDrawPile);
    actions.push_back({PhaseKind::PlayerTurnStart, 0});
    run_actions();
}

}  // namespace naipora
