#pragma once
// The engine's ready-made menu screen: a Menu plus the callbacks a game
// fills in instead of writing a screen, and its pause variant. A screen built
// from message keys keeps them and translates its title, labels and tooltips
// again on every show, so a language change made above it shows here.
#include <auralith/input/keys.hpp>
#include <auralith/menu.hpp>
#include <auralith/screen.hpp>
#include <auralith/transition.hpp>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace auralith {

class App;

struct MenuKeys {
    std::string title_key;
    std::vector<std::pair<std::string, std::string>> items;  // (item id, label key)
};

class MenuScreen : public Screen {
public:
    using Hotkey = std::pair<Key, std::function<Transition(App&)>>;

    explicit MenuScreen(Menu menu_, std::string id_ = "menu");

    std::string_view name() const override { return id; }
    // Relabel from the keys, run on_show, announce.
    void on_enter(App& app) override;
    void on_resume(App& app) override { on_enter(app); }
    void on_exit(App& app) override;
    Transition update(App& app) override;

    Menu menu;
    std::string id;
    std::vector<Hotkey> hotkeys;
    std::optional<MenuKeys> keys;
    std::function<Transition(App&, const std::string&)> on_activate;
    std::function<Transition(App&, const std::string&)> on_back;  // id of the current item, or empty
    // Left or right on an item without options; a text becomes the item's value.
    std::function<std::optional<std::string>(App&, const std::string&, int)> on_adjust;
    std::function<Transition(App&, const std::string&)> on_change;
    std::function<void(App&, MenuScreen&)> on_show;
    std::function<Transition(App&, MenuScreen&)> on_frame;
    std::function<void(App&)> on_exit_callback;
    bool back_pops = true;  // without on_back: true pops, false quits
};

// The pause menu: the key that opened it also closes it.
class PauseScreen : public MenuScreen {
public:
    explicit PauseScreen(Menu menu_) : MenuScreen(std::move(menu_), "pause") {}
    std::string_view name() const override { return "pause"; }
    Transition update(App& app) override;
};

namespace menu {

// Title and labels translated now, items as plain enabled buttons, name
// "menu", back pops, the keys kept and relabelled once.
MenuScreen menu_screen_from_keys(App& app, std::string_view title_key,
                                 const std::vector<std::pair<std::string, std::string>>& items);
// Translates the title, labels and tooltips again; nothing without keys.
void relabel_from_keys(MenuScreen& screen, App& app);

}  // namespace menu
}  // namespace auralith
