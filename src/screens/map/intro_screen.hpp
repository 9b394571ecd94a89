#pragma once
// The introduction read at the start of a new run, before the first act is
// announced: a text read line by line with the arrows, closed with Enter (or
// the back action). The map screen opens it; when it closes, the map
// announces the act.
#include <auralith/menu/text_reader.hpp>
#include <auralith/screen.hpp>
#include <auralith/transition.hpp>

namespace auralith {
class App;
}

namespace naipora::screens {

class IntroScreen : public auralith::Screen {
public:
    // Titled "menu-nueva-partida", the lines "intro-1", "intro-2", ...
    explicit IntroScreen(auralith::App& app);

    std::string_view name() const override { return reader.name; }
    // The title, then the first line and the hint queued.
    void on_enter(auralith::App& app) override;
    // Enter closes it; everything else is the reader's own reading.
    auralith::Transition update(auralith::App& app) override;

    auralith::TextReader reader;
};

}  // namespace naipora::screens
