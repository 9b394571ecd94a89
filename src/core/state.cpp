// The fight's records: status names, event names, choice equality, the
// generator's draws and the small lookups every rule uses.
#include <string>

#include "auralith/enum_rows.hpp"
#include "auralith/fatal_error.hpp"
#include "auralith/wyrand.hpp"
#include "core/combat.hpp"

namespace naipora {

namespace {
struct StatusRow {
    Status status;
    std::string_view id;
};
// status_id indexes this table by the enum's value, so a new status needs its row at that same
// position.
constexpr StatusRow kStatusRows[] = {
    {Status::Fuerza, "fuerza"},
    {Status::Destreza, "destreza"},
    {Status::Vulnerable, "vulnerable"},
    {Status::Debil, "debil"},
    {Status::Fragil, "fragil"},
    {Status::Arrastrado, "arrastrado"},
    {Status::SoloAdmins, "solo-admins"},
    {Status::Inmovilizado, "inmovilizado"},
    {Status::Eco, "eco"},
    {Status::Espinas, "espinas"},
    {Status::Presion, "presion"},
    {Status::Insistencia, "insistencia"},
    {Status::Inaccesible, "inaccesible"},
    {Status::Overlay, "overlay"},
    {Status::Aturdido, "aturdido"},
    {Status::Burocracia, "burocracia"},
    {Status::Duracion, "duracion"},
    {Status::Progreso, "progreso"},
    {Status::Esquiva, "esquiva"},
    {Status::ProximoAtaque, "proximo-ataque"},
    {Status::DejarVisto, "dejar-visto"},
    {Status::NoMolestar, "no-molestar"},
    {Status::Silenciado, "silenciado"},
    {Status::DobleDano, "doble-dano"},
    {Status::FuerzaTemporal, "fuerza-temporal"},
    {Status::VentanaDoble, "ventana-doble"},
    {Status::EnergiaSiguiente, "energia-siguiente"},
    {Status::Desentendido, "desentendido"},
    {Status::PasaDeLargo, "pasa-de-largo"},
    {Status::Desaparecido, "desaparecido"},
    {Status::OverlayTurnos, "overlay-turnos"},
    {Status::PreguntaAnulada, "pregunta-anulada"},
    {Status::Calma, "calma"},
};
static_assert(auralith::rows_in_order(kStatusRows, STATUS_COUNT, &StatusRow::status));

namespace ev = combat_event;

// The position of an event type among the CombatEvent alternatives.
template <class E, class V = CombatEvent>
constexpr std::size_t event_index = 0;
// Counts the alternatives that come before E. The fold stops at the first match and adds 1 for
// each type passed over, so the third alternative gives 2; a type that is not in the variant gives
// the number of alternatives.
template <class E, class... Events>
constexpr std::size_t event_index<E, std::variant<Events...>> = [] {
    std::size_t i = 0;
    (void)((std::is_same_v<E, Events> || (++i, false)) || ...);
    return i;
}();

struct EventRow {
    std::size_t index;
    std::string_view name;
};
// event_name indexes this table by the variant's index, so the rows must follow the order of the
// CombatEvent alternatives.
constexpr EventRow kEventRows[] = {
    {event_index<ev::TurnStart>, "TurnStart"},
    {event_index<ev::EnemyTurn>, "EnemyTurn"},
    {event_index<ev::Energy>, "Energy"},
    {event_index<ev::CardDrawn>, "CardDrawn"},
    {event_index<ev::Reshuffled>, "Reshuffled"},
    {event_index<ev::CardDiscarded>, "CardDiscarded"},
    {event_index<ev::CardExhausted>, "CardExhausted"},
    {event_index<ev::CardAdded>, "CardAdded"},
    {event_index<ev::CardPlayed>, "CardPlayed"},
    {event_index<ev::Damage>, "Damage"},
    {event_index<ev::BlockGained>, "BlockGained"},
    {event_index<ev::BlockLost>, "BlockLost"},
    {event_index<ev::Healed>, "Healed"},
    {event_index<ev::StatusChanged>, "StatusChanged"},
    {event_index<ev::PowerGained>, "PowerGained"},
    {event_index<ev::SaturationChanged>, "SaturationChanged"},
    {event_index<ev::IntentChanged>, "IntentChanged"},
    {event_index<ev::EnemyMove>, "EnemyMove"},
    {event_index<ev::EnemyPhrase>, "EnemyPhrase"},
    {event_index<ev::EnemyNote>, "EnemyNote"},
    {event_index<ev::Note>, "Note"},
    {event_index<ev::EnemyAppears>, "EnemyAppears"},
    {event_index<ev::Died>, "Died"},
    {event_index<ev::EnemyPhase>, "EnemyPhase"},
    {event_index<ev::Gold>, "Gold"},
    {event_index<ev::RhythmSummary>, "RhythmSummary"},
    {event_index<ev::PerfectBlock>, "PerfectBlock"},
    {event_index<ev::RelicActivated>, "RelicActivated"},
    {event_index<ev::PotionUsed>, "PotionUsed"},
    {event_index<ev::Victory>, "Victory"},
    {event_index<ev::Defeat>, "Defeat"},
};
static_assert(auralith::rows_in_order(kEventRows, std::variant_size_v<CombatEvent>, &EventRow::index));
}  // namespace

// A value past the last row gives an empty view instead of reading outside the table.
std::string_view status_id(Status s) {
    const auto i = static_cast<std::size_t>(s);
    return i < std::size(kStatusRows) ? kStatusRows[i].id : std::string_view{};
}

// The reverse of status_id, by an exact, case-sensitive scan; an unknown id gives nullopt.
std::optional<Status> status_from_id(std::string_view id) {
    for (const StatusRow& row : kStatusRows)
        if (row.id == id) return row.status;
    return std::nullopt;
}

std::string_view event_name(const CombatEvent& e) { return kEventRows[e.index()].name; }

// The first entry with the name wins. An absent parameter gives nullopt, which keeps it apart from
// one stored as 0.
std::optional<std::int32_t> Intent::param(std::string_view n) const {
    for (const NamedValue& v : params)
        if (v.name == n) return v.value;
    return std::nullopt;
}

// A missing entry counts as 0, which matches how store in statuses.cpp erases zero values.
std::int32_t Enemy::status(Status s) const {
    auto it = statuses.find(s);
    return it == statuses.end() ? 0 : it->second;
}

// Compares what raised the two requests, not their candidates or limits. Kinds without a branch
// below, such as a rhythm or a question, compare as different even with themselves.
bool same_source(const PendingChoice& a, const PendingChoice& b) {
    // Both must hold the same alternative; the std::get calls on b below would throw otherwise.
    if (a.index() != b.index()) return false;
    if (const auto* x = std::get_if<pending::Cards>(&a)) {
        const auto& y = std::get<pending::Cards>(b);
        return x->instance == y.instance && x->upgraded == y.upgraded && x->card_id == y.card_id &&
               x->target == y.target;
    }
    // A retain request has no source fields compared here, so its kind alone is enough.
    if (std::holds_alternative<pending::Retain>(a)) return true;
    if (const auto* x = std::get_if<pending::Explore>(&a))
        return x->instance == std::get<pending::Explore>(b).instance;
    if (const auto* x = std::get_if<pending::Potion>(&a))
        return x->potion_id == std::get<pending::Potion>(b).potion_id;
    return false;
}

// Points into p, so the result lasts only while p holds the same alternative. Null means the
// request has no candidate list, and simple_policy_step then tries the rhythm and question
// answers.
const std::vector<std::uint32_t>* choice_candidates(const PendingChoice& p) {
    if (const auto* c = std::get_if<pending::Cards>(&p)) return &c->candidates;
    if (const auto* c = std::get_if<pending::Retain>(&p)) return &c->candidates;
    if (const auto* c = std::get_if<pending::Explore>(&p)) return &c->candidates;
    if (const auto* c = std::get_if<pending::Potion>(&p)) return &c->candidates;
    return nullptr;
}

// The hyphen is part of the prefix, so a longer word that merely begins with ruido does not count
// as noise.
bool is_noise_card(std::string_view id) { return id == "ruido" || id.starts_with("ruido-"); }

// ---- the generator ----

std::uint64_t Combat::draw_index(std::uint64_t n) {
    auralith::Wyrand g{rng};
    const std::uint64_t r = g.below_u64(n);
    // The advanced state must be stored back, or the next draw would repeat from the same point.
    // draw_small and coin share this state, so adding, removing or reordering a draw shifts the
    // later results of a seeded fight.
    rng = g.state;
    return r;
}

// The same steps as draw_index with the generator's 32-bit draw; n is the exclusive upper bound.
std::uint32_t Combat::draw_small(std::uint32_t n) {
    auralith::Wyrand g{rng};
    const std::uint32_t r = g.below_u32(n);
    rng = g.state;
    return r;
}

bool Combat::coin() {
    auralith::Wyrand g{rng};
    const bool r = g.coin();
    rng = g.state;
    return r;
}

// ---- lookups ----

std::vector<std::size_t> Combat::living_enemies() const {
    // Indexes come out in ascending order, which makes the simple policy target the lowest living
    // one. Vanished enemies are included, since only alive is tested; enemy_present is the
    // stricter check.
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < enemies.size(); ++i)
        if (enemies[i].alive == 1) out.push_back(i);
    return out;
}

