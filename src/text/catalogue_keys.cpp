/*
 * Turns the content tables, the statuses, the glossary and the rules' note and prompt lists into
 * message keys, each with the argument names its text may use. The add_ functions feed one shared
 * Collector, which merges calls for the same key; catalogue_keys runs them in turn, adds the
 * caller's lists and takes the merged result last. The keys must be spelled as the lookups spell
 * them, so a change to the lookup order in enemy_text or enemy_name needs the same change here.
 */
#include "text/catalogue_keys.hpp"

#include <algorithm>
#include <map>

#include "content/enemies/enemies.hpp"
#include "core/combat.hpp"
#include "text/glossary.hpp"
#include "text/keys.hpp"

namespace naipora::text {

namespace {

// Holds one KeyUse per key. The first call for a key fixes its regional rule; later calls can
// raise its need and add arguments, but not weaken anything.
class Collector {
public:
    void add(std::string key, std::vector<std::string> args, KeyNeed need, Regional regional, std::string_view group) {
        // The key is copied into the map here, so `key` is still whole when it is moved into the
        // new entry below.
        auto [it, fresh] = uses_.try_emplace(key);
        KeyUse& use = it->second;
        if (fresh) {
            use = KeyUse{std::move(key), {}, need, regional, group};
        } else if (need == KeyNeed::Required && use.need == KeyNeed::Optional) {
            // The group changes along with the need, so a report names the caller that requires
            // the text. An Optional call after a Required one changes neither, and a Numbered
            // entry stays Numbered.
            use.need = KeyNeed::Required;
            use.group = group;
        }
        // New entries start with no arguments and pass through here too, so repeats within a
        // single call are dropped as well. Names keep their order of arrival: {a, b} followed by
        // {b, c} gives {a, b, c}.
        for (std::string& a : args)
            if (std::find(use.args.begin(), use.args.end(), a) == use.args.end()) use.args.push_back(std::move(a));
    }

