/*
 * Turns card rows and card instances into spoken text. Most texts go through `card_part`, which
 * collects arguments with `card_args`, picks a regional variant and looks up the message for the
 * card's id and the wanted part. With a `Combat` the arguments take the fight's cost and enemy;
 * with a null one they fall back to the base cost and an empty enemy name. The line and list
 * functions work on card instances, while the detail, upgrade and description functions start from
 * an id and build their values from the row. A nonzero `minimalist` hides a card's name, summary
 * and effect in the line and list functions.
 */
#include "text/cards.hpp"

#include <algorithm>

#include "content/cards/cards.hpp"
#include "text/enemies.hpp"
#include "text/glossary.hpp"
#include "text/keys.hpp"
#include "text/names.hpp"

namespace naipora::text {

namespace {

using content::cards::card_def;
using content::cards::card_def_or_panic;

bool has_arg(const std::vector<TrArg>& args, std::string_view name) {
    return std::any_of(args.begin(), args.end(), [&](const TrArg& a) { return a.name == name; });
}

// Overwrites an argument of that name in place and appends only when there is none, so a counter's
// current value replaces the row's number instead of standing beside it.
void put_number(std::vector<TrArg>& args, std::string_view name, std::int32_t value) {
    for (TrArg& a : args) {
        if (a.name == name) {
            a.value = static_cast<double>(value);
            return;
        }
    }
    args.emplace_back(std::string(name), value);
}

std::vector<TrArg> value_args(const CardDef& def, std::uint8_t upgraded) {
    std::vector<TrArg> args;
    for (const CardValue& v : def.values) args.emplace_back(std::string(v.name), upgraded != 0 ? v.upgraded : v.base);
    return args;
}

bool unplayable(const CardDef& def, std::uint8_t upgraded) {
    return (def.keywords_for(upgraded) & keyword::Injugable) != 0;
}

std::int32_t cost_of(const Combat* combat, const CombatCard& card) {
    // In a fight the cost comes from the fight itself, so it can differ from the base cost for the
    // same card.
    return combat != nullptr ? combat->card_cost(card) : Combat::base_cost(card);
}

// The enemy a card names ("explicar"): the first living enemy asking a
// question, else the first living one.
std::string named_enemy(const I18n& i18n, const Combat* combat) {
    // No fight, or nobody left alive, gives an empty name rather than an error.
    if (combat == nullptr) return {};
    const std::vector<std::size_t> living = combat->living_enemies();
    if (living.empty()) return {};
    // The front is the fallback. With living enemies 0, 2 and 3, and only 3 holding the intent
    // "pregunta", the result is 3; with no such intent it is 0.
    std::size_t chosen = living.front();
    for (const std::size_t i : living) {
        if (combat->enemies[i].intent.name == "pregunta") {
            chosen = i;
            break;
        }
    }
    return enemy_name(i18n, combat->enemies[chosen]);
}

std::string card_part(const I18n& i18n, const Combat* combat, const CombatCard& card, Region region,
                      std::string_view part) {
    const std::vector<TrArg> args = card_args(i18n, combat, card);
    // A message that does not exist becomes an empty string, which callers treat like a blank
    // text: `card_line` picks another wording and `card_detail_lines` drops the line.
    return tr_region(i18n, card_key(card.id, part), card_variant(region, card), args).value_or("");
}

// The name a list or a line speaks: the hidden card's word, else its name.
std::string spoken_name(const I18n& i18n, const CombatCard& card, Region region) {
    const CardDef& def = card_def_or_panic(card.id);
    if (card.minimalist != 0) return i18n.tr("carta-minimalista");
    return card_name(i18n, def, card_variant(region, card));
}

std::string wrapped_name(const I18n& i18n, std::string name, bool upgraded) {
    if (!upgraded) return name;
    return tr(i18n, "carta-capa-nombre-mejorada", {{"carta", std::move(name)}});
}

std::string trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    // Text of nothing but whitespace has no first character to keep, and `substr` would throw on
    // `npos`, so it returns early.
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return std::string(s.substr(first, last - first + 1));
}

// Sets only id and upgrade; the rest keeps the defaults of `CombatCard`. Two fresh cards therefore
// share the same `instance` and get the same wording variant, which keeps the before and after
// texts of an upgrade comparable.
CombatCard fresh_card(const CardDef& def, bool upgraded) {
    CombatCard card;
    card.id = def.id;
    card.upgraded = upgraded ? 1 : 0;
    return card;
}

// The cost printed on a page: the (upgraded) row cost, also when it is 0.
std::string printed_cost(const I18n& i18n, const CardDef& def, std::uint8_t upgraded) {
    // Checked before the cost, so an unplayable card never has a number read out.
    if (unplayable(def, upgraded)) return i18n.tr("carta-capa-injugable");
    return tr(i18n, "carta-capa-coste", {{"coste", def.cost_for(upgraded)}});
}

std::string type_word(const I18n& i18n, const CardDef& def) {
    return i18n.tr("carta-tipo-" + std::string(card_type_word(def.card_type)));
}

}  // namespace

