/*
 * Keeps the open SDL controllers in pads_ and turns their state into RawPad readings. open starts
 * the subsystem and opens the controllers already there; handle_event then adds and removes
 * entries as devices come and go. read samples the attached pads and carries trigger state from
 * call to call, while rumble_pads and rumble find the motors and drive them by id. The ids are SDL
 * instance ids, which stay the same for a whole connection while positions in the list shift.
 */
#include "input/pad_library.hpp"

#include "auralith/log.hpp"
#include "auralith/numeric.hpp"

#include <algorithm>
#include <cmath>

namespace auralith::input {
namespace {

// The logger is fetched on first use and then kept, not at static initialisation.
std::shared_ptr<spdlog::logger> logger() {
    static const auto instance = log::get("auralith::input");
    return instance;
}

// SDL button of each digital `PadControl`; the analog triggers (6, 7) are axes.
constexpr SDL_GameControllerButton button_of[pad_control_count] = {
    SDL_CONTROLLER_BUTTON_A,             // South
    SDL_CONTROLLER_BUTTON_B,             // East
    SDL_CONTROLLER_BUTTON_X,             // West
    SDL_CONTROLLER_BUTTON_Y,             // North
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER,  // LeftTrigger
    SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, // RightTrigger
    SDL_CONTROLLER_BUTTON_INVALID,       // LeftTrigger2
    SDL_CONTROLLER_BUTTON_INVALID,       // RightTrigger2
    SDL_CONTROLLER_BUTTON_BACK,          // Select
    SDL_CONTROLLER_BUTTON_START,         // Start
    SDL_CONTROLLER_BUTTON_LEFTSTICK,     // LeftThumb
    SDL_CONTROLLER_BUTTON_RIGHTSTICK,    // RightThumb
    SDL_CONTROLLER_BUTTON_DPAD_UP,
    SDL_CONTROLLER_BUTTON_DPAD_DOWN,
    SDL_CONTROLLER_BUTTON_DPAD_LEFT,
    SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
    SDL_CONTROLLER_BUTTON_GUIDE,         // Mode
};

constexpr SDL_GameControllerAxis stick_of[4] = {
    SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY, SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY};

// Sint16 reaches -32768, which divides to just below -1, hence the clamp.
float axis_unit(Sint16 raw) { return std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f); }

// A level of 0.5 gives 32767.5, which rounds to 32768. Levels outside 0..1 are clamped first.
Uint16 motor(float level) {
    return auralith::saturate_cast<Uint16>(std::round(std::clamp(level, 0.0f, 1.0f) * 65535.0f));
}

}  // namespace

std::unique_ptr<PadLibrary> PadLibrary::open(std::string& error) {
    // Positional south/east buttons on every controller family.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    // On failure no object exists yet, so the destructor's SDL_QuitSubSystem stays paired with a
    // successful start.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<PadLibrary> library(new PadLibrary());
    const int count = SDL_NumJoysticks();
    for (int i = 0; i < count; ++i) library->open_device(i);
    return library;
}

