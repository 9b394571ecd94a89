/*
 * Runs a spoken menu: a frame of input goes in and one MenuEvent comes out, with sound and speech
 * on the way. handle_input deals with the pending tooltip first, hands the frame to an enabled
 * edit or number item under the cursor, and otherwise tries navigation and then letter search.
 * Cursor moves end in after_move, which plays, speaks and arms the tooltip for the new item. A
 * delayed tooltip is spoken from handle_input, so that has to keep being called while one waits.
 */
#include <auralith/app.hpp>
#include <auralith/menu.hpp>
#include <auralith/unicode.hpp>
#include <auralith/utf8.hpp>

#include <algorithm>
#include <array>
#include <cstdint>

namespace auralith {

namespace {

using Kind = MenuEvent::Kind;

MenuEvent event(Kind kind, std::string id) { return MenuEvent{kind, std::move(id)}; }

std::optional<std::string> present(const std::optional<std::string>& s) {
    if (s && !unicode::is_blank(*s)) return s;
    return std::nullopt;
}

std::optional<std::string> present_at(const std::vector<std::string>& list, std::size_t index) {
    if (index < list.size() && !unicode::is_blank(list[index])) return list[index];
    return std::nullopt;
}

}  // namespace

// ---------------------------------------------------------------------------
// Free helpers

namespace menu {

void play_menu_sound(App& app, const std::optional<std::string>& sound) { play_menu_sound(app.audio, sound); }

void play_menu_sound(const audio::Audio& audio, const std::optional<std::string>& sound) {
    if (!sound || !audio.library.contains(*sound)) return;
    audio::PlayParams params;
    params.bus = "ui";
    params.cooldown_ms = 40;  // one name at most once in 40 ms, however fast the keys come
    (void)audio.play(*sound, std::move(params));
}

// Looks past trailing spaces and then past closing quotes or brackets, so "Quit?) " is judged by
// its question mark and gives true. Commas and colons count too, so join_spoken adds no second
// comma after them. Text with nothing left gives false.
bool ends_sentence(std::string_view text) {
    std::u32string chars = utf8::decode(text);
    while (!chars.empty() && unicode::is_white_space(chars.back())) chars.pop_back();
    static constexpr std::array<char32_t, 11> closing = {U'"',      U'\'',     U')',      U']',      U'}',     U'\u00BB',
                                                         U'\u2019', U'\u201D', U'\u203A', U'\u300D', U'\u300F'};
    while (!chars.empty() && std::find(closing.begin(), closing.end(), chars.back()) != closing.end())
        chars.pop_back();
    if (chars.empty()) return false;
    static constexpr std::array<char32_t, 14> enders = {U'!',      U',',      U'.',      U':',      U';',
                                                        U'?',      U'\u2026', U'\uFF01', U'\uFF0C', U'\uFF1A',
                                                        U'\uFF1B', U'\uFF1F', U'\u3001', U'\u3002'};
    return std::find(enders.begin(), enders.end(), chars.back()) != enders.end();
}

// "Quit" and "button" give "Quit, button", while "Quit?" and "button" give "Quit? button". An
// empty part in the middle doubles no comma: "Name", "" and "1" give "Name, 1", because the comma
// already written counts as an ending.
std::string join_spoken(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& part : parts) {
        if (!out.empty()) {
            if (ends_sentence(out)) {
                std::u32string chars = utf8::decode(out);
                while (!chars.empty() && unicode::is_white_space(chars.back())) chars.pop_back();
                out = utf8::encode(chars) + " ";
            } else {
                out += ", ";
            }
        }
        out += part;
    }
    return out;
}

// The cursor is zero-based but spoken from 1: cursor 0 of 3 items passes index 1 and total 3.
std::string position_text(const I18n& i18n, std::size_t cursor, std::size_t total) {
    return i18n.tr("menu-position", {TrArg("index", cursor + 1), TrArg("total", total)});
}

std::string compose_item_speech(const std::string& label, const std::optional<std::string>& role,
                                const std::optional<std::string>& value, const std::optional<std::string>& position) {
    std::vector<std::string> parts{label};
    for (const auto* p : {&role, &value, &position})
        if (*p) parts.push_back(**p);
    return join_spoken(parts);
}

// The lower case lets letter_search ignore case. Punctuation and spaces give nothing, so they
// start no search.
std::optional<char32_t> first_letter(std::optional<char32_t> c) {
    if (!c || !unicode::is_letter_or_digit(*c)) return std::nullopt;
    return unicode::lower_first(*c);
}

std::string role_key(ItemRole role) {
    switch (role) {
        case ItemRole::Button: return "role-button";
        case ItemRole::Edit: return "role-edit";
        case ItemRole::Selector: return "role-selector";
        case ItemRole::Slider: return "role-slider";
        case ItemRole::Tab: return "role-tab";
        case ItemRole::Number: return "role-number";
        case ItemRole::Checkbox: return "role-checkbox";
        case ItemRole::None: return {};
    }
    return "role-edit";  // unknown roles read as edit fields
}

}  // namespace menu

