// The turn machine and the end of the fight.
#include <algorithm>

#include "core/combat.hpp"
#include "core/note_keys.hpp"

namespace naipora {

namespace {
std::uint8_t card_keywords(const CombatCard& c) {
    return content::cards::card_def_or_panic(c.id).keywords_for(c.upgraded);
}

}  // namespace

void Combat::run_actions() {
    while (!pending && outcome < Outcome::Victory) {
        if (actions.empty()) return;
        const PhaseAction a = actions.front();
        actions.pop_front();
        switch (a.kind) {
            case PhaseKind::PlayerTurnEnd: player_turn_end(); break;
            case PhaseKind::EnemyTurnStart: enemy_turn_start(); break;
            case PhaseKind::EnemyAct: enemy_act(static_cast<std::size_t>(a.arg)); break;
            case PhaseKind::EnemyTurnEnd: enemy_turn_end(); break;
            case PhaseKind::PlayerTurnStart: player_turn_start(); break;
        }
        check_end();
        // A rhythm request ends the run at once (the pending check above does).
    }
}

void Combat::player_turn_start() {
    const FighterRef me = FighterRef::player();
    // A new turn: its number and its counts start afresh.
    enemy_phase = 0;
    turn += 1;
    outcome = Outcome::Running;
    cards_this_turn = 0;
    attacks_this_turn = 0;
    free_cards_this_turn = 0;
    attack_bonus = 0;
    solo_admins_limit.reset();
    push_event(combat_event::TurnStart{turn});
    // Last turn's block goes (the first turn has none to lose).
    if (turn >= 2 && block > 0) {
        block = 0;
        push_event(combat_event::BlockLost{me});
    }
    // The player's one-turn statuses end.
    for (Status s : {Status::NoMolestar, Status::Espinas, Status::PasaDeLargo, Status::Calma}) set_status(me, s, 0);
    fresh_debuffs.clear();
    // Energy: the base less the saturation penalty, plus any saved for this turn.
    const std::int32_t threshold = has_relic("tapones") ? 6 : 5;
    const std::int32_t penalty = saturation >= 10 ? 2 : saturation >= threshold ? 1 : 0;
    energy = BASE_ENERGY - penalty;
    const std::int32_t next = player_status(Status::EnergiaSiguiente);
    if (next >= 1) {
        set_status(me, Status::EnergiaSiguiente, 0);
        energy = std::max(0, saturate_add(energy, next));
    }
    // solo-admins caps the cards of this turn.
    if (player_status(Status::SoloAdmins) > 0)
        solo_admins_limit = static_cast<std::uint32_t>(player_status(Status::SoloAdmins));
    // Relics hear the turn start.
    relic_event(relic_event::TurnStart{turn});
    // cortina-pantalla: its block.
    if (power("cortina-pantalla") > 0) gain_block(me, power("cortina-pantalla"));
    // radio-sala: one saturation less and block for each living enemy.
    const std::int32_t radio = power("radio-sala");
    if (radio >= 1) {
        add_saturation(-1);
        const std::int64_t b = static_cast<std::int64_t>(radio) * static_cast<std::int64_t>(living_enemies().size());
        if (b >= 1) gain_block(me, saturate_add(0, b));
    }
    // Energy a tiflotecnologia card saved for this turn.
    if (auto it = counters.find("tiflotecnologia-energia"); it != counters.end()) {
        const std::int32_t v = it->second;
        counters.erase(it);
        if (v > 0) {
            energy = saturate_add(energy, v);
            push_event(combat_event::Energy{energy, 0});
        }
    }
    // rutina-siempre: energy after a turn of exactly three cards.
    const std::int32_t rutina = counter("rutina-siempre-energia");
    if (rutina >= 1 && has_power("rutina-siempre") && cards_last_turn == 3) {
        energy = saturate_add(energy, rutina);
        push_event(combat_event::Energy{energy, 0});
    }
    // Overlay gives its block while its turns last.
    const std::int32_t overlay_turns = player_status(Status::OverlayTurnos);
    if (overlay_turns >= 1) {
        if (player_status(Status::Overlay) >= 1) gain_block(me, player_status(Status::Overlay));
        set_status(me, Status::OverlayTurnos, overlay_turns - 1);
        if (overlay_turns == 1) set_status(me, Status::Overlay, 0);
    }
    // Fragil put off while doble-dano held arrives once it is gone.
    if (player_status(Status::DobleDano) == 0) {
        if (auto it = counters.find("fragil-diferido"); it != counters.end()) {
            const std::int32_t v = it->second;
            counters.erase(it);
            if (v > 0) {
                const std::int32_t now = std::max(0, saturate_add(player_status(Status::Fragil), v));
                set_status(me, Status::Fragil, now);
                push_event(combat_event::StatusChanged{Status::Fragil, v, now, me});
            }
        }
    }
    // The turn's draw, larger with some relics and powers.
    std::int64_t to_draw = (turn == 1 && has_relic("linea-braille")) ? 7 : BASE_DRAW;
    to_draw += std::max(0, power("tiflotecnologia-punta"));
    to_draw += power("beta-cerrada");
    if (has_relic("donativo-nvda")) to_draw += 1;
    if (power("rutina-siempre") > 0 && cards_last_turn == 3) to_draw += 2;
    std::vector<std::uint32_t> before;
    before.reserve(hand.size());
    for (const CombatCard& c : hand) before.push_back(c.instance);
    draw(static_cast<std::uint64_t>(std::max<std::int64_t>(0, to_draw)));
    // The turn's energy, with its penalty.
    push_event(combat_event::Energy{energy, penalty});
    // Cards kept in the hand from the last turn hear the new one.
    for (std::uint32_t inst : before) {
        const CombatCard* card = card_in(hand, inst);
        if (card == nullptr) continue;
        const CardDef& def = content::cards::card_def_or_panic(card->id);
        if (def.on_trigger != nullptr) def.on_trigger(*this, inst, CardTrigger::TurnStartInHand);
    }
    // Relics hear that the cards are drawn.
    relic_event(relic_event::AfterDraw{turn});
    // oido-selectivo: one noise card exhausted, and damage to every living enemy.
    const std::int32_t oido = power("oido-selectivo");
    if (oido > 0) {
        auto it = std::find_if(hand.begin(), hand.end(), [](const CombatCard& c) { return is_noise_card(c.id); });
        if (it != hand.end()) exhaust_card(it->instance);
        for (std::size_t i : living_enemies())
            if (enemies[i].alive == 1) deal_damage(FighterRef::enemy(i), oido, me);
    }
    // comunidad: a consejo-grupo card in the hand for each stack.
    const std::int32_t comunidad = power("comunidad");
    for (std::int32_t k = 0; k < comunidad; ++k) add_card("consejo-grupo", 0, Pile::Hand);
    // beta-cerrada: one card of the hand costs 1 more this turn.
    if (power("beta-cerrada") >= 1 && !hand.empty()) {
        const auto i = static_cast<std::size_t>(draw_index(hand.size()));
        hand[i].turn_cost_delta += 1;
    }
    // modo-exploracion: the draw pile's top card is offered.
    if (has_power("modo-exploracion") && !draw_pile.empty()) {
        const std::uint32_t top = draw_pile.back().instance;
        set_pending(pending::Explore{top, {top}, prompt::elige_explorar, 0, 1});
    }
    // Enemies hear the player's turn start.
    for (std::size_t i = 0; i < enemies.size(); ++i)
        if (enemy_present(i)) enemy_react(i, enemy_event::PlayerTurnStart{});
    // A question an enemy asked is put to the player now.
    if (pending_question) {
        const PendingQuestion q = *pending_question;
        pending_question.reset();
        if (q.enemy < enemies.size() && enemies[q.enemy].alive == 1)
            set_pending(pending::Question{q.enemy, q.question});
    }
}

void Combat::player_turn_end() {
    const FighterRef me = FighterRef::player();
    // Cards in the hand hear the turn end.
    std::vector<std::uint32_t> listed;
    for (const CombatCard& c : hand) listed.push_back(c.instance);
    for (std::uint32_t inst : listed) {
        const CombatCard* card = card_in(hand, inst);
        if (card == nullptr) continue;
        const CardDef& def = content::cards::card_def_or_panic(card->id);
        if (def.on_trigger != nullptr) def.on_trigger(*this, inst, CardTrigger::TurnEndInHand);
    }
    // Noise cards in the hand raise saturation; a hand without noise lowers it by 2.
    std::int32_t noise = 0;
    for (const CombatCard& c : hand)
        if (is_noise_card(c.id)) ++noise;
    if (noise > 0) {
        if (has_power("verbosidad-minima")) noise -= 1;
        if (noise > 0) add_saturation(noise);
    } else if (saturation >= 1) {
        const std::int32_t old = saturation;
        saturation = std::max(0, saturation - 2);
        if (saturation != old) push_event(combat_event::SaturationChanged{saturation - old, saturation});
    }
    // paciencia-infinita: its block.
    if (power("paciencia-infinita") >= 1) gain_block(me, power("paciencia-infinita"));
    // Relics hear the turn end.
    relic_event(relic_event::TurnEnd{turn});
    // The hand goes: ethereal cards are exhausted, retained ones stay, the rest are discarded.
    std::vector<CombatCard> cards = std::move(hand);
    hand.clear();
    for (CombatCard& c : cards) {
        const std::uint8_t kw = card_keywords(c);
        c.turn_cost_delta = 0;
        c.free = 0;
        if ((kw & keyword::Eterea) != 0) {
            exhaust_pile.push_back(c);
            push_event(combat_event::CardExhausted{c.id, c});
        } else if ((kw & keyword::Retener) != 0 || c.retained != 0) {
            c.retained = 0;
            hand.push_back(c);
        } else {
            c.retained = 0;
            discard_pile.push_back(c);
        }
    }
    // What content marked "for this turn" ends with the turn, also on the
    // cards that left the hand during it (played, discarded, shuffled back).
    for (std::vector<CombatCard>* pile : {&draw_pile, &discard_pile, &exhaust_pile}) {
        for (CombatCard& c : *pile) {
            c.turn_cost_delta = 0;
            c.free = 0;
            c.retained = 0;
        }
    }
    // The player's statuses wear off and this turn's own end.
    decay_statuses(me);
    for (Status s : {Status::FuerzaTemporal, Status::ProximoAtaque, Status::Inmovilizado, Status::Eco})
        set_status(me, s, 0);
    if (solo_admins_limit) {
        set_status(me, Status::SoloAdmins, 0);
        solo_admins_limit.reset();
    }
    // The turn's card count is kept for the next one.
    cards_last_turn = cards_this_turn;
    // Enemies hear the turn end; their damage taken this turn starts afresh.
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        if (enemies[i].alive != 1) continue;
        if (enemies[i].status(Status::Desaparecido) == 0) enemy_react(i, enemy_event::PlayerTurnEnd{});
        if (i < enemies.size()) enemies[i].damage_this_turn = 0;
    }
    // The enemies' turn comes next.
    actions.push_back({PhaseKind::EnemyTurnStart, 0});
}