// Controllers must be closed while the subsystem is still running, so the quit comes last.
PadLibrary::~PadLibrary() {
    for (Pad& pad : pads_) SDL_GameControllerClose(pad.controller);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// device_index is a position among the joysticks present now and can shift as they come and go, so
// the instance id is what gets stored.
void PadLibrary::open_device(int device_index) {
    if (SDL_IsGameController(device_index) != SDL_TRUE) return;
    const PadId id = SDL_JoystickGetDeviceInstanceID(device_index);
    if (id < 0) return;
    // The controllers present at start also arrive as "added" events.
    for (const Pad& pad : pads_) {
        // A second entry for the same controller would make read report the pad twice.
        if (pad.id == id) return;
    }
    SDL_GameController* controller = SDL_GameControllerOpen(device_index);
    if (controller == nullptr) {
        logger()->warn("input: could not open gamepad {}: {}", device_index, SDL_GetError());
        return;
    }
    const char* name = SDL_GameControllerName(controller);
    logger()->info("input: gamepad connected: {} (id {})", name != nullptr ? name : "unknown", id);
    pads_.push_back(Pad{controller, id});
}

void PadLibrary::close_pad(PadId id) {
    for (std::size_t i = 0; i < pads_.size(); ++i) {
        if (pads_[i].id != id) continue;
        logger()->info("input: gamepad disconnected (id {})", id);
        SDL_GameControllerClose(pads_[i].controller);
        // Later entries move down, which keeps the opening order. The loop stops here because
        // open_device lets each id in only once.
        pads_.erase(pads_.begin() + static_cast<std::ptrdiff_t>(i));
        return;
    }
}

void PadLibrary::handle_event(const SDL_Event& event) {
    switch (event.type) {
        // For an added event, which is a device index, but for a removed event it is an instance
        // id, so the two calls take different kinds of number.
        case SDL_CONTROLLERDEVICEADDED: open_device(event.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: close_pad(event.cdevice.which); break;
        default: break;  // buttons and axes: SDL already updated the controller's state
    }
}

// Appends to both lists without clearing them, one entry to each per pad, so lists that start at
// equal length stay matched by position.
void PadLibrary::read(std::vector<RawPad>& raws, std::vector<PadId>& ids) {
    for (Pad& pad : pads_) {
        if (SDL_GameControllerGetAttached(pad.controller) != SDL_TRUE) continue;
        RawPad raw;
        for (std::size_t c = 0; c < pad_control_count; ++c) {
            // The two analog trigger slots are skipped here and filled from their axes below.
            if (button_of[c] == SDL_CONTROLLER_BUTTON_INVALID) continue;
            raw.pressed[c] = SDL_GameControllerGetButton(pad.controller, button_of[c]) != 0;
        }
        const float left = std::clamp(
            static_cast<float>(SDL_GameControllerGetAxis(pad.controller, SDL_CONTROLLER_AXIS_TRIGGERLEFT)) / 32767.0f, 0.0f, 1.0f);
        const float right = std::clamp(
            static_cast<float>(SDL_GameControllerGetAxis(pad.controller, SDL_CONTROLLER_AXIS_TRIGGERRIGHT)) / 32767.0f, 0.0f, 1.0f);
        // The former pressed state goes in with the new reading, so these flags must live with the
        // pad between calls.
        pad.left_trigger = trigger_pressed(pad.left_trigger, left);
        pad.right_trigger = trigger_pressed(pad.right_trigger, right);
        raw.pressed[static_cast<std::size_t>(PadControl::LeftTrigger2)] = pad.left_trigger;
        raw.pressed[static_cast<std::size_t>(PadControl::RightTrigger2)] = pad.right_trigger;
        raw.values[static_cast<std::size_t>(PadControl::LeftTrigger2)] = left;
        raw.values[static_cast<std::size_t>(PadControl::RightTrigger2)] = right;
        // SDL's Y axes are already down-positive.
        for (std::size_t a = 0; a < 4; ++a) raw.axes[a] = axis_unit(SDL_GameControllerGetAxis(pad.controller, stick_of[a]));
        raws.push_back(raw);
        ids.push_back(pad.id);
    }
}

std::vector<PadId> PadLibrary::rumble_pads() const {
    std::vector<PadId> out;
    for (const Pad& pad : pads_) {
        if (SDL_GameControllerGetAttached(pad.controller) == SDL_TRUE && SDL_GameControllerHasRumble(pad.controller) == SDL_TRUE) {
            out.push_back(pad.id);
        }
    }
    return out;
}

// Tries every listed pad even after one refuses, and error keeps the last message. An id that is
// not open is passed over and does not make the result false.
bool PadLibrary::rumble(const std::vector<PadId>& ids, float strong, float weak, std::string& error) {
    bool ok = true;
    for (const PadId id : ids) {
        for (const Pad& pad : pads_) {
            if (pad.id != id) continue;
            // SDL caps one request at 0xFFFF ms; the upkeep renews sustained effects.
            if (SDL_GameControllerRumble(pad.controller, motor(strong), motor(weak), 0xFFFF) != 0) {
                error = SDL_GetError();
                ok = false;
            }
        }
    }
    return ok;
}

}  // namespace auralith::input
