// A small program on the engine alone: a main menu made from message keys of
// the engine's built-in texts, with the settings screen, a text reader and
// quit. It shows how a game hands the engine its first screen, and the
// acceptance check drives it by keyboard and reads what it says.
#include <auralith/app.hpp>
#include <auralith/fatal_error.hpp>
#include <auralith/screens/menu_screen.hpp>
#include <auralith/screens/settings_screen.hpp>
#include <auralith/screens/text_reader_screen.hpp>

#include <cstdio>
#include <memory>

namespace {

using namespace auralith;

TextReader listening_text(App& app) {
    TextReader reader;
    reader.title = app.i18n.tr("listener-test-title");
    for (const char* key : {"listener-test-hint", "listener-test-front", "listener-test-right", "listener-test-behind",
                            "listener-test-left"})
        reader.lines.push_back(app.i18n.tr(key));
    return reader;
}

std::unique_ptr<Screen> main_menu(App& app) {
    auto screen = std::make_unique<MenuScreen>(menu::menu_screen_from_keys(
        app, "gameover-menu",
        {{"settings", "settings-title"}, {"text", "listener-test-title"}, {"quit", "form-done"}}));
    screen->back_pops = false;  // Escape on the main menu leaves the program
    screen->on_activate = [](App& a, const std::string& id) -> Transition {
        if (id == "settings") return Transition::push(std::make_unique<SettingsScreen>(a));
        if (id == "text") return Transition::push(std::make_unique<TextReaderScreen>(listening_text(a)));
        if (id == "quit") return Transition::Quit{};
        return {};
    };
    return screen;
}

}  // namespace

int main() {
    try {
        EngineConfig config("auralith-demo", "Auralith");
        config.announce_title = false;  // the menu speaks its own title
        config.first_screen = main_menu;
        App::run(std::make_unique<App>(std::move(config)));
        return 0;
    } catch (const FatalError& e) {
        std::fprintf(stderr, "fatal: %s\n", e.what());
        return 1;
    }
}
