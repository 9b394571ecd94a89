// The sound library: folder listing, names, lazy and eager loading, and the
// loading of long sounds on the worker with their byte budget.
#include <gtest/gtest.h>

#include <sndfile.h>

#include <algorithm>
#include <filesystem>

#include <auralith/audio/audio.hpp>
#include <auralith/audio/library.hpp>
#include <auralith/log.hpp>

#include <support/decode_gate.hpp>

#include "audio/decode_fixtures.hpp"
#include "audio/library/scan_dir.hpp"

namespace auralith::audio {
namespace {

using namespace testing;
namespace fs = std::filesystem;

constexpr int kWav = SF_FORMAT_WAV | SF_FORMAT_PCM_16;

void wav(const fs::path& path, int channels = 1, int rate = 22050, std::size_t frames = 2205) {
    fs::create_directories(path.parent_path());
    ASSERT_TRUE(write_sound(path, kWav, channels, rate, sine_frames(frames, channels, rate)));
}

std::vector<std::string> names_of(const fs::path& root) {
    std::vector<library::Entry> entries;
    library::scan_dir(root, root, entries);
    std::vector<std::string> names;
    for (const auto& e : entries) names.push_back(e.name);
    return names;
}

TEST(SoundLibraryScan, NamesAndExtensions) {
    TempDir dir;
    const fs::path root = dir.path() / "sounds";
    wav(root / "ui" / "Move.wav");
    wav(root / "move.WAV");
    fs::create_directories(root / "deep" / "er");
    ASSERT_TRUE(write_sound(root / "deep" / "er" / "move.Flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 1, 22050,
                            sine_frames(100, 1, 22050)));
    wav(root / "a.b.ogg");  // a WAV under another name: the listing goes by the extension only
    wav(root / "c.oga");
    wav(root / "d.mp3");
    wav(root / "move.aiff");
    wav(root / "move");
    wav(root / ".wav");
    wav(root / "bad.w\xff" "v");
    const auto names = names_of(root);
    // Sorted by name within each folder, subfolders where they fall.
    EXPECT_EQ(names, (std::vector<std::string>{"a.b", "c", "d", "deep/er/move", "move", "ui/Move"}));

    // A file outside the root keeps its whole path as its name.
    std::vector<library::Entry> outside;
    library::scan_dir(dir.path() / "elsewhere", root / "ui", outside);
    ASSERT_EQ(outside.size(), 1u);
    EXPECT_EQ(outside[0].name, (root / "ui" / "Move").string());
    // A folder that cannot be listed gives nothing.
    EXPECT_TRUE(names_of(dir.path() / "missing").empty());
}

TEST(SoundLibraryScan, FolderLinkLoopIsSkipped) {
    TempDir dir;
    const fs::path root = dir.path() / "sounds";
    wav(root / "a" / "one.wav");
    wav(root / "b" / "two.wav");
    fs::create_directory_symlink(root, root / "a" / "back");    // back into the walk
    fs::create_directory_symlink(root / "b", root / "a" / "bee");  // to a sibling: followed
    fs::create_directory_symlink(root / "a" / "self", root / "a" / "self");  // a link to itself
    fs::create_symlink(root / "nowhere.wav", root / "a" / "gone.wav");        // dangling: listed, fails on use
    const auto names = names_of(root);
    EXPECT_EQ(names, (std::vector<std::string>{"a/bee/two", "a/gone", "a/one", "b/two"}));
    SoundLibrary lib;
    EXPECT_EQ(lib.register_dir(root), 4u);
    EXPECT_EQ(lib.get("a/gone"), nullptr);
    EXPECT_TRUE(lib.is_failed("a/gone"));
}

TEST(SoundLibrary, NameCaseMattersAndLaterListingWins) {
    TempDir dir;
    const fs::path root = dir.path() / "sounds";
    wav(root / "ui" / "Move.wav");
    wav(root / "x.wav", 2, 22050);  // listed after x.ogg
    ASSERT_TRUE(write_sound(root / "x.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1, 44100, sine_frames(4410, 1, 44100)));
    SoundLibrary lib;
    EXPECT_EQ(lib.register_dir(root), 3u);
    EXPECT_TRUE(lib.contains("ui/Move"));
    EXPECT_FALSE(lib.contains("ui/move"));
    EXPECT_EQ(lib.get("ui/move"), nullptr);
    auto x = lib.get("x");
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->channels, 2u);
    EXPECT_EQ(x->rate, 22050u);

    SoundLibrary eager;
    EXPECT_EQ(eager.preload_dir(root), 3u);
    ASSERT_NE(eager.get("x"), nullptr);
    EXPECT_EQ(eager.get("x")->channels, 2u);
}

TEST(SoundLibrary, LazyDecodesOnceAndShares) {
    TempDir dir;
    const fs::path root = dir.path() / "sounds";
    wav(root / "mono.wav", 1, 22050, 1234);
    SoundLibrary lib;
    ASSERT_EQ(lib.register_dir(root), 1u);
    auto first = lib.get("mono");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->channels, 1u);
    EXPECT_EQ(first->rate, 22050u);
    EXPECT_EQ(first->frames(), 1234u);
    // Decoded once: the file can go, the cached sound stays, and copies share the tables.
    fs::remove(root / "mono.wav");
    SoundLibrary copy = lib;
    EXPECT_EQ(copy.get("mono"), first);
    EXPECT_EQ(lib.get("nothing"), nullptr);
    EXPECT_FALSE(lib.contains("nothing"));
}

TEST(SoundLibrary, LazyFailureIsReportedOnceAndStaysContained) {
    TempDir dir;
    const fs::path root = dir.path() / "sounds";
    fs::create_directories(root);
    write_file(root / "broken.wav", std::string(1000, 'x'));
    SoundLibrary lib;
    ASSERT_EQ(lib.register_dir(root), 1u);
    log::Capture capture;
    EXPECT_EQ(lib.get("broken"), nullptr);
    const std::string path = (root / "broken.wav").string();
    EXPECT_TRUE(capture.contains(spdlog::level::warn, "audio: cannot decode " + path + ": " + path + ": "));
    EXPECT_TRUE(lib.is_failed("broken"));
    capture.clear();
    EXPECT_EQ(lib.get("broken"), nullptr);
    EXPECT_TRUE(capture.records().empty());
    EXPECT_TRUE(lib.contains("broken"));
}

TEST(SoundLibrary, DecodeHookSeesEachFirstDecodeOnlyBeforeIt) {
    TempDir dir;
    const fs::path root = dir.path() / "sounds";
    wav(root / "a.wav");
    write_file(root / "broken.wav", std::string(1000, 'x'));
    SoundLibrary lib;
    ASSERT_EQ(lib.register_dir(root), 2u);
    std::vector<std::string> seen;
    SoundLibrary copy = lib;  // copies share the hook as they share the tables
    copy.set_decode_hook([&](std::string_view name) {
        seen.emplace_back(name);
        EXPECT_EQ(lib.is_failed(name), false);  // called before the decode's outcome is stored
    });
    ASSERT_NE(lib.get("a"), nullptr);
    EXPECT_NE(lib.get("a"), nullptr);
    EXPECT_EQ(lib.get("broken"), nullptr);
    EXPECT_EQ(lib.get("broken"), nullptr);
    EXPECT_EQ(lib.get("missing"), nullptr);
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "broken"}));
}

