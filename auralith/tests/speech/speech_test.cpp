// The handle on the main thread, with the real worker thread and library
// ("none" and "file" backends).
#include "speech/worker.hpp"

#include <auralith/speech.hpp>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>

using auralith::Speech;

namespace {

// Sets AURALITH_SPEECH for one test and puts the previous value back.
class SpeechEnv {
public:
    explicit SpeechEnv(const std::string& value) {
        if (const char* old = std::getenv("AURALITH_SPEECH")) old_ = old;
        setenv("AURALITH_SPEECH", value.c_str(), 1);
    }
    ~SpeechEnv() {
        if (old_) {
            setenv("AURALITH_SPEECH", old_->c_str(), 1);
        } else {
            unsetenv("AURALITH_SPEECH");
        }
    }
    SpeechEnv(const SpeechEnv&) = delete;
    SpeechEnv& operator=(const SpeechEnv&) = delete;

private:
    std::optional<std::string> old_;
};

std::filesystem::path temp_file(const std::string& stem) {
    return std::filesystem::temp_directory_path() / (stem + "-" + std::to_string(::getpid()) + ".txt");
}

std::string read_all(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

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
    SpeechEnv env("none");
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
    SpeechEnv env("none");
    Speech speech(false, true);
    speech.speak("uno", true);
    EXPECT_TRUE(speech.history().empty());
    EXPECT_EQ(speech.interrupt_count(), 1u);
}

TEST(SpeechTest, FileBackendWritesOneEscapedLinePerCallInOrder) {
    const auto path = temp_file("speech-file");
    std::filesystem::remove(path);
    {
        SpeechEnv env("file:" + path.string());
        Speech speech(true, true);
        speech.set_language("es");
        speech.speak("  Hola, Zumbillo. ", true);
        speech.speak("tab\there\nline \\ back\rend", false);
        speech.set_enabled(false);
        speech.speak("callado", true);
        speech.set_enabled(true);
        speech.speak("fin", true);
        Speech copy = speech;  // only the last handle stops the worker
    }
    EXPECT_EQ(read_all(path),
              "speak\t1\tHola, Zumbillo.\n"
              "speak\t0\ttab\\there\\nline \\\\ back\\rend\n"
              "speak\t1\tfin\n");
    std::filesystem::remove(path);
}

TEST(SpeechTest, BackendNameFollowsTheWorker) {
    const auto path = temp_file("speech-name");
    SpeechEnv env("file:" + path.string());
    Speech speech(false, true);
    // The worker names its backend once it has started; wait for it, without a timing assertion.
    for (int i = 0; i < 500 && speech.backend_name() != "file"; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(speech.backend_name(), "file");
    std::filesystem::remove(path);
}

}  // namespace
