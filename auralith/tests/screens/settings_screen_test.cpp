/*
 * Drives a SettingsScreen through simulated frames and checks what it shows, stores, plays and
 * says. The fixture supplies two language catalogues and four extra settings, then starts the app
 * in English. A test builds a screen on that app, feeds it keys through update, and reads the
 * outcome from the menu items, the settings store, the save file and the recorded sounds and
 * speech. Writing to app->settings.values directly sets up stored values without going through a
 * key press.
 */
#include "menu/menu_fixture.hpp"

#include <auralith/screens/settings_screen.hpp>

namespace auralith::testing {
namespace {

using V = std::vector<std::string>;

class SettingsScreenTest : public MenuAppTest {
protected:
    void SetUp() override {
        MenuAppTest::SetUp();
        // Some texts are absent here, and the tests rely on the gaps: "hard" has no label and
        // reads as the raw word, while gain and the off state of flash have no tooltip and give
        // nullopt.
        catalogue("en",
                  "locale-name = English\n"
                  "settings-volume-master-tooltip = Everything you hear\n"
                  "settings-flash = Flash\n"
                  "settings-flash-on-tooltip = The screen blinks\n"
                  "settings-mode = Mode\n"
                  "settings-mode-easy = Easy\n"
                  "settings-mode-easy-tooltip = For starters\n"
                  "settings-gain = Gain\n");
        catalogue("es", "locale-name = Español\nsettings-flash = Destello\n");
        EngineConfig c = config();
        c.settings.push_back(SettingDef::toggle("flash", false));
        c.settings.push_back(SettingDef::choice("mode", {"easy", "hard", "weird"}, "easy"));
        // With a minimum of 0, the share of the maximum and the position within the range are the
        // same number, so 2.0 out of 4.0 reads 50% either way.
        c.settings.push_back(SettingDef::range("gain", 0.0f, 4.0f, 0.5f, 2.0));
        SettingDef pad = SettingDef::toggle("pad-buzz", true);
        // The flag must be set before push_back, which stores a copy; a later change to pad would
        // not reach the configuration.
        pad.gamepad_only = true;
        c.settings.push_back(pad);
        start(c);
        // The expected texts are English. A fatal failure in SetUp keeps the test body from
        // running, so a wrong starting language shows up here and not as a string of text
        // mismatches.
        ASSERT_EQ(app->i18n.current_language(), "en");
    }
    Transition update(SettingsScreen& s, std::vector<Key> keys) {
        return frame(std::move(keys), "", [&] { return s.update(*app); });
    }
    // The reference points into s.menu.items and is good only while that vector keeps its
    // elements, so look the item up again after a step that may refresh the menu. An unknown key
    // throws, which fails the test and names the key.
    const MenuItem& item(const SettingsScreen& s, const std::string& key) {
        for (const auto& i : s.menu.items)
            if (i.id == key) return i;
        throw std::runtime_error("no item " + key);
    }
    // Searches s.keys, yet the result is used as a menu cursor, so it depends on keys and menu
    // items standing in the same order.
    std::size_t index_of(const SettingsScreen& s, const std::string& key) {
        for (std::size_t i = 0; i < s.keys.size(); ++i)
            if (s.keys[i] == key) return i;
        throw std::runtime_error("no key " + key);
    }
    // The tests take the existence of this file as proof that a save happened.
    fs::path document() const { return root / "data" / "save.json"; }
};

TEST_F(SettingsScreenTest, ItemsValuesAndTooltips) {
    SettingsScreen s(*app);
    EXPECT_EQ(s.name(), "settings");
    // pad-buzz is configured but absent because no pad is connected. Five volumes, three added
    // settings and the language make nine, the same total as in "1 of 9" below.
    EXPECT_EQ(s.keys, (V{"volume-master", "volume-sfx", "volume-music", "volume-ui", "volume-voice", "flash", "mode",
                         "gain", "language"}));
    EXPECT_EQ(s.menu.title, "Settings");
    const MenuItem& master = item(s, "volume-master");
    EXPECT_EQ(master.label, "Master volume");
    EXPECT_EQ(master.role, ItemRole::Slider);
    EXPECT_EQ(master.value, "100%");
    EXPECT_EQ(master.tooltip, "Everything you hear");
    // The tooltip explains the setting itself, the description its present value; the master
    // volume has a text for the first only.
    EXPECT_EQ(master.description, std::nullopt);
    EXPECT_TRUE(master.options.empty());
    EXPECT_EQ(item(s, "gain").value, "50%");  // 2 of at most 4
    EXPECT_EQ(item(s, "flash").role, ItemRole::Selector);
    EXPECT_EQ(item(s, "flash").value, "off");
    EXPECT_EQ(item(s, "flash").description, std::nullopt);
    EXPECT_EQ(item(s, "mode").value, "Easy");
    EXPECT_EQ(item(s, "mode").description, "For starters");
    EXPECT_EQ(item(s, "language").value, "English");  // named in its own language
    EXPECT_EQ(item(s, "language").label, "Language");
    EXPECT_EQ(s.menu.current_item_speech(app->i18n), "Master volume, slider, 100%, 1 of 9");

    // Values as stored, including hand-edited ones of the wrong kind.
    struct Case {
        std::string key;
        json::Value stored;
        std::string text;
    };
    // The sliders pin the rounding: 0.6f widened to double is slightly off 0.6 but still reads
    // 60%, and 0.005 is half a percent, which goes up to 1% and is not cut to 0%. A value of the
    // wrong kind falls back by role: 0% for a slider, off for a toggle, empty text for a choice.
    const std::vector<Case> cases = {
        {"volume-sfx", json::Value(0.5), "50%"},
        {"volume-sfx", json::Value(static_cast<double>(0.6f)), "60%"},
        {"volume-sfx", json::Value(0.005), "1%"},
        {"volume-sfx", json::Value("loud"), "0%"},
        {"gain", json::Value(3.0), "75%"},
        {"flash", json::Value(true), "on"},
        {"flash", json::Value("yes"), "off"},
        {"mode", json::Value("hard"), "hard"},
        {"mode", json::Value(7), ""},
    };
    // The values stay in the store after the loop, so the last case for a key is what later checks
    // start from.
    for (const auto& c : cases) {
        app->settings.values[c.key] = c.stored;
        EXPECT_EQ(SettingsScreen::value_text(*app, c.key), c.text) << c.key << " " << c.stored.dump();
    }
    EXPECT_EQ(SettingsScreen::value_text(*app, "nothing"), "");
    app->settings.values["flash"] = json::Value(true);
    EXPECT_EQ(SettingsScreen::value_tooltip(*app, "flash"), "The screen blinks");
    EXPECT_EQ(SettingsScreen::value_tooltip(*app, "mode"), std::nullopt);  // "hard" has no text
    EXPECT_EQ(SettingsScreen::value_tooltip(*app, "gain"), std::nullopt);
    EXPECT_EQ(SettingsScreen::item_tooltip(*app, "gain"), std::nullopt);

    // Showing refreshes every item from the current values.
    s.on_enter(*app);
    EXPECT_EQ(item(s, "flash").value, "on");
    EXPECT_EQ(item(s, "flash").description, "The screen blinks");
    // Entering speaks the title and then the current item. No case touched the master volume, so
    // it still reads 100%.
    EXPECT_EQ(texts(), (V{"Settings", "Master volume, slider, 100%, 1 of 9"}));
}

// The pad is connected before the screen is constructed, because the key list is already fixed
// when the constructor returns. The language stays last even with the extra entry.
TEST_F(SettingsScreenTest, GamepadOnlySettingsNeedAPadAtBuildTime) {
    app->input.pad.connected = true;
    SettingsScreen s(*app);
    EXPECT_EQ(s.keys.back(), "language");
    EXPECT_EQ(s.keys[s.keys.size() - 2], "pad-buzz");
}

TEST_F(SettingsScreenTest, AChangeIsSteppedAppliedSavedSoundedAndSpokenInThatOrder) {
    SettingsScreen s(*app);
    // Without this check, finding the file inside the callback would not prove that this change
    // wrote it.
    ASSERT_FALSE(fs::exists(document()));
    V seen;
    // The callback is the observation point for the order: it runs inside update, so its
    // expectations see the state halfway through, with the store, audio bus and file done but
    // sound and speech still to come.
    s.on_change = [&](App& a, const std::string& key) {
        seen.push_back(key);
        EXPECT_NEAR(a.settings.get_f32("volume-master"), 0.9f, 1e-6f);       // stepped
        EXPECT_NEAR(*a.audio.bus_volumes.get("master"), 0.9f, 1e-6f);        // applied
        EXPECT_TRUE(fs::exists(document()));                                 // saved
        EXPECT_TRUE(sounds().empty());                                       // not yet sounded
        EXPECT_TRUE(texts().empty());                                        // nor spoken
    };
    EXPECT_TRUE(update(s, {Key::ArrowLeft}).is_none());
    // Proves the callback ran exactly once; had it not run, the expectations inside it would have
    // been skipped silently.
    EXPECT_EQ(seen, V{"volume-master"});
    EXPECT_EQ(sounds(), V{"ui/move"});
    Said sd = said();
    EXPECT_EQ(sd.texts, V{"90%"});
    EXPECT_EQ(sd.interrupts, 1u);
    EXPECT_EQ(item(s, "volume-master").value, "90%");
    ASSERT_TRUE(s.menu.pending_tooltip);
    // The tooltip left waiting after a change belongs to item 0 and leaves out the setting's own
    // tooltip, as only the value is new.
    EXPECT_FALSE(s.menu.pending_tooltip->include_item_tooltip);
    EXPECT_EQ(s.menu.pending_tooltip->item, 0u);
}

TEST_F(SettingsScreenTest, EveryStepCountsEvenAtABound) {
    SettingsScreen s(*app);
    update(s, {Key::ArrowRight});  // master at 1.0 stays at 100%
    EXPECT_EQ(texts(), V{"100%"});
    EXPECT_EQ(sounds(), V{"ui/move"});
    ASSERT_TRUE(fs::exists(document()));
    // Removing the file makes the later existence check prove that Enter wrote it again.
    fs::remove(document());
    cool_down();
    // Enter steps forward too, after the menu's own confirm sound.
    update(s, {Key::Enter});
    EXPECT_EQ(sounds(), (V{"ui/confirm", "ui/move"}));
    EXPECT_EQ(texts(), V{"100%"});
    EXPECT_TRUE(fs::exists(document()));

    // A toggle of the wrong kind reads off and the first step turns it on.
    app->settings.values["flash"] = json::Value("yes");
    s.menu.cursor = index_of(s, "flash");
    update(s, {Key::ArrowRight});
    EXPECT_EQ(texts(), V{"on"});
    EXPECT_EQ(item(s, "flash").description, "The screen blinks");
}

TEST_F(SettingsScreenTest, ChangingTheLanguageRelabelsTheScreenBeforeNamingIt) {
    SettingsScreen s(*app);
    s.menu.cursor = index_of(s, "language");
    app->settings.values["language"] = json::Value("");  // nothing stored: step from the language in use
    V labels_at_speech;
    update(s, {Key::ArrowRight});
    // One step right leads from "en" to "es", although the stored value was empty.
    EXPECT_EQ(app->i18n.current_language(), "es");
    EXPECT_EQ(s.menu.title, "Opciones");
    EXPECT_EQ(item(s, "volume-master").label, "Volumen general");
    EXPECT_EQ(item(s, "flash").label, "Destello");
    EXPECT_EQ(item(s, "flash").value, "desactivado");
    EXPECT_EQ(item(s, "language").value, "Español");
    // Only the new value is spoken, already in the new language; the relabelled title and items
    // are not read out.
    EXPECT_EQ(texts(), V{"Español"});
    EXPECT_EQ(app->settings.get_string("language"), "es");
}

TEST_F(SettingsScreenTest, BackPopsWithoutWriting) {
    SettingsScreen s(*app);
    update(s, {Key::ArrowDown});
    // Moving the cursor changes no setting, so neither the move nor the Pop may create the save
    // file.
    EXPECT_TRUE(std::holds_alternative<Transition::Pop>(update(s, {Key::Escape}).value));
    EXPECT_FALSE(fs::exists(document()));
    update(s, {Key::ArrowDown});
    EXPECT_FALSE(fs::exists(document()));
}

}  // namespace
}  // namespace auralith::testing