TEST(SoundLibrary, EagerFailureIsSkippedAndNotContained) {
    TempDir dir;
    const fs::path root = dir.path() / "sounds";
    wav(root / "good.wav");
    write_file(root / "broken.flac", "not a flac file");
    SoundLibrary lib;
    log::Capture capture;
    EXPECT_EQ(lib.preload_dir(root), 1u);
    const std::string path = (root / "broken.flac").string();
    EXPECT_TRUE(capture.contains(spdlog::level::warn, "audio: skipping " + path + ": " + path + ": "));
    EXPECT_FALSE(lib.contains("broken"));
    EXPECT_FALSE(lib.is_failed("broken"));
    EXPECT_TRUE(lib.contains("good"));
    EXPECT_EQ(lib.register_dir(dir.path() / "missing"), 0u);
    EXPECT_EQ(lib.preload_dir(dir.path() / "missing"), 0u);
}

TEST(SoundLibraryLoad, DecodesOnTheWorkerSkipsWhatNobodyWantsAndIsReadyAtOnceWhenResident) {
    TempDir dir;
    const fs::path root = dir.path() / "sounds";
    for (const char* name : {"a", "b", "c"}) wav(root / (std::string(name) + ".wav"));
    write_file(root / "broken.wav", std::string(1000, 'x'));
    SoundLibrary lib;
    ASSERT_EQ(lib.register_dir(root), 4u);
    auralith::testing::DecodeGate gate;
    gate.attach(lib);
    log::Capture capture;

    SoundLoad first = lib.load({"a", "missing", "broken"});
    EXPECT_FALSE(first.ready());
    EXPECT_TRUE(first.sounds().empty());
    // Queued behind it and dropped before the worker reaches it.
    { SoundLoad dropped = lib.load({"b", "c"}); }
    gate.open();
    lib.wait_for_loads();

    ASSERT_TRUE(first.ready());
    ASSERT_EQ(first.sounds().size(), 3u);
    EXPECT_NE(first.sounds()[0], nullptr);
    EXPECT_EQ(first.sounds()[1], nullptr);
    EXPECT_EQ(first.sounds()[2], nullptr);
    EXPECT_TRUE(lib.is_failed("broken"));
    EXPECT_TRUE(capture.contains(spdlog::level::warn, "audio: cannot decode"));
    EXPECT_EQ(gate.seen(), (std::vector<std::string>{"a", "broken"}));
    EXPECT_TRUE(gate.none_on_this_thread());

    // Resident, absent or failed: ready at once, nothing decoded, the same sound.
    SoundLoad again = lib.load({"a", "missing", "broken"});
    EXPECT_TRUE(again.ready());
    EXPECT_EQ(again.sounds()[0], first.sounds()[0]);
    EXPECT_EQ(lib.get("a"), first.sounds()[0]);
    EXPECT_EQ(gate.seen().size(), 2u);
}

