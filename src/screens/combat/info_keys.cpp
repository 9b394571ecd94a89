#include <auralith/fatal_error.hpp>

#include "screens/combat/combat_screen.hpp"
#include "text/cards.hpp"
#include "text/enemies.hpp"
#include "text/intents.hpp"
#include "text/names.hpp"
#include "text/potions.hpp"
#include "text/relics.hpp"

namespace naipora::screens {

namespace {

struct PileView {
    const std::vector<CombatCard>* cards;
    std::string_view title;
};

PileView pile_view(const Combat& combat, Pile pile) {
    switch (pile) {
        case Pile::Draw: return {&combat.draw_pile, "pila-robo"};
        case Pile::Hand: return {&combat.hand, "pila-mano"};
        case Pile::Discard: return {&combat.discard_pile, "pila-descarte"};
        case Pile::Exhaust: return {&combat.exhaust_pile, "pila-agotadas"};
    }
    auralith::fatal("unknown pile " + std::to_string(static_cast<int>(pile)));
}

}  // namespace

std::string CombatScreen::pile_info(const I18n& i18n, const Combat& combat, Pile pile, bool sorted, Region region) {
    const PileView view = pile_view(combat, pile);
    std::string title = i18n.tr(view.title);
    const std::size_t n = view.cards->size();
    if (n == 0) return text::tr(i18n, "info-pila", {{"pila", std::move(title)}, {"n", n}});
    return text::tr(i18n, "info-pila-contenido",
                    {{"pila", std::move(title)}, {"n", n}, {"cartas", text::card_list(i18n, *view.cards, region, sorted)}});
}

std::string CombatScreen::potion_belt_info(const I18n& i18n, const Combat& combat) {
    const std::uint64_t slots = combat.potion_slots;
    if (combat.potions.empty()) return text::tr(i18n, "consumible-fila-vacia", {{"huecos", slots}});
    std::string out = text::tr(i18n, "consumible-fila", {{"n", combat.potions.size()}, {"huecos", slots}});
    for (const std::string_view id : combat.potions) {
        out += ' ';
        out += text::potion_label(i18n, id);
    }
    return out;
}

std::vector<CombatCard> CombatScreen::all_cards(const Combat& combat) {
    std::vector<CombatCard> cards;
    cards.reserve(combat.hand.size() + combat.draw_pile.size() + combat.discard_pile.size() +
                  combat.exhaust_pile.size());
    for (const auto* pile : {&combat.hand, &combat.draw_pile, &combat.discard_pile, &combat.exhaust_pile})
        cards.insert(cards.end(), pile->begin(), pile->end());
    return cards;
}

std::vector<std::string> CombatScreen::intent_announcement(const I18n& i18n, const Combat& combat,
                                                           std::span<const std::size_t> enemies) {
    std::vector<std::string> out;
    out.reserve(enemies.size());
    for (const std::size_t index : enemies) {
        out.push_back(text::tr(i18n, "intencion-siguiente",
                               {{"enemigo", text::enemy_name(i18n, combat.enemy_at(index))},
                                {"intencion", text::intent_description(i18n, combat, index)}}));
    }
    return out;
}

std::vector<std::string> CombatScreen::relic_info_lines(const I18n& i18n, std::span<const CombatRelic> relics) {
    std::vector<std::string> out;
    out.reserve(relics.size());
    for (const CombatRelic& relic : relics) {
        out.push_back(text::tr(i18n, "info-accesorio-contador",
                               {{"accesorio", text::relic_name(i18n, relic.id)}, {"n", relic.counter}}));
    }
    return out;
}

std::vector<std::string> CombatScreen::relic_effect_lines(const I18n& i18n, std::span<const CombatRelic> relics) {
    std::vector<std::string> out;
    out.reserve(relics.size());
    for (const CombatRelic& relic : relics) out.push_back(text::relic_description(i18n, relic.id));
    return out;
}

}  // namespace naipora::screens
