/*
 * Presents the rewards of a fight as a main list with sub-lists selected by `mode`, and applies
 * what the player takes to the run. `update` offers input first to the card detail browser and
 * then to the menu, and `activate` interprets the chosen id according to the mode. Settling a
 * reward sets its flag before the main list is rebuilt, which is what makes the entry disappear.
 * Indexed items encode a letter and a position that are parsed back on activation. `leave` picks
 * the way out from the state of the run.
 */
#include "screens/rooms/rewards_screen.hpp"

#include <auralith/app.hpp>
#include <auralith/screens/text_reader_screen.hpp>

#include <memory>
#include <utility>
#include <vector>

#include "core/defs.hpp"
#include "flow/run_flow.hpp"
#include "run/run.hpp"
#include "screens/menus/help_screen.hpp"
#include "screens/rooms/room_support.hpp"
#include "sounds/sound_names.hpp"
#include "text/cards.hpp"
#include "text/enemies.hpp"
#include "text/names.hpp"
#include "text/potions.hpp"
#include "text/relics.hpp"

namespace naipora::screens {

using auralith::App;
using auralith::MenuEvent;
using auralith::MenuItem;
using auralith::Transition;

namespace {

// Builds ids such as "c2" from 'c' and 2. The letter has to match the prefix parsed in `activate`,
// `focused_card` and `take_boss_reward`: c for cards, b for recruits, r for deck cards to release,
// a for boss relics, t for potions.
std::string indexed(char letter, std::size_t i) { return letter + std::to_string(i); }

// Falls back to the raw id, so a card without a known name is still spoken as something.
std::string card_name_or_id(const text::I18n& i18n, std::string_view id, text::Variant variant) {
    return known_card_name(i18n, id, variant).value_or(std::string(id));
}

std::string enemy_name(const text::I18n& i18n, const RecruitOffer& offer) {
    return text::enemy_name_by_id(i18n, offer.enemy, offer.variant);
}

// Gathers what the current mode shows, so that every branch of the switch ends in the same menu
// construction.
struct ModeList {
    std::string title;
    std::vector<MenuItem> items;
};

}  // namespace

RewardsScreen::RewardsScreen(Rewards fight_rewards, CombatKind fight_kind)
    : menu(game_menu_untitled({})), rewards(std::move(fight_rewards)), kind(fight_kind) {
    // Rewards the fight did not give start out as settled, so the main list leaves them out. An
    // empty card choice also means "continuar" leaves without asking.
    cards_done = rewards.cards.empty();
    relic_done = !rewards.relic.has_value();
    recruit_done = rewards.recruits.empty();
    boss_done = !rewards.boss.has_value();
    potion_done = !rewards.potion.has_value();
}

void RewardsScreen::on_enter(App& app) {
    // Built without announcing, because the title and the news are spoken first and the focused
    // item after them.
    rebuild_menu(app, false);
    std::vector<std::string> texts = {app.i18n.tr("recompensa-titulo")};
    if (rewards.gold > 0) {
        (void)app.audio.play(sounds::combate::ORO_GANAR, {});
        texts.push_back(text::tr(app.i18n, "evento-ganas-oro", {{"oro", rewards.gold}}));
    }
    if (!recruit_done) texts.push_back(app.i18n.tr("fichaje-aparece"));
    if (kind == CombatKind::Boss) (void)app.audio.play(sounds::stingers::JEFE_DERROTADO, {});
    app.speech.speak(spoken_join(texts), true);
    menu.speak_current(app, false);
}

void RewardsScreen::rebuild_menu(App& app, bool announce) {
    const text::I18n& i18n = app.i18n;
    const Run& run = app.state<Run>();
    ModeList list;
    switch (mode) {
    case RewardsMode::Main:
        list.title = i18n.tr("recompensa-titulo");
        // The amount stays in `rewards.gold` after it is heard, so a separate flag is needed to
        // hide the entry.
        if (rewards.gold > 0 && !gold_taken)
            list.items.emplace_back("oro", text::tr(i18n, "recompensa-oro", {{"oro", rewards.gold}}));
        if (!cards_done) list.items.emplace_back("cartas", i18n.tr("recompensa-carta"));
        if (!relic_done && rewards.relic)
            list.items.emplace_back("accesorio", text::tr(i18n, "recompensa-accesorio",
                                                          {{"accesorio", text::relic_description(i18n, *rewards.relic)}}));
        if (!recruit_done) {
            // A single offer is named here because activating it recruits at once; with two or
            // more, the entry opens the list of enemies.
            list.items.emplace_back("fichar", rewards.recruits.size() == 1
                                                  ? text::tr(i18n, "fichaje-opcion-nombre",
                                                             {{"enemigo", enemy_name(i18n, rewards.recruits[0])}})
                                                  : i18n.tr("fichaje-opcion"));
        }
        if (!boss_done) list.items.emplace_back("jefe", i18n.tr("fichaje-legendaria-titulo"));
        if (!potion_done && rewards.potion)
            list.items.emplace_back("consumible", text::tr(i18n, "recompensa-consumible",
                                                           {{"consumible", text::potion_label(i18n, *rewards.potion)}}));
        // Added unconditionally, so the main list is never empty and can always be left.
        list.items.emplace_back("continuar", i18n.tr("recompensa-continuar"));
        break;
    case RewardsMode::Cards:
        list.title = i18n.tr("recompensa-carta");
        for (std::size_t i = 0; i < rewards.cards.size(); ++i)
            list.items.emplace_back(indexed('c', i), text::card_description(i18n, rewards.cards[i], false));
        list.items.emplace_back("saltar", i18n.tr("recompensa-saltar-carta"));
        break;
    case RewardsMode::Recruits:
        list.title = i18n.tr("fichaje-elige");
        for (std::size_t i = 0; i < rewards.recruits.size(); ++i)
            list.items.emplace_back(indexed('b', i), text::tr(i18n, "fichaje-opcion-nombre",
                                                              {{"enemigo", enemy_name(i18n, rewards.recruits[i])}}));
        list.items.emplace_back("no", i18n.tr("recompensa-saltar"));
        break;
    case RewardsMode::RecruitLimit: {
        const std::string head[] = {text::tr(i18n, "fichaje-limite", {{"max", RECRUIT_LIMIT}}),
                                    text::tr(i18n, "fichaje-limite-cambiar", {{"enemigo", enemy_name(i18n, pending)}})};
        list.title = spoken_join(head);
        // The id carries the position in the deck, not in this list: recruited cards at 4 and 9
        // become "r4" and "r9", and that number goes straight to `recruit` as the card to replace.
        for (const std::size_t d : run.recruited_cards())
            list.items.emplace_back(indexed('r', d), text::tr(i18n, "fichaje-soltar",
                                                              {{"carta", card_name_or_id(i18n, run.deck[d].id, 0)}}));
        list.items.emplace_back("no", i18n.tr("recompensa-saltar"));
        break;
    }
    case RewardsMode::Boss:
        // This list has no item to decline and `update` ignores Back here, so once it is opened it
        // stays until a card or relic is taken.
        list.title = i18n.tr("fichaje-legendaria-titulo");
        if (rewards.boss && rewards.boss->legend)
            list.items.emplace_back("leyenda", text::tr(i18n, "fichaje-legendaria-carta",
                                                        {{"carta", text::card_description(i18n, *rewards.boss->legend, false)}}));
        if (rewards.boss) {
            for (std::size_t i = 0; i < rewards.boss->boss_relics.size(); ++i)
                list.items.emplace_back(
                    indexed('a', i),
                    text::tr(i18n, "fichaje-legendaria-accesorio",
                             {{"accesorio", text::relic_description(i18n, rewards.boss->boss_relics[i])}}));
        }
        break;
    case RewardsMode::PotionSwap:
        list.title = text::tr(i18n, "recompensa-consumible-lleno",
                              {{"consumible", text::potion_name(i18n, rewards.potion.value_or(""))}});
        // Here the index is the position in the run's potions, which is where the swap erases.
        for (std::size_t i = 0; i < run.potions.size(); ++i)
            list.items.emplace_back(indexed('t', i), text::tr(i18n, "recompensa-consumible-tirar",
                                                              {{"consumible", text::potion_label(i18n, run.potions[i])}}));
        list.items.emplace_back("dejar", i18n.tr("recompensa-consumible-dejar"));
        break;
    }
    menu = game_menu(std::move(list.title), std::move(list.items));
    // Callers that speak a text of their own pass false and read out the focused item themselves.
    if (announce) menu.announce(app);
}

void RewardsScreen::refresh(App& app, const std::string& text) {
    // The mode has to change before the rebuild, which reads it to choose the list. The caller
    // likewise sets its done flag before calling, or the settled reward would be listed again.
    mode = RewardsMode::Main;
    skip_armed = false;
    rebuild_menu(app, false);
    // Back comes here with no text, so only the focused item is spoken.
    if (text.empty()) {
        menu.speak_current(app, false);
        return;
    }
    app.speech.speak(text, true);
    menu.speak_current(app, false);
}

// Both pending confirmations are dropped, so a first press made in one list cannot count as the
// confirmation in another.
void RewardsScreen::set_mode(App& app, RewardsMode next) {
    mode = next;
    skip_armed = false;
    leave_armed = false;
    rebuild_menu(app, true);
}

Transition RewardsScreen::update(App& app) {
    if (app.input.just_pressed(auralith::Key::F1))
        return Transition::push(std::make_unique<auralith::TextReaderScreen>(menu::help_screen(app, "recompensas")));
    std::optional<std::string_view> key;
    if (menu.cursor < menu.items.size()) key = menu.items[menu.cursor].id;
    // Browsing the card's lines goes first; a key it handles never reaches the menu, so it neither
    // moves the cursor nor cancels a pending confirmation.
    if (browse_card_details(cursor, app, key, focused_card(app))) return {};
    const MenuEvent e = menu.handle_input(app);
    switch (e.kind) {
    case MenuEvent::Kind::Back:
        // Going back settles nothing: the reward keeps its entry in the main list and can be
        // opened again. In the main list Back does nothing, so "continuar" is the way out.
        if (mode != RewardsMode::Main && mode != RewardsMode::Boss) refresh(app, {});
        return {};
    // Moving the cursor cancels a pending confirmation, so the second press only counts if the
    // player has stayed on the same item.
    case MenuEvent::Kind::Moved:
        skip_armed = false;
        leave_armed = false;
        return {};
    case MenuEvent::Kind::Activated:
        if (std::optional<Transition> t = activate(app, e.id)) return std::move(*t);
        return {};
    default: return {};
    }
}

// Pairs the card id with whether it is upgraded. Offered cards are reported as not upgraded; only
// a card already in the deck brings its own flag. For a deck card the view points into the deck
// entry, so it must not be kept across a change to the deck.
std::optional<std::pair<std::string_view, bool>> RewardsScreen::focused_card(const App& app) const {
    if (menu.cursor >= menu.items.size()) return std::nullopt;
    const std::string& id = menu.items[menu.cursor].id;
    switch (mode) {
    case RewardsMode::Main:
        // With one offer the entry stands for that very card, so its lines can be browsed from
        // here; with several there is no single card to show.
        if (id == "fichar" && rewards.recruits.size() == 1) return std::pair{rewards.recruits[0].card, false};
        break;
    case RewardsMode::Cards:
        if (const auto i = item_number<std::size_t>(id, "c"); i && *i < rewards.cards.size())
            return std::pair{rewards.cards[*i], false};
        break;
    case RewardsMode::Recruits:
        if (const auto i = item_number<std::size_t>(id, "b"); i && *i < rewards.recruits.size())
            return std::pair{rewards.recruits[*i].card, false};
        break;
    case RewardsMode::RecruitLimit: {
        const Run& run = app.state<Run>();
        // Besides the range, the card must have a definition; without one there are no details to
        // browse and nothing is returned.
        if (const auto d = item_number<std::size_t>(id, "r");
            d && *d < run.deck.size() && content::cards::card_def(run.deck[*d].id) != nullptr)
            return std::pair{std::string_view(run.deck[*d].id), run.deck[*d].upgraded};
        break;
    }
    case RewardsMode::Boss:
        if (id == "leyenda" && rewards.boss && rewards.boss->legend) return std::pair{*rewards.boss->legend, false};
        break;
    case RewardsMode::PotionSwap: break;
    }
    return std::nullopt;
}

// Gives a transition only when "continuar" in the main list leaves the screen; every other choice
// returns nothing and the screen stays open.
std::optional<Transition> RewardsScreen::activate(App& app, const std::string& id) {
    const text::I18n& i18n = app.i18n;
    switch (mode) {
    case RewardsMode::Main: return activate_main(app, id);
    case RewardsMode::Cards:
        if (id == "saltar") {
            // Skipping takes two presses: the first arms and asks, the second settles the choice.
            // As `cards_done` is then set, "continuar" does not ask the same question again.
            if (skip_armed) {
                cards_done = true;
                refresh(app, i18n.tr("confirmar-cancelado"));
            } else {
                skip_armed = true;
                app.audio.play_ui(sounds::ui::CONFIRMAR_PENDIENTE);
                app.speech.speak(i18n.tr("confirmar-saltar-recompensa"), true);
            }
        } else if (const auto i = item_number<std::size_t>(id, "c"); i && *i < rewards.cards.size()) {
            const std::string_view card = rewards.cards[*i];
            app.state_mut<Run>().add_card(card, false);
            cards_done = true;
            (void)app.audio.play(sounds::eventos::RECOMPENSA_CARTAS, {});
            refresh(app, text::tr(i18n, "recompensa-carta-anadida", {{"carta", card_name_or_id(i18n, card, 0)}}));
        }
        break;
    case RewardsMode::Recruits:
        if (id == "no") {
            recruit_done = true;
            refresh(app, i18n.tr("fichaje-rechazado"));
        } else if (const auto i = item_number<std::size_t>(id, "b"); i && *i < rewards.recruits.size()) {
            const RecruitOffer offer = rewards.recruits[*i];
            recruit(app, offer.card, offer.enemy, offer.variant, false, 0);
        }
        break;
    case RewardsMode::RecruitLimit:
        if (id == "no") {
            recruit_done = true;
            refresh(app, i18n.tr("fichaje-rechazado"));
        } else if (const auto d = item_number<std::size_t>(id, "r")) {
            // Passing `replace` as true bypasses the limit check, which would otherwise send the
            // player back to this same list.
            recruit(app, pending.card, pending.enemy, pending.variant, true, *d);
        }
        break;
    case RewardsMode::Boss: take_boss_reward(app, id); break;
    case RewardsMode::PotionSwap:
        if (id == "dejar") {
            potion_done = true;
            refresh(app, i18n.tr("confirmar-cancelado"));
        } else if (const auto i = item_number<std::size_t>(id, "t"); i && rewards.potion) {
            Run& run = app.state_mut<Run>();
            // Checked before anything is changed; a position outside the potions leaves the list
            // open and the reward unsettled.
            if (*i >= run.potions.size()) break;
            // Copied before the erase, because the name is still needed for the message
            // afterwards.
            const std::string thrown = run.potions[*i];
            // Erasing comes before adding, so that the new potion finds the freed place.
            run.potions.erase(run.potions.begin() + static_cast<std::ptrdiff_t>(*i));
            run.add_potion(*rewards.potion);
            potion_done = true;
            app.audio.play_ui(sounds::ui::CONFIRMAR);
            const std::string said[] = {
                text::tr(i18n, "consumible-tirado", {{"consumible", text::potion_name(i18n, thrown)}}),
                text::tr(i18n, "recompensa-cogida", {{"recompensa", text::potion_name(i18n, *rewards.potion)}})};
            refresh(app, spoken_join(said));
        }
        break;
    }
    return std::nullopt;
}

std::optional<Transition> RewardsScreen::activate_main(App& app, const std::string& id) {
    const text::I18n& i18n = app.i18n;
    Run& run = app.state_mut<Run>();
    if (id == "oro") {
        // Only marks the gold as heard and speaks it; the run's total is read but not increased
        // here.
        gold_taken = true;
        (void)app.audio.play(sounds::combate::ORO_GANAR, {});
        refresh(app, text::tr(i18n, "recompensa-oro-cogido", {{"oro", rewards.gold}, {"total", run.gold}}));
    } else if (id == "cartas") {
        set_mode(app, RewardsMode::Cards);
    } else if (id == "accesorio" && rewards.relic) {
        // A relic already held is refused without a word; the reward is taken all the same.
        run.gain_relic(*rewards.relic);
        relic_done = true;
        app.audio.play_ui(sounds::ui::CONFIRMAR);
        refresh(app, text::tr(i18n, "recompensa-cogida", {{"recompensa", text::relic_name(i18n, *rewards.relic)}}));
    } else if (id == "fichar") {
        if (rewards.recruits.size() == 1) {
            const RecruitOffer offer = rewards.recruits[0];
            recruit(app, offer.card, offer.enemy, offer.variant, false, 0);
        } else {
            set_mode(app, RewardsMode::Recruits);
        }
    } else if (id == "jefe") {
        set_mode(app, RewardsMode::Boss);
    } else if (id == "consumible" && rewards.potion) {
        // When the run does not accept the potion, the reward stays unsettled and the swap list
        // opens, where one can be thrown away or the new one left.
        if (run.add_potion(*rewards.potion)) {
            potion_done = true;
            app.audio.play_ui(sounds::ui::CONFIRMAR);
            refresh(app, text::tr(i18n, "recompensa-cogida", {{"recompensa", text::potion_name(i18n, *rewards.potion)}}));
        } else {
            app.audio.play_ui(sounds::ui::CONFIRMAR_PENDIENTE);
            set_mode(app, RewardsMode::PotionSwap);
        }
    } else if (id == "continuar") {
        // Only the card choice asks before it is left behind.
        if (cards_done || leave_armed) return leave(app);
        // The first press with the card choice still open only arms and asks; a second one without
        // moving leaves. If the cards are already settled, the first press leaves.
        leave_armed = true;
        app.audio.play_ui(sounds::ui::CONFIRMAR_PENDIENTE);
        app.speech.speak(i18n.tr("confirmar-saltar-recompensa"), true);
    }
    return std::nullopt;
}

void RewardsScreen::take_boss_reward(App& app, const std::string& id) {
    if (!rewards.boss) return;
    Run& run = app.state_mut<Run>();
    const bool boss_reward = run.state == RunState::BossReward;
    std::string text;
    if (id == "leyenda" && rewards.boss->legend) {
        text = app.i18n.tr("fichaje-legendaria-hecho");
        if (boss_reward) run.add_card(*rewards.boss->legend, false);
    } else if (const auto i = item_number<std::size_t>(id, "a"); i && *i < rewards.boss->boss_relics.size()) {
        const std::string_view relic = rewards.boss->boss_relics[*i];
        text = text::tr(app.i18n, "recompensa-cogida", {{"recompensa", text::relic_name(app.i18n, relic)}});
        if (boss_reward) run.gain_relic(relic);
    } else {
        // An id that matches no offered reward returns before `boss_done` is set, so the choice
        // remains open.
        return;
    }
    // One pick ends the boss reward: the card and the relics exclude each other.
    boss_done = true;
    (void)app.audio.play(sounds::stingers::RECOMPENSA_RARA, {});
    refresh(app, text);
}

// Recruits directly when there is room, and otherwise parks the offer in `pending` and returns.
// The choice made in the limit list calls this again with `replace` set and the deck position of
// the card to release.
void RewardsScreen::recruit(App& app, std::string_view card, std::string_view enemy, std::uint8_t variant,
                            bool replace, std::size_t deck_index) {
    const text::I18n& i18n = app.i18n;
    Run& run = app.state_mut<Run>();
    const CardDef* def = content::cards::card_def(card);
    const bool legendary = def != nullptr && def->rarity == CardRarity::Legendary;
    // Legendary cards and replacements are exempt. An ordinary card is taken directly while the
    // recruited cards are at least one below the limit; at the limit, one has to be released
    // first.
    if (!replace && !legendary && run.recruited_cards().size() >= RECRUIT_LIMIT) {
        pending = {card, enemy, variant};
        set_mode(app, RewardsMode::RecruitLimit);
        return;
    }
    std::vector<std::string> texts;
    // The name has to be read before `run.recruit` changes the deck, since afterwards this
    // position may hold another card.
    if (replace && deck_index < run.deck.size())
        texts.push_back(text::tr(i18n, "fichaje-soltado", {{"carta", card_name_or_id(i18n, run.deck[deck_index].id, 0)}}));
    // The success sound, the message and the progress record depend on the run accepting the card.
    if (run.recruit(card, replace, deck_index)) {
        auralith::audio::PlayParams ui;
        ui.bus = "ui";
        (void)app.audio.play(sounds::ui::FICHAR, std::move(ui));
        texts.push_back(text::tr(i18n, "fichaje-hecho", {{"carta", card_name_or_id(i18n, card, variant)}}));
        // The record outlives the run: written now, even if the run is lost later.
        Meta meta = naipora::run::read_meta(app);
        // The record stores the enemy, not the card.
        meta.add_fichado(enemy);
        naipora::run::save_meta(app, meta);
    }
    // Reached by direct recruits and replacements alike, but not when the limit list opens, so an
    // offer waiting there still counts as open.
    recruit_done = true;
    mode = RewardsMode::Main;
    rebuild_menu(app, false);
    app.speech.speak(spoken_join(texts), true);
    menu.speak_current(app, false);
}

Transition RewardsScreen::leave(App& app) {
    // A boss reward not taken is not given.
    if (app.state<Run>().state == RunState::BossReward) return run::act_completed(app);
    // The room is closed before the screen is popped, whereas after a boss the transition comes
    // from `act_completed` itself.
    run::node_done(app);
    return Transition::Pop{};
}

}  // namespace naipora::screens
