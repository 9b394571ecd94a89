#pragma once
// The speech history read as a listener hears it. The speech file and the
// history keep every line, but a screen reader stops what it is saying at
// each interrupting text: a line is heard only when nothing cuts it before it
// has been spoken. Each line takes 0.3 s plus one second per 18 characters
// (the pace the fight's announcements are given), starting when it is said,
// or when the line before it ends if it was queued.
//
// A line cut by an interrupting text is unheard, unless the player pressed a
// key after the line was said and no later than the frame of the cut: a key
// press silences the screen reader anyway, and what the player cut by acting
// is the player's choice. A line cut in its own frame is always unheard.
#include <auralith/speech.hpp>
#include <auralith/utf8.hpp>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace auralith::testing {

inline double speaking_time(const std::string& text) {
    constexpr double kBase = 0.3;
    constexpr double kCharactersPerSecond = 18.0;
    return kBase + static_cast<double>(utf8::decode(text).size()) / kCharactersPerSecond;
}

struct UnheardLine {
    SpokenLine line;
    SpokenLine cut_by;
};

// The lines nobody could hear, in the order they were said. `key_frames`
// holds the frames in which the player pressed a key.
inline std::vector<UnheardLine> unheard_lines(std::span<const SpokenLine> lines,
                                              const std::set<std::uint64_t>& key_frames) {
    struct Voiced {
        const SpokenLine* line;
        double end;
    };
    std::vector<UnheardLine> out;
    std::vector<Voiced> voicing;  // lines still being spoken or waiting their turn
    for (const SpokenLine& line : lines) {
        if (line.interrupt) {
            for (const Voiced& v : voicing) {
                if (v.end <= line.time) continue;
                const auto key = key_frames.upper_bound(v.line->frame);
                const bool player_cut = key != key_frames.end() && *key <= line.frame;
                if (!player_cut) out.push_back({*v.line, line});
            }
            voicing.clear();
        }
        std::erase_if(voicing, [&](const Voiced& v) { return v.end <= line.time; });
        const double start = voicing.empty() ? line.time : voicing.back().end;
        voicing.push_back({&line, start + speaking_time(line.text)});
    }
    return out;
}

// One line a failure prints: "«cut line» (frame f) cut by «line» (frame g)".
inline std::string describe(const UnheardLine& u) {
    return "«" + u.line.text + "» (frame " + std::to_string(u.line.frame) + ") cut by «" + u.cut_by.text +
           "» (frame " + std::to_string(u.cut_by.frame) + ")";
}

}  // namespace auralith::testing