// With nobody alive it returns before drawing, so the generator does not move.
std::optional<std::size_t> Combat::random_living_enemy() {
    const auto living = living_enemies();
    if (living.empty()) return std::nullopt;
    // The draw is a position in the living list, not an enemy index: with enemies 0 and 2 alive, a
    // draw of 1 gives enemy 2.
    return living[static_cast<std::size_t>(draw_index(living.size()))];
}

namespace {
// Marked noreturn because enemy_at goes straight on to index the list after its check.
[[noreturn]] void index_error(std::size_t len, std::size_t index) {
    auralith::fatal("index out of bounds: the len is " + std::to_string(len) + " but the index is " +
                    std::to_string(index));
}
}  // namespace

// For callers that require a valid index: a bad one ends in fatal. Code that can meet a stale
// index compares it with enemies.size() first, as enemy_present does.
Enemy& Combat::enemy_at(std::size_t index) {
    if (index >= enemies.size()) index_error(enemies.size(), index);
    return enemies[index];
}

const Enemy& Combat::enemy_at(std::size_t index) const {
    if (index >= enemies.size()) index_error(enemies.size(), index);
    return enemies[index];
}

std::int32_t Combat::player_status(Status s) const {
    auto it = statuses.find(s);
    return it == statuses.end() ? 0 : it->second;
}

