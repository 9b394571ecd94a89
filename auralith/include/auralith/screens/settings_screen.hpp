#pragma once
// The engine's settings screen: one item per visible setting; left, right
// or Enter step the value, which is at once stored, applied, saved, sounded
// and spoken. The language comes last, named in its own language.
#include <auralith/menu.hpp>
#include <auralith/screen.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace auralith {

class SettingsScreen : public Screen {
public:
    explicit SettingsScreen(App& app);

    std::string_view name() const override { return "settings"; }
    void on_enter(App& app) override;
    void on_resume(App& app) override { on_enter(app); }
    Transition update(App& app) override;

    static std::string value_text(App& app, std::string_view key);
    static std::optional<std::string> item_tooltip(App& app, std::string_view key);
    static std::optional<std::string> value_tooltip(App& app, std::string_view key);
    void refresh(App& app);
    void change(App& app, std::string_view key, std::int32_t delta);

    Menu menu;
    std::vector<std::string> keys;
    std::function<void(App&, const std::string&)> on_change;
};

}  // namespace auralith