// ---------------------------------------------------------------------------
// MenuItem

std::optional<std::string> MenuItem::value_text(const I18n& i18n) const {
    // The first kind that applies wins: number field, checkbox, text field, selected option, then
    // the plain value. A selected index past the options falls back to value.
    if (number_field) return number_field->value_text();
    if (is_checkbox()) return i18n.tr(checkbox == 1 ? "checkbox-checked" : "checkbox-unchecked");
    if (!text_field) {
        if (selected < options.size()) return options[selected];
        return value;
    }
    if (text_field->text.empty()) return i18n.tr("text-empty");
    return text_field->text;
}

std::optional<std::string> MenuItem::tooltip_text(bool include_item_tooltip) const {
    std::optional<std::string> first = include_item_tooltip ? present(tooltip) : std::nullopt;
    std::optional<std::string> second;
    // The current state picks the description: a checkbox uses entry 0 when unchecked and entry 1
    // when checked. A missing or blank entry falls back to description.
    if (is_checkbox())
        second = present_at(option_descriptions, checkbox);
    else if (!options.empty())
        second = present_at(option_descriptions, selected);
    if (!second) second = present(description);
    if (first && second) return *first + " " + *second;
    if (first) return first;
    return second;
}

// ---------------------------------------------------------------------------
// Menu

Menu::Menu(std::string title_, std::vector<MenuItem> items_) : title(std::move(title_)), items(std::move(items_)) {}

// Gives the committed value, not text still being typed in edit. The first item with the id
// decides, and the result is empty if that item has no number field.
std::optional<double> Menu::number_value(std::string_view item_id) const {
    for (const MenuItem& item : items) {
        if (item.id != item_id) continue;
        if (item.number_field) return item.number_field->value;
        return std::nullopt;
    }
    return std::nullopt;
}

// Replaces any tooltip still waiting; without a delay none is armed. interrupt_mark starts empty
// and is set by the next handle_input. At time 12 a delay of 1.5 falls due at 13.5, and a negative
// delay counts as 0.
void Menu::arm_tooltip(const App& app, std::size_t item, bool include_item_tooltip) {
    if (!tooltip_delay) {
        pending_tooltip.reset();
        return;
    }
    pending_tooltip = PendingTooltip{std::nullopt, app.time + static_cast<double>(std::max(*tooltip_delay, 0.0f)),
                                     item, include_item_tooltip};
}

std::optional<std::string> Menu::current_item_speech(const I18n& i18n) const {
    if (cursor >= items.size()) return std::nullopt;
    const MenuItem& item = items[cursor];
    std::optional<std::string> role;
    if (announce_roles) {
        const std::string key = menu::role_key(item.role);
        if (!key.empty()) role = i18n.tr(key);
    }
    std::optional<std::string> value = item.value_text(i18n);
    if (!item.enabled) {
        const std::string unavailable = i18n.tr("menu-unavailable");
        value = value ? menu::join_spoken({*value, unavailable}) : unavailable;
    }
    std::optional<std::string> position;
    if (announce_positions) position = menu::position_text(i18n, cursor, items.size());
    return menu::compose_item_speech(item.label, role, value, position);
}