Variant card_variant(Region region, const CombatCard& card) {
    switch (region) {
        case Region::Espana: return 1;
        case Region::Latam: return 2;
        case Region::Ambas: break;
    }
    // For `Region::Ambas` the instance number decides: 4 gives variant 1 and 7 gives variant 2.
    // One card keeps its wording between calls, while copies in the same deck can differ.
    return static_cast<Variant>(1 + card.instance % 2);
}

// The order sets the precedence: row values first, then counters that overwrite them, then general
// arguments for names still free. A row with a value of its own called "coste" keeps it, and the
// computed cost is not added.
std::vector<TrArg> card_args(const I18n& i18n, const Combat* combat, const CombatCard& card) {
    const CardDef& def = card_def_or_panic(card.id);
    std::vector<TrArg> args = value_args(def, card.upgraded);
    for (const CounterParam& p : counter_params()) {
        if (p.card != def.id) continue;
        // Without a counter value for this card, the row's number stays in place.
        if (const auto value = content::cards::card_counter_param(card, p.name)) put_number(args, p.name, *value);
    }
    if (!has_arg(args, "contador")) args.emplace_back("contador", card.counter);
    if (!has_arg(args, "enemigo")) args.emplace_back("enemigo", named_enemy(i18n, combat));
    if (!has_arg(args, "coste")) args.emplace_back("coste", cost_of(combat, card));
    return args;
}

std::string card_effect(const I18n& i18n, const Combat* combat, const CombatCard& card, Region region) {
    return card_part(i18n, combat, card, region, "efecto");
}

std::string card_summary(const I18n& i18n, const Combat* combat, const CombatCard& card, Region region) {
    return card_part(i18n, combat, card, region, "resumen");
}

// Passes no fight, so the flavour text reads the same in and out of combat.
std::string card_flavour(const I18n& i18n, const CombatCard& card, Region region) {
    return card_part(i18n, nullptr, card, region, "sabor");
}

std::string card_cost_layer(const I18n& i18n, const Combat* combat, const CombatCard& card) {
    const CardDef& def = card_def_or_panic(card.id);
    // Tested before the cost, so an unplayable card whose cost is 0 is not announced as a free
    // one. Unlike `printed_cost`, a cost of 0 has its own wording here.
    if (unplayable(def, card.upgraded)) return i18n.tr("carta-capa-injugable");
    const std::int32_t cost = cost_of(combat, card);
    if (cost == 0) return i18n.tr("carta-capa-coste-cero");
    return tr(i18n, "carta-capa-coste", {{"coste", cost}});
}

// A hidden card still has its cost spoken, but not its upgrade, summary or effect.
std::string card_line(const I18n& i18n, const Combat* combat, const CombatCard& card, Region region, bool detailed) {
    const bool hidden = card.minimalist != 0;
    std::string name = hidden ? spoken_name(i18n, card, region)
                              : wrapped_name(i18n, spoken_name(i18n, card, region), card.upgraded != 0);
    // Whitespace goes first so that the loop below finds the closing full stops: "Roba 2. "
    // becomes "Roba 2". A summary made only of stops ends up empty.
    std::string summary = hidden ? std::string() : trimmed(card_summary(i18n, combat, card, region));
    while (!summary.empty() && summary.back() == '.') summary.pop_back();
    std::vector<TrArg> args;
    args.emplace_back("carta", std::move(name));
    args.emplace_back("coste", card_cost_layer(i18n, combat, card));
    // Read before the move below, after which the content of `summary` is unspecified.
    const bool empty_summary = summary.empty();
    args.emplace_back("resumen", std::move(summary));
    // The hidden test comes first, so asking for detail cannot reveal a hidden card's effect.
    if (hidden || !detailed) return tr(i18n, empty_summary ? "carta-foco-sin-resumen" : "carta-foco", args);
    args.emplace_back("efecto", card_effect(i18n, combat, card, region));
    return tr(i18n, "carta-foco-detallado", args);
}

std::vector<std::string> card_lines(const I18n& i18n, const Combat* combat, std::span<const CombatCard> cards,
                                    Region region) {
    std::vector<std::string> out;
    out.reserve(cards.size());
    for (const CombatCard& card : cards) out.push_back(card_line(i18n, combat, card, region, true));
    return out;
}

