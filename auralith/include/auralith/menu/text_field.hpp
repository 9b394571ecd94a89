#pragma once
// The editable text of an edit item. Positions and lengths count code
// points, never bytes, so inserting and removing keep the text valid UTF-8.
// Every change is said aloud: the character typed, the one deleted, the one
// now under the cursor, or that the cursor stands at the end.
#include <cstddef>
#include <optional>
#include <string>

namespace auralith {

class App;
class I18n;

struct TextField {
    std::string text;
    std::optional<std::string> allowed;  // only these characters can be typed
    std::size_t max_len = 0;             // typing stops at this many characters
    std::size_t cursor = 0;              // in characters; past the end reads as the end
    bool uppercase = false;              // typed characters are upper-cased first

    // One frame of editing; true when the text changed. Typing wins over
    // keys: a frame that inserted something looks at no key.
    bool handle_input(App& app);
    void speak_at_cursor(App& app) const;
    // The at-cursor form: "text-empty" at the end, else the character's name.
    std::string at_cursor_text(const I18n& i18n) const;
    std::size_t length() const;
};

namespace menu {

// A blank is "text-space"; any other character is itself.
std::string char_name(const I18n& i18n, char32_t c);
std::string char_name(App& app, char32_t c);

}  // namespace menu
}  // namespace auralith
