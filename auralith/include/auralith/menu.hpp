#pragma once
// The spoken menu: a titled list of items walked with the keyboard, a
// gamepad or touch and read aloud item by item ("Volume, slider, 50%, 2 of
// 5"). It knows buttons, selectors, checkboxes, edit and number fields, item
// tooltips spoken after a pause, and a first-letter search. A screen calls
// handle_input once per frame and acts on the MenuEvent; the menu never
// touches the screen stack.
#include <auralith/menu/number_field.hpp>
#include <auralith/menu/text_field.hpp>
#include <auralith/menu/text_reader.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace auralith {

class App;
class I18n;
namespace audio {
class Audio;
}

enum class ItemRole : std::uint8_t {
    Button = 0,
    Edit = 1,
    Selector = 2,
    Slider = 3,
    Tab = 4,
    Number = 5,
    Checkbox = 6,
    None = 7,
};

struct PendingTooltip {
    std::optional<std::uint64_t> interrupt_mark;  // taken on the first frame after arming
    double due = 0.0;                             // App::time
    std::size_t item = 0;
    bool include_item_tooltip = false;
};

struct MenuItem {
    std::string id;
    std::string label;
    std::vector<std::string> options;
    // Per option; for a checkbox, index 0 unchecked and 1 checked.
    std::vector<std::string> option_descriptions;
    std::optional<std::string> value;  // said when no option is selected
    std::optional<std::string> sound;  // activation sound instead of the menu's confirm sound
    std::optional<TextField> text_field;
    std::optional<NumberField> number_field;
    std::optional<std::string> tooltip;
    std::optional<std::string> description;  // when the selected option has no description
    std::size_t selected = 0;
    bool enabled = true;
    std::uint8_t checkbox = 2;  // 0 unchecked, 1 checked, 2 not a checkbox
    ItemRole role = ItemRole::Button;

    MenuItem() = default;
    MenuItem(std::string id_, std::string label_) : id(std::move(id_)), label(std::move(label_)) {}

    bool is_checkbox() const { return checkbox < 2; }
    std::optional<std::string> value_text(const I18n& i18n) const;
    std::optional<std::string> tooltip_text(bool include_item_tooltip) const;
};

struct MenuEvent {
    enum class Kind : std::uint8_t {
        Activated = 0,
        Left = 1,
        Right = 2,
        Changed = 3,
        Back = 4,
        Moved = 5,
        None = 255,
    };
    Kind kind = Kind::None;
    std::string id;  // the item's id; empty for Back and None

    static MenuEvent none() { return {}; }
    friend bool operator==(const MenuEvent&, const MenuEvent&) = default;
};

class Menu {
public:
    Menu(std::string title_, std::vector<MenuItem> items_);

    MenuEvent handle_input(App& app);
    // Title with interrupt (unless queued), then the current item queued;
    // the key that opened the screen is ignored; the tooltip is armed.
    void announce(App& app);
    void speak_current(App& app, bool interrupt) const;
    std::optional<std::string> current_item_speech(const I18n& i18n) const;

    MenuEvent select(App& app, std::size_t index);
    MenuEvent move_by(App& app, int delta);
    MenuEvent change_value(App& app, int delta);
    MenuEvent activate(App& app);

    std::optional<double> number_value(std::string_view id) const;
    // Arms the tooltip for `item`, due after the delay; none without a delay.
    void arm_tooltip(const App& app, std::size_t item, bool include_item_tooltip);

    std::optional<PendingTooltip> pending_tooltip;
    std::string title;
    std::vector<MenuItem> items;
    std::optional<std::string> move_sound = std::string("ui/move");
    std::optional<std::string> confirm_sound = std::string("ui/confirm");
    std::optional<std::string> back_sound = std::string("ui/back");
    std::optional<float> tooltip_delay = 0.8f;
    std::size_t cursor = 0;
    bool announce_positions = true;
    bool announce_roles = true;
    bool wrap = true;
    bool speak_title = true;
    bool queue_announcement = false;

private:
    void after_move(App& app);
    std::optional<MenuEvent> edit_item_input(App& app);
    std::optional<MenuEvent> number_item_input(App& app);
    MenuEvent letter_search(App& app);
};

namespace menu {

// The menu's request for an interface sound: bus "ui", 40 ms cooldown per
// name; nothing for none or a name the sound library lacks.
void play_menu_sound(App& app, const std::optional<std::string>& sound);
void play_menu_sound(const audio::Audio& audio, const std::optional<std::string>& sound);
// Label, role word, value and position joined, absent parts left out.
std::string compose_item_speech(const std::string& label, const std::optional<std::string>& role,
                                const std::optional<std::string>& value, const std::optional<std::string>& position);
std::string join_spoken(const std::vector<std::string>& parts);
bool ends_sentence(std::string_view text);
std::string position_text(const I18n& i18n, std::size_t cursor, std::size_t total);
// The character lower-cased when it is a letter or a digit.
std::optional<char32_t> first_letter(std::optional<char32_t> c);
std::string role_key(ItemRole role);  // empty for ItemRole::None

}  // namespace menu
}  // namespace auralith