// Loaded sounds past the budget go least recently used first, but never one
// a voice still plays: the mixer letting go of its voice leaves the sound
// to the cache, and the next load frees it, on the loading side.
TEST(SoundLibraryLoad, EvictionNeverFreesASoundAVoiceStillPlays) {
    TempDir dir;
    const fs::path root = dir.path() / "sounds";
    for (const char* name : {"a", "b", "c", "effect"}) wav(root / (std::string(name) + ".wav"), 1, 22050, 2205);
    SoundLibrary lib;
    ASSERT_EQ(lib.register_dir(root), 4u);
    lib.set_load_budget(2205 * sizeof(float));  // one sound
    Audio audio(OutputMode::FrameClock, 48000, std::nullopt, lib);
    const auto load = [&](const char* name) {
        SoundLoad l = lib.load({name});
        lib.wait_for_loads();
        EXPECT_TRUE(l.ready());
        return std::weak_ptr<const Sound>(l.sounds().at(0));
    };

    const std::weak_ptr<const Sound> effect = lib.get("effect");
    const std::weak_ptr<const Sound> a = load("a");
    PlayParams looping;
    looping.looping = true;
    const std::optional<VoiceHandle> voice = audio.play("a", looping);
    ASSERT_TRUE(voice);
    audio.advance(0.01);  // the mixer makes the voice

    const std::weak_ptr<const Sound> b = load("b");
    EXPECT_FALSE(a.expired()) << "over the budget, but its voice plays it";
    EXPECT_FALSE(b.expired()) << "the newest load";

    voice->stop(0.0f);
    audio.advance(0.01);
    ASSERT_TRUE(voice->finished());
    EXPECT_FALSE(a.expired()) << "the mixer's release never frees it";

    const std::weak_ptr<const Sound> c = load("c");
    EXPECT_TRUE(a.expired());
    EXPECT_TRUE(b.expired());
    EXPECT_FALSE(c.expired());
    EXPECT_FALSE(effect.expired()) << "effects stay cached";
    EXPECT_TRUE(lib.contains("a"));
    EXPECT_FALSE(load("a").expired()) << "decoded again when asked for again";
}

}  // namespace
}  // namespace auralith::audio
