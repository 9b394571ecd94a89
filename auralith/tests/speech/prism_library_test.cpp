// Our speech library with its real backends: the choice by AURALITH_SPEECH,
// the file backend, espeak-ng without an audio device, and a private
// speech-dispatcher server.
#include "speech/binding.hpp"
#include "speech/prism/backend.hpp"
#include "speech/worker.hpp"

#include <auralith/log.hpp>

#include <gtest/gtest.h>
#include <support/test_support.hpp>

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

using namespace auralith::speech;
using auralith::BackendInfo;

namespace fs = std::filesystem;

namespace {

using auralith::testing::ScopedEnv;
using auralith::testing::read_file;
using auralith::testing::TempDir;

// A context and its best backend under the current AURALITH_SPEECH.
struct Opened {
    prism_context* context = nullptr;
    std::optional<PrismBackend> backend;

    Opened() {
        const prism_config config = prism_config_init();
        context = prism_init(&config);
        if (context == nullptr) return;
        if (prism_backend* handle = prism_registry_create_best(context)) backend.emplace(prism_library(), handle);
    }
    ~Opened() {
        backend.reset();
        prism_shutdown(context);
    }
    Opened(const Opened&) = delete;
    Opened& operator=(const Opened&) = delete;
};

TEST(PrismLibraryTest, NoneOffersNoBackend) {
    ScopedEnv env("AURALITH_SPEECH", "none");
    Opened opened;
    ASSERT_NE(opened.context, nullptr);
    EXPECT_FALSE(opened.backend.has_value());
}

TEST(PrismLibraryTest, LibraryLinesAreForwardedUnderPrismFromDebugUp) {
    install_log_forwarding(prism_library());
    auralith::log::Capture capture;
    prism::log(prism::LogLevel::Trace, "prism::test", "too fine");
    prism::log(prism::LogLevel::Debug, "prism::test", "fine");
    prism::log(prism::LogLevel::Error, "prism::test", "broken");
    const auto records = capture.records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].target, "prism");
    EXPECT_EQ(records[0].level, spdlog::level::debug);
    EXPECT_EQ(records[0].message, "prism::test: fine");
    EXPECT_EQ(records[1].level, spdlog::level::err);
}

TEST(PrismLibraryTest, ARefusedConfigurationGivesNoContext) {
    prism_config config = prism_config_init();
    config.version = 99;
    EXPECT_EQ(prism_init(&config), nullptr);
    EXPECT_EQ(prism_init(nullptr), nullptr);
}

TEST(PrismLibraryTest, FileBackendAppendsEscapedLinesAndOffersNoVoices) {
    const TempDir temp("prism-file");
    const fs::path& dir = temp.path();
    const fs::path path = dir / "spoken.txt";
    {
        ScopedEnv env("AURALITH_SPEECH", "file:" + path.string());
        Opened opened;
        ASSERT_TRUE(opened.backend.has_value());
        PrismBackend& backend = *opened.backend;
        EXPECT_EQ(backend.name(), "file");
        EXPECT_FALSE(backend_info(backend).supports_voices);
        EXPECT_FALSE(backend.set_volume(1.0f).has_value());
        EXPECT_FALSE(backend.speak("uno\tdos", true).has_value());
        // Each line is flushed at once: readable before the backend goes.
        EXPECT_EQ(read_file(path), "speak\t1\tuno\\tdos\n");
        EXPECT_FALSE(backend.speak("tres\\\r\ncuatro", false).has_value());
        backend.stop();
        EXPECT_EQ(error_name(*backend.set_voice(0)), "NotImplemented");
        EXPECT_EQ(error_name(*backend.set_volume(2.0f)), "RangeOutOfBounds");
    }
    EXPECT_EQ(read_file(path), "speak\t1\tuno\\tdos\nspeak\t0\ttres\\\\\\r\\ncuatro\nstop\n");
    {
        ScopedEnv env("AURALITH_SPEECH", "file:" + (dir / "missing" / "spoken.txt").string());
        Opened opened;
        EXPECT_FALSE(opened.backend.has_value());
    }
}

