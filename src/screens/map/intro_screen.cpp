/*
 * Wraps a TextReader built from a title key and a line prefix. Entering speaks the title, the
 * first line if there is one and the hint; each update then looks for Enter before the reader gets
 * its turn.
 */
#include "screens/map/intro_screen.hpp"

#include <auralith/app.hpp>

#include "screens/map/keys.hpp"
#include "sounds/sound_names.hpp"

namespace naipora::screens {

IntroScreen::IntroScreen(auralith::App& app)
    : reader(auralith::TextReader::from_keys(app, map_key::nueva_partida.key, map_key::intro_prefix)) {
    reader.name = "intro";
}

void IntroScreen::on_enter(auralith::App& app) {
    // The key that started the run must not close the introduction at once.
    app.input.suppress_frames = 1;
    app.speech.speak(reader.title, true);
    if (!reader.lines.empty()) app.speech.speak(reader.lines.front(), false);
    app.speech.speak(app.i18n.tr(map_key::intro_pista.key), false);
}

auralith::Transition IntroScreen::update(auralith::App& app) {
    // Tested first, so Enter closes the screen without the reader acting in the same frame.
    if (app.input.nav.enter) {
        app.audio.play_ui(sounds::ui::CONFIRMAR);
        return auralith::Transition::Pop{};
    }
    return reader.update(app);
}

}  // namespace naipora::screens
