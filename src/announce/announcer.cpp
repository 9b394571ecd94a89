/*
 * Turns combat events into an ordered list of announcements, each with its text, sound, stereo
 * position, category and filing flags. announce_events walks a batch, gathers card draws into one
 * pending list, drops energy totals that a later one replaces, and passes the rest to Announcer, a
 * visitor that appends to the shared output vector. The pending draws are told before the next
 * event that is told and again at the end, so the order of the fight is kept. Whatever an event
 * does not carry, such as names and positions, is read from the context's combat as it stands when
 * the events are told.
 */
#include "announce/announcer.hpp"

#include <auralith/fatal_error.hpp>
#include <auralith/log.hpp>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

#include "announce/keys.hpp"
#include "announce/sounds.hpp"
#include "sounds/sound_names.hpp"
#include "text/enemies.hpp"
#include "text/intents.hpp"
#include "text/keys.hpp"
#include "text/lookup.hpp"
#include "text/names.hpp"
#include "text/statuses.hpp"

namespace naipora::announce {

namespace {

namespace ev = combat_event;
namespace cue = sounds::combate;
using auralith::I18n;
using auralith::TrArg;

// The categories by name, tied to the switches' list.
namespace cat {
// These views point into ANNOUNCE_CATEGORIES itself, which lasts as long as the program, so an
// announcement can hold its category without a copy.
constexpr std::string_view dano_recibido = ANNOUNCE_CATEGORIES[0];
constexpr std::string_view dano_hecho = ANNOUNCE_CATEGORIES[1];
constexpr std::string_view bloqueo = ANNOUNCE_CATEGORIES[2];
constexpr std::string_view estados = ANNOUNCE_CATEGORIES[3];
constexpr std::string_view cartas_propias = ANNOUNCE_CATEGORIES[4];
constexpr std::string_view acciones_enemigas = ANNOUNCE_CATEGORIES[5];
constexpr std::string_view intenciones = ANNOUNCE_CATEGORIES[6];
constexpr std::string_view saturacion = ANNOUNCE_CATEGORIES[7];
constexpr std::string_view robo = ANNOUNCE_CATEGORIES[8];
constexpr std::string_view energia = ANNOUNCE_CATEGORIES[9];
constexpr std::string_view frases = ANNOUNCE_CATEGORIES[10];
// The constants above pick by index. Comparing the words stops the build when the list is
// reordered, instead of letting lines fall under another switch.
static_assert(dano_recibido == "dano-recibido" && dano_hecho == "dano-hecho" && bloqueo == "bloqueo" &&
              estados == "estados" && cartas_propias == "cartas-propias" &&
              acciones_enemigas == "acciones-enemigas" && intenciones == "intenciones" &&
              saturacion == "saturacion" && robo == "robo" && energia == "energia" && frases == "frases");
}  // namespace cat

using Category = std::optional<std::string_view>;
// Given to lines such as turn starts, deaths and the end of the fight, which no category switch
// can then hold back.
constexpr Category kNone = std::nullopt;

// The saturation at which next turn's energy is cut, and with the relic
// that raises it.
constexpr std::int32_t kSaturationThreshold = 5;
constexpr std::int32_t kSaturationThresholdTapones = 6;

// The level's numeric value is the index into the keys, capped at the last one, so a level beyond
// the table gets the last wording. The table must not be empty, because size() - 1 would wrap
// round to a huge index.
const MessageKey& at_level(const key::Levels& keys, Verbosity verbosity) {
    return keys[std::min<std::size_t>(static_cast<std::size_t>(verbosity), keys.size() - 1)];
}

std::string tr(const I18n& i18n, const MessageKey& key, std::initializer_list<TrArg> args = {}) {
    return i18n.tr(key.key, args);
}

std::string card_name(const I18n& i18n, std::string_view id) {
    return text::card_name(i18n, content::cards::card_def_or_panic(id), 0);
}

// A card the last boss has hidden is told without its name; the row must
// still exist.
std::string card_name(const I18n& i18n, std::string_view id, std::uint8_t minimalist) {
    if (minimalist == 0) return card_name(i18n, id);
    content::cards::card_def_or_panic(id);
    return tr(i18n, key::carta_minimalista);
}

const EnemyDef& row_of(const Enemy& enemy) {
    // fatal must not come back from here, since the next line dereferences the pointer.
    if (enemy.def == nullptr) auralith::fatal("enemy without row");
    return *enemy.def;
}

// The events whose first announcement the paced delivery waits before.
bool waits_before(const CombatEvent& event) {
    return std::holds_alternative<ev::TurnStart>(event) || std::holds_alternative<ev::EnemyTurn>(event) ||
           std::holds_alternative<ev::EnemyMove>(event) || std::holds_alternative<ev::Died>(event) ||
           std::holds_alternative<ev::EnemyPhase>(event);
}

// An energy total without a saturation penalty that a later total of the
// same batch holds (a relic's or a power's gain at the turn start, a card
// drawn before the turn's energy is told) is told by that one alone.
bool superseded_energy(std::span<const CombatEvent> events, std::size_t at) {
    // A total with a penalty is told whatever follows, because it explains the cut. The scan
    // starts one past `at`, so the last total of a batch is never dropped: from totals 3, 4 and 5
    // without penalties only 5 is said. A later total with a penalty replaces an earlier plain one
    // too.
    const auto* energy = std::get_if<ev::Energy>(&events[at]);
    if (energy == nullptr || energy->penalty > 0) return false;
    return std::any_of(events.begin() + static_cast<std::ptrdiff_t>(at) + 1, events.end(),
                       [](const CombatEvent& later) { return std::holds_alternative<ev::Energy>(later); });
}

// Appends the announcements of one event; one member per kind of event.
class Announcer {
public:
    // Only references are kept, so the context and the output vector must outlive the announcer.
    Announcer(const AnnounceContext& ctx, std::vector<Announcement>& out) : ctx_(ctx), out_(out) {}