TEST(PrismLibraryTest, EspeakListsVoicesWithLanguagesWithoutAudioOutput) {
    prism_backend* handle = prism::open_espeak(prism::EspeakOutput::Silent).release();
    ASSERT_NE(handle, nullptr);
    PrismBackend backend(prism_library(), handle);
    EXPECT_EQ(backend.name(), "espeak-ng");
    const BackendInfo info = backend_info(backend);
    ASSERT_TRUE(info.supports_voices);
    ASSERT_FALSE(info.voices.empty());
    for (const auto& voice : info.voices) {
        EXPECT_FALSE(voice.name.empty());
        EXPECT_TRUE(voice.language.has_value()) << voice.name;
    }
    auto has_language = [&](const char* wanted) {
        return std::any_of(info.voices.begin(), info.voices.end(), [&](const auto& voice) {
            return voice.language && voice_matches_language(wanted, *voice.language);
        });
    };
    EXPECT_TRUE(has_language("es"));
    EXPECT_TRUE(has_language("pt"));

    choose_voice_for_language(backend, "pt-BR");
    const BackendInfo chosen = backend_info(backend);
    ASSERT_TRUE(chosen.current_voice.has_value());
    const auto& voice = chosen.voices.at(*chosen.current_voice);
    EXPECT_TRUE(voice_matches_language("pt", *voice.language)) << *voice.language;
    EXPECT_FALSE(backend.speak("Hola.", true).has_value());
}

// espeak-ng's data with its voice variants left out: the output module lists
// every voice with every variant (over ten thousand entries), which is slow to
// parse, above all under the sanitizers. False when the data is not found.
bool link_espeak_data_without_variants(const fs::path& target) {
    for (const char* candidate : {"/usr/lib/x86_64-linux-gnu/espeak-ng-data", "/usr/lib/espeak-ng-data",
                                  "/usr/share/espeak-ng-data"}) {
        const fs::path source(candidate);
        if (!fs::is_directory(source / "lang")) continue;
        std::error_code error;
        fs::create_directories(target / "voices", error);
        for (const auto& entry : fs::directory_iterator(source, error)) {
            if (entry.path().filename() == "voices") continue;
            fs::create_symlink(entry.path(), target / entry.path().filename(), error);
            if (error) return false;
        }
        return !error;
    }
    return false;
}

// A speech-dispatcher server of our own: private socket, configuration and
// logs in a temporary folder, the espeak-ng output module playing through
// libao's null driver, so no audio device is needed. Its process group is
// ended when the test ends.
class PrivateSpeechd {
public:
    static std::optional<fs::path> server_binary() {
        const char* path = std::getenv("PATH");
        std::stringstream dirs(path != nullptr ? path : "/usr/bin:/usr/sbin");
        std::string dir;
        while (std::getline(dirs, dir, ':')) {
            const fs::path candidate = fs::path(dir) / "speech-dispatcher";
            if (::access(candidate.c_str(), X_OK) == 0) return candidate;
        }
        return std::nullopt;
    }

