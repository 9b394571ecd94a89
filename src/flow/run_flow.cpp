#include "flow/run_flow.hpp"

#include <auralith/app.hpp>
#include <auralith/fatal_error.hpp>

namespace naipora::run {

namespace {
[[noreturn]] void pending(const char* what) { auralith::fatal(std::string("unimplemented ") + what); }
}  // namespace

void start_new_run(auralith::App&, std::uint64_t, std::uint8_t) { pending("start_new_run"); }
bool save_run(auralith::App&) { pending("save_run"); }
bool has_saved_run(auralith::App&) { pending("has_saved_run"); }
ContinueResult continue_run(auralith::App&) { pending("continue_run"); }
Meta read_meta(const auralith::App&) { pending("read_meta"); }
bool save_meta(auralith::App&, const Meta&) { pending("save_meta"); }
void record_seen_enemies(auralith::App&) { pending("record_seen_enemies"); }
std::unique_ptr<auralith::Screen> travel_to(auralith::App&, std::uint64_t) { pending("travel_to"); }
std::unique_ptr<auralith::Screen> room_screen(auralith::App&, NodeRoom) { pending("room_screen"); }
bool node_done(auralith::App&) { pending("node_done"); }
auralith::Transition after_combat_callback(auralith::App&, screens::CombatResult) { pending("after_combat"); }
auralith::Transition after_combat(auralith::App&, screens::CombatResult) { pending("after_combat"); }
auralith::Transition act_completed(auralith::App&) { pending("act_completed"); }
auralith::Transition finish_run(auralith::App&, bool) { pending("finish_run"); }
CombatSetup quick_combat_setup(const auralith::App&, std::span<const std::string_view>, std::uint64_t) {
    pending("quick_combat_setup");
}

}  // namespace naipora::run
