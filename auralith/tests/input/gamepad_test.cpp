/*
 * Checks gamepad input from single readings up to a whole simulated device. The first tests call
 * read_pad and trigger_pressed directly, or feed Input by hand through sync_pads and the rumble
 * setters. The VirtualPadTest cases set buttons and axes on a virtual SDL controller and then call
 * frame(), which carries the SDL events into Input and updates it. Edges such as nav.confirm are
 * read after frame() returns and last until the next call.
 */
#include "auralith/input.hpp"
#include "fake_clock.hpp"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>

namespace auralith {
namespace {

// The table fits a dead zone of 0.1875 with the rest stretched back to the full range and the sign
// kept: (0.59375 - 0.1875) / (1 - 0.1875) = 0.40625 / 0.8125 = 0.5. The edge value itself still
// reads 0.
TEST(GamepadTest, DeadZoneTable) {
    struct Case {
        float raw, expected;
    };
    const Case cases[] = {
        {0.0f, 0.0f},   {0.1f, 0.0f},       {0.1875f, 0.0f}, {-0.1875f, 0.0f}, {0.59375f, 0.5f},
        {-0.59375f, -0.5f}, {1.0f, 1.0f},   {-1.0f, -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw);
        // Made anew for each case, because read_pad adds the pad's reading into it.
        PadState combined;
        RawPad raw;
        raw.axes[0] = c.raw;
        raw.axes[1] = c.raw;  // SDL reports Y down-positive already: no turning here
        const PadState pad = input::read_pad(raw, input::default_dead_zone, combined);
        EXPECT_FLOAT_EQ(pad.axes[0], c.expected);
        EXPECT_FLOAT_EQ(pad.axes[1], c.expected);
        EXPECT_TRUE(pad.connected);
    }
}

TEST(GamepadTest, TwoPadsAddUpAndCap) {
    PadState combined;
    RawPad a;
    a.axes[0] = 0.7f;
    a.pressed[0] = true;
    a.values[6] = 0.7f;
    RawPad b;
    b.axes[0] = 0.7f;
    b.axes[3] = -0.5f;
    b.values[6] = 0.6f;
    // Both calls share "combined", which gathers the sum, while the returned states describe one
    // pad each.
    const PadState first = input::read_pad(a, input::default_dead_zone, combined);
    const PadState second = input::read_pad(b, input::default_dead_zone, combined);
    // 0.7 becomes 0.5125 / 0.8125 = 0.6308 after the dead zone. Two such pads would give about
    // 1.26, hence the cap of 1 on the next line.
    EXPECT_NEAR(first.axes[0], 0.6308f, 1e-4f);
    EXPECT_FLOAT_EQ(combined.axes[0], 1.0f);
    // The first pad leaves axis 3 at rest, so the sum is the second pad's value alone.
    EXPECT_FLOAT_EQ(combined.axes[3], second.axes[3]);
    EXPECT_TRUE(combined.pressed[0]);
    EXPECT_FALSE(second.pressed[0]);
    EXPECT_FLOAT_EQ(first.values[0], 1.0f);  // a digital button without an analog value
    EXPECT_FLOAT_EQ(combined.values[6], 1.0f);  // 0.7 + 0.6 capped
    EXPECT_TRUE(combined.connected);
}

TEST(GamepadTest, TriggerHysteresis) {
    struct Step {
        float value;
        bool pressed;
    };
    // The trigger goes down at 0.75 and comes up only below 0.65; in between the former state
    // holds. So 0.7 reads pressed after 0.75 but not after 0.64, and the order of the steps
    // matters.
    const Step steps[] = {{0.5f, false}, {0.74f, false}, {0.75f, true}, {0.7f, true},
                          {0.65f, true}, {0.64f, false}, {0.7f, false}, {1.0f, true}};
    bool state = false;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.value);
        state = input::trigger_pressed(state, s.value);
        EXPECT_EQ(state, s.pressed);
    }
}

TEST(GamepadTest, SlotsKeepTheirPadsAndRefillFromTheLowest) {
    testing::FakeClock clock;
    Input input{clock.fn()};
    auto state = [](bool south) {
        PadState s;
        s.connected = true;
        s.pressed[0] = south;
        return s;
    };
    using Slots = std::vector<std::optional<PadId>>;

    // States and ids run in parallel: the first state belongs to pad 10, the second to pad 20. A
    // button already down when its pad appears counts as a press.
    input.sync_pads({state(false), state(true)}, {10, 20});
    EXPECT_EQ(input.pad_slots, (Slots{10, 20}));
    EXPECT_TRUE(input.slot_pressed[1][0]);

    // The gap is kept as an empty slot so that pad 20 does not move to another number.
    input.sync_pads({state(true)}, {20});  // A leaves: B stays in slot 1
    EXPECT_EQ(input.pad_slots, (Slots{std::nullopt, 20}));
    EXPECT_FALSE(input.slot_states[0].connected);
    EXPECT_FALSE(input.slot_pressed[1][0]);  // still held: no new edge

    // Pad 20 is now first in the list but keeps slot 1, so slots follow the id and not the list
    // position. Its button went up, which gives the release edge.
    input.sync_pads({state(false), state(false)}, {20, 30});  // C takes the empty slot 0
    EXPECT_EQ(input.pad_slots, (Slots{30, 20}));
    EXPECT_TRUE(input.slot_released[1][0]);

    // With no gap left, the new pad is added at the end.
    input.sync_pads({state(false), state(false), state(false)}, {20, 30, 40});
    EXPECT_EQ(input.pad_slots, (Slots{30, 20, 40}));

    input.sync_pads({}, {});  // all gone: numbering starts again
    EXPECT_TRUE(input.pad_slots.empty());
    EXPECT_TRUE(input.slot_states.empty());
    input.sync_pads({state(false)}, {50});
    EXPECT_EQ(input.pad_slots, (Slots{50}));
}

