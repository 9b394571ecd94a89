/*
 * Picks sound names and stereo positions from plain values and plays nothing. Hits, statuses and
 * intents map straight to fixed cues. The functions that take a SoundLibrary build a name from a
 * content id, ask whether it exists and otherwise fall back to a more general one. No state is
 * kept between calls; the last function edits its caller's list in place.
 */
#include "announce/sounds.hpp"

#include <algorithm>

#include "sounds/sound_names.hpp"

namespace naipora::announce {

namespace cue = sounds::combate;

float enemy_position(std::size_t index, std::size_t count) {
    if (count < 2) return 0.0f;
    // Index 1 of 3 gives -0.7 + 1.4 * 1 / 2 = 0, the centre. The early return above keeps the
    // divisor from being zero, and `index` must stay below `count` for the result to stay within
    // 0.7.
    return -0.7f + 1.4f * static_cast<float>(index) / static_cast<float>(count - 1);
}

std::string_view hit_sound(std::int32_t hp_lost) {
    if (hp_lost >= 15) return cue::GOLPE_FUERTE;
    if (hp_lost >= 7) return cue::GOLPE_MEDIO;
    return cue::GOLPE_LEVE;
}

std::string_view received_hit_sound(std::int32_t hp_lost) {
    return hp_lost >= 12 ? cue::DANO_RECIBIDO_FUERTE : cue::DANO_RECIBIDO;
}

std::string_view status_sound(Status status, std::int32_t change, FighterRef who) {
    if (status == Status::Eco) return cue::ESTADO_ECO;
    if (status == Status::Inmovilizado) return cue::ESTADO_INMOVILIZADO;
    const bool harmful = std::find(HARMFUL_STATUSES.begin(), HARMFUL_STATUSES.end(), status) != HARMFUL_STATUSES.end();
    // A gain of Vulnerable on an enemy is good news for the player and sounds as ESTADO_MEJORA;
    // the same gain on the player sounds as ESTADO_EMPEORA.
    const bool good_news = change <= 0 || (harmful && who.is_enemy()) || (!harmful && who.is_player());
    return good_news ? cue::ESTADO_MEJORA : cue::ESTADO_EMPEORA;
}

std::string_view intent_sound(const Enemy& enemy) {
    const Intent& intent = enemy.intent;
    // Must come first: any later test would give away by ear what a still hidden intent is.
    if (intent.hidden != 0 && enemy.intent_revealed == 0) return cue::INTENCION_DESCONOCIDA;
    if (intent.rhythm) return cue::INTENCION_RITMO;
    if (intent.spoken != 0) return cue::INTENCION_TEXTO;
    switch (intent.kind) {
        case IntentKind::Ataque:
        case IntentKind::AttackLike: return cue::INTENCION_ATAQUE;
        case IntentKind::Bloqueo: return cue::INTENCION_BLOQUEO;
        case IntentKind::Mejora: return cue::INTENCION_MEJORA;
        case IntentKind::Debilita: return cue::INTENCION_ESTORBO;
        default: return cue::INTENCION_CAMBIA;
    }
}

std::string enemy_move_sound(const SoundLibrary& library, std::string_view enemy_id, std::string_view move) {
    std::string own = sounds::enemy_move_sound(enemy_id, move);
    if (library.contains(own)) return own;
    return sounds::enemy_sound(enemy_id);
}

std::vector<std::string> event_sound(const SoundLibrary& library, const CardDef& card) {
    std::string own = sounds::card_sound(card.id);
    if (library.contains(own)) return {std::move(own)};
    if (card.source) {
        // A boss part or a committee member may have no row of its own: the
        // source names it then.
        const EnemyDef* row = content::enemies::enemy_def(*card.source);
        // Without a row the raw source id serves as the name for both lookups below.
        const std::string_view name = row != nullptr ? row->id : *card.source;
        std::vector<std::string> out;
        if (std::string voice = sounds::enemy_sound(name); library.contains(voice)) {
            out.push_back(std::move(voice));
        } else if (std::string boss = sounds::boss_part_sound(name); library.contains(boss)) {
            out.push_back(std::move(boss));
        }
        // Added whether or not a voice was found, so a won card is never silent here: one sound
        // without a voice, two with one.
        out.emplace_back(sounds::cartas::BICHO);
        return out;
    }
    if (is_noise_card(card.id) && library.contains(sounds::cartas::RUIDO)) return {std::string(sounds::cartas::RUIDO)};
    return {std::string(cue::CARTA_JUGAR)};
}

void drop_pressed_block_cues(std::vector<Announcement>& list, std::size_t pressed) {
    // All the cues of one delivery sound together, so which block's cue
    // stays does not matter, only how many.
    for (auto it = list.begin(); pressed > 0 && it != list.end();) {
        // A cue that carries text is a spoken announcement and stays. With `pressed` at 2 and
        // three sound-only cues, the first two go and the third remains; with fewer cues than
        // presses the loop simply ends.
        if (!it->text && it->sound == cue::BLOQUEO_PERFECTO) {
            // erase returns the element after the removed one, so the iterator advances by hand
            // only in the other branch.
            it = list.erase(it);
            --pressed;
        } else {
            ++it;
        }
    }
}

}  // namespace naipora::announce