void Menu::speak_current(App& app, bool interrupt) const {
    if (auto text = current_item_speech(app.i18n)) app.speech.speak(*text, interrupt);
}

void Menu::announce(App& app) {
    app.input.suppress_frames = 1;
    if (speak_title && !title.empty()) {
        // The title cuts off earlier speech unless queue_announcement is set. The item after it is
        // always queued, or it would cut off the title.
        app.speech.speak(title, !queue_announcement);
        speak_current(app, false);
    } else {
        speak_current(app, !queue_announcement);
    }
    if (!items.empty())
        arm_tooltip(app, cursor, true);
    else
        pending_tooltip.reset();
}

// The tooltip is armed with no mark yet, so this item's own interrupting speech does not cancel
// it.
void Menu::after_move(App& app) {
    menu::play_menu_sound(app, move_sound);
    speak_current(app, true);
    arm_tooltip(app, cursor, true);
}

// Only the sign of delta counts. Steps past disabled items, trying at most as many places as there
// are items. If none is enabled on the way, the cursor comes to rest on a disabled one. Moved is
// returned even when the cursor ends where it began.
MenuEvent Menu::move_by(App& app, int delta) {
    if (items.empty()) return MenuEvent::none();
    const std::size_t count = items.size();
    std::size_t index = std::min(cursor, count - 1);
    for (std::size_t steps = 0; steps < count; ++steps) {
        if (wrap) {
            // Adding count before subtracting avoids unsigned underflow: from 0 of 4, (0 + 4 - 1)
            // % 4 gives 3.
            index = delta < 0 ? (index + count - 1) % count : (index + 1) % count;
        } else if (delta < 0) {
            index = index == 0 ? 0 : index - 1;
        } else {
            index = std::min(index + 1, count - 1);
        }
        if (items[index].enabled) break;
    }
    cursor = index;
    after_move(app);
    return event(Kind::Moved, items[cursor].id);
}

// Unlike move_by, this does not skip disabled items. An index past the end goes to the last item.
MenuEvent Menu::select(App& app, std::size_t index) {
    if (items.empty()) return MenuEvent::none();
    cursor = std::min(index, items.size() - 1);
    after_move(app);
    return event(Kind::Moved, items[cursor].id);
}

// Steps through the options without wrapping at the ends. An item that is disabled or has no
// options gives a Left or Right event instead.
MenuEvent Menu::change_value(App& app, int delta) {
    if (cursor >= items.size()) return MenuEvent::none();
    MenuItem& item = items[cursor];
    if (item.enabled && !item.options.empty()) {
        const std::size_t last = item.options.size() - 1;
        std::size_t now = item.selected;
        // A selected index past the end is pulled back: with 3 options, 7 goes to 2 in either
        // direction. The SIZE_MAX test keeps now + 1 from overflowing to 0.
        if (delta < 0)
            now = now == 0 ? 0 : std::min(now - 1, last);
        else
            now = std::min(now == SIZE_MAX ? now : now + 1, last);
        const bool changed = now != item.selected;
        if (changed) menu::play_menu_sound(app, move_sound);
        // At either end the same option is spoken again, so the key press gets an answer, but
        // there is no sound or event.
        app.speech.speak(item.options[now], true);
        if (!changed) return MenuEvent::none();
        item.selected = now;
        arm_tooltip(app, cursor, false);
        return event(Kind::Changed, item.id);
    }
    arm_tooltip(app, cursor, false);
    return event(delta < 0 ? Kind::Left : Kind::Right, item.id);
}

MenuEvent Menu::activate(App& app) {
    if (cursor >= items.size()) return MenuEvent::none();
    MenuItem& item = items[cursor];
    if (!item.enabled) {
        speak_current(app, true);
        return MenuEvent::none();
    }
    if (item.is_checkbox()) {
        item.checkbox = item.checkbox == 1 ? 0 : 1;
        menu::play_menu_sound(app, move_sound);
        if (auto v = item.value_text(app.i18n)) app.speech.speak(*v, true);
        arm_tooltip(app, cursor, false);
        return event(Kind::Changed, item.id);
    }
    // No sound set means the menu's confirm sound, while an empty name means silence.
    if (!item.sound)
        menu::play_menu_sound(app, confirm_sound);
    else if (!item.sound->empty())
        menu::play_menu_sound(app, item.sound);
    return event(Kind::Activated, item.id);
}

