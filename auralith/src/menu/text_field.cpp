/*
 * Edits a single line of text from one frame of input and speaks the result of each edit or cursor
 * move. The text is stored as UTF-8 but decoded to code points for editing, so the cursor, the
 * length and the limit all count code points, not bytes. Typed characters are handled first, and
 * the editing keys are looked at only when none was accepted.
 */
#include <auralith/app.hpp>
#include <auralith/menu/text_field.hpp>
#include <auralith/unicode.hpp>
#include <auralith/utf8.hpp>

#include <algorithm>

namespace auralith {

namespace {

// Covers both control ranges and DEL (0x7F), so a tab or line break in the typed text is never
// inserted.
bool is_control(char32_t c) { return c <= 0x1F || (c >= 0x7F && c <= 0x9F); }

}  // namespace

namespace menu {

std::string char_name(const I18n& i18n, char32_t c) {
    if (c == U' ') return i18n.tr("text-space");
    return utf8::encode(c);
}

std::string char_name(App& app, char32_t c) { return char_name(app.i18n, c); }

}  // namespace menu

std::size_t TextField::length() const { return utf8::decode(text).size(); }

std::string TextField::at_cursor_text(const I18n& i18n) const {
    const std::u32string chars = utf8::decode(text);
    const std::size_t p = std::min(cursor, chars.size());
    // The cursor may stand one past the last character, where there is nothing to name.
    if (p == chars.size()) return i18n.tr("text-empty");
    return menu::char_name(i18n, chars[p]);
}

void TextField::speak_at_cursor(App& app) const { app.speech.speak(at_cursor_text(app.i18n), true); }

// Returns true only when the text was changed; cursor moves and keys pressed at either end return
// false.
bool TextField::handle_input(App& app) {
    const Input& in = app.input;
    std::u32string chars = utf8::decode(text);
    const std::u32string allowed_chars = allowed ? utf8::decode(*allowed) : std::u32string();

    std::u32string inserted;
    for (char32_t c : utf8::decode(in.typed)) {
        // Upper-casing comes before the allowed check, so the allowed set has to hold the
        // converted characters.
        if (uppercase) c = unicode::upper_first(c);
        if (is_control(c)) continue;
        if (chars.size() >= max_len) continue;
        if (allowed && allowed_chars.find(c) == std::u32string::npos) continue;
        // With "ab", the cursor at 1 and "xy" typed, x goes in at 1 and y at 2, giving "axyb" with
        // the cursor at 3.
        const std::size_t at = std::min(cursor, chars.size());
        chars.insert(chars.begin() + static_cast<std::ptrdiff_t>(at), c);
        cursor = at + 1;
        inserted.push_back(c);
    }
    if (!inserted.empty()) {
        text = utf8::encode(chars);
        const std::string said =
            inserted.size() == 1 ? menu::char_name(app.i18n, inserted[0]) : utf8::encode(inserted);
        app.speech.speak(said, true);
        return true;
    }

    const std::size_t n = chars.size();
    // The stored cursor can lie beyond the text if the text was replaced, so the keys below work
    // from this clamped copy.
    const std::size_t p = std::min(cursor, n);
    if (in.pressed_or_repeated(Key::Backspace)) {
        if (p == 0) {
            speak_at_cursor(app);
            return false;
        }
        const char32_t gone = chars[p - 1];
        chars.erase(chars.begin() + static_cast<std::ptrdiff_t>(p - 1));
        text = utf8::encode(chars);
        cursor = p - 1;
        app.speech.speak(app.i18n.tr("text-deleted") + " " + menu::char_name(app.i18n, gone), true);
        return true;
    }
    if (in.pressed_or_repeated(Key::Delete)) {
        if (p == n) {
            speak_at_cursor(app);
            return false;
        }
        chars.erase(chars.begin() + static_cast<std::ptrdiff_t>(p));
        text = utf8::encode(chars);
        cursor = p;
        // The cursor stays put, so what is spoken is the character that moved into the gap.
        speak_at_cursor(app);
        return true;
    }
    if (in.pressed_or_repeated(Key::ArrowLeft)) {
        cursor = p == 0 ? 0 : p - 1;
        speak_at_cursor(app);
        return false;
    }
    if (in.pressed_or_repeated(Key::ArrowRight)) {
        cursor = std::min(p + 1, n);
        speak_at_cursor(app);
        return false;
    }
    if (in.just_pressed(Key::Home)) {
        cursor = 0;
        speak_at_cursor(app);
        return false;
    }
    if (in.just_pressed(Key::End)) {
        cursor = n;
        speak_at_cursor(app);
        return false;
    }
    return false;
}

}  // namespace auralith
