/*
 * Puts the intents of enemies into words. Combat supplies an intent's values, intent_args turns
 * them into message arguments, and intent_text fills the enemy's own text for the move or a
 * general one for the kind. intent_summary puts the stunned and hidden cases before that, and
 * intent_description adds the forecast turns to the summary. The overloads that take `values` use
 * the numbers given and do not ask the combat for them.
 */
#include "text/intents.hpp"

#include <algorithm>

#include "text/keys.hpp"

namespace naipora::text {

namespace {

// For attacks the rhythm is tested before the hits: three hits with rhythm read as
// "intencion-ataque-ritmo", three without it as "intencion-ataque-multiple", and a single one as
// "intencion-ataque".
std::string_view general_key(const Intent& intent) {
    switch (intent.kind) {
        case IntentKind::Ataque:
        case IntentKind::AttackLike:
            if (intent.rhythm) return "intencion-ataque-ritmo";
            if (intent.hits >= 2) return "intencion-ataque-multiple";
            return "intencion-ataque";
        case IntentKind::Bloqueo: return "intencion-bloqueo";
        case IntentKind::Mejora: return "intencion-mejora";
        case IntentKind::Debilita: return "intencion-debilita";
        case IntentKind::Aviso: return "intencion-aviso";
        case IntentKind::Desconocida: return "intencion-desconocida";
        case IntentKind::Aturdido: return "intencion-aturdido";
        case IntentKind::Nada: return "combate-intencion-nada";
    }
    // Reached only by a value outside the listed kinds.
    return "combate-intencion-nada";
}

// The damage of one hit of `amount` from the enemy on the player, now.
std::int32_t hit_damage(const Combat& combat, std::size_t enemy, std::int32_t amount) {
    // An amount of zero or less is returned as it is, without the damage calculation.
    return amount > 0 ? combat.compute_damage(FighterRef::enemy(enemy), FighterRef::player(), amount) : amount;
}

// A hidden intent of the one enemy whose hidden intents stay unknown even in
// the summaries (the others are masked by the announcer alone).
bool masked(const Enemy& e, const Intent& intent) {
    return intent.hidden != 0 && e.intent_revealed == 0 && e.def != nullptr && e.def->id == "boton-sin-etiqueta";
}

}  // namespace

std::vector<NamedValue> intent_values(const Combat& combat, std::size_t enemy, const Intent& intent) {
    return combat.intent_values(enemy, intent);
}

// Leaves every value a number, including the "patron" that intent_args may spell out.
std::vector<TrArg> intent_number_args(const Combat& combat, std::size_t enemy, const Intent& intent) {
    return number_args(intent_values(combat, enemy, intent));
}

std::vector<TrArg> intent_args(const I18n& i18n, const Combat& combat, std::size_t enemy, const Intent& intent) {
    return intent_args(i18n, combat, enemy, intent, intent_values(combat, enemy, intent));
}

std::vector<TrArg> intent_args(const I18n& i18n, const Combat& combat, std::size_t enemy, const Intent& intent,
                               std::span<const NamedValue> values) {
    std::vector<TrArg> out = number_args(values);
    const Enemy& e = combat.enemy_at(enemy);
    const auto pattern =
        std::find_if(values.begin(), values.end(), [](const NamedValue& v) { return v.name == "patron"; });
    // Only this boss has its pattern put into words; for others, or without a "patron" value, the
    // plain numbers are returned.
    if (e.def == nullptr || e.def->id != "jefe-obra" || pattern == values.end()) return out;
    const std::string long_word = i18n.tr("jefe-obra-patron-largo");
    const std::string short_word = i18n.tr("jefe-obra-patron-corto");
    std::string words;
    // At least one beat is worded, even when the intent has no hits.
    const std::int32_t hits = std::max(intent.hits, 1);
    // Beat k is bit k, lowest bit first: a value of 5 with 4 hits reads long, short, long, short.
    // Testing k < 32 before the shift matters, because shifting a 32-bit value by 32 or more is
    // undefined.
    for (std::int32_t k = 0; k < hits; ++k) {
        if (k > 0) words += ", ";
        // Bits past the 32 of the pattern read as short beats.
        const bool is_long = k < 32 && ((static_cast<std::uint32_t>(pattern->value) >> k) & 1u) != 0;
        words += is_long ? long_word : short_word;
    }
    // The numeric argument is removed first so that "patron" is not passed twice.
    std::erase_if(out, [](const TrArg& a) { return a.name == "patron"; });
    out.emplace_back("patron", std::move(words));
    return out;
}

std::string intent_text(const I18n& i18n, const Combat& combat, std::size_t enemy, const Intent& intent) {
    return intent_text(i18n, combat, enemy, intent, intent_values(combat, enemy, intent));
}

std::string intent_text(const I18n& i18n, const Combat& combat, std::size_t enemy, const Intent& intent,
                        std::span<const NamedValue> values) {
    const Enemy& e = combat.enemy_at(enemy);
    const std::vector<TrArg> args = intent_args(i18n, combat, enemy, intent, values);
    if (e.def != nullptr) {
        // The same key that add_enemy lists for the move, read in the enemy's variant.
        const std::string own = suffixed(e.def->key, "accion-" + std::string(intent.name));
        if (auto text = tr_region(i18n, own, e.variant, args)) return std::move(*text);
    }
    return tr(i18n, general_key(intent), args);
}

std::string intent_summary(const I18n& i18n, const Combat& combat, std::size_t enemy) {
    const Enemy& e = combat.enemy_at(enemy);
    const Intent& intent = e.intent;
    // Tested before the mask, so a stunned enemy reads as stunned even when its intent is hidden.
    // Either the intent's kind or the status is enough.
    if (intent.kind == IntentKind::Aturdido || e.status(Status::Aturdido) >= 1) return i18n.tr("intencion-aturdido");
    if (masked(e, intent)) return i18n.tr("intencion-desconocida");
    std::string out = intent_text(i18n, combat, enemy, intent);
    if (intent.rhythm && intent.hits > 0) {
        const TrArg args[] = {{"golpes", intent.hits}, {"dano", hit_damage(combat, enemy, intent.amount)}};
        out += ". ";
        out += tr(i18n, "intencion-ataque-ritmo", args);
    }
    return out;
}

std::string intent_description(const I18n& i18n, const Combat& combat, std::size_t enemy) {
    std::string out = intent_summary(i18n, combat, enemy);
    const Enemy& e = combat.enemy_at(enemy);
    // Foresight counts the current intent, which the summary already covers: 3 means two forecast
    // turns. Returning below 2 also keeps the unsigned subtraction from wrapping at 0.
    if (e.foresight < 2 || e.alive == 0) return out;
    for (const Intent& next : combat.forecast_intents(enemy, e.foresight - 1u)) {
        std::string words;
        // Only the forecast intent's kind counts here, not the status the enemy has now.
        if (next.kind == IntentKind::Aturdido) {
            words = i18n.tr("intencion-aturdido");
        } else if (masked(e, next)) {
            words = i18n.tr("intencion-desconocida");
        } else {
            words = intent_text(i18n, combat, enemy, next);
        }
        const TrArg args[] = {{"accion", std::move(words)}};
        out += ' ';
        out += tr(i18n, "intencion-despues", args);
    }
    return out;
}

}  // namespace naipora::text