void Combat::enemy_turn_start() {
    enemy_phase = 1;
    push_event(combat_event::EnemyTurn{});
    perfect_blocks_turn = 0;
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        if (enemies[i].alive == 1 && enemies[i].block > 0) {
            enemies[i].block = 0;
            push_event(combat_event::BlockLost{FighterRef::enemy(i)});
        }
        if (!enemy_present(i)) continue;
        const FighterRef who = FighterRef::enemy(i);
        const std::int32_t buro = enemies[i].status(Status::Burocracia);
        if (buro > 0) {
            lose_hp(who, buro);
            set_status(who, Status::Burocracia, std::max(0, enemies[i].status(Status::Burocracia) - 1));
        }
        const std::int32_t overlay = enemies[i].status(Status::Overlay);
        if (overlay > 0 && enemies[i].alive == 1) gain_block(who, overlay);
    }
    for (std::size_t i = 0; i < enemies.size(); ++i) actions.push_back({PhaseKind::EnemyAct, i});
    actions.push_back({PhaseKind::EnemyTurnEnd, 0});
}

void Combat::enemy_act(std::size_t index) {
    if (index >= enemies.size() || enemies[index].alive != 1) return;
    const FighterRef who = FighterRef::enemy(index);
    // A vanished enemy loses its turn.
    if (const std::int32_t d = enemies[index].status(Status::Desaparecido); d >= 1) {
        set_status(who, Status::Desaparecido, d - 1);
        push_event(combat_event::EnemyNote{index, enemy_note::desaparecido.key, {}});
        enemy_spoke[index] = 0;
        return;
    }
    // A stunned enemy loses its move and plans a new one.
    if (const std::int32_t a = enemies[index].status(Status::Aturdido); a >= 1) {
        set_status(who, Status::Aturdido, a - 1);
        push_event(combat_event::EnemyNote{index, enemy_note::aturdido.key, {}});
        enemy_spoke[index] = 0;
        replan_intent(index);
        return;
    }
    // A question may be cancelled or ignored.
    if (enemies[index].intent.name.find("pregunta") != std::string_view::npos) {
        bool cancelled = false;
        if (enemies[index].status(Status::PreguntaAnulada) >= 1) {
            set_status(who, Status::PreguntaAnulada, 0);
            push_event(combat_event::Note{note::pregunta_ignorada.key, {}});
            cancelled = true;
        } else if (enemies[index].def == nullptr || enemies[index].def->id != "pregunton") {
            cancelled = try_ignore_question();
        }
        if (cancelled) {
            enemy_spoke[index] = 0;
            enemies[index].turns += 1;
            replan_intent(index);
            return;
        }
    }
    // A rhythm attack waits for the player's hits.
    {
        const Intent& in = enemies[index].intent;
        if (in.rhythm && in.hits > 0 && auto_rhythm == 0 && !rhythm_results) {
            pending::Rhythm r;
            r.source = pending::FromEnemy{index};
            r.pattern = in.param("patron");
            r.hits = static_cast<std::uint32_t>(in.hits);
            r.tempo = *in.rhythm;
            set_pending(std::move(r));
            actions.push_front({PhaseKind::EnemyAct, index});
            return;
        }
    }
    // The move: its events, the row's act, then the next intent.
    Enemy& e = enemies[index];
    enemy_spoke[index] = e.intent.spoken;
    const std::string_view move = e.intent.name;
    push_event(combat_event::EnemyMove{index, move, intent_values(index, e.intent)});
    const std::int32_t count = ++e.move_counts[move];
    push_event(combat_event::EnemyPhrase{count, index, move});
    e.moves_used.push_back(move);
    e.intents_used.push_back(e.intent);
    e.last_intent = e.intent;
    const EnemyDef* def = e.def;
    if (def != nullptr && def->act != nullptr) def->act(*this, index);
    rhythm_results.reset();
    if (outcome < Outcome::Victory && index < enemies.size() && enemies[index].alive == 1) {
        enemies[index].turns += 1;
        replan_intent(index);
    }
}

