// The handle on the main thread, with the real worker thread and library
// ("none" and "file" backends).
#include "speech/worker.hpp"

#include <auralith/speech.hpp>
#include <gtest/gtest.h>
#include <support/test_support.hpp>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

using auralith::Speech;

namespace {

using auralith::testing::read_file;
using auralith::testing::ScopedEnv;
using auralith::testing::TempDir;

TEST(TrimTest, UnicodeWhiteSpaceAtBothEnds) {
    struct Case {
        std::string in;
        std::string out;
    };
    const Case cases[] = {
        {"  hola  ", "hola"},
        {"\t\n\r hola mundo\n", "hola mundo"},
        {"\xC2\xA0" "a b\xE3\x80\x80", "a b"},  // no-break space, ideographic space
        {" \t\n\r\xC2\xA0 ", ""},
        {"", ""},
        {"\xFF hola ", "\xFF hola"},  // an invalid byte is not white space
        {"x", "x"},
    };
    for (const Case& c : cases) {
        std::string text = c.in;
        auralith::speech::trim_white_space(text);
        EXPECT_EQ(text, c.out) << c.in;
    }
}

TEST(SpeechTest, HistoryAndInterruptCounterFollowTheTrimmedTexts) {
    ScopedEnv env("AURALITH_SPEECH", "none");
    Speech speech(true, true);
    EXPECT_EQ(speech.backend_name(), "none");
    speech.speak("  uno ", true);
    speech.speak(" \t\n ", true);
    speech.speak("dos", false);
    speech.speak("", false);
    EXPECT_EQ(speech.history(), (std::vector<std::string>{"uno", "dos"}));
    EXPECT_EQ(speech.interrupt_count(), 1u);

    // Disabled: nothing reaches the worker, but the history and the counter follow.
    speech.set_enabled(false);
    EXPECT_FALSE(speech.enabled());
    speech.speak("tres", true);
    EXPECT_EQ(speech.history().back(), "tres");
    EXPECT_EQ(speech.interrupt_count(), 2u);
}

TEST(SpeechTest, WithoutHistoryNothingIsKept) {
    ScopedEnv env("AURALITH_SPEECH", "none");
    Speech speech(false, true);
    speech.speak("uno", true);
    EXPECT_TRUE(speech.history().empty());
    EXPECT_EQ(speech.interrupt_count(), 1u);
}

TEST(SpeechTest, FileBackendWritesOneEscapedLinePerCallInOrder) {
    const TempDir temp("speech-file");
    const auto path = temp.path() / "spoken.txt";
    {
        ScopedEnv env("AURALITH_SPEECH", "file:" + path.string());
        Speech speech(true, true);
        speech.set_language("es");
        speech.speak("  Hola, Zumbillo. ", true);
        speech.speak("tab\there\nline \\ back\rend", false);
        speech.set_enabled(false);
        speech.speak("callado", true);
        speech.set_enabled(true);
        speech.begin_frame(1, 0.0);  // a later frame: its first interrupt cuts
        speech.speak("fin", true);
        Speech copy = speech;  // only the last handle stops the worker
    }
    EXPECT_EQ(read_file(path),
              "speak\t1\tHola, Zumbillo.\n"
              "speak\t0\ttab\\there\\nline \\\\ back\\rend\n"
              "speak\t1\tfin\n");
}

// A line nobody has heard yet is not cut by another of its own frame: the
// later interrupting text queues behind it, still counted as an interrupt
// (the menu's tooltip listens to the count); the next frame cuts again.
TEST(SpeechTest, AnInterruptNeverCutsALineOfItsOwnFrame) {
    const TempDir temp("speech-frame");
    const auto path = temp.path() / "spoken.txt";
    std::vector<auralith::SpokenLine> lines;
    {
        ScopedEnv env("AURALITH_SPEECH", "file:" + path.string());
        Speech speech(true, true);
        speech.begin_frame(1, 0.5);
        speech.speak("Partida guardada.", true);
        speech.speak("Menú principal", true);
        speech.speak("Continuar", false);
        speech.begin_frame(2, 0.75);
        speech.speak("en cola", false);
        speech.speak("tarde", true);
        speech.begin_frame(3, 1.0);
        speech.speak("corta", true);
        EXPECT_EQ(speech.interrupt_count(), 4u);
        lines = speech.spoken_lines();
    }
    EXPECT_EQ(read_file(path),
              "speak\t1\tPartida guardada.\n"
              "speak\t0\tMenú principal\n"
              "speak\t0\tContinuar\n"
              "speak\t0\ten cola\n"
              "speak\t0\ttarde\n"
              "speak\t1\tcorta\n");
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[1].text, "Menú principal");
    EXPECT_FALSE(lines[1].interrupt);
    EXPECT_EQ(lines[1].frame, 1u);
    EXPECT_EQ(lines[4].time, 0.75);
    EXPECT_TRUE(lines[5].interrupt);
    EXPECT_EQ(lines[5].frame, 3u);
}

TEST(SpeechTest, BackendNameFollowsTheWorker) {
    const TempDir temp("speech-name");
    const auto path = temp.path() / "spoken.txt";
    ScopedEnv env("AURALITH_SPEECH", "file:" + path.string());
    Speech speech(false, true);
    // The worker names its backend once it has started; wait for it, without a timing assertion.
    for (int i = 0; i < 500 && speech.backend_name() != "file"; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(speech.backend_name(), "file");
}

}  // namespace
