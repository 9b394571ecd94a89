/*
 * Reads a list of text lines aloud, with a cursor that moves line by line. Entering resets the
 * cursor and speaks either everything or the title, the first line and a hint; after that each
 * update handles at most one navigation action.
 */
#include <auralith/app.hpp>
#include <auralith/menu/text_reader.hpp>

#include <algorithm>

namespace auralith {

TextReader TextReader::from_keys(App& app, std::string_view title_key, std::string_view prefix) {
    TextReader reader;
    // Lines are numbered from 1 without gaps: with "help-1", "help-2" and "help-4" present, only
    // the first two are loaded.
    for (std::size_t n = 1; n <= max_lines; ++n) {
        const std::string key = std::string(prefix) + "-" + std::to_string(n);
        if (!app.i18n.has(key)) break;
        reader.lines.push_back(app.i18n.tr(key));
    }
    reader.title = app.i18n.tr(title_key);
    return reader;
}

void TextReader::speak_current(App& app) const {
    if (cursor < lines.size()) app.speech.speak(lines[cursor], true);
}

void TextReader::speak_all(App& app) const {
    app.speech.speak(title, true);
    for (const std::string& line : lines) app.speech.speak(line, false);
}

void TextReader::on_enter(App& app) {
    app.input.suppress_frames = 1;
    cursor = 0;
    if (read_all_on_enter) {
        speak_all(app);
        return;
    }
    app.speech.speak(title, true);
    if (!lines.empty()) app.speech.speak(lines.front(), false);
    app.speech.speak(app.i18n.tr("text-hint"), false);
}

Transition TextReader::update(App& app) {
    const Input& in = app.input;
    const NavInput& nav = in.nav;
    // Back is tested before the empty check so that a reader without lines can still be left.
    if (nav.back) {
        app.audio.play_ui("ui/back");
        if (on_back) return on_back(app);
        return Transition::Pop{};
    }
    // Without this return, size() - 1 would wrap around to a huge index.
    if (lines.empty()) return {};
    const std::size_t last = lines.size() - 1;
    if (nav.down) {
        cursor = std::min(cursor + 1, last);
        app.audio.play_ui("ui/move");
        speak_current(app);
    } else if (nav.up) {
        // The outer min pulls in a cursor left beyond a shortened list: 9 with three lines becomes
        // 2.
        cursor = cursor == 0 ? 0 : std::min(cursor - 1, last);
        app.audio.play_ui("ui/move");
        speak_current(app);
    } else if (nav.home) {
        cursor = 0;
        speak_current(app);
    } else if (nav.end) {
        cursor = last;
        speak_current(app);
    } else if (nav.enter || nav.space || in.just_pressed(Key::KeyR)) {
        speak_all(app);
    } else if (nav.digit && *nav.digit < lines.size()) {
        // The digit is used as a zero-based index, so 2 selects the third line; one past the end
        // does nothing.
        cursor = *nav.digit;
        speak_current(app);
    }
    return {};
}

}  // namespace auralith