    void operator()(const ev::TurnStart& e) { said(tr(i18n(), key::turno_tuyo, {{"n", e.turn}}), kNone, cue::TURNO_INICIO); }

    void operator()(const ev::EnemyTurn&) { said(tr(i18n(), key::turno_enemigo), kNone, cue::TURNO_ENEMIGO); }

    void operator()(const ev::Energy& e) {
        // The penalised sentence also gets the size of the cut; with no penalty there is no number
        // to tell, so the plain one is used.
        if (e.penalty > 0)
            said(tr(i18n(), key::energia_penalizada, {{"energia", e.energy}, {"n", e.penalty}}), cat::energia);
        else
            said(tr(i18n(), key::energia_inicio, {{"energia", e.energy}}), cat::energia);
    }

    // Draws are told in batches (`announce_draws`).
    void operator()(const ev::CardDrawn&) {}

    void operator()(const ev::Reshuffled&) { said(tr(i18n(), key::barajas), cat::robo, cue::BARAJAR); }

    // A discard is heard but not worded, so it leaves no line in the log.
    void operator()(const ev::CardDiscarded&) { sound_only(cue::CARTA_DESCARTAR, 0.0f); }

    void operator()(const ev::CardExhausted& e) {
        // The flag comes from the card inside the event, so a card whose name is hidden does not
        // give it away on being exhausted.
        said(tr(i18n(), key::carta_agotada, {{"carta", card_name(i18n(), e.id, e.card.minimalist)}}),
             cat::cartas_propias, cue::CARTA_AGOTAR);
    }

    void operator()(const ev::CardAdded& e) {
        // Draw pile and hand have their own sentences; any other pile is worded as the discard
        // pile.
        const MessageKey& k = e.pile == Pile::Draw   ? key::recibes_carta_mazo
                              : e.pile == Pile::Hand ? key::recibes_carta
                                                     : key::recibes_carta_descarte;
        // An empty sound name means no sound, because said sets one only for a name that is not
        // empty.
        said(tr(i18n(), k, {{"carta", card_name(i18n(), e.id)}}), cat::estados,
             is_noise_card(e.id) ? cue::RUIDO_ENTRA : std::string_view{});
    }

