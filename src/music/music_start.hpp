#pragma once
// The engine's single music (the map's, a room's) started without the main
// loop waiting for its file: the sound library's worker decodes it and the
// music starts with `Audio::play_music` on the first frame that finds it
// decoded (at once when it is resident). Until then the music heard before
// plays on.
//
// One start waits at a time. It gives way to a later start, to a fight's
// music (`cancel_music_start`), and to anyone else who starts or stops the
// single music meanwhile (the main menu, the end of a run): it is dropped
// when `Audio::current_music` is no longer what it was when it was asked.
//
// Main thread only; a timer of the App's looks at the waiting start each
// frame.
#include <auralith/audio/audio.hpp>

#include <string_view>

namespace auralith {
class App;
}

namespace naipora::music {

void start_music(auralith::App& app, std::string_view name, const auralith::audio::MusicParams& params);

// Forgets the start still waiting for its decode, if any.
void cancel_music_start(auralith::App& app);

}  // namespace naipora::music