// A reference to nobody has no statuses and reads as 0, while an enemy reference with a bad index
// is fatal through enemy_at.
std::int32_t Combat::status(FighterRef who, Status s) const {
    if (who.is_player()) return player_status(s);
    if (who.is_enemy()) return enemy_at(static_cast<std::size_t>(who.index)).status(s);
    return 0;
}

// Returns 0 both for a power that is absent and for one stored at 0; has_power tells the two
// apart.
std::int32_t Combat::power(std::string_view id) const {
    auto it = powers.find(id);
    return it == powers.end() ? 0 : it->second;
}

bool Combat::has_power(std::string_view id) const { return powers.find(id) != powers.end(); }

// A disabled relic is treated as not held, and the search goes on past it to a later enabled one
// with the same id.
std::optional<std::size_t> Combat::relic_index(std::string_view id) const {
    for (std::size_t i = 0; i < relics.size(); ++i)
        if (relics[i].disabled == 0 && relics[i].id == id) return i;
    return std::nullopt;
}

std::int32_t Combat::counter(std::string_view name) const {
    auto it = counters.find(name);
    return it == counters.end() ? 0 : it->second;
}

void Combat::relic_event(const RelicEvent& e) {
    // By index: a hook may change the relics (disable one, mark it used).
    for (std::size_t i = 0; i < relics.size(); ++i) {
        // Tested when the loop reaches the relic, so one disabled by an earlier hook in this pass
        // no longer hears the event.
        if (relics[i].disabled != 0) continue;
        const RelicDef* def = content::relics::relic_def(relics[i].id);
        // Relics with no row in the installed tables, or with no hook, are passed over without an
        // error.
        if (def == nullptr || def->on_event == nullptr) continue;
        def->on_event(*this, i, e);
    }
}

// Does not test whether the enemy is alive or vanished; callers that care check enemy_present
// first, as the turn code does.
void Combat::enemy_react(std::size_t index, const EnemyEvent& e) {
    const EnemyDef* def = enemy_at(index).def;
    if (def != nullptr && def->react != nullptr) def->react(*this, index, e);
}

// Stricter than being alive: a living enemy with any Desaparecido left is not present. The range
// test comes first so that any index may be asked about.
bool Combat::enemy_present(std::size_t index) const {
    return index < enemies.size() && enemies[index].alive == 1 &&
           enemies[index].status(Status::Desaparecido) == 0;
}

}  // namespace naipora
