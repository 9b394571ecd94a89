#pragma once
// The combat screen: the engine screen on which one fight is played by ear.
// It owns the fight, turns keys into rule operations and delivers what the
// rules log. Its creator hands it either a built and started fight (the run)
// or a set-up to build one from at enter (fights outside a run), and learns
// how the fight ended through the completion callback, called once.
//
// The static builders below are the texts of its information keys and pile
// lists, worked out afresh from the fight at each key press.
#include <auralith/screen.hpp>
#include <auralith/transition.hpp>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/combat.hpp"
#include "core/combat_setup.hpp"
#include "text/lookup.hpp"

namespace auralith {
class App;
}

namespace naipora::screens {

using text::I18n;

// What the completion callback receives: the fight as it stood at the end,
// won (victory and not abandoned) and abandoned (given up in the pause menu).
struct CombatResult {
    Combat combat;
    bool won = false;
    bool abandoned = false;
};

// Left in the App's state store by the fight's pause menu "quit" item; the
// combat screen takes it out on resume and ends the fight as abandoned.
struct CombatAbandonMarker {};

// Called once when the fight ends; its transition ends the screen.
using CombatCallback = std::function<auralith::Transition(auralith::App&, CombatResult)>;

class CombatScreen : public auralith::Screen {
public:
    // A fight the creator already built and started (the run's fights).
    CombatScreen(Combat combat, CombatCallback on_done);
    // A fight outside a run: built from the set-up at enter, with the
    // options' automatic rhythm and region, and started then.
    static std::unique_ptr<CombatScreen> from_setup(CombatSetup setup, CombatCallback on_done);

    std::string_view name() const override;
    void on_enter(auralith::App& app) override;
    void on_exit(auralith::App& app) override;
    void on_resume(auralith::App& app) override;
    auralith::Transition update(auralith::App& app) override;

    // "info-pila" with n = 0 for an empty pile, else "info-pila-contenido"
    // with the cards' names in pile order, or sorted by their bytes.
    static std::string pile_info(const I18n& i18n, const Combat& combat, Pile pile, bool sorted, Region region);
    // "consumible-fila-vacia", or "consumible-fila" followed by each potion's
    // label in belt order.
    static std::string potion_belt_info(const I18n& i18n, const Combat& combat);
    // The hand, then the draw, discard and exhaust piles, each in its own
    // order; the card being played is not part of it.
    static std::vector<CombatCard> all_cards(const Combat& combat);
    // One "intencion-siguiente" per enemy index, in the order given.
    static std::vector<std::string> intent_announcement(const I18n& i18n, const Combat& combat,
                                                        std::span<const std::size_t> enemies);
    // One "info-accesorio-contador" (name and counter) per relic, in order.
    static std::vector<std::string> relic_info_lines(const I18n& i18n, std::span<const CombatRelic> relics);
    // One line per relic: its name, ". " and its effect with the relic's
    // values, or nothing after ". " when it has no effect text.
    static std::vector<std::string> relic_effect_lines(const I18n& i18n, std::span<const CombatRelic> relics);

private:
    CombatScreen() = default;

    std::optional<Combat> combat_;
    std::optional<CombatSetup> setup_;
    std::optional<CombatCallback> on_done_;
    bool started_ = false;
};

}  // namespace naipora::screens