    // Moves the entries out in key order. The map is left with emptied values, so this is called
    // once, after the last add.
    std::vector<KeyUse> take() {
        std::vector<KeyUse> out;
        out.reserve(uses_.size());
        for (auto& [key, use] : uses_) out.push_back(std::move(use));
        return out;
    }

private:
    // The ordered map gives the sorted result. The key is also kept inside KeyUse, because a map's
    // own key is const and could not be moved out.
    std::map<std::string, KeyUse> uses_;
};

template <class Range>
std::vector<std::string> names_of(const Range& range) {
    std::vector<std::string> out;
    for (const auto& name : range) out.emplace_back(name);
    return out;
}

// Summary, effect and flavour share one argument list, so a value used in only one of them is
// accepted in all three.
void add_cards(Collector& c) {
    for (const auto& group : content::tables().card_groups) {
        for (const CardDef& def : group) {
            std::vector<std::string> args;
            for (const CardValue& v : def.values) args.emplace_back(v.name);
            // The counter list covers all cards, so it is filtered by id; a card may match several
            // entries or none.
            for (const CounterParam& p : counter_params())
                if (p.card == def.id) args.emplace_back(p.name);
            // Added to every card, whether or not its row has a counter or a source.
            for (const char* extra : {"contador", "enemigo", "coste"}) args.emplace_back(extra);
            c.add(card_key(def.id, "nombre"), {}, KeyNeed::Required, Regional::Forbidden, "card name");
            c.add(card_key(def.id, "resumen"), args, KeyNeed::Required, Regional::Read, "card summary");
            c.add(card_key(def.id, "efecto"), args, KeyNeed::Required, Regional::Read, "card effect");
            c.add(card_key(def.id, "sabor"), args, KeyNeed::Optional, Regional::Read, "card flavour");
        }
    }
}

void add_relics_and_potions(Collector& c) {
    for (const RelicDef& def : content::tables().relics) {
        std::vector<std::string> args;
        for (const NamedValue& v : def.values) args.emplace_back(v.name);
        c.add(relic_key(def.id, "nombre"), {}, KeyNeed::Required, Regional::Unread, "relic name");
        c.add(relic_key(def.id, "efecto"), args, KeyNeed::Required, Regional::Unread, "relic effect");
    }
    for (const PotionDef& def : content::tables().potions) {
        std::vector<std::string> args;
        for (const NamedValue& v : def.values) args.emplace_back(v.name);
        c.add(potion_key(def.id, "nombre"), {}, KeyNeed::Required, Regional::Unread, "potion name");
        c.add(potion_key(def.id, "efecto"), args, KeyNeed::Required, Regional::Unread, "potion effect");
        c.add(potion_key(def.id, "sabor"), {}, KeyNeed::Optional, Regional::Unread, "potion flavour");
    }
}

// Walks the codes from 0 to STATUS_COUNT - 1, which relies on the Status values being contiguous
// from zero.
void add_statuses_and_glossary(Collector& c) {
    for (std::size_t code = 0; code < STATUS_COUNT; ++code) {
        const std::string_view id = status_id(static_cast<Status>(code));
        c.add(status_key(id, "nombre"), {}, KeyNeed::Required, Regional::Unread, "status");
        c.add(status_key(id, "desc"), {}, KeyNeed::Required, Regional::Unread, "status");
        // Gives four more suffixes per status, from "jugador-nombre" to "enemigo-desc". They are
        // optional beside the plain forms required above.
        for (const char* side : {"jugador-", "enemigo-"}) {
            for (const char* part : {"nombre", "desc"}) {
                c.add(status_key(id, std::string(side) + part), {}, KeyNeed::Optional, Regional::Unread,
                      "status side form");
            }
        }
    }
    for (const std::string_view base : GLOSSARY_KEYS) {
        c.add(suffixed(base, "nombre"), {}, KeyNeed::Required, Regional::Unread, "glossary");
        c.add(suffixed(base, "desc"), {}, KeyNeed::Required, Regional::Unread, "glossary");
    }
}

// A text the announcer asks of an enemy (`text::enemy_text`): its name base
// first when that differs, then its key base, which is the one required.
void add_enemy_text(Collector& c, const EnemyDef& def, const std::string& suffix, std::vector<std::string> args,
                    std::string_view group, KeyNeed need = KeyNeed::Required) {
    // The same test as in enemy_text: with equal bases this would only repeat the key below.
    // `args` is copied here and moved in the next call, so the two calls must keep this order.
    if (def.name_key && *def.name_key != def.key)
        c.add(suffixed(*def.name_key, suffix), args, KeyNeed::Optional, Regional::Read, group);
    c.add(suffixed(def.key, suffix), std::move(args), need, Regional::Read, group);
}

// Enemy notes, an enemy's own and the generic ones alike, may use these two names on top of the
// arguments they list.
std::vector<std::string> note_arg_names(const MessageKey& note) {
    std::vector<std::string> args = names_of(note.args);
    args.emplace_back("enemigo");
    args.emplace_back("accion");
    return args;
}

// Name and description are asked of the name base alone, as enemy_name and enemy_description do.
// Lines, notes and phases may come from either base, while moves, hidden intents and exams use the
// key base only.
void add_enemy(Collector& c, const EnemyDef& def, const content::enemies::EnemyKeys& keys) {
    const std::string_view name_base = enemy_name_base(def);
    c.add(suffixed(name_base, "nombre"), {}, KeyNeed::Required, Regional::Read, "enemy name");
    c.add(suffixed(name_base, "desc"), {}, KeyNeed::Required, Regional::Read, "enemy description");
    add_enemy_text(c, def, "aparece", {}, "enemy line");
    add_enemy_text(c, def, "muerte", {}, "enemy line");
    // These are required. A note that also stands in the generic list below stays required, since
    // the later Optional call cannot lower it.
    for (const MessageKey& note : keys.notes)
        add_enemy_text(c, def, std::string(note.key), note_arg_names(note), "enemy note");
    // The rules' notes for any enemy read the enemy's own text first.
    for (const MessageKey& note : generic_enemy_notes())
        add_enemy_text(c, def, std::string(note.key), note_arg_names(note), "enemy's own generic note",
                       KeyNeed::Optional);
    // Phases are stored from 0 but worded from 1: a stored 1 gives "fase-2-nombre" and
    // "fase-2-entrada".
    for (const std::uint8_t phase : keys.phases) {
        const std::string n = std::to_string(phase + 1);
        add_enemy_text(c, def, "fase-" + n + "-nombre", {}, "boss phase");
        add_enemy_text(c, def, "fase-" + n + "-entrada", {}, "boss phase");
    }
    for (const content::enemies::MoveKey& move : keys.moves) {
        std::vector<std::string> args;
        // The value called "base" is not offered to texts. The three names added after the loop
        // may repeat one of the move's values; the collector drops the repeat.
        for (const std::string_view v : move.values)
            if (v != "base") args.emplace_back(v);
        for (const char* always : {"dano", "golpes", "n"}) args.emplace_back(always);
        const std::string base = suffixed(def.key, "accion-" + std::string(move.move));
        // Required even though intent_text could fall back to a general text for the intent's
        // kind.
        c.add(base, std::move(args), KeyNeed::Required, Regional::Read, "enemy move");
        // Only the base of the phrase family is recorded, without its numbers. The argument list
        // is empty because enemy_action_phrase passes none.
        c.add(base + "-frase", {}, KeyNeed::Numbered, Regional::Read, "move phrase");
    }
    if (keys.hidden_intents)
        c.add(suffixed(def.key, "intencion-oculta"), {}, KeyNeed::Required, Regional::Read, "hidden intent");
    // Questions are numbered from 1 and give four keys each, the question and its answers a, b and
    // c; a count of zero adds nothing.
    for (std::uint8_t q = 1; q <= keys.questions; ++q) {
        const std::string base = suffixed(def.key, "examen-" + std::to_string(q));
        c.add(base + "-pregunta", {}, KeyNeed::Required, Regional::Read, "exam");
        for (const char* letter : {"a", "b", "c"})
            c.add(base + "-respuesta-" + letter, {}, KeyNeed::Required, Regional::Read, "exam");
    }
}

void add_enemies(Collector& c) {
    for (const auto& table : content::tables().enemy_tables) {
        for (const EnemyDef& def : table) {
            // A row for which enemy_keys returns null adds no keys here.
            if (const auto* keys = content::enemies::enemy_keys(def.id)) add_enemy(c, def, *keys);
        }
    }
    // A card's source is named by `enemy_name_by_id`; a source without a row
    // (the committee, which its three members share) still needs its name.
    for (const auto& group : content::tables().card_groups) {
        for (const CardDef& def : group) {
            if (def.source && content::enemies::enemy_def(*def.source) == nullptr)
                c.add("enemigo-" + std::string(*def.source) + "-nombre", {}, KeyNeed::Required, Regional::Read,
                      "enemy name");
        }
    }
}

// The generic enemy notes are required here under "combate-enemigo-", which is why each enemy's
// own version of them is only optional in add_enemy.
void add_rules_keys(Collector& c) {
    for (const MessageKey& note : narrator_notes())
        c.add(std::string(note.key), names_of(note.args), KeyNeed::Required, Regional::Unread, "narrator note");
    for (const MessageKey& note : generic_enemy_notes())
        c.add("combate-enemigo-" + std::string(note.key), note_arg_names(note), KeyNeed::Required, Regional::Unread,
              "enemy note");
    for (const std::string_view prompt : choice_prompts())
        c.add(std::string(prompt), {}, KeyNeed::Required, Regional::Unread, "choice prompt");
}

}  // namespace

// The caller's lists come after the content, in the order fixed, regional, numbered. A key named
// more than once keeps the regional rule of whichever came first.
std::vector<KeyUse> catalogue_keys(std::span<const std::span<const MessageKey>> fixed_lists,
                                   std::span<const std::span<const MessageKey>> regional_lists,
                                   std::span<const std::span<const MessageKey>> numbered_lists) {
    Collector c;
    add_cards(c);
    add_relics_and_potions(c);
    add_statuses_and_glossary(c);
    add_enemies(c);
    add_rules_keys(c);
    for (const std::span<const MessageKey> list : fixed_lists)
        for (const MessageKey& k : list)
            c.add(std::string(k.key), names_of(k.args), KeyNeed::Required, Regional::Unread, "fixed key");
    for (const std::span<const MessageKey> list : regional_lists)
        for (const MessageKey& k : list)
            c.add(std::string(k.key), names_of(k.args), KeyNeed::Required, Regional::Read, "regional key");
    for (const std::span<const MessageKey> list : numbered_lists)
        for (const MessageKey& k : list)
            c.add(std::string(k.key), names_of(k.args), KeyNeed::Numbered, Regional::Read, "numbered text");
    return c.take();
}

}  // namespace naipora::text
