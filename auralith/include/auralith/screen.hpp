#pragma once
// A screen: everything the player deals with (a menu, the settings form, a
// fight). The App keeps screens on a stack and updates only the top one, once
// per tick; a screen asks for changes to the stack by returning a Transition
// and never touches the stack itself.
#include <string_view>

namespace auralith {

class App;
struct Transition;

class Screen {
public:
    virtual ~Screen() = default;

    // For the debug lines of push and pop ("menu", "settings", "combate").
    virtual std::string_view name() const = 0;
    // Before the screen is on the stack: the stack still shows the old top.
    virtual void on_enter(App& app) = 0;
    // After the screen left the stack, before it is destroyed.
    virtual void on_exit(App& app);
    // On the new top after a plain pop.
    virtual void on_resume(App& app);
    // On the top, just before another screen is pushed over it.
    virtual void on_cover(App& app);
    // Once per tick while on top; the frame time is in App::dt.
    virtual Transition update(App& app) = 0;
    // On the top when the window loses focus; applied at once.
    virtual Transition on_focus_lost(App& app);
};

}  // namespace auralith

#include <auralith/transition.hpp>
