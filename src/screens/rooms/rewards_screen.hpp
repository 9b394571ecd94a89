#pragma once
// The rewards screen: after a won fight of a run, a list of what the fight
// gave (the gold, already counted, only to hear; a card to choose; the elite's
// relic; the enemies' cards to recruit; the boss's reward; a potion) and
// "continuar". Each reward opens its own list or is taken at once; a reward
// left behind is lost. Only leaving the card choice unanswered asks first.
//
// A recruit is written to the progress record at once (the record outlives
// the run); everything else reaches the saved run when the screen is left:
// the room closes with `run::node_done`, or after a boss the act ends with
// `run::act_completed`.
#include <auralith/menu.hpp>
#include <auralith/screen.hpp>
#include <auralith/transition.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/combat_setup.hpp"
#include "run/rewards.hpp"
#include "screens/rooms/room_menu.hpp"

namespace auralith {
class App;
}

namespace naipora::screens {

enum class RewardsMode : std::uint8_t {
    Main = 0,          // the rewards and "continuar"
    Cards = 1,         // the card choices
    Recruits = 2,      // which enemy to recruit
    RecruitLimit = 3,  // which recruited card to drop for the pending offer
    Boss = 4,          // the legendary card or one boss relic
    PotionSwap = 5,    // which potion to throw away for the new one
};

class RewardsScreen : public auralith::Screen {
public:
    RewardsScreen(Rewards rewards, CombatKind kind);

    std::string_view name() const override { return "recompensas"; }
    void on_enter(auralith::App& app) override;
    void on_resume(auralith::App& app) override { resume_menu(menu, app); }
    auralith::Transition update(auralith::App& app) override;

    // The list of the current mode, on its first item; announced when asked.
    void rebuild_menu(auralith::App& app, bool announce);
    // Back to the main list, `text` spoken (when not empty) before the item.
    void refresh(auralith::App& app, const std::string& text);
    void recruit(auralith::App& app, std::string_view card, std::string_view enemy, std::uint8_t variant,
                 bool replace, std::size_t deck_index);
    // Closes the room, or after a boss ends the act.
    auralith::Transition leave(auralith::App& app);

    auralith::Menu menu;
    Rewards rewards;
    LineCursor cursor;
    RewardsMode mode = RewardsMode::Main;
    RecruitOffer pending;
    bool cards_done = false;
    bool relic_done = false;
    bool recruit_done = false;
    bool boss_done = false;
    bool potion_done = false;
    bool skip_armed = false;
    bool leave_armed = false;
    bool gold_taken = false;
    CombatKind kind = CombatKind::Normal;

private:
    // The card whose lines Ctrl+ArrowUp / Ctrl+ArrowDown browse.
    std::optional<std::pair<std::string_view, bool>> focused_card(const auralith::App& app) const;
    void set_mode(auralith::App& app, RewardsMode next);
    std::optional<auralith::Transition> activate(auralith::App& app, const std::string& id);
    std::optional<auralith::Transition> activate_main(auralith::App& app, const std::string& id);
    void take_boss_reward(auralith::App& app, const std::string& id);
};

}  // namespace naipora::screens
