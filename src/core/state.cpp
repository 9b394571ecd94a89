// The fight's records: status names, event names, choice equality, the
// generator's draws and the small lookups every rule uses.
#include <string>

#include "auralith/fatal_error.hpp"
#include "auralith/wyrand.hpp"
#include "core/combat.hpp"

namespace naipora {

namespace {
constexpr std::array<std::string_view, STATUS_COUNT> kStatusIds = {
    "fuerza",        "destreza",      "vulnerable",     "debil",        "fragil",
    "arrastrado",    "solo-admins",   "inmovilizado",   "eco",          "espinas",
    "presion",       "insistencia",   "inaccesible",    "overlay",      "aturdido",
    "burocracia",    "duracion",      "progreso",       "esquiva",      "proximo-ataque",
    "dejar-visto",   "no-molestar",   "silenciado",     "doble-dano",   "fuerza-temporal",
    "ventana-doble", "energia-siguiente", "desentendido", "pasa-de-largo", "desaparecido",
    "overlay-turnos", "pregunta-anulada", "calma",
};

constexpr std::array<std::string_view, 31> kEventNames = {
    "TurnStart",     "EnemyTurn",   "Energy",          "CardDrawn",      "Reshuffled",   "CardDiscarded",
    "CardExhausted", "CardAdded",   "CardPlayed",      "Damage",         "BlockGained",  "BlockLost",
    "Healed",        "StatusChanged", "PowerGained",   "SaturationChanged", "IntentChanged", "EnemyMove",
    "EnemyPhrase",   "EnemyNote",   "Note",            "EnemyAppears",   "Died",         "EnemyPhase",
    "Gold",          "RhythmSummary", "PerfectBlock",  "RelicActivated", "PotionUsed",   "Victory",
    "Defeat",
};
}  // namespace

std::string_view status_id(Status s) {
    const auto i = static_cast<std::size_t>(s);
    return i < kStatusIds.size() ? kStatusIds[i] : std::string_view{};
}

std::optional<Status> status_from_id(std::string_view id) {
    for (std::size_t i = 0; i < kStatusIds.size(); ++i)
        if (kStatusIds[i] == id) return static_cast<Status>(i);
    return std::nullopt;
}

std::string_view event_name(const CombatEvent& e) { return kEventNames[e.index()]; }

std::optional<std::int32_t> Intent::param(std::string_view n) const {
    for (const NamedValue& v : params)
        if (v.name == n) return v.value;
    return std::nullopt;
}

std::int32_t Enemy::status(Status s) const {
    auto it = statuses.find(s);
    return it == statuses.end() ? 0 : it->second;
}

bool same_source(const PendingChoice& a, const PendingChoice& b) {
    if (a.index() != b.index()) return false;
    if (const auto* x = std::get_if<pending::Cards>(&a)) {
        const auto& y = std::get<pending::Cards>(b);
        return x->instance == y.instance && x->upgraded == y.upgraded && x->card_id == y.card_id &&
               x->target == y.target;
    }
    if (std::holds_alternative<pending::Retain>(a)) return true;
    if (const auto* x = std::get_if<pending::Explore>(&a))
        return x->instance == std::get<pending::Explore>(b).instance;
    if (const auto* x = std::get_if<pending::Potion>(&a))
        return x->potion_id == std::get<pending::Potion>(b).potion_id;
    return false;
}

const std::vector<std::uint32_t>* choice_candidates(const PendingChoice& p) {
    if (const auto* c = std::get_if<pending::Cards>(&p)) return &c->candidates;
    if (const auto* c = std::get_if<pending::Retain>(&p)) return &c->candidates;
    if (const auto* c = std::get_if<pending::Explore>(&p)) return &c->candidates;
    if (const auto* c = std::get_if<pending::Potion>(&p)) return &c->candidates;
    return nullptr;
}

bool is_noise_card(std::string_view id) { return id == "ruido" || id.starts_with("ruido-"); }

// ---- the generator ----

std::uint64_t Combat::draw_index(std::uint64_t n) {
    auralith::Wyrand g{rng};
    const std::uint64_t r = g.below_u64(n);
    rng = g.state;
    return r;
}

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
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < enemies.size(); ++i)
        if (enemies[i].alive == 1) out.push_back(i);
    return out;
}

std::optional<std::size_t> Combat::random_living_enemy() {
    const auto living = living_enemies();
    if (living.empty()) return std::nullopt;
    return living[static_cast<std::size_t>(draw_index(living.size()))];
}

namespace {
[[noreturn]] void index_error(std::size_t len, std::size_t index) {
    auralith::fatal("index out of bounds: the len is " + std::to_string(len) + " but the index is " +
                    std::to_string(index));
}
}  // namespace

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

std::int32_t Combat::status(FighterRef who, Status s) const {
    if (who.is_player()) return player_status(s);
    if (who.is_enemy()) return enemy_at(static_cast<std::size_t>(who.index)).status(s);
    return 0;
}

std::int32_t Combat::power(std::string_view id) const {
    auto it = powers.find(id);
    return it == powers.end() ? 0 : it->second;
}

bool Combat::has_power(std::string_view id) const { return powers.find(id) != powers.end(); }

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
        if (relics[i].disabled != 0) continue;
        const RelicDef* def = content::relics::relic_def(relics[i].id);
        if (def == nullptr || def->on_event == nullptr) continue;
        def->on_event(*this, i, e);
    }
}

void Combat::enemy_react(std::size_t index, const EnemyEvent& e) {
    const EnemyDef* def = enemy_at(index).def;
    if (def != nullptr && def->react != nullptr) def->react(*this, index, e);
}

bool Combat::enemy_present(std::size_t index) const {
    return index < enemies.size() && enemies[index].alive == 1 &&
           enemies[index].status(Status::Desaparecido) == 0;
}

}  // namespace naipora