    void operator()(const ev::CardPlayed& e) {
        const CardDef& def = content::cards::card_def_or_panic(e.id);
        const std::string name = card_name(i18n(), e.id, e.minimalist);
        // With a single enemy in the list the target is not named and the sound stays in the
        // centre. The count takes in entries whose alive is 0, so a death alone does not change
        // the wording while the entry stays.
        const bool aimed = e.target && combat().enemies.size() >= 2;
        const float pan = aimed ? position(*e.target) : 0.0f;
        // The first cue goes with the sentence and the others follow as separate sound-only
        // announcements at the same position. front() needs at least one cue, so event_sound must
        // not return an empty list.
        const std::vector<std::string> cues = event_sound(ctx_.library, def);
        if (aimed)
            said(tr(i18n(), key::juegas_objetivo, {{"carta", name}, {"objetivo", enemy_name(*e.target)}}),
                 cat::cartas_propias, cues.front(), pan);
        else
            said(tr(i18n(), key::juegas, {{"carta", name}}), cat::cartas_propias, cues.front(), pan);
        for (std::size_t k = 1; k < cues.size(); ++k) sound_only(cues[k], pan);
    }

    // One hit can give two announcements, the blocked part first and then the life lost: 10 damage
    // of which 4 are blocked gives a line for 4 and a line for 6. A part that is 0 is left out, so
    // a hit with neither says nothing.
    void operator()(const ev::Damage& e) {
        if (e.target.is_enemy()) {
            const std::string target = enemy_name(e.target.index);
            const float pan = position(e.target.index);
            if (e.blocked > 0)
                said(tr(i18n(), key::dano_enemigo_bloqueado, {{"objetivo", target}, {"dano", e.blocked}}),
                     cat::dano_hecho, cue::BLOQUEO_ABSORBER, pan);
            if (e.hp_lost > 0) {
                // Only the detailed wording takes the target, the source and the life left. The
                // shorter ones receive just the damage, so the target's name and a colon are put
                // in front of them.
                const MessageKey& k = at_level(key::dano, verbosity());
                std::string line;
                if (verbosity() == Verbosity::Detallada)
                    line = tr(i18n(), k,
                              {{"dano", e.hp_lost},
                               {"fuente", combatant_name(i18n(), combat(), e.source)},
                               {"objetivo", target},
                               {"vida", e.hp_left}});
                else
                    line = target + ": " + tr(i18n(), k, {{"dano", e.hp_lost}});
                said(std::move(line), cat::dano_hecho, hit_sound(e.hp_lost), pan);
            }
        } else if (e.target.is_player()) {
            if (e.blocked > 0)
                said(tr(i18n(), at_level(key::dano_bloqueado, verbosity()),
                        {{"dano", e.blocked}, {"bloqueo", e.block_left}}),
                     cat::bloqueo, cue::BLOQUEO_ABSORBER);
            if (e.hp_lost > 0) {
                // A loss nobody dealt (a ditch, a subscription) has a sentence
                // of its own in detail: the others name no source.
                const bool nobody = e.source.is_nobody();
                std::string line;
                if (nobody && verbosity() == Verbosity::Detallada)
                    line = tr(i18n(), key::dano_recibido_sin_fuente, {{"dano", e.hp_lost}, {"vida", e.hp_left}});
                else
                    line = tr(i18n(), at_level(key::dano_recibido, verbosity()),
                              {{"dano", e.hp_lost},
                               {"fuente", nobody ? std::string() : combatant_name(i18n(), combat(), e.source)},
                               {"vida", e.hp_left}});
                // A hit on the player is heard from the attacker's side, and from the centre when
                // no enemy dealt it. A hit on an enemy is placed at its target instead.
                said(std::move(line), cat::dano_recibido, received_hit_sound(e.hp_lost),
                     e.source.is_enemy() ? position(e.source.index) : 0.0f);
            }
        }
    }

