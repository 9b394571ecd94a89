// The sound list: entries without a text or a sound are left out and the
// rest keep consecutive ids; an entry plays its own sound on "sfx"; the
// shipped catalogue and sound set offer the whole list.
#include <auralith/screens/sound_menu_screen.hpp>

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

#include "menus_fixture.hpp"
#include "screens/menus/sounds_screen.hpp"
#include "sounds/sound_names.hpp"

namespace naipora {
namespace {

using ::testing::ElementsAre;
namespace ui = sounds::ui;
namespace combate = sounds::combate;

class SoundsList : public testing::MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        // "carta-tipo-habilidad" has its sound but no text; "aprender-turno-tuyo"
        // its text but no sound; the others of the list have neither.
        catalogue(
            "menu-aprender-sonidos = Learn\n"
            "carta-tipo-ataque = Attack\n"
            "aprender-turno-tuyo = Your turn\n"
            "aprender-turno-enemigo = Their turn\n"
            "aprender-ruido = Noise\n");
        sound_files({ui::CARTA_ATAQUE, ui::CARTA_HABILIDAD, combate::TURNO_ENEMIGO, combate::RUIDO_ENTRA});
        start();
    }

    static std::vector<std::string> ids(const auralith::SoundMenuScreen& s) {
        std::vector<std::string> out;
        for (const auto& item : s.menu.items) out.push_back(item.id);
        return out;
    }
    static std::vector<std::string> labels(const auralith::SoundMenuScreen& s) {
        std::vector<std::string> out;
        for (const auto& item : s.menu.items) out.push_back(item.label);
        return out;
    }
};

TEST_F(SoundsList, LeavesOutEntriesWithoutTextOrSoundAndNumbersTheRestFromZero) {
    const auto screen = menu::sounds_screen(*app);
    EXPECT_EQ(screen->name(), "aprender");
    EXPECT_EQ(screen->menu.title, "Learn");
    EXPECT_THAT(ids(*screen), ElementsAre("0", "1", "2"));
    EXPECT_THAT(labels(*screen), ElementsAre("Attack", "Their turn", "Noise"));
    ASSERT_EQ(screen->items.size(), 3u);
    EXPECT_EQ(screen->items[1].text, "Their turn");
}

TEST_F(SoundsList, AnEntryPlaysItsOwnSoundOnTheEffectsBus) {
    const auto screen = menu::sounds_screen(*app);
    plays();
    ASSERT_EQ(screen->items.size(), 3u);
    const std::vector<auralith::audio::VoiceHandle> voices = screen->items[2].play(*app);
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_EQ(voices[0].name(), combate::RUIDO_ENTRA);
    const std::vector<testing::Played> played = plays();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].name, combate::RUIDO_ENTRA);
    EXPECT_EQ(played[0].bus, "sfx");

    // A sound the library lacks starts nothing and hands back no voice.
    EXPECT_TRUE(menu::sound_item(*app, combate::TURNO_INICIO).empty());
    EXPECT_TRUE(plays().empty());
}

// The game's own catalogue names every entry, and each sound is one the
// build generates, so a player hears all sixteen.
TEST_F(SoundsList, ShippedCatalogueAndSoundSetOfferTheWholeList) {
    app.reset();
    env.set("AURALITH_LANG", "es");
    std::filesystem::remove_all(root / "assets" / "locales");
    std::filesystem::create_directory_symlink(std::filesystem::path(NAIPORA_SOURCE_DIR) / "assets" / "locales", root / "assets" / "locales");
    std::vector<std::string_view> names;
    for (const menu::SoundEntry& entry : menu::SOUND_LIST) {
        EXPECT_NE(std::find(sounds::all_names().begin(), sounds::all_names().end(), entry.sound),
                  sounds::all_names().end())
            << entry.sound;
        names.push_back(entry.sound);
    }
    for (const std::string_view name : names) sound_files({name});
    start();

    const auto screen = menu::sounds_screen(*app);
    ASSERT_EQ(screen->items.size(), menu::SOUND_LIST.size());
    EXPECT_EQ(screen->menu.title, app->i18n.tr("menu-aprender-sonidos"));
    for (std::size_t i = 0; i < menu::SOUND_LIST.size(); ++i) {
        const std::string key(menu::SOUND_LIST[i].label_key);
        EXPECT_EQ(screen->menu.items[i].id, std::to_string(i));
        EXPECT_EQ(screen->menu.items[i].label, app->i18n.tr(key));
        EXPECT_NE(screen->menu.items[i].label, key);
    }
}

}  // namespace
}  // namespace naipora
