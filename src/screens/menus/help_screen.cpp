/*
 * Builds one topic's help by handing the reader its title key and the common stem of its line
 * keys.
 */
#include "screens/menus/help_screen.hpp"

#include <string>

namespace naipora::menu {

auralith::TextReader help_screen(auralith::App& app, std::string_view topic) {
    const std::string base = "ayuda-" + std::string(topic);
    auralith::TextReader reader = auralith::TextReader::from_keys(app, base + "-titulo", base);
    reader.name = "ayuda";
    return reader;
}

}  // namespace naipora::menu
