/*
 * Runs an Input and a Recorder side by side and checks the exact JSON and the files that come out.
 * Input logs its events in input.replay, which the fixture switches on, and capture() moves them
 * into a new frame together with the dt. In a tick capture() comes before update(), so a frame
 * holds what arrived since the capture before it.
 */
#include "auralith/recorder.hpp"
#include "auralith/log.hpp"
#include "fake_clock.hpp"

#include <gtest/gtest.h>
#include <support/test_support.hpp>

#include <cmath>
#include <fstream>
#include <optional>

namespace auralith {
namespace {

namespace fs = std::filesystem;

using testing::read_file;

struct RecorderTest : ::testing::Test {
    testing::FakeClock clock;
    Input input{clock.fn()};
    Recorder recorder;
    std::optional<testing::TempDir> temp;
    fs::path dir;  // not made yet: the recorder makes the folders it needs

    void SetUp() override {
        temp.emplace("auralith-recorder");
        dir = temp->path() / "rec";
        recorder.seed = 123;
        recorder.fps = 60;
        input.replay.emplace();
    }
    void TearDown() override { temp.reset(); }

    // What the tick does: capture, then the input step.
    void tick(float dt) {
        recorder.capture(input, dt);
        input.update();
        input.end_frame();
    }
};

TEST_F(RecorderTest, TwoTicksWithATypedKeyGiveTheExactText) {
    tick(1.0f / 60.0f);
    input.key_down(Key::KeyA, false);
    input.text_input("a");
    tick(1.0f / 60.0f);
    // dt is written with just enough digits to read back as the same float, so 1/60 becomes
    // 0.016666668. A frame without events has no "events" entry.
    EXPECT_EQ(recorder.to_json(),
              R"({"seed":123,"fps":60,"frames":[{"dt":0.016666668},{"dt":0.016666668,"events":[{"Down":["KeyA",false]},{"Text":"a"}]}]})");
    ASSERT_TRUE(input.replay.has_value());  // left on and empty
    EXPECT_TRUE(input.replay->empty());
}

TEST_F(RecorderTest, EventsLoggedDuringTheTickBelongToTheNextFrame) {
    input.key_down(Key::Enter, false);
    recorder.capture(input, 0.0f);
    input.update();
    input.key_down(Key::Enter, true);  // a repeat arriving during the tick
    input.end_frame();
    input.key_up(Key::Enter);
    // JSON has no NaN or infinity, so both are written as null. The third frame has no events
    // because the second capture has already taken them.
    recorder.capture(input, std::nanf(""));
    recorder.capture(input, INFINITY);
    EXPECT_EQ(recorder.to_json(),
              R"({"seed":123,"fps":60,"frames":[{"dt":0.0,"events":[{"Down":["Enter",false]}]},)"
              R"({"dt":null,"events":[{"Down":["Enter",true]},{"Up":"Enter"}]},{"dt":null}]})");
}

TEST_F(RecorderTest, TextIsEscapedAndNoTickGivesEmptyFrames) {
    EXPECT_EQ(recorder.to_json(), R"({"seed":123,"fps":60,"frames":[]})");
    // The largest 64-bit value, which a double cannot hold exactly, so the seed must be written as
    // an integer.
    recorder.seed = 18446744073709551615ull;
    // The quotes, the newline and the backslash are escaped in the output; the two UTF-8 bytes of
    // ñ go through unchanged.
    input.text_input("\"q\"\n\\\xc3\xb1");
    recorder.capture(input, 0.25f);
    EXPECT_EQ(recorder.to_json(),
              R"({"seed":18446744073709551615,"fps":60,"frames":[{"dt":0.25,"events":[{"Text":"\"q\"\n\\)"
              "\xc3\xb1"
              R"("}]}]})");
}

TEST_F(RecorderTest, WriteCreatesMissingFoldersAndReplacesTheFile) {
    recorder.capture(input, 0.5f);
    recorder.path = dir / "a" / "b" / "rec.json";
    log::Capture logs;
    ASSERT_TRUE(recorder.save());
    EXPECT_EQ(read_file(recorder.path), recorder.to_json());
    EXPECT_TRUE(logs.contains(spdlog::level::info, "replay: saved 1 frames to " + recorder.path.string()));
    recorder.frames.clear();
    // write() answers the other way round from save(): its result tests true when there is an
    // error. The text is shorter this time, so leftovers of the old file would show.
    ASSERT_FALSE(recorder.write(recorder.path));
    EXPECT_EQ(read_file(recorder.path), R"({"seed":123,"fps":60,"frames":[]})");
}

TEST_F(RecorderTest, UnwritablePathIsReportedAndLogged) {
    fs::create_directories(dir);
    const fs::path blocker = dir / "file";
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // save() runs.
    std::ofstream(blocker) << "x";
    recorder.path = blocker / "sub" / "rec.json";  // a folder under a plain file
    log::Capture logs;
    EXPECT_FALSE(recorder.save());
    // Matches only up to the colon, since the system's own error text differs between platforms.
    EXPECT_TRUE(logs.contains(spdlog::level::warn, "replay: could not save " + recorder.path.string() + ": "));
    EXPECT_TRUE(recorder.write(dir));  // a folder cannot be written as a file
}

}  // namespace
}  // namespace auralith
