/*
 * Words the state of a fight as text to be read out: a card in hand, an enemy, the player, or all
 * the statuses in play. It reads the Combat and changes nothing. Results come in two shapes, lists
 * of separate lines and single joined strings. Both build on status_entry, which words a status or
 * power with its amount; the lists add a description through status_line, while the summaries join
 * the bare entries with commas. Optional parts come back as nullopt or an empty string, and the
 * callers here leave them out.
 */
#include "buffers/buffer_contents.hpp"

#include <algorithm>

#include "content/cards/cards.hpp"
#include "text/cards.hpp"
#include "text/enemies.hpp"
#include "text/glossary.hpp"
#include "text/intents.hpp"
#include "text/keys.hpp"
#include "text/names.hpp"
#include "text/statuses.hpp"

namespace naipora::buffers {

namespace {

using content::cards::card_def_or_panic;

// The unlabelled button hides its intents; its recent moves are all the
// player has to read it by.
constexpr std::string_view kRecentActionsEnemy = "boton-sin-etiqueta";
constexpr std::size_t kRecentActions = 4;

// Speech drops a minus sign, so a negative value (Fuerza, Fuerza temporal)
// goes as its size and a sign the catalogue words.
std::string status_entry(const I18n& i18n, std::string name, std::int32_t n) {
    // Widened before negating, because the lowest 32-bit value has no positive counterpart in 32
    // bits. A value of -2 becomes size 2 with the sign "menos"; 3 becomes size 3 with "mas".
    const std::int64_t size = n < 0 ? -std::int64_t{n} : std::int64_t{n};
    return text::tr(i18n, "info-estado",
                    {{"estado", std::move(name)}, {"n", size}, {"signo", std::string(n < 0 ? "menos" : "mas")}});
}

std::string status_line(const I18n& i18n, std::string entry, std::string desc) {
    return text::tr(i18n, "info-estado-desc", {{"estado", std::move(entry)}, {"desc", std::move(desc)}});
}

// A power's name: its card's name with no regional form.
std::string power_name(const I18n& i18n, std::string_view id) {
    return text::card_name(i18n, card_def_or_panic(id), 0);
}

using text::joined;

// The player's status entries (side forms) then one per power.
std::vector<std::string> player_entries(const I18n& i18n, const Combat& combat) {
    std::vector<std::string> out;
    for (const auto& [status, value] : combat.statuses)
        if (value != 0) out.push_back(status_entry(i18n, text::status_name_for_side(i18n, status, true), value));
    for (const auto& [id, amount] : combat.powers) out.push_back(status_entry(i18n, power_name(i18n, id), amount));
    return out;
}

std::string enemy_header(const I18n& i18n, const Enemy& enemy) {
    return text::tr(i18n, "info-enemigo",
                    {{"enemigo", text::enemy_name(i18n, enemy)},
                     {"vida", enemy.hp},
                     {"max", enemy.max_hp},
                     {"bloqueo", enemy.block}});
}

bool unplayable(const CombatCard& card) {
    // Keywords are asked for with the card's upgrade state, so an upgrade may change whether the
    // card can be played.
    return (card_def_or_panic(card.id).keywords_for(card.upgraded) & keyword::Injugable) != 0;
}

// The card's plays in this fight: how many, and on whom the last one fell
// (an enemy's name, else the card's type).
std::string history_line(const I18n& i18n, const Combat& combat, const CombatCard& card, const std::string& type) {
    // Plays are looked up by instance, not by card id, so two copies of the same card each tell
    // their own history.
    const auto it = combat.plays_by_instance.find(card.instance);
    if (it == combat.plays_by_instance.end()) return i18n.tr("carta-capa-historial-nunca");
    const InstancePlays& plays = it->second;
    const std::optional<std::size_t> target = plays.last_target;
    // The index was stored when the card was played, so it is checked against the current enemies
    // before use. A play with no target falls back to `type`, which the caller has already
    // translated.
    std::string result = target && *target < combat.enemies.size() ? text::enemy_name(i18n, combat.enemies[*target])
                                                                      : type;
    return text::tr(i18n, "carta-capa-historial", {{"n", plays.count}, {"resultado", std::move(result)}});
}

}  // namespace

// Returns the card's layers from the shortest to the most detailed: name, cost and type, summary,
// effect, glossary, history and flavour. A minimalist card stops after three lines.
std::vector<std::string> card_detail_items(const I18n& i18n, const Combat& combat, const CombatCard& card,
                                           Region region) {
    const CardDef& def = card_def_or_panic(card.id);
    const TrArg name[] = {{"carta", text::spoken_card_name(i18n, card, region)}};
    std::string cost = text::card_cost_layer(i18n, &combat, card);
    // A card with the Injugable keyword skips this remark, since more energy would not make it
    // playable. Otherwise a card costing 2 with 1 energy left gets it, and one costing exactly the
    // energy left does not.
    if (!unplayable(card) && combat.card_cost(card) > combat.energy) cost += ". " + i18n.tr("carta-capa-no-pagas");
    // Returns before type, summary, effect, glossary, history and flavour are worded, so none of
    // them can reveal what the hidden card does. New layers that describe the card belong below
    // this point.
    if (card.minimalist != 0)
        return {text::tr(i18n, "carta-capa-nombre", name), std::move(cost), i18n.tr("carta-capa-minimalista")};

    const std::string type = i18n.tr("carta-tipo-" + std::string(text::card_type_word(def.card_type)));
    const std::string effect = text::card_effect(i18n, &combat, card, region);
    std::vector<std::string> lines;
    lines.push_back(text::tr(i18n, card.upgraded != 0 ? "carta-capa-nombre-mejorada" : "carta-capa-nombre", name));
    lines.push_back(cost + ". " + type);
    lines.push_back(text::card_summary(i18n, &combat, card, region));
    // Copied, not moved: the glossary lookup on the next line still reads the effect text.
    lines.push_back(effect);
    for (std::string& entry : text::glossary_entries(i18n, effect)) lines.push_back(std::move(entry));
    lines.push_back(history_line(i18n, combat, card, type));
    lines.push_back(text::card_flavour(i18n, card, region));
    // Blank layers are dropped once at the end, so the helpers above may return empty text without
    // each being tested. The order of the remaining lines does not change.
    std::erase_if(lines, [](const std::string& line) { return text::is_blank(line); });
    return lines;
}

// The header and the intent are always present; statuses, recent moves and the description follow
// only when there is something to say.
std::vector<std::string> enemy_items(const I18n& i18n, const Combat& combat, std::size_t enemy) {
    const Enemy& e = combat.enemy_at(enemy);
    std::vector<std::string> lines;
    // Only the first line names the enemy: the lines are also read all at
    // once, and the others follow it in the enemies' buffer.
    lines.push_back(enemy_header(i18n, e));
    lines.push_back(text::tr(i18n, "info-intencion", {{"intencion", text::intent_description(i18n, combat, enemy)}}));
    for (std::string& line : status_lines(i18n, e.statuses, false)) lines.push_back(std::move(line));
    if (auto recent = recent_actions_line(i18n, combat, enemy)) lines.push_back(std::move(*recent));
    if (std::string desc = text::enemy_description(i18n, e); !text::is_blank(desc)) lines.push_back(std::move(desc));
    return lines;
}

// Health, block, energy and saturation come first and in a fixed order, so they keep their places
// in the list however many statuses and powers follow.
std::vector<std::string> player_items(const I18n& i18n, const Combat& combat, Region region) {
    std::vector<std::string> lines;
    lines.push_back(text::tr(i18n, "info-vida", {{"vida", combat.hp}, {"max", combat.max_hp}}));
    lines.push_back(text::tr(i18n, "info-bloqueo", {{"bloqueo", combat.block}}));
    lines.push_back(text::tr(i18n, "info-energia", {{"energia", combat.energy}, {"max", BASE_ENERGY}}));
    lines.push_back(text::tr(i18n, "info-saturacion", {{"saturacion", combat.saturation}}));
    std::vector<std::string> statuses = status_lines(i18n, combat.statuses, true);
    std::vector<std::string> powers = power_lines(i18n, combat, region);
    // Both lists are built before anything is added, because the "none" line is right only when
    // both are empty. Statuses at 0 do not count, as status_lines has already skipped them.
    if (statuses.empty() && powers.empty()) lines.push_back(i18n.tr("info-estados-ninguno"));
    for (std::string& line : statuses) lines.push_back(std::move(line));
    for (std::string& line : powers) lines.push_back(std::move(line));
    return lines;
}

// Lines of several owners are mixed here, so each one is made to name its owner. The player comes
// first, then the living enemies. With nothing to report the list is empty; there is no "none"
// line as in player_items.
std::vector<std::string> status_items(const I18n& i18n, const Combat& combat, Region region) {
    std::vector<std::string> lines;
    const std::string you = i18n.tr("buffer-tu");
    for (const std::string& line : status_lines(i18n, combat.statuses, true)) lines.push_back(you + ", " + line);
    for (const std::string& line : power_lines(i18n, combat, region)) lines.push_back(you + ", " + line);
    for (const std::size_t index : combat.living_enemies()) {
        const Enemy& e = combat.enemies[index];
        const std::string name = text::enemy_name(i18n, e);
        for (const std::string& line : status_lines(i18n, e.statuses, false)) lines.push_back(name + ", " + line);
        // No name is put in front: the message takes the enemy's name as an argument, and a prefix
        // would say it twice.
        if (auto desc = enemy_description_line(i18n, e)) lines.push_back(std::move(*desc));
    }
    return lines;
}

// `is_player` selects the side's wording for both name and description, so it must match the owner
// of `statuses`. A status kept in the map with value 0 gives no line.
std::vector<std::string> status_lines(const I18n& i18n, const StatusMap& statuses, bool is_player) {
    std::vector<std::string> lines;
    for (const auto& [status, value] : statuses) {
        if (value == 0) continue;
        std::string entry = status_entry(i18n, text::status_name_for_side(i18n, status, is_player), value);
        lines.push_back(status_line(i18n, std::move(entry), text::status_desc_for_side(i18n, status, is_player)));
    }
    return lines;
}

std::vector<std::string> power_lines(const I18n& i18n, const Combat& combat, Region region) {
    std::vector<std::string> lines;
    for (const auto& [id, amount] : combat.powers) {
        // A power is stored as an id and an amount, but card_summary takes a CombatCard, so a
        // temporary one is made with just its id set. The null fight asks for the summary outside
        // the current combat, unlike in card_detail_items.
        CombatCard card;
        card.id = card_def_or_panic(id).id;
        std::string desc = text::card_summary(i18n, nullptr, card, region);
        lines.push_back(status_line(i18n, status_entry(i18n, power_name(i18n, id), amount), std::move(desc)));
    }
    return lines;
}

// Gives the description with the enemy's name, for lists that mix owners; enemy_items uses the
// bare description because its header already names the enemy.
std::optional<std::string> enemy_description_line(const I18n& i18n, const Enemy& enemy) {
    std::string desc = text::enemy_description(i18n, enemy);
    if (text::is_blank(desc)) return std::nullopt;
    return text::tr(i18n, "info-poderes", {{"enemigo", text::enemy_name(i18n, enemy)}, {"desc", std::move(desc)}});
}

std::optional<std::string> recent_actions_line(const I18n& i18n, const Combat& combat, std::size_t enemy) {
    const Enemy& e = combat.enemy_at(enemy);
    // The null test has to come before the id is read. Enemies other than the one named above get
    // no line, nor does that one before its first move.
    if (e.def == nullptr || e.def->id != kRecentActionsEnemy || e.intents_used.empty()) return std::nullopt;
    // Each past move is worded from the intent it carried out, not the next one.
    std::vector<std::string> moves;
    // Walks backwards from the newest move and stops at four: after moves A, B, C, D, E the line
    // reads E, D, C, B.
    for (auto it = e.intents_used.rbegin(); it != e.intents_used.rend() && moves.size() < kRecentActions; ++it) {
        const std::string key = text::suffixed(e.def->key, "accion-" + std::string(it->name));
        const std::vector<TrArg> args = text::intent_args(i18n, combat, enemy, *it);
        // A move without a text in the catalogue is read by its internal name, so it still takes
        // its place in the sequence.
        moves.push_back(text::tr_region(i18n, key, e.variant, args).value_or(std::string(it->name)));
    }
    return joined(moves, ". ");
}

// Uses the general status name, not the side form that status_lines asks for, and returns an empty
// string when no status has a value. enemy_target_text relies on that to leave the whole part out.
std::string status_summary(const I18n& i18n, const StatusMap& statuses) {
    std::vector<std::string> entries;
    for (const auto& [status, value] : statuses)
        if (value != 0) entries.push_back(status_entry(i18n, text::status_name(i18n, status), value));
    return joined(entries, ", ");
}

std::string player_status_summary(const I18n& i18n, const Combat& combat) {
    const std::vector<std::string> entries = player_entries(i18n, combat);
    // With nothing to list this returns a full "none" sentence, so the result should not be tested
    // for emptiness to learn whether there are statuses.
    if (entries.empty()) return i18n.tr("info-estados-ninguno");
    return joined(entries, ", ");
}

// Puts header, intent and statuses into one string to be read in a single go, without the status
// descriptions that enemy_items gives.
std::string enemy_target_text(const I18n& i18n, const Combat& combat, std::size_t enemy) {
    const Enemy& e = combat.enemy_at(enemy);
    std::string out = enemy_header(i18n, e);
    out += ' ';
    out += text::tr(i18n, "info-intencion", {{"intencion", text::intent_description(i18n, combat, enemy)}});
    const std::string statuses = status_summary(i18n, e.statuses);
    if (!statuses.empty()) {
        out += ' ';
        out += text::tr(i18n, "info-estados", {{"estados", statuses}});
    }
    return out;
}

std::string player_target_text(const I18n& i18n, const Combat& combat) {
    std::string out = text::tr(i18n, "info-tu",
                               {{"vida", combat.hp},
                                {"max", combat.max_hp},
                                {"bloqueo", combat.block},
                                {"energia", combat.energy},
                                {"saturacion", combat.saturation}});
    const std::vector<std::string> entries = player_entries(i18n, combat);
    // Unlike player_status_summary, this stays silent when there are no statuses or powers, which
    // keeps the sentence short; that is why it works from the entries and not from that summary.
    if (!entries.empty()) {
        out += ' ';
        out += text::tr(i18n, "info-estados", {{"estados", joined(entries, ", ")}});
    }
    return out;
}

}  // namespace naipora::buffers