    explicit PrivateSpeechd(const fs::path& binary) : dir_(temp_.path()) {
        ::prctl(PR_SET_CHILD_SUBREAPER, 1);
        fs::create_directories(dir_ / "conf" / "modules");
        fs::create_directories(dir_ / "log");
        std::ofstream(dir_ / "conf" / "speechd.conf") << "LogLevel 3\n"
                                                         "AddModule \"espeak-ng\" \"sd_espeak-ng\" \"espeak-ng.conf\"\n"
                                                         "DefaultModule espeak-ng\n"
                                                         "DefaultLanguage \"en\"\n"
                                                         "AudioOutputMethod \"libao\"\n";
        // libao's own null driver: the module plays into nothing instead of
        // failing on a missing device (which can wedge the server).
        std::ofstream(dir_ / ".libao") << "default_driver=null\n";
        std::ofstream(dir_ / "conf" / "modules" / "espeak-ng.conf") << "";
        const bool small_voice_list = link_espeak_data_without_variants(dir_ / "espeak" / "espeak-ng-data");
        socket_ = dir_ / "speechd.sock";

        // Everything the child needs is made before fork: after it, the child
        // only makes async-signal-safe calls.
        const std::string conf = (dir_ / "conf").string();
        const std::string log = (dir_ / "log").string();
        const std::string pid_file = (dir_ / "speechd.pid").string();
        const std::string output = (dir_ / "server.out").string();
        const std::string socket = socket_.string();
        const std::string program = binary.string();
        std::vector<std::string> env_strings;
        for (char** e = environ; *e != nullptr; ++e) {
            const std::string_view entry(*e);
            if (entry.rfind("HOME=", 0) == 0 || entry.rfind("ESPEAK_DATA_PATH=", 0) == 0) continue;
            env_strings.emplace_back(entry);
        }
        env_strings.push_back("HOME=" + dir_.string());
        if (small_voice_list) env_strings.push_back("ESPEAK_DATA_PATH=" + (dir_ / "espeak").string());
        std::vector<char*> envp;
        for (auto& entry : env_strings) envp.push_back(entry.data());
        envp.push_back(nullptr);
        // -t: should this test be killed, the server still leaves once its client is gone.
        const char* argv[] = {"speech-dispatcher", "-s", "-t", "30", "-C", conf.c_str(), "-c", "unix_socket",
                              "-S", socket.c_str(), "-L", log.c_str(), "-P", pid_file.c_str(), nullptr};

        pid_ = ::fork();
        if (pid_ == 0) {
            ::setpgid(0, 0);
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);  // and it goes with the test process
            const int fd = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (fd >= 0) {
                ::dup2(fd, 1);
                ::dup2(fd, 2);
            }
            ::execve(program.c_str(), const_cast<char* const*>(argv), envp.data());
            ::_exit(127);
        }
        if (pid_ > 0) {
            ::setpgid(pid_, pid_);
            group_ = pid_;
        }
    }

    ~PrivateSpeechd() {
        if (group_ > 0) {
            ::kill(-group_, SIGTERM);
            if (!group_reaped_within(std::chrono::seconds(5))) {
                ::kill(-group_, SIGKILL);
                (void)group_reaped_within(std::chrono::seconds(5));
            }
        }
        // The folder goes with `temp_`, after the server is gone.
    }
    PrivateSpeechd(const PrivateSpeechd&) = delete;
    PrivateSpeechd& operator=(const PrivateSpeechd&) = delete;

    // True once the socket accepts connections; false when the server ended or never came up.
    bool wait_ready() {
        for (int i = 0; i < 200; ++i) {
            if (pid_ <= 0) return false;
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;  // the group may still hold its modules: the destructor reaps them
                return false;
            }
            if (fs::exists(socket_)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    std::string address() const { return "unix_socket:" + socket_.string(); }
    std::string server_output() const { return read_file(dir_ / "server.out"); }

private:
    // The server and its output modules (which this process adopts as their
    // subreaper) all share the server's process group.
    bool group_reaped_within(std::chrono::seconds bound) {
        const auto deadline = std::chrono::steady_clock::now() + bound;
        while (std::chrono::steady_clock::now() < deadline) {
            const pid_t reaped = ::waitpid(-group_, nullptr, WNOHANG);
            if (reaped < 0) return true;  // none left
            if (reaped == 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    TempDir temp_{"speechd"};
    fs::path dir_;
    fs::path socket_;
    pid_t pid_ = -1;
    pid_t group_ = -1;
};

TEST(PrismLibraryTest, SpeechdListsVoicesAndAcceptsTextOnAPrivateServer) {
    const auto binary = PrivateSpeechd::server_binary();
    if (!binary) GTEST_SKIP() << "speech-dispatcher is not installed (scripts/deps.sh installs it)";
    PrivateSpeechd server(*binary);
    ASSERT_TRUE(server.wait_ready()) << server.server_output();
    ScopedEnv address("SPEECHD_ADDRESS", server.address());
    ScopedEnv choice("AURALITH_SPEECH", "speechd");
    {
        Opened opened;
        ASSERT_TRUE(opened.backend.has_value()) << server.server_output();
        PrismBackend& backend = *opened.backend;
        EXPECT_EQ(backend.name(), "speech-dispatcher");
        const BackendInfo info = backend_info(backend);
        ASSERT_TRUE(info.supports_voices);
        ASSERT_FALSE(info.voices.empty()) << server.server_output();
        EXPECT_FALSE(info.current_voice.has_value());  // the service cannot say
        const auto spanish = std::find_if(info.voices.begin(), info.voices.end(), [](const auto& voice) {
            return voice.language && voice_matches_language("es", *voice.language);
        });
        ASSERT_NE(spanish, info.voices.end());

        choose_voice_for_language(backend, "es");
        std::size_t current = 0;
        ASSERT_EQ(prism_backend_get_voice(nullptr, &current), PRISM_ERROR_INVALID_PARAM);
        // The voice list is asked for once per listing and stays in the same order.
        const BackendInfo chosen = backend_info(backend);
        ASSERT_TRUE(chosen.current_voice.has_value());
        EXPECT_TRUE(voice_matches_language("es", *chosen.voices.at(*chosen.current_voice).language));
        EXPECT_EQ(chosen.voices.size(), info.voices.size());

        EXPECT_FALSE(backend.set_volume(1.0f).has_value());
        EXPECT_FALSE(backend.speak("Hola, Zumbillo.", true).has_value());
        EXPECT_FALSE(backend.speak("Segunda frase.", false).has_value());
        backend.stop();
    }
}

}  // namespace
