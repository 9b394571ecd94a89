#pragma once
// The treasure room: one chest holding the relic drawn when the node was
// entered (or none, when no relic was left to draw). Opening it gains the
// relic; "salir" then leaves and saves the run (`run::node_done`). No other
// key acts here.
#include <auralith/menu.hpp>
#include <auralith/screen.hpp>
#include <auralith/transition.hpp>

#include <cstdint>
#include <optional>
#include <string_view>

#include "screens/rooms/room_menu.hpp"

namespace auralith {
class App;
}

namespace naipora::screens {

class TreasureScreen : public auralith::Screen {
public:
    explicit TreasureScreen(std::optional<std::string_view> chest_relic);

    std::string_view name() const override { return "tesoro"; }
    void on_enter(auralith::App& app) override;
    void on_resume(auralith::App& app) override { resume_menu(menu, app); }
    auralith::Transition update(auralith::App& app) override;

    // "abrir" while closed, "salir" once opened.
    void rebuild_menu(auralith::App& app);

    auralith::Menu menu;
    std::optional<std::string_view> relic;
    bool opened = false;
    std::uint8_t variant = 0;
};

}  // namespace naipora::screens
