/*
 * Declares the game's settings, hands them to the engine with the start-up hook, and turns stored
 * values back into typed options. The engine configuration carries the definitions and the hook;
 * the hook later prepares the settings and picks the opening screen. Setting keys and choice words
 * are written out both where they are defined and where they are read, so a renamed one must
 * change in both places.
 */
#include "game_config/game_config.hpp"

#include <auralith/app.hpp>

#include <cstdlib>
#include <string>

#include "game_config/catalogue_check.hpp"
#include "game_config/self_test.hpp"
#include "game_config/settings_migrations.hpp"
#include "screens/menus/already_open_screen.hpp"
#include "screens/menus/main_menu.hpp"

namespace naipora {

namespace {

// The repository's asset folder, for a build folder from which the engine's
// own search finds none.
constexpr const char* kAssetsFallback = NAIPORA_ASSETS_DIR;

// Shared by the definitions and the reader, so both build the same key: "intenciones" becomes
// "anuncio-intenciones".
std::string announce_key(std::string_view category) { return "anuncio-" + std::string(category); }

}  // namespace

GameOptions GameOptions::read(const auralith::App& app) { return read(app.settings); }

// A missing key or a value that is not a boolean reads as off, even for a toggle whose definition
// defaults to on. The type is tested before the value is taken.
bool toggle(const auralith::Settings& settings, std::string_view key) {
    const auto it = settings.values.find(std::string(key));
    return it != settings.values.end() && it->second.is_boolean() && it->second.get<bool>();
}

GameOptions GameOptions::read(const auralith::Settings& settings) {
    GameOptions o;
    o.announcements.reserve(ANNOUNCE_CATEGORIES.size());
    for (const std::string_view category : ANNOUNCE_CATEGORIES)
        o.announcements.push_back({category, toggle(settings, announce_key(category))});

    const std::string window = settings.get_string("ventana-ritmo");
    // Any word other than the two named ones, "normal" included, gives 0.12, so an unknown stored
    // value acts as the default. The choices below fall back in the same way.
    o.rhythm_window = window == "estrecha" ? 0.07 : window == "amplia" ? 0.20 : 0.12;

    const std::string pace = settings.get_string("ritmo-enemigo");
    o.enemy_pace = pace == "sin-pausas" ? 0.0 : pace == "rapido" ? 0.6 : pace == "lento" ? 1.6 : 1.0;

    o.auto_rhythm = toggle(settings, "ritmo-automatico");
    o.confirm_end_turn = toggle(settings, "confirmar-fin-turno");
    o.adaptive_music = toggle(settings, "musica-adaptativa");

    const std::string region = settings.get_string("region");
    o.region = region == "espana" ? Region::Espana : region == "latam" ? Region::Latam : Region::Ambas;

    const std::string verbosity = settings.get_string("verbosidad");
    o.verbosity = verbosity == "breve"       ? Verbosity::Breve
                  : verbosity == "detallada" ? Verbosity::Detallada
                                             : Verbosity::Normal;
    return o;
}

std::vector<auralith::SettingDef> settings_defs() {
    using auralith::SettingDef;
    std::vector<SettingDef> defs = {
        SettingDef::choice("region", {"espana", "latam", "ambas"}, "ambas"),
        SettingDef::choice("verbosidad", {"breve", "normal", "detallada"}, "normal"),
        SettingDef::choice("ritmo-enemigo", {"sin-pausas", "rapido", "normal", "lento"}, "normal"),
        SettingDef::choice("ventana-ritmo", {"estrecha", "normal", "amplia"}, "normal"),
        SettingDef::toggle("ritmo-automatico", false),
        SettingDef::toggle("confirmar-fin-turno", true),
        SettingDef::toggle("musica-adaptativa", true),
        SettingDef::toggle("acertijos-texto", false),
    };
    // Every announcement category starts switched on except "intenciones".
    for (const std::string_view category : ANNOUNCE_CATEGORIES)
        defs.push_back(SettingDef::toggle(announce_key(category), category != "intenciones"));
    return defs;
}

auralith::EngineConfig game_config() {
    auralith::EngineConfig config("naipora", "La Aventura del Zumbillo en Insectavia");
    config.assets_fallback = std::filesystem::path(kAssetsFallback);
    config.announce_title = false;
    config.lazy_sounds = true;
    // The self-test report lists what was spoken; an empty value still asks for it.
    config.record_speech = std::getenv("NAIPORA_AUTOPRUEBA") != nullptr;
    // The music volume is appended here and not in settings_defs, so order_game_settings, which
    // walks that list, does not move it.
    config.settings = settings_defs();
    // Ranges hold single-precision values: the default is the float 0.2 widened.
    config.settings.push_back(auralith::SettingDef::range("volume-music", 0.0f, 1.0f, 0.1f, double{0.2f}));
    config.first_screen = first_screen;
    return config;
}

// The order matters: the catalogue check runs even when another copy holds the storage, and that
// case returns before the migrations. The settings are applied again before either the self-test
// or the main menu is built.
std::unique_ptr<auralith::Screen> first_screen(auralith::App& app) {
    check_catalogue(app.i18n);
    // Another copy keeps the player's progress: this one says so and ends,
    // having written nothing.
    if (app.storage.held_elsewhere()) return std::make_unique<menu::AlreadyOpenScreen>();
    migrate_settings(app);
    // The migrations may have changed what the services were given.
    app.apply_settings();
    // The same variable switches on speech recording in game_config; its value is passed to the
    // self-test.
    if (const char* report = std::getenv("NAIPORA_AUTOPRUEBA")) return start_self_test(app, report);
    return menu::main_menu(app);
}

namespace menu {

// Moves the game's own settings ahead of the master volume, taking them in definition order
// against that one anchor. Without the anchor nothing moves, and a definition absent from these
// settings is skipped.
void order_game_settings(auralith::Settings& settings) {
    if (settings.find("volume-master") == nullptr) return;
    for (const auralith::SettingDef& def : settings_defs())
        if (settings.find(def.key) != nullptr) settings.move_before(def.key, "volume-master");
}

}  // namespace menu

}  // namespace naipora