    void operator()(const ev::BlockGained& e) {
        // The enemy's sentence is the same at every verbosity and tells only the gain; the
        // player's depends on the level and is also given the new total.
        if (e.who.is_enemy())
            said(tr(i18n(), key::bloqueo_enemigo, {{"enemigo", enemy_name(e.who.index)}, {"bloqueo", e.amount}}),
                 cat::bloqueo, cue::BLOQUEO_GANAR, position(e.who.index));
        else
            said(tr(i18n(), at_level(key::bloqueo, verbosity()), {{"bloqueo", e.amount}, {"total", e.new_block}}),
                 cat::bloqueo, cue::BLOQUEO_GANAR);
    }

    void operator()(const ev::BlockLost& e) {
        // This is told to the player alone and only in detail; block lost by an enemy passes in
        // silence.
        if (verbosity() == Verbosity::Detallada && e.who.is_player()) said(tr(i18n(), key::bloqueo_pierdes), cat::bloqueo);
    }

    void operator()(const ev::Healed& e) {
        // Without this a heal of 0 would be worded and sounded like a real one.
        if (e.amount <= 0) return;
        if (e.who.is_enemy())
            said(tr(i18n(), key::curacion_enemigo, {{"enemigo", enemy_name(e.who.index)}, {"vida", e.amount}}),
                 cat::acciones_enemigas, cue::ENEMIGO_CURA, position(e.who.index));
        else
            said(tr(i18n(), key::curacion, {{"vida", e.amount}}), kNone, cue::CURAR);
    }

    // A status that falls without reaching 0 is not told.
    void operator()(const ev::StatusChanged& e) {
        // Going from 1 to 3 is told as a gain of 2, going from 3 to 2 says nothing, and going from
        // 1 to 0 says that the status ended.
        const bool gained = e.change > 0;
        if (!gained && e.new_value != 0) return;
        const std::string status = text::status_name(i18n(), e.status);
        const std::string_view sound = status_sound(e.status, e.change, e.who);
        if (e.who.is_enemy()) {
            const std::string enemy = enemy_name(e.who.index);
            said(gained ? tr(i18n(), key::estado_enemigo_gana, {{"enemigo", enemy}, {"n", e.change}, {"estado", status}})
                        : tr(i18n(), key::estado_termina_enemigo, {{"enemigo", enemy}, {"estado", status}}),
                 cat::estados, sound, position(e.who.index));
        } else {
            said(gained ? tr(i18n(), key::estado_ganas, {{"n", e.change}, {"estado", status}})
                        : tr(i18n(), key::estado_termina, {{"estado", status}}),
                 cat::estados, sound);
        }
    }

    void operator()(const ev::PowerGained& e) {
        said(tr(i18n(), key::poder, {{"carta", card_name(i18n(), e.id)}}), cat::estados);
    }

    // At most one crossing is told with a rise: reaching 10 says more than
    // reaching the threshold on the way.
    void operator()(const ev::SaturationChanged& e) {
        const std::int64_t now = e.new_value;
        // The event carries the new value and the change, so the old value is worked back: 6 after
        // a change of 3 was 3. The subtraction is done in 64 bits so it cannot overflow.
        const std::int64_t old = now - std::int64_t{e.change};
        // With the relic the line lies at 6, so a rise from 4 to 5 crosses nothing and a rise from
        // 5 to 6 does.
        const std::int64_t threshold =
            combat().has_relic("tapones") ? kSaturationThresholdTapones : kSaturationThreshold;
        if (e.change > 0) {
            said(tr(i18n(), key::saturacion_sube, {{"n", e.change}, {"saturacion", e.new_value}}), cat::saturacion,
                 cue::SATURACION_SUBE);
            // Asking for the old value below and the new one at or above tells a crossing only on
            // the rise that makes it. Further rises from above the threshold get just the ordinary
            // line until SATURATION_MAX is reached.
            if (old < SATURATION_MAX && now >= SATURATION_MAX)
                said(tr(i18n(), key::saturacion_cruza_10), kNone, cue::SATURACION_10);
            else if (old < threshold && now >= threshold)
                said(tr(i18n(), key::saturacion_cruza_5, {{"saturacion", e.new_value}}), kNone, cue::SATURACION_5);
        } else {
            // The sentence wants the fall as a positive number. Widening before the sign is turned
            // keeps even the lowest 32-bit value from overflowing.
            said(tr(i18n(), key::saturacion_baja, {{"n", -std::int64_t{e.change}}, {"saturacion", e.new_value}}),
                 cat::saturacion, cue::SATURACION_BAJA);
            // The mirror of the rise: with a threshold of 5, falling from 6 to 4 is told as a
            // crossing, while falling from 7 to 5 is not. The threshold goes into the text because
            // the relic can move it.
            if (old >= threshold && now < threshold)
                said(tr(i18n(), key::saturacion_baja_de_5, {{"umbral", threshold}}), kNone);
        }
    }