TEST(GamepadTest, StopRumbleClearsEveryLevel) {
    testing::FakeClock clock;
    Input input{clock.fn()};
    // Setting slot 1 grows the levels to two entries, slot 0 included. stop_rumble sets levels to
    // zero but keeps that size.
    input.set_slot_rumble(1, 0.5f, 0.25f);
    input.set_all_rumble(1.0f, 1.0f);
    input.update();  // no rumble-capable pad: nothing plays
    EXPECT_FALSE(input.rumble.all_effect.has_value());
    input.stop_rumble();
    EXPECT_EQ(input.rumble.all_levels.strong, 0.0f);
    ASSERT_EQ(input.rumble.slot_levels.size(), 2u);
    EXPECT_EQ(input.rumble.slot_levels[1].weak, 0.0f);
}

// A virtual controller through SDL's own game-controller layer, fed by the
// same event queue the window shell pumps.
class VirtualPadTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        // Input has to exist before the first pump(), which passes the events to it.
        input = std::make_unique<Input>(clock.fn());
        device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                           SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(device, 0) << SDL_GetError();
        pump();
        joystick = SDL_JoystickOpen(device);
        ASSERT_NE(joystick, nullptr) << SDL_GetError();
    }
    // Also runs when SetUp stopped at a failed assertion, so the handle and the index are checked
    // first. Input is destroyed before the SDL subsystem is shut down.
    void TearDown() override {
        if (joystick != nullptr) SDL_JoystickClose(joystick);
        if (device >= 0) SDL_JoystickDetachVirtual(device);
        pump();
        input.reset();
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    // What the window shell does between ticks.
    void pump() {
        SDL_PumpEvents();
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) input->handle_sdl_event(event);
    }
    // end_frame comes before update, not after it, so that the edges update finds are still there
    // for the test to read.
    void frame() {
        pump();
        input->end_frame();
        input->update();
    }
    // The virtual device's trigger axes span the whole joystick range, which
    // SDL's mapping turns into 0..1.
    void set_trigger(SDL_GameControllerAxis axis, float value) {
        // 0 maps to -32768 and 1 to 32767; 0.8 gives 52428 - 32768 = 19660.
        SDL_JoystickSetVirtualAxis(joystick, axis, static_cast<Sint16>(std::lround(value * 65535.0f) - 32768));
    }

    testing::FakeClock clock;
    std::unique_ptr<Input> input;
    // -1 and a null joystick mean that there is nothing to detach or close.
    int device = -1;
    SDL_Joystick* joystick = nullptr;
};

TEST_F(VirtualPadTest, SouthButtonGivesAConfirmEdge) {
    frame();
    EXPECT_TRUE(input->gamepad_connected());
    EXPECT_EQ(input->pad_slots.size(), 1u);
    EXPECT_FALSE(input->nav.confirm);

    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
    frame();
    EXPECT_TRUE(input->nav.confirm);
    EXPECT_TRUE(input->pad_pressed[static_cast<std::size_t>(PadControl::South)]);
    // The button is still down, but confirm is an edge and shows for one frame only.
    frame();
    EXPECT_FALSE(input->nav.confirm);

    // A goes up and B goes down within one frame, and both edges must be seen.
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 0);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_B, 1);
    frame();
    EXPECT_TRUE(input->nav.back);
    EXPECT_FALSE(input->nav.pause);
    EXPECT_TRUE(input->pad_released[static_cast<std::size_t>(PadControl::South)]);

    // B stays held from here on; a held button does not hide the new edges of others.
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_DPAD_UP, 1);
    frame();
    EXPECT_TRUE(input->nav.up);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_START, 1);
    frame();
    EXPECT_TRUE(input->nav.pause);
    EXPECT_TRUE(input->nav.start);
}

TEST_F(VirtualPadTest, StickDownAndTriggerThresholds) {
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, 32767);  // pushed down
    frame();
    EXPECT_FLOAT_EQ(input->pad.axes[1], 1.0f);
    EXPECT_TRUE(input->nav.down);

    const auto lt = static_cast<std::size_t>(PadControl::LeftTrigger2);
    set_trigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0.7f);
    frame();
    EXPECT_FALSE(input->pad.pressed[lt]);
    // The trigger value has no dead zone taken off: 0.7 stays 0.7, where a stick would read
    // 0.6308.
    EXPECT_NEAR(input->pad.values[lt], 0.7f, 1e-3f);
    set_trigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0.8f);
    frame();
    EXPECT_TRUE(input->pad.pressed[lt]);
    // The same 0.7 that did not press the trigger now keeps it pressed, because 0.8 came before.
    // Only 0.6, below the release limit, lets go.
    set_trigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0.7f);
    frame();
    EXPECT_TRUE(input->pad.pressed[lt]);
    set_trigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0.6f);
    frame();
    EXPECT_FALSE(input->pad.pressed[lt]);
}

TEST_F(VirtualPadTest, DisconnectEmptiesTheSlots) {
    frame();
    ASSERT_TRUE(input->gamepad_connected());
    SDL_JoystickClose(joystick);
    // Clearing both fields keeps TearDown from closing and detaching the device a second time.
    joystick = nullptr;
    SDL_JoystickDetachVirtual(device);
    device = -1;
    frame();
    EXPECT_FALSE(input->gamepad_connected());
    EXPECT_TRUE(input->pad_slots.empty());
}

}  // namespace
}  // namespace auralith