std::string card_list(const I18n& i18n, std::span<const CombatCard> cards, Region region, bool sorted) {
    std::vector<std::string> names;
    names.reserve(cards.size());
    for (const CombatCard& card : cards) names.push_back(spoken_name(i18n, card, region));
    // Sorts the spoken names, not the cards, so the result says nothing about the order of the
    // pile. Unsorted, the names follow `cards`. Copies are kept, and no upgrade mark is added.
    if (sorted) std::stable_sort(names.begin(), names.end());
    std::string out;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) out += ", ";
        out += names[i];
    }
    return out;
}

std::vector<std::string> card_detail_lines(const I18n& i18n, std::string_view id, bool upgraded, Region region) {
    const CardDef* def = card_def(id);
    // An unknown id gives no lines, whereas functions taking a `CombatCard` go through
    // `card_def_or_panic`.
    if (def == nullptr) return {};
    const CombatCard card = fresh_card(*def, upgraded);
    const TrArg name_args[] = {{"carta", card_name(i18n, *def, 0)}};
    // Kept in a variable because it is both a line of its own and the text searched for glossary
    // terms, whose entries follow it directly.
    const std::string effect = card_effect(i18n, nullptr, card, region);
    std::vector<std::string> lines;
    lines.push_back(tr(i18n, upgraded ? "carta-capa-nombre-mejorada" : "carta-capa-nombre", name_args));
    lines.push_back(printed_cost(i18n, *def, card.upgraded) + ". " + type_word(i18n, *def));
    lines.push_back(card_summary(i18n, nullptr, card, region));
    lines.push_back(effect);
    for (std::string& entry : glossary_entries(i18n, effect)) lines.push_back(std::move(entry));
    lines.push_back(card_flavour(i18n, card, region));
    // Runs last, so a card with no summary or flavour leaves no silent stop in the list. Positions
    // after the name are therefore not fixed.
    std::erase_if(lines, [](const std::string& line) { return trimmed(line).empty(); });
    return lines;
}

std::vector<std::string> card_upgrade_lines(const I18n& i18n, std::string_view id, Region region) {
    const CardDef* def = card_def(id);
    if (def == nullptr) return {};
    std::vector<std::string> lines = card_detail_lines(i18n, id, true, region);
    const TrArg args[] = {{"antes", card_summary(i18n, nullptr, fresh_card(*def, false), region)},
                          {"despues", card_summary(i18n, nullptr, fresh_card(*def, true), region)}};
    // Puts the comparison right after the name line. The empty case needs its own branch, since
    // `begin() + 1` would run past the end of an empty vector.
    const auto at = lines.empty() ? lines.begin() : lines.begin() + 1;
    lines.insert(at, tr(i18n, "carta-capa-comparar", args));
    return lines;
}

std::string card_description(const I18n& i18n, std::string_view id, bool upgraded) {
    const CardDef* def = card_def(id);
    // An unknown id is returned as it stands, so the caller still has something to speak.
    if (def == nullptr) return std::string(id);
    const std::uint8_t up = upgraded ? 1 : 0;
    const std::string name = wrapped_name(i18n, card_name(i18n, *def, 0), upgraded);
    std::vector<TrArg> args = value_args(*def, up);
    // Stands in for a total that only a fight could work out. A first value of 6, upgraded 9,
    // gives 9 for the upgraded card and 6 otherwise; a row without values gives 0.
    std::int32_t first = 0;
    if (!def->values.empty()) first = upgraded ? def->values[0].upgraded : def->values[0].base;
    // Fixed stand-ins for what only a fight can tell, over any named value.
    std::erase_if(args, [](const TrArg& a) {
        return a.name == "enemigo" || a.name == "total" || a.name == "progreso" || a.name == "contador" ||
               a.name == "coste";
    });
    // The names were erased above, so each of these five occurs once. That is the reverse of
    // `card_args`, where the row's own value wins.
    args.emplace_back("enemigo", "");
    args.emplace_back("total", first);
    args.emplace_back("progreso", 0);
    args.emplace_back("contador", 0);
    args.emplace_back("coste", def->cost_for(up));
    const std::string summary = trimmed(tr_region(i18n, card_key(id, "resumen"), 0, args).value_or(""));
    return name + ", " + type_word(i18n, *def) + ", " + printed_cost(i18n, *def, up) + ". " + summary;
}

// Uses the same key as the sorted `card_list`, so both orders agree. Hidden cards all compare
// equal, as do cards with the same name; keeping their relative order takes a stable sort.
bool CardDisplayOrder::operator()(const CombatCard& a, const CombatCard& b) const {
    return spoken_name(*i18n_, a, region_) < spoken_name(*i18n_, b, region_);
}

}  // namespace naipora::text
