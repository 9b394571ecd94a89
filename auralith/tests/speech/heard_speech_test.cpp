// The listener's reading of the speech history that the whole-game tests
// use: which lines an interrupting text cut before they could be heard.
#include <support/heard_speech.hpp>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using auralith::SpokenLine;
using auralith::testing::unheard_lines;

// 18 characters: 1.3 s to speak.
const std::string kLine = "dieciocho letras..";

// Joins each cut as "line>cutter", so a case can list its expected result as plain strings.
// Leaving out `keys` means the player pressed nothing.
std::vector<std::string> unheard(const std::vector<SpokenLine>& lines, const std::set<std::uint64_t>& keys = {}) {
    std::vector<std::string> out;
    for (const auto& u : unheard_lines(lines, keys)) out.push_back(u.line.text + ">" + u.cut_by.text);
    return out;
}

TEST(HeardSpeechTest, ALineIsUnheardWhenCutBeforeItsTimeWithoutAKeyOfThePlayer) {
    struct Case {
        const char* what;
        std::vector<SpokenLine> lines;
        std::set<std::uint64_t> keys;
        std::vector<std::string> unheard;
    };
    // Each line gives text, interrupt flag, frame and time in seconds; `keys` holds frame numbers.
    // A key in frame 2 excuses a cut in frame 3, but one in frame 1, where the line was spoken,
    // does not. In the queued case the first line ends at 1.3 s and the second would end at 2.6 s,
    // so the cut at 2.0 s costs only the second.
    const std::vector<Case> cases = {
        {"cut in its own frame", {{"a", true, 1, 0.0}, {"b", true, 1, 0.0}}, {1}, {"a>b"}},
        {"cut the next frame, no key", {{kLine, true, 1, 0.0}, {"b", true, 2, 0.5}}, {}, {kLine + ">b"}},
        {"cut after a key press", {{kLine, true, 1, 0.0}, {"b", true, 3, 0.5}}, {2}, {}},
        {"the key that said it does not excuse", {{kLine, true, 1, 0.0}, {"b", true, 2, 0.5}}, {1}, {kLine + ">b"}},
        {"spoken to its end first", {{kLine, true, 1, 0.0}, {"b", true, 2, 1.3}}, {}, {}},
        {"a queued line waits its turn",
         {{kLine, true, 1, 0.0}, {kLine, false, 1, 0.0}, {"c", true, 2, 2.0}},
         {},
         {kLine + ">c"}},
        {"a queued line never cuts", {{kLine, true, 1, 0.0}, {"b", false, 2, 0.1}}, {}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(unheard(c.lines, c.keys), c.unheard) << c.what;
}

}  // namespace
