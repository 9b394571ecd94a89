#include "screens/menus/help_all_screen.hpp"

#include <auralith/app.hpp>

#include <string>

namespace naipora::menu {

namespace {

// Lines per topic: far more than any topic is written with, so a cut-off is
// a sign of a broken catalogue rather than a limit a writer meets.
constexpr int kMaxTopicLines = 99;

}  // namespace

auralith::TextReader help_all_screen(auralith::App& app) {
    auralith::TextReader reader;
    reader.title = app.i18n.tr("ayuda-titulo");
    reader.name = "ayuda";
    for (const std::string_view topic : HELP_TOPICS) {
        const std::string base = "ayuda-" + std::string(topic);
        if (app.i18n.has(base + "-titulo")) reader.lines.push_back(app.i18n.tr(base + "-titulo"));
        for (int i = 1; i <= kMaxTopicLines; ++i) {
            const std::string key = base + "-" + std::to_string(i);
            if (!app.i18n.has(key)) break;
            reader.lines.push_back(app.i18n.tr(key));
        }
    }
    return reader;
}

}  // namespace naipora::menu