void Combat::enemy_turn_end() {
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        if (!enemy_present(i)) continue;
        const FighterRef who = FighterRef::enemy(i);
        decay_statuses(who);
        set_status(who, Status::FuerzaTemporal, 0);
        enemy_react(i, enemy_event::OwnTurnEnd{});
    }
    actions.push_back({PhaseKind::PlayerTurnStart, 0});
}

PlayError Combat::end_turn() {
    if (outcome != Outcome::Running) return PlayError::Busy;
    actions.push_back({PhaseKind::PlayerTurnEnd, 0});
    if (auto r = relic_index("rinonera")) {
        (void)r;
        std::vector<std::uint32_t> candidates;
        for (const CombatCard& c : hand) {
            const std::uint8_t kw = card_keywords(c);
            if ((kw & (keyword::Retener | keyword::Eterea)) == 0) candidates.push_back(c.instance);
        }
        if (!candidates.empty()) {
            const RelicDef* def = content::relics::relic_def("rinonera");
            const std::int32_t n = def != nullptr ? def->value("n") : 1;
            set_pending(pending::Retain{std::move(candidates), prompt::elige_retener, 0,
                                        static_cast<std::uint64_t>(std::max(0, n))});
            return PlayError::Ok;
        }
    }
    run_actions();
    return PlayError::Ok;
}

