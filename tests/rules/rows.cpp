/*
 * Supplies a small fixed catalogue of cards, enemies, relics and potions, along with the hooks
 * that its rows point to. Constructing TestRows installs the catalogue through a scoped table and
 * empties a shared log, so it has to come before the fight that looks rows up. While the fight
 * runs, Combat calls the hooks, and many of them write a line to that log, which the tests then
 * compare with the expected order. Other hooks act on the fight itself, with fixed numbers that
 * make the results easy to work out by hand.
 */
#include "rows.hpp"

#include <array>

namespace rules_test {

// The function-local static is built on the first call and lives to the end of the program, so the
// returned reference stays valid. Entries pile up over several fights in one test unless the test
// clears them.
std::vector<std::string>& hook_log() {
    static std::vector<std::string> log;
    return log;
}

namespace {

void log(std::string s) { hook_log().push_back(std::move(s)); }

// ---- cards ----
void play_golpe(Combat& c, const CardPlay& p) {
    // A play without a target does nothing. The damage is looked up by name in the played row, so
    // golpe and cruzar-sin-ayuda share this hook with different numbers.
    if (p.target) content::cards::strike(c, *p.target, p.value("dano"));
}
void play_escudo(Combat& c, const CardPlay& p) { c.player_gain_block(p.value("bloqueo")); }
void play_poder(Combat& c, const CardPlay& p) { c.add_power(p.def->id, 1); }
// Leaves the play half done: it offers the cards in hand at this moment as candidates and stores
// the choice in the fight. The play's id, instance, upgrade and target go along with it, and the
// picks arrive later in choice_elige, the row's on_choice hook.
void play_elige(Combat& c, const CardPlay& p) {
    pending::Cards choice;
    choice.target = p.target;
    choice.card_id = p.def->id;
    choice.instance = p.instance;
    choice.upgraded = p.upgraded;
    for (const CombatCard& card : c.hand) choice.candidates.push_back(card.instance);
    choice.prompt = "combate-elige-agotar";
    choice.min = static_cast<std::uint64_t>(p.value("min"));
    choice.max = static_cast<std::uint64_t>(p.value("max"));
    log("play elige");
    c.set_pending(std::move(choice));
}
// The picks are logged on one line, such as "choice 3 7", before the first is exhausted, so that
// line precedes anything exhausting them may log. With no picks the line is just "choice".
void choice_elige(Combat& c, const CardPlay&, const std::vector<std::uint32_t>& picks) {
    std::string s = "choice";
    for (auto i : picks) s += " " + std::to_string(i);
    log(s);
    for (auto i : picks) c.exhaust_card(i);
}
void play_ritmo(Combat& c, const CardPlay& p) {
    // rhythm_hits is dereferenced unchecked, so this hook fits only a row that sets it, as ritmo
    // does with 3. The results are logged as enum numbers.
    const auto hits = c.take_rhythm_results(*p.def->rhythm_hits);
    std::string s = "ritmo";
    for (auto h : hits) s += " " + std::to_string(static_cast<int>(h));
    log(s);
}
void play_anota(Combat& c, const CardPlay& p) {
    // Records the attack bonus as it stands while the hook runs, which lets a test see whether a
    // bonus was already in place at that point.
    log("anota " + std::to_string(p.instance) + " bonus " + std::to_string(c.attack_bonus));
}
void trigger_anota(Combat&, std::uint32_t instance, CardTrigger t) {
    log("trigger " + std::to_string(instance) + " " + std::to_string(static_cast<int>(t)));
}

using T = CardType;
// The array size is written out: an extra row fails to compile, but a missing one would leave a
// blank row with an empty id, so change the count together with the rows. Designated fields must
// also keep the order in which CardDef declares them.
constexpr std::array<CardDef, 10> kGroupA = {{
    {.id = "golpe", .cost = 1, .card_type = T::Ataque, .needs_target = true, .values = {{"dano", 6, 9}}, .play = play_golpe},
    {.id = "escudo", .cost = 1, .card_type = T::Habilidad, .values = {{"bloqueo", 5, 8}}, .play = play_escudo},
    {.id = "gratis", .cost = 0, .card_type = T::Habilidad},
    {.id = "caro", .cost = 2, .upgraded_cost = 1, .card_type = T::Habilidad},
    {.id = "ruido", .cost = 1, .card_type = T::Estado, .keywords = keyword::Agotar},
    {.id = "ruido-audio", .cost = 1, .card_type = T::Estado, .keywords = keyword::Agotar},
    {.id = "etereo", .cost = 1, .card_type = T::Estado, .keywords = keyword::Eterea},
    {.id = "retenida", .cost = 1, .card_type = T::Habilidad, .keywords = keyword::Retener},
    {.id = "pedestal", .cost = 0, .card_type = T::Maldicion, .keywords = keyword::Retener | keyword::Injugable},
    {.id = "poder-x", .cost = 1, .card_type = T::Poder, .play = play_poder},
}};
constexpr std::array<CardDef, 7> kGroupB = {{
    {.id = "elige", .cost = 0, .card_type = T::Habilidad, .values = {{"min", 1, 2}, {"max", 2, 2}},
     .play = play_elige, .on_choice = choice_elige},
    {.id = "ritmo", .cost = 1, .card_type = T::Ataque, .needs_target = true, .play = play_ritmo, .rhythm_hits = 3,
     .rhythm_bpm = 120},
    {.id = "anota", .cost = 1, .card_type = T::Ataque, .needs_target = true, .play = play_anota},
    {.id = "vigia", .cost = 1, .card_type = T::Habilidad, .play = play_anota, .on_trigger = trigger_anota},
    {.id = "agotable", .cost = 1, .card_type = T::Habilidad, .keywords = keyword::Agotar, .upgraded_keywords = 0},
    {.id = "cruzar-sin-ayuda", .cost = 1, .card_type = T::Ataque, .needs_target = true,
     .values = {{"dano", 4, 4}}, .play = play_golpe},
    {.id = "consejo-grupo", .cost = 0, .card_type = T::Habilidad, .keywords = keyword::Agotar},
}};
// Each span is just a pointer and a length, so the arrays must have static storage. With two
// groups, a lookup has to go past the first one to find rows such as elige or vigia.
constexpr std::array<std::span<const CardDef>, 2> kCardGroups = {std::span<const CardDef>(kGroupA),
                                                                 std::span<const CardDef>(kGroupB)};

// ---- enemies ----
std::string react_name(const EnemyEvent& e) {
    // Indexed by the variant's position, so the names must stand in the same order as the
    // alternatives of EnemyEvent. Adding or moving an alternative there means changing this list
    // too, or the log will show wrong names or read past the end.
    constexpr std::array<const char*, 10> names = {"CombatStart", "PlayerTurnStart", "PlayerTurnEnd", "CardPlayed",
                                                   "LostHp",      "Died",            "OtherDied",     "OwnTurnEnd",
                                                   "Answer",      "Explained"};
    std::string s = names[e.index()];
    // get_if gives null unless the event holds that alternative, so at most one number is
    // appended. An OtherDied for enemy 1 becomes "OtherDied 1", and react_log for enemy 0 writes
    // "react 0 OtherDied 1".
    if (const auto* l = std::get_if<enemy_event::LostHp>(&e)) s += " " + std::to_string(l->amount);
    if (const auto* o = std::get_if<enemy_event::OtherDied>(&e)) s += " " + std::to_string(o->enemy);
    if (const auto* a = std::get_if<enemy_event::Answer>(&e)) s += " " + std::to_string(a->answer);
    return s;
}
void react_log(Combat&, std::size_t i, const EnemyEvent& e) { log("react " + std::to_string(i) + " " + react_name(e)); }
Intent plan_attack(Combat&, std::size_t) {
    Intent in;
    in.name = "golpe";
    in.amount = 5;
    in.hits = 1;
    in.kind = IntentKind::Ataque;
    return in;
}
// Passes on the index alone; the amount and hits come from what the fight holds for that enemy.
// That is why the same act serves the plain, rhythm, random and 500-damage plans.
void act_attack(Combat& c, std::size_t i) { c.enemy_attack(i); }
Intent plan_rhythm(Combat&, std::size_t) {
    Intent in;
    in.name = "ritmo";
    in.amount = 8;
    in.hits = 3;
    in.rhythm = 100;
    in.params = {{"patron", 5}};
    in.kind = IntentKind::Ataque;
    return in;
}
Intent plan_question(Combat&, std::size_t) {
    Intent in;
    in.name = "pregunta-trampa";
    in.kind = IntentKind::Aviso;
    return in;
}
// Does no damage: it leaves a question pending under the index of the enemy that asked.
void act_question(Combat& c, std::size_t i) { c.pending_question = PendingQuestion{i, 2}; }
// Plans by drawing from the generator and counting in vars, so forecasts
// show whether they ran on a copy.
Intent plan_random(Combat& c, std::size_t i) {
    Enemy& e = c.enemies[i];
    // Two traces show that a plan ran: this counter goes up by one and the draw below moves the
    // generator. The amount follows the enemy's turns, so it is 4 at turns 1 and 5 at turns 2.
    e.vars[0] += 1;
    Intent in;
    in.name = c.draw_index(2) == 0 ? "golpe" : "otro";
    in.amount = 3 + e.turns;
    in.hits = 1;
    in.kind = IntentKind::Ataque;
    return in;
}
Intent plan_big(Combat&, std::size_t) {
    Intent in;
    in.name = "aplastar";
    // Ten times the 50 hp of a test fight, so a single act by this enemy ends it.
    in.amount = 500;
    in.hits = 1;
    return in;
}

using K = EnemyKind;
constexpr std::array<EnemyDef, 11> kEnemies = {{
    {.id = "dummy", .key = "enemigo-dummy", .hp = 40, .kind = K::Normal, .plan = plan_attack, .act = act_attack, .react = react_log},
    {.id = "normal45", .key = "enemigo-n", .hp = 45, .kind = K::Normal, .plan = plan_attack, .act = act_attack},
    {.id = "elite", .key = "enemigo-e", .hp = 50, .kind = K::Elite, .plan = plan_attack, .act = act_attack, .react = react_log},
    {.id = "jefe", .key = "jefe", .hp = 200, .kind = K::Boss, .plan = plan_attack, .act = act_attack},
    {.id = "parte", .key = "jefe", .hp = 10, .kind = K::Part, .plan = plan_attack, .act = act_attack, .react = react_log},
    {.id = "ritmico", .key = "enemigo-r", .hp = 40, .plan = plan_rhythm, .act = act_attack},
    {.id = "preguntador", .key = "enemigo-p", .hp = 40, .plan = plan_question, .act = act_question, .react = react_log},
    {.id = "terraza", .key = "enemigo-t", .hp = 40, .plan = plan_attack, .act = act_attack},
    {.id = "azar", .key = "enemigo-a", .hp = 40, .plan = plan_random, .act = act_attack},
    {.id = "pregunton", .key = "enemigo-p", .hp = 40, .plan = plan_question, .act = act_question, .react = react_log},
    {.id = "gigante", .key = "enemigo-g", .hp = 90, .plan = plan_big, .act = act_attack},
}};
constexpr std::array<std::span<const EnemyDef>, 1> kEnemyTables = {std::span<const EnemyDef>(kEnemies)};

// ---- relics ----
void relic_log(Combat&, std::size_t i, const RelicEvent& e) {
    log("relic " + std::to_string(i) + " event " + std::to_string(e.index()));
}
// Many rows are a bare id because the fight's own rules act on that id, as with
// suscripcion-premium. The row is still needed, since give_relic panics on an id that is not in
// the table.
constexpr std::array<RelicDef, 18> kRelics = {{
    {.id = "funda-antigolpes"},
    {.id = "chaleco-reflectante"},
    {.id = "reloj-vibra"},
    {.id = "perro-en-formacion"},
    {.id = "tapones"},
    {.id = "linea-braille"},
    {.id = "chuleta-atajos"},
    {.id = "lector-gratuito", .values = {{"dano", 2}, {"bloqueo", 2}}},
    {.id = "semaforo-sonoro", .values = {{"dano", 3}}},
    {.id = "suscripcion-premium"},
    {.id = "auriculares-cinta"},
    {.id = "gafas-inteligentes"},
    {.id = "kit-reparacion"},
    {.id = "rinonera", .values = {{"n", 1}}},
    {.id = "donativo-nvda"},
    {.id = "grabadora", .on_event = relic_log},
    {.id = "audiodescripcion"},
    {.id = "sin-valor"},
}};

// ---- potions ----
void potion_bomba(Combat& c, const PotionDef& p, std::optional<std::size_t> target) {
    // Logged before the target test, so a use without a target leaves the line "potion bomba none"
    // and deals no damage.
    log(std::string("potion bomba ") + (target ? std::to_string(*target) : "none"));
    if (target) c.deal_damage(FighterRef::enemy(*target), p.value("dano"), FighterRef::player());
}
void potion_escudo(Combat& c, const PotionDef&, std::optional<std::size_t> target) {
    log(std::string("potion escudo ") + (target ? std::to_string(*target) : "none"));
    // Uses the plain gain and not player_gain_block, so Destreza and Fragil do not alter the 7.
    c.gain_block(FighterRef::player(), 7);
}
constexpr std::array<PotionDef, 3> kPotions = {{
    {.id = "revivir", .values = {{"porcentaje", 30}}},
    {.id = "bomba", .values = {{"dano", 10}}, .on_use = potion_bomba, .needs_target = true},
    {.id = "escudo-pocion", .on_use = potion_escudo},
}};

constexpr content::Tables kTables{
    .card_groups = std::span<const std::span<const CardDef>>(kCardGroups),
    .enemy_tables = std::span<const std::span<const EnemyDef>>(kEnemyTables),
    .relics = kRelics,
    .potions = kPotions,
};

}  // namespace

// scope_ is initialised before the body runs, so the rows are in place and the log is then emptied
// for the test that follows.
TestRows::TestRows() : scope_(kTables) { hook_log().clear(); }

// The lookup comes first, so a mistyped id panics instead of adding a relic without a row. The
// relic is pushed directly into the list, which logs no event and runs no hook.
void give_relic(Combat& c, std::string_view id) {
    c.relics.push_back({content::relics::relic_def_or_panic(id).id, 0, 0, 0});
}

// Copies the names out, so the result stays usable after the test clears the events.
std::vector<std::string> event_names(const Combat& c) {
    std::vector<std::string> out;
    for (const auto& e : c.events) out.emplace_back(event_name(e));
    return out;
}

}  // namespace rules_test
