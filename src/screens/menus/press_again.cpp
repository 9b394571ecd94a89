/*
 * Holds the two halves of asking twice: the wording of the question and the check of whether this
 * press answers it. The request belongs to the caller and is the only memory between presses.
 */
#include "screens/menus/press_again.hpp"

#include <auralith/app.hpp>

#include "screens/menus/keys.hpp"
#include "screens/rooms/room_support.hpp"
#include "sounds/sound_names.hpp"
#include "text/lookup.hpp"

namespace naipora::menu {

bool confirmed_by_second_press(auralith::App& app, std::optional<std::string>& request, std::string_view id,
                               const std::string& question) {
    // An empty request matches no id, and a request left by a different item is overwritten, so
    // that press asks anew.
    if (request == id) {
        request.reset();
        return true;
    }
    request = std::string(id);
    app.audio.play_ui(sounds::ui::CONFIRMAR_PENDIENTE);
    app.speech.speak(question, true);
    return false;
}

std::string press_again_question(const auralith::App& app, const std::string& loss, const std::string& label) {
    const std::string again = text::tr(app.i18n, press_again_key.key, {{"opcion", label}});
    return screens::spoken_join(std::vector<std::string>{loss, again});
}

}  // namespace naipora::menu