    void operator()(const ev::IntentChanged& e) {
        const Enemy& enemy = combat().enemy_at(e.enemy);
        // The combat may be further on than the event, so an enemy that has died by now gets no
        // next intent.
        if (enemy.alive == 0) return;
        std::string intent;
        // Hiding wins over foresight: while the intent is hidden and not revealed, even a
        // foresight of 3 gets the hidden wording. Otherwise 2 or more gives the full description
        // and less gives the summary.
        if (enemy.intent.hidden != 0 && enemy.intent_revealed == 0) {
            const std::string hidden_key = text::suffixed(row_of(enemy).key, "intencion-oculta");
            // An enemy may have its own text for a hidden intent, looked up with its variant;
            // without one the general sentence is used.
            intent = text::tr_region(i18n(), hidden_key, enemy.variant).value_or(tr(i18n(), key::intencion_desconocida));
        } else if (enemy.foresight >= 2) {
            intent = text::intent_description(i18n(), combat(), e.enemy);
        } else {
            intent = text::intent_summary(i18n(), combat(), e.enemy);
        }
        said(tr(i18n(), key::intencion_siguiente, {{"enemigo", text::enemy_name(i18n(), enemy)}, {"intencion", intent}}),
             cat::intenciones, intent_sound(enemy), position(e.enemy));
    }

    void operator()(const ev::EnemyMove& e) {
        const Enemy& enemy = combat().enemy_at(e.enemy);
        // By the time the move is told, the enemy's present intent may be a different one, so the
        // move is matched by the name in the event and not taken from enemy.intent.
        const Intent intent = move_intent(e.enemy, enemy, e.move);
        said(tr(i18n(), key::enemigo_usa,
                {{"enemigo", text::enemy_name(i18n(), enemy)},
                 {"accion", text::intent_text(i18n(), combat(), e.enemy, intent, e.values)}}),
             cat::acciones_enemigas, enemy_move_sound(ctx_.library, row_of(enemy).id, e.move), position(e.enemy));
    }

    void operator()(const ev::EnemyPhrase& e) {
        auto phrase = text::enemy_action_phrase(i18n(), combat().enemy_at(e.enemy), e.move, e.count);
        if (!phrase) return;
        // The reference points into the output vector, so it must be changed before anything else
        // is appended.
        Announcement& a = said(std::move(*phrase), cat::frases);
        // said files its lines in the log. A phrase is taken out again and kept in the dialogue
        // only, unlike the lines sent through dialogue(), which go to both.
        a.to_log = false;
        a.to_dialogue = true;
    }

