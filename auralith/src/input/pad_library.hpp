#pragma once
// SDL's game-controller layer as the input state needs it: controllers
// opened and closed on their connection events, per-pad readings with the
// analog-trigger thresholds applied here, and rumble on a set of pads.
// SDL keeps each controller's button and axis state up to date as the
// window's event queue is pumped; this class only reads it.
#include "auralith/input/gamepad.hpp"

#include <SDL2/SDL.h>

#include <memory>
#include <string>
#include <vector>

namespace auralith::input {

class PadLibrary {
public:
    // Starts SDL's game-controller subsystem and opens the controllers
    // already present; nothing, with `error` set, when it cannot start.
    static std::unique_ptr<PadLibrary> open(std::string& error);
    ~PadLibrary();
    PadLibrary(const PadLibrary&) = delete;
    PadLibrary& operator=(const PadLibrary&) = delete;

    void handle_event(const SDL_Event& event);

    // Every attached pad in opening order, with its id.
    void read(std::vector<RawPad>& raws, std::vector<PadId>& ids);

    // Attached pads that have rumble motors, in opening order.
    std::vector<PadId> rumble_pads() const;

    // Sets both motors on every listed pad (0..1); false with SDL's error
    // text when a pad refuses.
    bool rumble(const std::vector<PadId>& pads, float strong, float weak, std::string& error);

private:
    PadLibrary() = default;
    void open_device(int device_index);
    void close_pad(PadId id);

    struct Pad {
        SDL_GameController* controller = nullptr;
        PadId id = -1;
        bool left_trigger = false;  // hysteresis state of the analog triggers
        bool right_trigger = false;
    };
    std::vector<Pad> pads_;
};

}  // namespace auralith::input