void Combat::check_end() {
    if (outcome >= Outcome::Victory) return;
    if (hp < 1) {
        auto slot = std::find(potions.begin(), potions.end(), std::string_view("revivir"));
        if (slot != potions.end()) {
            potions.erase(slot);
            push_event(combat_event::PotionUsed{"revivir"});
            const PotionDef& def = content::potions::potion_def_or_panic("revivir");
            const std::int64_t pct = def.value("porcentaje");
            std::int64_t now = pct * max_hp / 100;
            now = std::min<std::int64_t>(std::max<std::int64_t>(now, 1), max_hp);
            hp = static_cast<std::int32_t>(now);
            push_event(combat_event::Healed{hp, hp, FighterRef::player()});
            return;
        }
        if (auto k = relic_index("kit-reparacion"); k && relics[*k].used == 0) {
            relics[*k].used = 1;
            relics[*k].counter = 1;
            hp = std::min(max_hp, 20);
            push_event(combat_event::RelicActivated{"kit-reparacion"});
            return;
        }
        outcome = Outcome::Defeat;
        pending.reset();
        push_event(combat_event::Died{FighterRef::player()});
        push_event(combat_event::Defeat{});
        return;
    }
    if (enemies.empty()) return;
    for (const Enemy& e : enemies)
        if (e.alive == 1) return;
    outcome = Outcome::Victory;
    pending.reset();
    const std::int32_t torneo = counter("torneo-oro");
    if (torneo > 0 && turn < 6) {
        gold = std::max(0, saturate_add(gold, torneo));
        push_event(combat_event::Gold{torneo, gold});
    }
    relic_event(relic_event::Victory{});
    push_event(combat_event::Victory{});
}

}  // namespace naipora