    void operator()(const ev::EnemyNote& e) {
        const Enemy& enemy = combat().enemy_at(e.enemy);
        std::vector<TrArg> args;
        for (const NamedValue& v : e.args) {
            // The value named "carta" is a card's instance number and is swapped for the card's
            // name; the other values go to the text as they are.
            if (v.name == "carta")
                args.emplace_back("carta", card_at(static_cast<std::uint32_t>(v.value)));
            else
                args.emplace_back(std::string(v.name), v.value);
        }
        args.emplace_back("enemigo", text::enemy_name(i18n(), enemy));
        const bool has_action =
            std::any_of(e.args.begin(), e.args.end(), [](const NamedValue& v) { return v.name == "accion"; });
        // The action is worded from the present intent only when the event has no "accion" of its
        // own, so the text never gets two arguments with that name.
        if (!has_action) args.emplace_back("accion", text::intent_text(i18n(), combat(), e.enemy, enemy.intent));
        // The enemy's own text is tried first, then a general one: a key "x" falls back to
        // "combate-enemigo-x". With neither, the event leaves a debug line and nothing is
        // announced.
        std::optional<std::string> line = text::enemy_text(i18n(), enemy, e.key, args);
        if (!line) line = text::tr_region(i18n(), "combate-enemigo-" + std::string(e.key), 0, args);
        if (!line) {
            auralith::log::get("naipora::announce")
                ->debug("narrator: no text for {}", text::suffixed(row_of(enemy).key, e.key));
            return;
        }
        dialogue(std::move(*line), cat::frases);
    }

    void operator()(const ev::Note& e) {
        // The key arrives with the event and not from the table of known keys, so it is checked
        // here; a note without text is logged for debugging and not told.
        if (!i18n().has(e.key)) {
            auralith::log::get("naipora::announce")->debug("narrator: no text for note {}", e.key);
            return;
        }
        said(i18n().tr(e.key, text::number_args(e.args)), kNone);
    }

    void operator()(const ev::EnemyAppears& e) {
        const Enemy& enemy = combat().enemy_at(e.enemy);
        said(tr(i18n(), key::enemigo_aparece, {{"enemigo", text::enemy_name(i18n(), enemy)}}), kNone);
        // The enemy's own line is optional and separate from the sentence above, so switching off
        // the phrases still leaves its appearance told.
        if (auto line = text::enemy_text(i18n(), enemy, "aparece")) dialogue(std::move(*line), cat::frases);
    }

    void operator()(const ev::Died& e) {
        // The player's end is told by the Defeat event. As nothing is added here, announce_events
        // sets no pause for it either.
        if (!e.who.is_enemy()) return;
        const Enemy& enemy = combat().enemy_at(e.who.index);
        said(tr(i18n(), key::enemigo_muere, {{"enemigo", text::enemy_name(i18n(), enemy)}}), kNone,
             cue::ENEMIGO_MUERE, position(e.who.index));
        if (auto line = text::enemy_text(i18n(), enemy, "muerte")) dialogue(std::move(*line), cat::frases);
    }

    // The event counts phases from 0 for the first; the texts from 1.
    void operator()(const ev::EnemyPhase& e) {
        const Enemy& enemy = combat().enemy_at(e.enemy);
        // Phase 1 in the event looks up the texts under "fase-2-nombre" and "fase-2-entrada".
        const std::string phase = "fase-" + std::to_string(std::uint32_t{e.phase} + 1);
        // The phase change is heard either way: with a name the stinger goes with the sentence,
        // without one it is played alone.
        if (auto name = text::enemy_text(i18n(), enemy, phase + "-nombre"))
            said(std::move(*name), kNone, sounds::stingers::CAMBIO_FASE);
        else
            out_.push_back(Announcement::phase_stinger());
        // Unlike the lines for appearing and dying, this one carries no category, so switching off
        // the phrases does not silence it.
        if (auto entrance = text::enemy_text(i18n(), enemy, phase + "-entrada")) dialogue(std::move(*entrance), kNone);
    }

    void operator()(const ev::Gold& e) {
        // The sentences take a positive amount, so a change of -30 is told as a loss of 30.
        // Widening first lets the lowest 32-bit value be negated.
        const std::int64_t amount = e.change < 0 ? -std::int64_t{e.change} : std::int64_t{e.change};
        if (e.change >= 0)
            said(tr(i18n(), key::oro_ganas, {{"oro", amount}, {"total", e.new_gold}}), kNone, cue::ORO_GANAR);
        else
            said(tr(i18n(), key::oro_pierdes, {{"oro", amount}, {"total", e.new_gold}}), kNone, cue::ORO_PERDER);
    }