// Keys bound to menu actions may also be text, so with a key pressed only the real arrows move,
// and Backspace and Space are left to the field. Pad input with no key pressed still moves. Each
// path returns a value, which handle_input relies on when it dereferences the result.
std::optional<MenuEvent> Menu::edit_item_input(App& app) {
    const Input& in = app.input;
    const NavInput& nav = in.nav;
    const bool keys = !in.pressed.empty();
    if (nav.up && (!keys || in.pressed.contains(Key::ArrowUp))) return move_by(app, -1);
    if (nav.down && (!keys || in.pressed.contains(Key::ArrowDown))) return move_by(app, +1);
    if (nav.back && !in.pressed.contains(Key::Backspace)) {
        menu::play_menu_sound(app, back_sound);
        return event(Kind::Back, {});
    }
    if (nav.confirm && !nav.space) return activate(app);
    const std::string id = items[cursor].id;
    if (items[cursor].text_field->handle_input(app)) return event(Kind::Changed, id);
    return MenuEvent::none();
}

std::optional<MenuEvent> Menu::number_item_input(App& app) {
    const Input& in = app.input;
    const NavInput& nav = in.nav;
    const bool keys = !in.pressed.empty();
    const std::string id = items[cursor].id;
    NumberField& field = *items[cursor].number_field;

    const bool up = nav.up && (!keys || in.pressed.contains(Key::ArrowUp));
    const bool down = nav.down && (!keys || in.pressed.contains(Key::ArrowDown));
    if (up || down) {
        // Leaving the field commits what was typed. A Changed event then names the item left
        // behind, although the cursor has moved on.
        const bool changed = field.commit();
        MenuEvent moved = move_by(app, up ? -1 : +1);
        return changed ? event(Kind::Changed, id) : moved;
    }
    if (nav.back && !in.pressed.contains(Key::Backspace)) {
        // The first Back drops the typed text and speaks the kept value; only the next one gives
        // the Back event.
        if (field.edit) {
            field.edit.reset();
            app.speech.speak(field.value_text(), true);
            return MenuEvent::none();
        }
        menu::play_menu_sound(app, back_sound);
        return event(Kind::Back, {});
    }
    if (nav.confirm && !nav.space) {
        if (!field.commit()) return activate(app);
        app.speech.speak(field.value_text(), true);
        return event(Kind::Changed, id);
    }
    std::string accepted;
    for (char c : in.typed) {
        // The minus needs a negative min and the point needs decimals: with min 0 and no decimals,
        // "-1.5" leaves "15".
        if ((c >= '0' && c <= '9') || (c == '-' && field.min < 0.0) || (c == '.' && field.decimals != 0))
            accepted += c;
    }
    if (!accepted.empty()) {
        if (!field.edit) field.edit.emplace();
        *field.edit += accepted;
        app.speech.speak(accepted, true);
        return MenuEvent::none();
    }
    // Ends here even with nothing to delete, so Backspace does not reach the steps below. Removing
    // one byte removes one character, since the filter above takes only ASCII.
    if (in.pressed_or_repeated(Key::Backspace)) {
        if (field.edit && !field.edit->empty()) {
            const char gone = field.edit->back();
            field.edit->pop_back();
            app.speech.speak(app.i18n.tr("text-deleted") + " " + std::string(1, gone), true);
        }
        return MenuEvent::none();
    }
    std::optional<double> target;
    const double scale = in.shift_held() ? 10.0 : 1.0;
    if (in.pressed_or_repeated(Key::ArrowLeft))
        target = field.value - field.step * scale;
    else if (in.pressed_or_repeated(Key::ArrowRight))
        target = field.value + field.step * scale;
    else if (in.pressed.contains(Key::Home))
        target = field.min;
    else if (in.pressed.contains(Key::End))
        target = field.max;
    if (target) {
        const bool committed = field.commit();
        const double after_commit = field.value;
        field.value = field.clamp_round(*target);
        app.speech.speak(field.value_text(), true);
        // When nothing changed, as when clamp_round brings the target back to the current value,
        // that value is still spoken but gives no sound or event.
        if (field.value == after_commit && !committed) return MenuEvent::none();
        menu::play_menu_sound(app, move_sound);
        return event(Kind::Changed, id);
    }
    return MenuEvent::none();
}

