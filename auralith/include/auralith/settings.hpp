#pragma once
// The registry of user settings: ordered definitions and the current value of
// each as JSON, stored under the document key "settings" together with the
// marker "mix-defaults": 0.5.
#include <auralith/json_text.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace auralith {

class Storage;

struct SettingKind {
    struct Range {
        float min;
        float max;
        float step;
    };
    struct Toggle {};
    struct Choice {
        std::vector<std::string> options;
    };
    std::variant<Range, Toggle, Choice> value;

    SettingKind(Range r) : value(r) {}
    SettingKind(Toggle t) : value(t) {}
    SettingKind(Choice c) : value(std::move(c)) {}

    const Range* range() const { return std::get_if<Range>(&value); }
    const Choice* choice() const { return std::get_if<Choice>(&value); }
    bool is_toggle() const { return std::holds_alternative<Toggle>(value); }
};

struct SettingDef {
    std::string key;
    SettingKind kind;
    json::Value default_value;
    bool hidden = false;
    bool gamepad_only = false;

    static SettingDef choice(std::string key, std::vector<std::string> options, std::string default_value);
    static SettingDef range(std::string key, float min, float max, float step, double default_value);
    static SettingDef toggle(std::string key, bool default_value);
};

class Settings {
public:
    std::vector<SettingDef> defs;
    std::map<std::string, json::Value> values;

    // The engine's six definitions: volume-master, -sfx, -music, -ui, -voice
    // and the hidden "language".
    Settings();

    // Adds a definition, or replaces one with the same key in place (the
    // user's value stays unless it still equals the old default).
    void register_setting(SettingDef def);
    void move_before(std::string_view key, std::string_view before);
    const SettingDef* find(std::string_view key) const;

    // Takes the stored values, with the engine's one migration.
    void load(const Storage& storage);
    // Writes every value plus "mix-defaults" and saves; true when it reached
    // the disk. Under a language override the stored choice is written.
    bool save(Storage& storage) const;
    // The language is forced from outside (AURALITH_LANG): "language" reads
    // `in_use` from now on, while `save` keeps the player's stored choice.
    void override_language(std::string in_use);

    // Changes the value by `delta` steps and returns it (not saved); nothing
    // for an unknown key or a choice without options.
    std::optional<json::Value> step(std::string_view key, std::int32_t delta);
    std::string get_string(std::string_view key) const;
    // The value as a float: JSON numbers only, else 0.
    float get_f32(std::string_view key) const;
    void set_number(std::string_view key, float value);
    std::vector<SettingDef> visible() const;

private:
    std::optional<json::Value> stored_language_;  // set while overridden
};

}  // namespace auralith
