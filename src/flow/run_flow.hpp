#pragma once
// The run's life cycle on the engine: starting a run, saving it, telling
// whether a saved run exists and continuing it, travelling into a node and
// turning its room into a screen, closing a room, taking a fight's result
// back, changing acts and ending the run. The run under way is the `Run` in
// the App's state store; the room screens look it up on every use and close
// their room through `node_done`.
//
// What the storage document promises after a crash at any moment: each step
// below is one `Storage::apply`, so "partida" always holds a run in state
// `Map` and "partida-nodo" says whether its node's room was open:
//   new run       remove "partida-nodo", set "partida"
//   travel        set "partida-nodo", set "partida" (the run before the
//                 node), set "meta" when the run met an enemy it lacks
//   room closed   remove "partida-nodo", set "partida"
//   act changed   remove "partida-nodo", set "partida"
//   run ended     set "meta", remove "partida", remove "partida-nodo"
// (after the act 3 boss the act change and the end are one write). An ended
// run is never continuable, a run is never counted twice, and a closed room
// is never lost. A stored "partida" that cannot be read or fails validation,
// or a "meta" that cannot be read, is copied to "partida-danada" or
// "meta-danada" in the same write that replaces it, with a warning.
//
// Main thread only; every write has reached the disk (or failed, reported
// in the log and told to the player once) when the operation returns.
#include <auralith/screen.hpp>
#include <auralith/transition.hpp>

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "core/combat_setup.hpp"
#include "run/meta.hpp"
#include "run/node_room.hpp"
#include "run/run.hpp"
#include "screens/combat/combat_screen.hpp"

namespace auralith {
class App;
}

namespace naipora::run {

// Storage keys of the run and the progress record.
inline constexpr std::string_view KEY_RUN = "partida";
inline constexpr std::string_view KEY_OPEN_NODE = "partida-nodo";
inline constexpr std::string_view KEY_META = "meta";
inline constexpr std::string_view KEY_RUN_DAMAGED = "partida-danada";
inline constexpr std::string_view KEY_META_DAMAGED = "meta-danada";

// ---- starting, saving, continuing ----

// A fresh run in the options' region, held in the App and saved; any room
// of an earlier run is forgotten in the same write.
void start_new_run(auralith::App& app, std::uint64_t seed, std::uint8_t desesperacion);
// Writes the held run under "partida". False when no run is held, when it
// is not on the map (such a save would not load), or when the document did
// not reach the disk, for callers that tell the player.
bool save_run(auralith::App& app);
// A readable, valid saved run exists (checked, not held). Writes nothing.
bool has_saved_run(auralith::App& app);
// A saved run exists that the game refuses (unreadable, of a newer version,
// or failing its checks); it stays stored until a new run keeps it aside.
bool has_refused_run(auralith::App& app);

enum class ContinueStatus : std::uint8_t {
    Map = 0,       // loaded; no room was open
    OpenRoom = 1,  // loaded; the room of `node` was open: enter it again
    NoRun = 2,     // no readable saved run; nothing loaded
};
struct ContinueResult {
    ContinueStatus status = ContinueStatus::NoRun;
    std::uint64_t node = 0;  // only with OpenRoom
};
// Loads the saved run into the App in the options' current region. Writes
// nothing.
ContinueResult continue_run(auralith::App& app);

// ---- the progress record ----

// The stored record; the empty record when absent or unreadable.
Meta read_meta(const auralith::App& app);
// The one writer of "meta" (the end of a run, the enemies met, a recruit);
// keeps an unreadable stored record aside first. True when it reached disk.
bool save_meta(auralith::App& app, const Meta& meta);
// Copies the run's `seen_enemies` into the record; writes only when it grew.
void record_seen_enemies(auralith::App& app);

// ---- travelling and rooms ----

// Steps onto a node the hero can reach: saves the run before the node with
// the node marked open, enters it and returns its room's screen. Nothing,
// with nothing written, when the run is not on the map or the node is out
// of reach.
std::unique_ptr<auralith::Screen> travel_to(auralith::App& app, std::uint64_t node);
// The screen of a room: a fight of the run with `after_combat_callback`, or
// the room's own screen.
std::unique_ptr<auralith::Screen> room_screen(auralith::App& app, NodeRoom room);
// Closes the open room: back on the map, the node no longer open, the run
// saved, in one write. The only way a room closes. True when it reached disk.
bool node_done(auralith::App& app);

// ---- fights, acts and the end ----

// The completion callback of every fight of a run (map nodes and events).
auralith::Transition after_combat_callback(auralith::App& app, screens::CombatResult result);
// Abandoned or lost: the end of the run. Won: the rewards screen in place of
// the fight. Saves nothing: until the rewards are left, the saved run is the
// one from before the node.
auralith::Transition after_combat(auralith::App& app, screens::CombatResult result);
// The rewards after a boss are left: the next act (Pop back to the map,
// with the act's `ActChange` held for its announcement) or, after the third,
// the end of the run as won.
auralith::Transition act_completed(auralith::App& app);
// Ends the held run as won or lost: updates and writes the progress record,
// removes the saved run, and replaces the current screen with the end screen.
auralith::Transition finish_run(auralith::App& app, bool won);

// ---- fights outside a run ----

// The practice fight and the self-test: the starter deck and "termo-cafe",
// 70 hp, 99 gold, the options' automatic rhythm and region. No run involved.
CombatSetup quick_combat_setup(const auralith::App& app, std::span<const std::string_view> enemies, std::uint64_t seed);

}  // namespace naipora::run