    void operator()(const ev::RhythmSummary& e) {
        said(tr(i18n(), key::ritmo_resumen, {{"golpes", e.hits}, {"perfectos", e.perfect}}), kNone);
    }

    void operator()(const ev::PerfectBlock&) { sound_only(cue::BLOQUEO_PERFECTO, 0.0f); }

    void operator()(const ev::RelicActivated& e) {
        said(tr(i18n(), key::accesorio, {{"accesorio", text::relic_name(i18n(), e.id)}}), cat::estados,
             cue::ACCESORIO_ACTIVA);
    }

    void operator()(const ev::PotionUsed& e) {
        said(tr(i18n(), key::consumible_usado, {{"consumible", text::potion_name(i18n(), e.id)}}), kNone,
             cue::CONSUMIBLE_USAR);
    }

    void operator()(const ev::Victory&) { said(tr(i18n(), key::victoria), kNone, sounds::stingers::VICTORIA); }
    void operator()(const ev::Defeat&) { said(tr(i18n(), key::derrota), kNone, sounds::stingers::DERROTA); }

private:
    const I18n& i18n() const { return ctx_.i18n; }
    const Combat& combat() const { return ctx_.combat; }
    Verbosity verbosity() const { return ctx_.options.verbosity; }

    std::string enemy_name(std::size_t index) const { return enemy_name_at(i18n(), combat(), index); }

    // The name of the card with this instance wherever it lies now; one no
    // pile holds any more is told as a card without a name.
    std::string card_at(std::uint32_t instance) const {
        // A card in the middle of being played may lie in in_play, so that list is searched as
        // well when find_card gives nothing. The hidden flag is then read from the card as it is
        // now.
        const CombatCard* card = combat().find_card(instance);
        if (card == nullptr) card = card_in(combat().in_play, instance);
        if (card == nullptr) return tr(i18n(), key::carta_minimalista);
        return card_name(i18n(), card->id, card->minimalist);
    }
    float position(std::size_t index) const { return enemy_position(index, combat().enemies.size()); }

    // A sentence for the log, with its optional sound.
    Announcement& said(std::string text, Category category, std::string_view sound = {}, float pan = 0.0f) {
        // The returned reference is good only until the next append, which may move the vector's
        // contents, so callers use it at once.
        Announcement& a = out_.emplace_back();
        a.text = std::move(text);
        a.category = category;
        a.to_log = true;
        // Without a sound the position stays at 0 and the given pan is ignored.
        if (!sound.empty()) {
            a.sound = std::string(sound);
            a.position = pan;
        }
        return a;
    }

    // A line an enemy or the fight says: filed in the log and the dialogue.
    void dialogue(std::string text, Category category) { said(std::move(text), category).to_dialogue = true; }

    // No text, category or filing flag is set, so the cue leaves nothing in the log or the
    // dialogue and no category switch applies to it.
    void sound_only(std::string_view sound, float pan) {
        Announcement& a = out_.emplace_back();
        a.sound = std::string(sound);
        a.position = pan;
    }

    // The intent an enemy's move is worded from: the one it showed when the
    // player ended the turn, else the one it last executed, when either has
    // the move's name; else a bare warning named after the move. Its numbers
    // come with the event, as they stood when the move began.
    Intent move_intent(std::size_t index, const Enemy& enemy, std::string_view move) const {
        // The list of earlier intents is indexed like the enemies but may be shorter, so the index
        // is checked first. The name must match too, because the move made need not be the one
        // shown.
        if (index < ctx_.intents_before.size() && ctx_.intents_before[index].name == move)
            return ctx_.intents_before[index];
        if (enemy.last_intent && enemy.last_intent->name == move) return *enemy.last_intent;
        Intent bare;
        bare.name = move;
        bare.kind = IntentKind::Aviso;
        return bare;
    }