MenuEvent Menu::letter_search(App& app) {
    const std::u32string typed = utf8::decode(app.input.typed);
    const std::optional<char32_t> letter =
        menu::first_letter(typed.empty() ? std::nullopt : std::optional<char32_t>(typed.front()));
    if (!letter || items.empty()) return MenuEvent::none();
    const std::size_t count = items.size();
    const std::size_t start = std::min(cursor, count - 1);
    // Starts after the cursor and comes to it last: from 1 of 4 the order is 2, 3, 0, 1. Repeating
    // a letter thus steps through the matches, and a lone match is announced again.
    for (std::size_t k = 1; k <= count; ++k) {
        const std::size_t index = (start + k) % count;
        const MenuItem& item = items[index];
        if (!item.enabled) continue;
        const std::u32string label = utf8::decode(item.label);
        if (!label.empty() && unicode::lower_first(label.front()) == *letter) return select(app, index);
    }
    return MenuEvent::none();
}

MenuEvent Menu::handle_input(App& app) {
    // The pending tooltip: cancelled by any interrupting speech or a move.
    if (pending_tooltip) {
        PendingTooltip& tip = *pending_tooltip;
        const std::uint64_t count = app.speech.interrupt_count();
        // The first call after arming records the count; a different count later means that some
        // speech has interrupted since.
        if (!tip.interrupt_mark) {
            tip.interrupt_mark = count;
        } else if (*tip.interrupt_mark != count) {
            pending_tooltip.reset();
        }
        if (pending_tooltip && pending_tooltip->item != cursor) pending_tooltip.reset();
        if (pending_tooltip && pending_tooltip->due <= app.time + 0.000001) {
            // Copied before the reset, which destroys the object that tip refers to.
            const PendingTooltip due = *pending_tooltip;
            pending_tooltip.reset();
            if (due.item < items.size()) {
                if (auto text = items[due.item].tooltip_text(due.include_item_tooltip)) app.speech.speak(*text, false);
            }
        }
    }

    const Input& in = app.input;
    // Shift+F1: the tooltip at once.
    if (in.pressed.contains(Key::F1) && in.shift_held()) {
        pending_tooltip.reset();
        std::optional<std::string> text;
        if (cursor < items.size()) text = items[cursor].tooltip_text(true);
        app.speech.speak(text ? *text : app.i18n.tr("menu-no-tooltip"), true);
        return MenuEvent::none();
    }

    // An enabled edit or number item takes every key of the frame.
    if (cursor < items.size() && items[cursor].enabled) {
        if (items[cursor].text_field) return *edit_item_input(app);
        if (items[cursor].number_field) return *number_item_input(app);
    }

    // Navigation, first match only.
    const NavInput& nav = in.nav;
    // With the default bindings a fresh press of W moves up here and does not reach the letter
    // search.
    if (nav.up) return move_by(app, -1);
    if (nav.down) return move_by(app, +1);
    if (nav.home) return select(app, 0);
    if (nav.end) return items.empty() ? MenuEvent::none() : select(app, items.size() - 1);
    // A digit past the last item falls through, so 5 in a menu of three can still find a label
    // that starts with 5 in letter_search.
    if (nav.digit && *nav.digit < items.size()) return select(app, *nav.digit);
    if (nav.back) {
        menu::play_menu_sound(app, back_sound);
        return event(Kind::Back, {});
    }
    if (nav.confirm) return activate(app);
    if (nav.left) return change_value(app, -1);
    if (nav.right) return change_value(app, +1);

    // First-letter search.
    return letter_search(app);
}

}  // namespace auralith
