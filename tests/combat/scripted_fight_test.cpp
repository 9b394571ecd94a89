// A whole fight against "spam" played by keys alone, with the shipped
// Spanish catalogue: it is won, it opens and ends with the right texts, and
// nothing spoken on the way is a raw message key or a Fluent placeholder.
#include <gmock/gmock.h>

#include <set>

#include "combat/combat_fixture.hpp"
#include "text/catalogue_keys.hpp"
#include "text/enemies.hpp"
#include "text/spoken_words.hpp"

namespace naipora::testing {
namespace {

namespace mode = screens::combat_mode;

class ScriptedFightTest : public CombatAppTest {
protected:
    void SetUp() override {
        CombatAppTest::SetUp();
        use_shipped_catalogue();
        start();
    }

    // What a player does next, by what the screen is waiting for.
    void step(CombatScreen& screen) {
        if (!screen.paced.empty()) {
            idle(0.25f);
            return;
        }
        const Combat& c = *screen.combat;
        if (std::holds_alternative<mode::Normal>(screen.mode)) {
            const std::vector<std::size_t> living = c.living_enemies();
            const std::optional<std::size_t> first =
                living.empty() ? std::nullopt : std::optional<std::size_t>(living.front());
            for (std::size_t k = 0; k < c.hand.size(); ++k) {
                const CombatCard& card = c.hand[k];
                if (is_noise_card(card.id) || c.can_play(card.instance, first) != PlayError::Ok) continue;
                press({Key::Home});
                for (std::size_t moves = 0; moves < k; ++moves) press({Key::ArrowRight});
                press({Key::Enter});
                return;
            }
            press({Key::KeyE});
            return;
        }
        if (std::holds_alternative<mode::Over>(screen.mode)) {
            press({Key::Enter});
            return;
        }
        press({Key::Enter});  // a target, a card choice: the first one
    }
};

TEST_F(ScriptedFightTest, SpamIsBeatenByKeysAlone) {
    CombatScreen& screen = enter(CombatScreen::from_setup(CombatSetup::for_enemies({"spam"}), record_result()));
    for (int steps = 0; steps < 2000 && results.empty(); ++steps) step(screen);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].won);
    EXPECT_FALSE(results[0].abandoned);

    const std::vector<std::string> history = app->speech.history();
    ASSERT_GE(history.size(), 2u);
    const Combat fight = make_fight({.enemies = {"spam"}});
    const std::string opening = app->i18n.tr("combate-empieza") + " " +
                                text::tr(app->i18n, "enemigo-aparece", {{"enemigo", text::enemy_name(app->i18n, fight.enemies[0])}});
    EXPECT_THAT(history.front(), ::testing::StartsWith(opening));
    EXPECT_EQ(history.back(), app->i18n.tr("combate-continuar"));

    // Every key of the catalogue's lists, which a spoken line must never hold
    // as a word of its own.
    const std::span<const MessageKey> lists[] = {announce::message_keys(), text::text_keys(), buffers::buffer_keys(),
                                                 screens::combat_screen_keys()};
    std::set<std::string, std::less<>> keys;
    for (const text::KeyUse& use : text::catalogue_keys(lists)) keys.insert(use.key);
    for (const std::string& line : history) {
        EXPECT_EQ(line.find('{'), std::string::npos) << line;
        EXPECT_THAT(keys_spoken(line, keys), ::testing::IsEmpty()) << line;
    }
}

}  // namespace
}  // namespace naipora::testing
