// Every potion used in a fight, through the rules' use operation.
#include <gtest/gtest.h>

#include "auralith/wyrand.hpp"
#include "content/cards/cards.hpp"
#include "content/potions/potions.hpp"
#include "fight_helpers.hpp"

// Rows name only the fields they set; the rest keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace naipora {
namespace {

using namespace naipora::testing;
namespace ev = combat_event;

// Puts the potion on the belt and uses it.
PotionError use(Combat& c, std::string_view id, std::optional<std::size_t> target = std::nullopt) {
    // Stores the id held by the potion table, not the view passed by the caller.
    c.potions.push_back(content::potions::potion_def_or_panic(id).id);
    // The potion just added is the last one, so the index is right even if the belt already held
    // others.
    return c.use_potion(c.potions.size() - 1, target);
}

TEST(Potions, EffectsOnThePlayer) {
    // The four numbers are the state after the use, not the change it makes.
    struct Case {
        const char* id;
        std::int32_t block, energy, hp, saturation;
        Status status = Status::Fuerza;  // Fuerza with value 0: nothing to check
        std::int32_t value = 0;
    };
    // The player starts at 50 of 70 hp, 1 energy and saturation 6.
    const Case cases[] = {
        {"bloqueo", 12, 1, 50, 6},
        {"energia", 0, 3, 50, 6},
        {"fuerza", 0, 1, 50, 6, Status::Fuerza, 2},
        {"destreza", 0, 1, 50, 6, Status::Destreza, 2},
        {"estres-menos", 0, 1, 50, 2},
        {"curar", 0, 1, 65, 6},
        {"estres-cero", 0, 1, 50, 0, Status::Calma, 1},
        {"curar-grande", 0, 1, 70, 6},
        {"eco", 0, 1, 50, 6, Status::Eco, 1},
        {"esquiva", 0, 1, 50, 6, Status::Esquiva, 2},
        {"energia-siguiente", 0, 2, 50, 6, Status::EnergiaSiguiente, 2},
        {"doble-dano", 0, 1, 50, 6, Status::DobleDano, 1},
        {"ventana", 0, 1, 50, 6, Status::VentanaDoble, 3},
        {"espinas", 0, 1, 50, 6, Status::Espinas, 5},
        {"fuerza-temporal", 0, 1, 50, 6, Status::FuerzaTemporal, 5},
        {"pasa-de-largo", 0, 1, 50, 6, Status::PasaDeLargo, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.id);
        // The maximum stays at 70, so curar-grande is cut by it: 30 % of 70 is 21, and 50 + 21
        // would make 71.
        Combat c = make_fight({.enemies = {"prueba"}, .hp = 50});
        c.energy = 1;
        c.saturation = 6;
        // All the rows pass enemy 0 as target, though these potions act on the player.
        ASSERT_EQ(use(c, k.id, 0), PotionError::Ok);
        EXPECT_TRUE(c.potions.empty());
        // The use is logged before its effects, so it is the first event; the values written above
        // have logged nothing.
        EXPECT_EQ(std::get<ev::PotionUsed>(c.events.front()).id, k.id);
        EXPECT_EQ(c.block, k.block);
        EXPECT_EQ(c.energy, k.energy);
        EXPECT_EQ(c.hp, k.hp);
        EXPECT_EQ(c.saturation, k.saturation);
        if (k.value != 0) EXPECT_EQ(c.player_status(k.status), k.value);
        EXPECT_EQ(hp_lost(c, 0), 0) << "a target given to an untargeted potion is ignored";
    }
}

TEST(Potions, DirectFormsAndTheirEvents) {
    // Block and energy are written directly: no dexterity or frailty.
    Combat c = make_fight({.enemies = {"prueba"}, .deck = {"paciencia", "paciencia"}});
    // Both statuses would change the block of a card. An exact 12 shows that neither was applied.
    c.set_status(FighterRef::player(), Status::Destreza, 3);
    c.set_status(FighterRef::player(), Status::Fragil, 2);
    use(c, "bloqueo");
    EXPECT_EQ(c.block, 12);
    use(c, "energia");
    EXPECT_EQ(events_of<ev::Energy>(c), (std::vector<ev::Energy>{{2, 0}}));
    use(c, "robar");
    // The deck has only two cards, so this shows that at least two were drawn, not the potion's
    // full number.
    EXPECT_EQ(c.hand.size(), 2u);

    // estres-cero: the saturation cannot rise again this turn.
    c.saturation = 4;
    use(c, "estres-cero");
    // The potion has already brought 4 down to 0. These 3 must be refused, or the saturation would
    // read 3.
    c.add_saturation(3);
    EXPECT_EQ(c.saturation, 0);

    // curar-grande: 30 % of max hp; nothing below 1 hp of healing; 0 at full hp still heard.
    Combat tiny = make_fight({.enemies = {"prueba"}, .hp = 1, .max_hp = 3});
    use(tiny, "curar-grande");
    // 3 x 30 / 100 rounds down to 0, and then no event is logged at all.
    EXPECT_EQ(count_of<ev::Healed>(tiny), 0u);
    Combat full = make_fight({.enemies = {"prueba"}, .hp = 80, .max_hp = 80});
    use(full, "curar-grande");
    // Here the heal is 24 before the cap and 0 after it. The event is kept, unlike the one for a
    // heal that was 0 from the start.
    EXPECT_EQ(events_of<ev::Healed>(full), (std::vector<ev::Healed>{{0, 80, FighterRef::player()}}));
    Combat hurt = make_fight({.enemies = {"prueba"}, .hp = 40, .max_hp = 83});
    use(hurt, "curar-grande");
    EXPECT_EQ(events_of<ev::Healed>(hurt), (std::vector<ev::Healed>{{24, 64, FighterRef::player()}}))
        << "83 x 30 / 100";

    // estres-menos: less saturation, then a card.
    Combat calm = make_fight({.enemies = {"prueba"}, .deck = {"control"}});
    calm.saturation = 6;
    use(calm, "estres-menos");
    // 6 less 4 leaves 2, and the single card of the deck is drawn.
    EXPECT_EQ(calm.saturation, 2);
    EXPECT_EQ(ids(calm.hand), std::vector<std::string>{"control"});
}

TEST(Potions, DobleDanoIsNoFreshDebuff) {
    Combat c = make_fight({.enemies = {"prueba"}});
    // Both uses then fall within a player turn that can be ended.
    c.start();
    use(c, "doble-dano");
    use(c, "doble-dano");
    // The uses add up, one each.
    EXPECT_EQ(c.player_status(Status::DobleDano), 2);
    EXPECT_EQ(events_of<ev::StatusChanged>(c).back(),
              (ev::StatusChanged{Status::DobleDano, 1, 2, FighterRef::player()}));
    ASSERT_EQ(c.end_turn(), PlayError::Ok);
    EXPECT_EQ(c.player_status(Status::DobleDano), 1) << "it decays at this turn's end";
}

TEST(Potions, EffectsOnEnemies) {
    struct Case {
        const char* id;
        std::int32_t lost0, lost1;
        Status status = Status::Fuerza;
        std::int32_t value0 = 0, value1 = 0;
    };
    const Case cases[] = {
        {"dano", 20, 0},
        {"dano-todos", 10, 10},
        {"vulnerable", 0, 0, Status::Vulnerable, 3, 0},
        {"debil", 0, 0, Status::Debil, 3, 0},
        {"burocracia", 0, 0, Status::Burocracia, 7, 0},
        {"burocracia-todos", 0, 0, Status::Burocracia, 4, 4},
        {"publico", 0, 0, Status::Debil, 1, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.id);
        Combat c = make_fight({.enemies = {"prueba", "prueba"}});
        c.set_status(FighterRef::player(), Status::Fuerza, 5);  // no attack: strength plays no part
        // A new fight for each row, so the losses and statuses of one potion cannot add to those
        // of the next.
        ASSERT_EQ(use(c, k.id, 0), PotionError::Ok);
        EXPECT_EQ(hp_lost(c, 0), k.lost0);
        EXPECT_EQ(hp_lost(c, 1), k.lost1);
        EXPECT_EQ(c.enemies[0].status(k.status), k.value0);
        EXPECT_EQ(c.enemies[1].status(k.status), k.value1);
    }
    // publico also reveals every enemy and lets the texts look ahead.
    Combat c = make_fight({.enemies = {"prueba", "prueba"}});
    // Set above the value the potion gives, to show that it raises foresight to 2 but never lowers
    // it.
    c.enemies[1].foresight = 3;
    use(c, "publico");
    EXPECT_EQ(c.enemies[0].intent_revealed + c.enemies[1].intent_revealed, 2);
    EXPECT_EQ(c.enemies[0].foresight, 2);
    EXPECT_EQ(c.enemies[1].foresight, 3);
    // One event for each enemy, in the order of their indices.
    EXPECT_EQ(events_of<ev::IntentChanged>(c), (std::vector<ev::IntentChanged>{{0}, {1}}));
    // A targeted potion called without a target does nothing.
    Combat none = make_fight({.enemies = {"prueba"}});
    for (const char* id : {"dano", "vulnerable", "debil", "burocracia", "cincuenta"}) {
        const PotionDef& d = content::potions::potion_def_or_panic(id);
        // The potion's function is called directly, without use_potion. No PotionUsed is logged
        // that way, so an empty log proves that the function itself did nothing.
        d.on_use(none, d, std::nullopt);
    }
    EXPECT_TRUE(none.events.empty());
}

TEST(Potions, CincuentaHalvesItsTarget) {
    struct Case {
        const char* enemy;
        std::int32_t hp, loss;
    };
    // A common enemy loses half, rounded down: 41 gives 20. The boss loses 15 %, so 300 gives 45.
    // The loss is at least 1: half of 1 and 15 % of 5 both round down to 0.
    for (const Case k : {Case{"prueba", 1, 1}, Case{"prueba", 40, 20}, Case{"prueba", 41, 20}, Case{"jefe-cadena", 300, 45},
                         Case{"jefe-cadena", 5, 1}}) {
        Combat c = make_fight({.enemies = {k.enemy}});
        // Written directly, so a row may go past the boss's maximum of 150.
        c.enemies[0].hp = k.hp;
        // More than the largest loss of 45, so block would hide the whole loss if it counted.
        c.enemies[0].block = 50;
        // An unsplit boss that falls below half leaves the fight at 0 hp, and the difference
        // measured below would then be wrong.
        c.enemies[0].flag = 1;  // the boss has already split in two
        use(c, "cincuenta", 0);
        EXPECT_EQ(k.hp - c.enemies[0].hp, k.loss) << k.enemy << " at " << k.hp << ": block does not stop it";
    }
}

TEST(Potions, NoiseClearing) {
    struct Case {
        const char* id;
        std::size_t hand_left, draw_left, discard_left;
        std::int32_t block, energy;
    };
    // Two noise cards in the hand, one in the draw pile, one in the discard pile.
    const Case cases[] = {
        {"ruido-fuera", 0, 0, 0, 0, 0},
        {"ruido-a-bloqueo", 0, 1, 0, 18, 0},
        {"ruido-a-energia", 0, 1, 1, 0, 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.id);
        // The fight is not started, so block and energy begin at 0 and the values below come from
        // the potion alone.
        Combat c = make_fight({.enemies = {"prueba"}});
        put(c, "ruido", Pile::Hand);
        put(c, "ruido-boton", Pile::Hand);
        put(c, "ruido", Pile::Draw);
        // The piles tell the three potions apart. ruido-fuera empties all of them, ruido-a-bloqueo
        // takes the hand and the discard pile, three cards at 6 block each, and ruido-a-energia
        // takes only the two in the hand, for 1 energy each.
        put(c, "ruido-audio", Pile::Discard);
        use(c, k.id);
        EXPECT_EQ(c.hand.size(), k.hand_left);
        EXPECT_EQ(c.draw_pile.size(), k.draw_left);
        EXPECT_EQ(c.discard_pile.size(), k.discard_left);
        EXPECT_EQ(c.block, k.block);
        EXPECT_EQ(c.energy, k.energy);
        // The note is only for a use that found nothing.
        EXPECT_TRUE(note_keys(c).empty());

        // Nothing to clear: only the note.
        Combat quiet = make_fight({.enemies = {"prueba"}});
        // A card that is not noise, so the potion must tell the kinds apart and not just find the
        // hand empty.
        put(quiet, "paciencia", Pile::Hand);
        use(quiet, k.id);
        EXPECT_EQ(note_keys(quiet), (std::vector<std::string>{"consumible-sin-ruido"}));
        EXPECT_EQ(quiet.events.size(), 2u) << "the potion and its note";
    }
}

TEST(Potions, WholeHand) {
    Combat c = make_fight({.enemies = {"prueba"}});
    for (const char* id :
         {"toque-baston", "ruido", "zanja", "pedestal", "explicar", "bicho-spam", "consejo-grupo", "reenvio"})
        put(c, id, Pile::Hand);
    use(c, "mejorar-mano");
    std::vector<std::uint8_t> upgraded;
    for (const CombatCard& card : c.hand) upgraded.push_back(card.upgraded);
    // The positions follow the order in which the cards were put: toque-baston is first and
    // bicho-spam sixth.
    EXPECT_EQ(upgraded, (std::vector<std::uint8_t>{1, 0, 0, 0, 0, 1, 0, 0})) << "not statuses, curses or special cards";
    use(c, "coste-cero");
    use(c, "retener");
    // These two potions, unlike the upgrade, mark the whole hand, with the noise and the curses
    // included.
    for (const CombatCard& card : c.hand) {
        EXPECT_EQ(card.free, 1);
        EXPECT_EQ(card.retained, 1);
    }
    EXPECT_EQ(note_keys(c),
              (std::vector<std::string>{"consumible-mano-mejorada", "consumible-mano-gratis", "consumible-mano-retenida"}));
}

TEST(Potions, QuitarDebuffsClearsThePlayersDebuffs) {
    Combat c = make_fight({.enemies = {"prueba"}});
    c.set_status(FighterRef::player(), Status::Silenciado, 1);
    c.set_status(FighterRef::player(), Status::Debil, 5);
    c.set_status(FighterRef::player(), Status::Vulnerable, 2);
    c.set_status(FighterRef::player(), Status::Burocracia, 3);
    c.set_status(FighterRef::player(), Status::Fuerza, 4);
    // The limit is an optional field and not a status, so the potion has to lift it separately.
    c.solo_admins_limit = 2;
    use(c, "quitar-debuffs");
    const FighterRef me = FighterRef::player();
    // The order is not the one in which the statuses were set above: Silenciado came first there
    // and is last here. Setting them logged no event, so the list has only the four removals.
    EXPECT_EQ(events_of<ev::StatusChanged>(c),
              (std::vector<ev::StatusChanged>{{Status::Vulnerable, -2, 0, me}, {Status::Debil, -5, 0, me},
                                              {Status::Burocracia, -3, 0, me}, {Status::Silenciado, -1, 0, me}}));
    // Fuerza is no debuff and keeps its 4.
    EXPECT_EQ(c.statuses, (StatusMap{{Status::Fuerza, 4}}));
    EXPECT_FALSE(c.solo_admins_limit.has_value());
    EXPECT_EQ(c.block, 6);
    // No debuff: still the lifted limit and the block.
    Combat clean = make_fight({.enemies = {"prueba"}});
    clean.solo_admins_limit = 1;
    use(clean, "quitar-debuffs");
    // Without debuffs no removal is reported, not even one with a change of 0.
    EXPECT_EQ(count_of<ev::StatusChanged>(clean), 0u);
    EXPECT_FALSE(clean.solo_admins_limit.has_value());
    EXPECT_EQ(clean.block, 6);
}

TEST(Potions, DescarteTakesACardBackFree) {
    Combat c = make_fight({.enemies = {"prueba"}});
    const std::uint32_t a = put(c, "toque-baston", Pile::Discard);
    const std::uint32_t b = put(c, "paciencia", Pile::Discard);
    use(c, "descarte");
    const auto* choice = pending_as<pending::Potion>(c);
    ASSERT_NE(choice, nullptr);
    // The candidates follow the pile from its bottom to its end.
    EXPECT_EQ(*choice, (pending::Potion{"descarte", {a, b}, "consumible-elige-descarte", 1, 1}));
    // The fight stands still until the choice is resolved.
    EXPECT_EQ(c.outcome, Outcome::Waiting);
    c.resolve_card_choice({a});
    EXPECT_EQ(instances(c.hand), (std::vector<std::uint32_t>{a}));
    // The card comes back free, which llamada does not grant.
    EXPECT_EQ(c.hand[0].free, 1);
    EXPECT_EQ(note_keys(c), (std::vector<std::string>{"combate-carta-vuelve"}));

    Combat empty = make_fight({.enemies = {"prueba"}});
    use(empty, "descarte");
    // With nothing to choose from, no choice is opened and the fight is not left waiting.
    EXPECT_FALSE(empty.pending.has_value());
    EXPECT_EQ(note_keys(empty), (std::vector<std::string>{"consumible-descarte-vacio"}));

    // A full hand takes nothing back, and says nothing.
    Combat full = make_fight({.enemies = {"prueba"}});
    // Ten cards fill the hand.
    for (int i = 0; i < 10; ++i) put(full, "paciencia", Pile::Hand);
    const std::uint32_t kept = put(full, "control", Pile::Discard);
    use(full, "descarte");
    full.resolve_card_choice({kept});
    EXPECT_EQ(instances(full.discard_pile), (std::vector<std::uint32_t>{kept}));
    // The price is left alone as well: a card that could not move must not turn free in the
    // discard pile.
    EXPECT_EQ(full.discard_pile[0].free, 0);
    EXPECT_TRUE(note_keys(full).empty());
}

TEST(Potions, LlamadaTakesOneOfTheTopCards) {
    Combat c = make_fight({.enemies = {"prueba"}});
    put(c, "control", Pile::Draw);
    const std::uint32_t below = put(c, "paciencia", Pile::Draw);
    put(c, "decir-todo", Pile::Draw);
    // The last card put is the top of the draw pile, so control, the first, is the fourth from the
    // top and is not offered.
    const std::uint32_t top = put(c, "toque-baston", Pile::Draw);
    const std::vector<std::uint32_t> top_three = {top, top - 1, below};
    use(c, "llamada");
    const auto* choice = pending_as<pending::Potion>(c);
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(*choice, (pending::Potion{"llamada", top_three, "consumible-elige-robo", 1, 1}));
    c.resolve_card_choice({below});
    EXPECT_EQ(instances(c.hand), (std::vector<std::uint32_t>{below}));
    EXPECT_EQ(c.hand[0].free, 0);
    EXPECT_EQ(note_keys(c), (std::vector<std::string>{"combate-carta-vuelve"}));
    // The two cards offered but not picked stay in the pile with control.
    EXPECT_EQ(c.draw_pile.size(), 3u);

    Combat two = make_fight({.enemies = {"prueba"}});
    const std::uint32_t lower = put(two, "control", Pile::Draw);
    const std::uint32_t upper = put(two, "paciencia", Pile::Draw);
    use(two, "llamada");
    // A pile with fewer than three cards offers what it has, still from the top down.
    EXPECT_EQ(pending_as<pending::Potion>(two)->candidates, (std::vector<std::uint32_t>{upper, lower}));

    Combat empty = make_fight({.enemies = {"prueba"}});
    use(empty, "llamada");
    EXPECT_FALSE(empty.pending.has_value());
    EXPECT_EQ(note_keys(empty), (std::vector<std::string>{"consumible-robo-vacio"}));
}

TEST(Potions, CartasAtaqueAddsFreeRandomAttacks) {
    // With no rarity given, the filter keeps common to rare and leaves out starter and special
    // cards.
    const std::vector<std::string_view> attacks =
        content::potions::attack_card_filter(CardType::Ataque, std::nullopt, Region::Espana);
    for (const std::string_view id : attacks) {
        const CardDef& row = content::cards::card_def_or_panic(id);
        EXPECT_EQ(row.card_type, CardType::Ataque) << id;
        // The range test relies on the order of the enum, where the rarities from Common to Rare
        // stand together.
        EXPECT_TRUE(row.rarity >= CardRarity::Common && row.rarity <= CardRarity::Rare) << id;
    }
    // The order matters too: the random picks are indices into this list, so moving a card changes
    // what a seed gives.
    EXPECT_EQ(attacks.front(), "barrido-baston");
    // 32 cards in all. Adding an attack card that passes the filter calls for a new count here.
    EXPECT_EQ(attacks.size(), 12u + 14u + 6u);

    // Nine cards in the hand: the first pick fits and is free, the second
    // goes to the discard pile at its price. Picks are with replacement.
    Combat c = make_fight({.enemies = {"prueba"}, .seed = 12});
    for (int i = 0; i < 9; ++i) put(c, "paciencia", Pile::Hand);
    // A copy of the fight's generator. The two draws below must come in this order, since each one
    // moves its state on.
    auralith::Wyrand g{c.rng};
    const std::string_view first = attacks[g.below_u64(attacks.size())];
    const std::string_view second = attacks[g.below_u64(attacks.size())];
    use(c, "cartas-ataque");
    // Equal states show that the potion drew just as much as the two picks, with nothing before or
    // after them.
    EXPECT_EQ(c.rng, g.state);
    // The first pick is the tenth card and fills the hand, which is why the second one cannot
    // enter.
    ASSERT_EQ(c.hand.size(), 10u);
    EXPECT_EQ(c.hand.back().id, first);
    EXPECT_EQ(c.hand.back().free, 1);
    ASSERT_EQ(c.discard_pile.size(), 1u);
    EXPECT_EQ(c.discard_pile[0].id, second);
    EXPECT_EQ(c.discard_pile[0].free, 0);
}

TEST(Potions, TheCardFilterKeepsToTheFightsRegion) {
    // The rows are static, so the spans that point at them stay valid as long as the tables do. A
    // row without a region belongs to both.
    static constexpr CardDef kRows[] = {
        {.id = "todas", .card_type = CardType::Ataque, .rarity = CardRarity::Common},
        {.id = "espana", .card_type = CardType::Ataque, .rarity = CardRarity::Rare, .region = 1},
        {.id = "latam", .card_type = CardType::Ataque, .rarity = CardRarity::Uncommon, .region = 2},
        {.id = "habilidad", .card_type = CardType::Habilidad, .rarity = CardRarity::Common},
        {.id = "inicial", .card_type = CardType::Ataque, .rarity = CardRarity::Starter},
        {.id = "especial", .card_type = CardType::Ataque, .rarity = CardRarity::Special},
    };
    static constexpr std::span<const CardDef> kGroups[] = {std::span<const CardDef>(kRows)};
    // A copy of the real tables in which only the cards are replaced, so other lookups keep
    // working.
    content::Tables tables = content::builtin_tables();
    tables.card_groups = kGroups;
    // The object needs its name: a temporary would end with this statement, and the filter would
    // no longer see these rows.
    const content::ScopedTables scoped(tables);
    using V = std::vector<std::string_view>;
    namespace cp = content::potions;
    // inicial and especial are attacks too and appear in none of the lists, because of their
    // rarity. The results keep the order of the rows.
    EXPECT_EQ(cp::attack_card_filter(CardType::Ataque, std::nullopt, Region::Espana), (V{"todas", "espana"}));
    EXPECT_EQ(cp::attack_card_filter(CardType::Ataque, std::nullopt, Region::Latam), (V{"todas", "latam"}));
    EXPECT_EQ(cp::attack_card_filter(CardType::Ataque, std::nullopt, Region::Ambas), (V{"todas", "espana", "latam"}));
    // A given rarity narrows the list to that one alone.
    EXPECT_EQ(cp::attack_card_filter(CardType::Ataque, CardRarity::Rare, Region::Ambas), (V{"espana"}));
    EXPECT_EQ(cp::attack_card_filter(CardType::Habilidad, std::nullopt, Region::Espana), (V{"habilidad"}));
}

TEST(Potions, RevivirCannotBeUsed) {
    Combat c = make_fight({.enemies = {"prueba"}});
    EXPECT_EQ(use(c, "revivir"), PotionError::Passive);
    // A refused use leaves the potion on the belt.
    EXPECT_EQ(c.potions.size(), 1u);
    // A null function is what marks a potion as not usable by hand, and only revivir may have one,
    // so a new row without its function fails here.
    for (const PotionDef& row : content::potions::POTIONS)
        EXPECT_EQ(row.on_use == nullptr, row.id == "revivir") << row.id;
}

}  // namespace
}  // namespace naipora
