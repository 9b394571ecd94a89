#pragma once
// The end-of-run screen: the music fades, a stinger plays, and the player
// hears a title, a closing phrase, the run's summary and, after a win that
// leaves a higher difficulty open, a line saying so. "volver" drops the
// ended run and goes back to the main menu (the screen and the map below it
// leave together); the back action leaves only this screen.
#include <auralith/screens/menu_screen.hpp>
#include <auralith/transition.hpp>

#include <memory>
#include <span>
#include <string>

#include "core/note_keys.hpp"
#include "run/run.hpp"

namespace auralith {
class App;
}

namespace naipora::run {

// Built by `run::finish_run` from a copy of the ended run; the progress
// record is read from storage, already updated by the end of the run.
std::unique_ptr<auralith::MenuScreen> end_screen(auralith::App& app, const Run& run, bool won);
// The screen's item callback: "volver" drops the run and pops two screens.
auralith::Transition end_screen_on_item(auralith::App& app, const std::string& item);

// The screen's messages with their arguments, the numbered closing phrases
// as far as the catalogue writes them; the catalogue check reads it.
std::span<const MessageKey> end_screen_keys();

}  // namespace naipora::run
