/*
 * Builds menus from translation keys and runs a menu as a screen. The keys stay with the screen,
 * so entering it translates the title and labels again in the current language. An update passes
 * through hotkeys, then the per-frame callback, then the menu's own input, and a real transition
 * from either of the first two ends it there. Events from the menu go to the screen's optional
 * callbacks.
 */
#include <auralith/app.hpp>
#include <auralith/screens/menu_screen.hpp>

namespace auralith {

namespace menu {

MenuScreen menu_screen_from_keys(App& app, std::string_view title_key,
                                 const std::vector<std::pair<std::string, std::string>>& items) {
    std::vector<MenuItem> made;
    made.reserve(items.size());
    for (const auto& [item_id, label_key] : items) made.emplace_back(item_id, app.i18n.tr(label_key));
    MenuScreen screen(Menu(app.i18n.tr(title_key), std::move(made)), "menu");
    screen.keys = MenuKeys{std::string(title_key), items};
    // The items above were made with an id and a label only; this pass adds the tooltips that have
    // a translation.
    relabel_from_keys(screen, app);
    return screen;
}

void relabel_from_keys(MenuScreen& screen, App& app) {
    if (!screen.keys) return;
    const MenuKeys& keys = *screen.keys;
    screen.menu.title = app.i18n.tr(keys.title_key);
    for (const auto& [item_id, label_key] : keys.items) {
        for (MenuItem& item : screen.menu.items) {
            if (item.id != item_id) continue;
            item.label = app.i18n.tr(label_key);
            const std::string tooltip_key = label_key + "-tooltip";
            // A label key "play" looks for "play-tooltip"; without such a key the item keeps the
            // tooltip it already has.
            if (app.i18n.has(tooltip_key)) item.tooltip = app.i18n.tr(tooltip_key);
            break;
        }
    }
}

}  // namespace menu

MenuScreen::MenuScreen(Menu menu_, std::string id_) : menu(std::move(menu_)), id(std::move(id_)) {}

void MenuScreen::on_enter(App& app) {
    // Relabelling runs before on_show so that the callback can override the texts, and the
    // announcement comes last so that it reflects both.
    menu::relabel_from_keys(*this, app);
    if (on_show) on_show(app, *this);
    menu.announce(app);
}

void MenuScreen::on_exit(App& app) {
    if (on_exit_callback) on_exit_callback(app);
}

Transition MenuScreen::update(App& app) {
    Input& in = app.input;
    // Letters typed into a text field must not fire hotkeys. The bounds check covers an empty
    // menu.
    const bool on_text_field = menu.cursor < menu.items.size() && menu.items[menu.cursor].text_field.has_value();
    if (!in.pressed.empty() && !on_text_field && !hotkeys.empty()) {
        for (std::size_t i = 0; i < hotkeys.size(); ++i) {
            if (!in.just_pressed(hotkeys[i].first)) continue;
            // Copied: the callback may change the hotkey list.
            auto callback = hotkeys[i].second;
            Transition t = callback ? callback(app) : Transition{};
            // The menu below still runs in this frame when the callback returns no transition, so
            // the key press is used up here first.
            app.input.consume_frame_input();
            if (!t.is_none()) return t;
            break;
        }
    }
    if (on_frame) {
        Transition t = on_frame(app, *this);
        if (!t.is_none()) return t;
    }
    const MenuEvent ev = menu.handle_input(app);
    using Kind = MenuEvent::Kind;
    switch (ev.kind) {
        case Kind::None:
        case Kind::Moved: return {};
        case Kind::Activated: return on_activate ? on_activate(app, ev.id) : Transition{};
        case Kind::Changed: return on_change ? on_change(app, ev.id) : Transition{};
        case Kind::Left:
        case Kind::Right: {
            if (!on_adjust) return {};
            const int step = app.input.nav.left ? -1 : +1;
            std::optional<std::string> text = on_adjust(app, ev.id, step);
            if (text) {
                for (MenuItem& item : menu.items) {
                    if (item.id != ev.id) continue;
                    item.value = *text;
                    break;
                }
                app.audio.play_ui("ui/move");
                app.speech.speak(*text, true);
            }
            return {};
        }
        case Kind::Back: {
            if (on_back) {
                // The callback gets the id under the cursor, or an empty string when the cursor is
                // past the last item.
                const std::string current = menu.cursor < menu.items.size() ? menu.items[menu.cursor].id : std::string();
                return on_back(app, current);
            }
            if (back_pops) return Transition::Pop{};
            return Transition::Quit{};
        }
    }
    return {};
}

}  // namespace auralith
