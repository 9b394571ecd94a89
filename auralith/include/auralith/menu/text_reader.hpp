#pragma once
// A title and lines read by ear, one line at a time or all at once: help
// pages, introductions, listings. The engine's text screen
// (screens/text_reader_screen.hpp) shows one; on_enter and update are here so
// that a screen keeping a reader of its own can drive it the same way.
#include <auralith/transition.hpp>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace auralith {

class App;

struct TextReader {
    static constexpr std::size_t max_lines = 199;

    std::string title;
    std::vector<std::string> lines;
    std::string name = "text";  // the screen name; builders may set their own
    std::size_t cursor = 0;
    std::function<Transition(App&)> on_back;  // replaces closing the reader
    bool read_all_on_enter = false;

    // Lines are the texts of "<prefix>-1", "<prefix>-2", ... up to the first
    // missing key, 199 at most; the title is the text of the title key.
    static TextReader from_keys(App& app, std::string_view title_key, std::string_view prefix);

    // The line at the cursor, with interrupt; nothing past the last line.
    void speak_current(App& app) const;
    // The title with interrupt, then every line queued.
    void speak_all(App& app) const;

    // Showing: the key that opened the reader is ignored, the cursor goes
    // back to the first line, and everything is read, or the title, the
    // first line and "text-hint".
    void on_enter(App& app);
    // One frame of reading keys; only Back leaves (Pop or the back callback).
    Transition update(App& app);
};

}  // namespace auralith
