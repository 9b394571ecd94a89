/*
 * Pins the number of each sampled Key, the name stored under that number, and the mapping from SDL
 * scancodes to keys. The first test ties enum values to positions in key_names, the second samples
 * the mapping with known codes and with codes outside SDL's range, and the third walks the whole
 * scancode range to see which keys can be produced at all. The tests share no state.
 */
#include "auralith/input/keys.hpp"

#include <SDL2/SDL_scancode.h>
#include <gtest/gtest.h>

#include <set>

namespace auralith {
namespace {

TEST(KeysTest, NamesFollowTheNumberedOrder) {
    EXPECT_EQ(key_names.size(), 194u);
    EXPECT_EQ(key_name(Key::Backquote), "Backquote");
    EXPECT_EQ(key_name(Key::KeyA), "KeyA");
    // The numbers are written as literals, so adding or moving a key in the middle of the enum
    // fails here. F1 at 159 and F35 at 193 leave room for exactly 35 function keys.
    EXPECT_EQ(static_cast<int>(Key::KeyA), 19);
    EXPECT_EQ(static_cast<int>(Key::Enter), 57);
    EXPECT_EQ(static_cast<int>(Key::ArrowUp), 82);
    EXPECT_EQ(static_cast<int>(Key::Escape), 114);
    EXPECT_EQ(key_name(Key::Katakana), "Katakana");
    EXPECT_EQ(static_cast<int>(Key::F1), 159);
    EXPECT_EQ(key_name(Key::F35), "F35");
    EXPECT_EQ(static_cast<int>(Key::F35), 193);
    // A set drops duplicates, so 194 entries left means that no two keys share a name.
    EXPECT_EQ(std::set<std::string_view>(key_names.begin(), key_names.end()).size(), 194u);
}

TEST(KeysTest, ScancodesMapToPhysicalKeys) {
    struct Case {
        // A plain int, so that rows can hold values outside SDL's enum, such as -1 and 100000.
        int scancode;
        std::optional<Key> key;
    };
    const Case cases[] = {
        {SDL_SCANCODE_A, Key::KeyA},
        {SDL_SCANCODE_Z, Key::KeyZ},
        {SDL_SCANCODE_1, Key::Digit1},
        {SDL_SCANCODE_0, Key::Digit0},
        {SDL_SCANCODE_RETURN, Key::Enter},
        {SDL_SCANCODE_KP_ENTER, Key::NumpadEnter},
        {SDL_SCANCODE_ESCAPE, Key::Escape},
        {SDL_SCANCODE_SPACE, Key::Space},
        {SDL_SCANCODE_UP, Key::ArrowUp},
        {SDL_SCANCODE_LEFT, Key::ArrowLeft},
        {SDL_SCANCODE_KP_8, Key::Numpad8},
        {SDL_SCANCODE_LALT, Key::AltLeft},
        {SDL_SCANCODE_RCTRL, Key::ControlRight},
        {SDL_SCANCODE_GRAVE, Key::Backquote},
        {SDL_SCANCODE_APOSTROPHE, Key::Quote},
        {SDL_SCANCODE_NONUSBACKSLASH, Key::IntlBackslash},
        {SDL_SCANCODE_F1, Key::F1},
        {SDL_SCANCODE_F24, Key::F24},
        {SDL_SCANCODE_UNKNOWN, std::nullopt},
        {SDL_SCANCODE_KP_00, std::nullopt},
        {-1, std::nullopt},
        {SDL_NUM_SCANCODES, std::nullopt},
        {100000, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scancode);
        EXPECT_EQ(input::key_from_scancode(c.scancode), c.key);
    }
}

TEST(KeysTest, EveryKeyWithAScancodeIsReachable) {
    // Keys SDL has no scancode for; every other key must come from some scancode.
    const std::set<Key> absent = {Key::Fn,      Key::FnLock,   Key::NumpadStar, Key::WakeUp, Key::Meta,
                                  Key::Hyper,   Key::Turbo,    Key::Resume,     Key::Suspend, Key::Hiragana,
                                  Key::Katakana};
    std::set<Key> reached;
    for (int code = 0; code < SDL_NUM_SCANCODES; ++code) {
        if (auto key = input::key_from_scancode(code)) reached.insert(*key);
    }
    for (std::size_t i = 0; i < key_count; ++i) {
        const auto key = static_cast<Key>(i);
        // Relies on the enum order: F25 to F35 have the numbers after F24, and SDL has no
        // scancodes for them.
        const bool beyond_f24 = key > Key::F24;
        SCOPED_TRACE(std::string(key_name(key)));
        // Compares both ways: a key that should be reachable and is not fails, and so does a
        // listed key that becomes reachable.
        EXPECT_EQ(reached.count(key) == 1, absent.count(key) == 0 && !beyond_f24);
    }
}

}  // namespace
}  // namespace auralith
