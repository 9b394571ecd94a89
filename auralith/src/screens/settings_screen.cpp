/*
 * Shows the visible settings as a menu of sliders and selectors and changes them in place. The
 * list of keys is fixed at construction, and each key doubles as the item id and as the stem of
 * its translation keys. A change steps the stored value, applies and saves it, then updates the
 * item and speaks the new value. Changing the language rewrites the texts of the whole menu.
 */
#include <auralith/app.hpp>
#include <auralith/numeric.hpp>
#include <auralith/screens/settings_screen.hpp>

#include <algorithm>
#include <cmath>

namespace auralith {

namespace {

// Returns nothing for an unknown key, which lets callers fall back to a raw value or leave a
// tooltip out.
std::optional<std::string> message(const App& app, const std::string& key) {
    if (app.i18n.has(key)) return app.i18n.tr(key);
    return std::nullopt;
}

const json::Value* stored(const App& app, std::string_view key) {
    const auto it = app.settings.values.find(std::string(key));
    return it == app.settings.values.end() ? nullptr : &it->second;
}

// The language entry is held back and appended last, wherever it stands among the definitions.
// Gamepad settings are left out if no pad is connected at the time of the call.
std::vector<std::string> listed_keys(const App& app) {
    std::vector<std::string> keys;
    bool language = false;
    const bool pad = app.input.gamepad_connected();
    for (const SettingDef& def : app.settings.visible()) {
        if (def.gamepad_only && !pad) continue;
        if (def.key == "language")
            language = true;
        else
            keys.push_back(def.key);
    }
    if (language) keys.emplace_back("language");
    return keys;
}

}  // namespace

SettingsScreen::SettingsScreen(App& app) : menu(app.i18n.tr("settings-title"), {}), keys(listed_keys(app)) {
    for (const std::string& key : keys) {
        MenuItem item(key, app.i18n.tr("settings-" + key));
        const SettingDef* def = app.settings.find(key);
        // Settings with a numeric range become sliders; toggles, the language and other choices
        // become selectors.
        item.role = def && def->kind.range() ? ItemRole::Slider : ItemRole::Selector;
        item.value = value_text(app, key);
        item.tooltip = item_tooltip(app, key);
        item.description = value_tooltip(app, key);
        menu.items.push_back(std::move(item));
    }
}

std::string SettingsScreen::value_text(App& app, std::string_view key) {
    const SettingDef* def = app.settings.find(key);
    if (!def) return {};
    if (const auto* r = def->kind.range()) {
        const float v = app.settings.get_f32(key);
        // A maximum of at most 1 means the value is already a fraction, so 0.35 gives 35%.
        // Otherwise it is taken relative to the maximum: 50 of 200 gives 25%. The range's minimum
        // plays no part.
        const float percent = r->max <= 1.0f ? v * 100.0f : v / r->max * 100.0f;
        return std::to_string(saturate_cast<std::int64_t>(std::round(percent))) + "%";
    }
    if (def->kind.is_toggle()) {
        const json::Value* v = stored(app, key);
        // A missing value or one that is not a boolean reads as off; value_tooltip uses the same
        // test, so the text and its tooltip agree.
        return app.i18n.tr(v && v->is_boolean() && v->get<bool>() ? "settings-on" : "settings-off");
    }
    if (key == "language") {
        const std::string& current = app.i18n.current_language();
        for (const LanguageEntry& entry : app.i18n.languages())
            if (entry.id == current) return entry.name;
        // A language that is not in the list is shown by its id.
        return current;
    }
    const std::string text = app.settings.get_string(key);
    if (auto named = message(app, "settings-" + std::string(key) + "-" + text)) return *named;
    return text;
}

std::optional<std::string> SettingsScreen::item_tooltip(App& app, std::string_view key) {
    return message(app, "settings-" + std::string(key) + "-tooltip");
}

std::optional<std::string> SettingsScreen::value_tooltip(App& app, std::string_view key) {
    const SettingDef* def = app.settings.find(key);
    // Sliders and the language have no tooltip per value, only the one for the item.
    if (!def || def->kind.range() || key == "language") return std::nullopt;
    std::string word;
    if (def->kind.is_toggle()) {
        const json::Value* v = stored(app, key);
        word = v && v->is_boolean() && v->get<bool>() ? "on" : "off";
    } else {
        word = app.settings.get_string(key);
    }
    return message(app, "settings-" + std::string(key) + "-" + word + "-tooltip");
}

// Updates existing items by id and never adds or removes any, so a gamepad connected later does
// not bring its settings into this menu.
void SettingsScreen::refresh(App& app) {
    for (const std::string& key : keys) {
        for (MenuItem& item : menu.items) {
            if (item.id != key) continue;
            item.label = app.i18n.tr("settings-" + key);
            item.value = value_text(app, key);
            item.tooltip = item_tooltip(app, key);
            item.description = value_tooltip(app, key);
            break;
        }
    }
}

void SettingsScreen::on_enter(App& app) {
    refresh(app);
    menu.announce(app);
}

void SettingsScreen::change(App& app, std::string_view key, std::int32_t delta) {
    // Step from the language actually spoken, even when none is stored.
    if (key == "language") app.settings.values["language"] = json::Value(app.i18n.current_language());
    // When the step is refused nothing is applied, saved or spoken.
    if (!app.settings.step(key, delta)) return;
    app.apply_settings();
    app.save_settings();
    if (on_change) on_change(app, std::string(key));
    // Every label, value and tooltip depends on the language, so one changed item is not enough
    // here. This has to follow apply_settings for the new language to be in use.
    if (key == "language") {
        menu.title = app.i18n.tr("settings-title");
        refresh(app);
    }
    const std::string text = value_text(app, key);
    for (MenuItem& item : menu.items) {
        if (item.id != key) continue;
        item.value = text;
        item.description = value_tooltip(app, key);
        break;
    }
    app.audio.play_ui("ui/move");
    app.speech.speak(text, true);
    // The tooltip is armed again because the description may have changed with the value; an empty
    // menu has no item to arm it for.
    if (!menu.items.empty())
        menu.arm_tooltip(app, menu.cursor, false);
    else
        menu.pending_tooltip.reset();
}

Transition SettingsScreen::update(App& app) {
    const MenuEvent ev = menu.handle_input(app);
    switch (ev.kind) {
        case MenuEvent::Kind::Activated:
        // Activating an item steps it forward, just as Right does.
        case MenuEvent::Kind::Right: change(app, ev.id, +1); return {};
        case MenuEvent::Kind::Left: change(app, ev.id, -1); return {};
        case MenuEvent::Kind::Back: return Transition::Pop{};
        default: return {};
    }
}

}  // namespace auralith