    const AnnounceContext& ctx_;
    std::vector<Announcement>& out_;
};

}  // namespace

// Text, category, filing flags and the pause carry over to the copy, and the original is left as
// it was.
Announcement Announcement::with_sound(std::string name, float pan) const {
    Announcement a = *this;
    a.sound = std::move(name);
    a.position = pan;
    return a;
}

Announcement Announcement::phase_stinger() {
    Announcement a;
    // The position stays at 0, so the cue is heard in the centre.
    a.sound = std::string(sounds::stingers::CAMBIO_FASE);
    return a;
}

std::string_view verbosity_word(Verbosity verbosity) {
    switch (verbosity) {
        case Verbosity::Breve: return "breve";
        case Verbosity::Detallada: return "detallado";
        // Normal leaves the switch for the last return, which also serves a value outside the
        // enum. With no default label, compilers can warn when a new level is not handled here.
        case Verbosity::Normal: break;
    }
    return "normal";
}

std::string enemy_name_at(const I18n& i18n, const Combat& combat, std::size_t index) {
    return text::enemy_name(i18n, combat.enemy_at(index));
}

// Whoever is not an enemy gets the player's word, and that includes nobody, which is why the
// damage the player receives is checked with is_nobody before calling this.
std::string combatant_name(const I18n& i18n, const Combat& combat, FighterRef who) {
    if (who.is_enemy()) return enemy_name_at(i18n, combat, who.index);
    return tr(i18n, key::buffer_tu);
}

// Tells all pending draws as one line with one sound, however many there are, and empties the list
// so it can gather the next ones. With nothing pending it does nothing, so it can be called before
// every event.
void announce_draws(std::vector<ev::CardDrawn>& pending, const I18n& i18n, const GameOptions& options,
                    std::vector<Announcement>& out) {
    if (pending.empty()) return;
    std::string line = tr(i18n, key::robas, {{"n", pending.size()}});
    // In detail the names follow the count, parted by commas and closed with a full stop: three
    // draws add "A, B, C." after the sentence. Hidden cards keep their nameless wording.
    if (options.verbosity == Verbosity::Detallada) {
        line += ' ';
        for (std::size_t k = 0; k < pending.size(); ++k) {
            if (k > 0) line += ", ";
            line += card_name(i18n, pending[k].id, pending[k].minimalist);
        }
        line += '.';
    }
    Announcement& a = out.emplace_back();
    a.text = std::move(line);
    a.sound = std::string(cue::CARTA_ROBAR);
    a.category = cat::robo;
    a.to_log = true;
    pending.clear();
}

// Tells one event by itself, without the rules for batches: no pause is marked, no energy total is
// dropped, and a card draw gives an empty list.
std::vector<Announcement> announce_event(const AnnounceContext& ctx, const CombatEvent& event) {
    std::vector<Announcement> out;
    std::visit(Announcer(ctx, out), event);
    return out;
}

std::vector<Announcement> announce_events(const AnnounceContext& ctx, std::span<const CombatEvent> events) {
    std::vector<Announcement> out;
    std::vector<ev::CardDrawn> drawn;
    Announcer announcer(ctx, out);
    for (std::size_t k = 0; k < events.size(); ++k) {
        const CombatEvent& event = events[k];
        if (const auto* draw = std::get_if<ev::CardDrawn>(&event)) {
            drawn.push_back(*draw);
            continue;
        }
        // The skip comes before the pending draws are told, so a dropped total does not split
        // them: draw, energy, draw, energy gives one line for two cards and then the last total.
        if (superseded_energy(events, k)) continue;
        // The draws happened before this event, so they must be told before it. An event that
        // turns out to say nothing still ends the group.
        announce_draws(drawn, ctx.i18n, ctx.options, out);
        // An index is kept and not a reference, because the visitor's appends may move the
        // vector's contents.
        const std::size_t first = out.size();
        std::visit(announcer, event);
        // Only the first announcement of the event gets the pause, and the size check avoids
        // reaching past the end when the event added none.
        if (waits_before(event) && out.size() > first) out[first].pause_before = true;
    }
    // Draws at the end of the batch have no later event to bring them out and would be lost
    // without this call.
    announce_draws(drawn, ctx.i18n, ctx.options, out);
    return out;
}

}  // namespace naipora::announce
