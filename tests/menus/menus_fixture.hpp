#pragma once
// The run-flow App for the menus' tests, with sound files of the test's own
// choosing in the asset folder and the sounds the service was asked for read
// back from its command channel.
#include <auralith/audio/audio.hpp>

#include <sndfile.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "flow/flow_fixture.hpp"

namespace naipora::testing {

struct Played {
    std::string name;  // "?" for a sound the test did not write
    std::string bus;
};

class MenusTest : public FlowTest {
protected:
    // Short WAV files under assets/sounds; before start().
    void sound_files(std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) {
            written_.emplace_back(name);
            auralith::testing::write_sound(root / "assets" / "sounds" / (std::string(name) + ".wav"),
                                           SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, std::vector<float>(64, 0.25f));
        }
    }

    // The plays requested since the last call.
    std::vector<Played> plays() {
        std::vector<Played> out;
        auralith::audio::AudioCommand command;
        while (app->audio.channel()->receive(command)) {
            const auto* play = std::get_if<auralith::audio::cmd::Play>(&command);
            if (play == nullptr) continue;
            const auto* sample = std::get_if<auralith::audio::SampleSource>(&play->play->source);
            Played p{"?", play->play->bus};
            for (const std::string& name : written_)
                if (sample != nullptr && app->audio.library.get(name) == sample->sound) p.name = name;
            out.push_back(std::move(p));
        }
        return out;
    }

private:
    std::vector<std::string> written_;
};

}  // namespace naipora::testing
