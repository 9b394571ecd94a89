#pragma once
// The engine's text screen: shows a TextReader (menu/text_reader.hpp) on the
// screen stack under the reader's own name.
#include <auralith/menu/text_reader.hpp>
#include <auralith/screen.hpp>

#include <utility>

namespace auralith {

class TextReaderScreen : public Screen {
public:
    explicit TextReaderScreen(TextReader reader_) : reader(std::move(reader_)) {}

    std::string_view name() const override { return reader.name; }
    void on_enter(App& app) override { reader.on_enter(app); }
    void on_resume(App& app) override { reader.on_enter(app); }
    Transition update(App& app) override { return reader.update(app); }

    TextReader reader;
};

}  // namespace auralith
