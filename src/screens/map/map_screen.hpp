#pragma once
// The act map by ear. Nothing is drawn: the player moves a focus over the
// nodes of the act's map, hears each node's kind as a sound and a spoken
// description of it, and steps onto the next node with two presses of Enter
// on the same node. The run flow turns the node into its room's screen,
// which this screen pushes. Between rooms it answers quick questions (hit
// points, gold, the act's boss, a summary of what lies ahead), keeps the
// player's marks, steps through the points of interest and opens the deck
// and relic lists, the potions, the help and the pause menu.
//
// The screen never keeps the run: it looks the `Run` up in the App's state
// store on every use. With no run held, or a run that has ended, it pops
// itself on its next update. Its keys act on their first press only, so a
// held key never repeats an action. Main thread only.
#include <auralith/screen.hpp>
#include <auralith/transition.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "run/map.hpp"

namespace auralith {
class App;
}

namespace naipora {
struct Run;
}

namespace naipora::screens {

class MapScreen : public auralith::Screen {
public:
    // A new run: the introduction is read before the act is announced.
    static std::unique_ptr<MapScreen> for_new_run();
    // A continued run; `open_node` is the node whose room was open when the
    // run was saved, entered again on the first update without asking. Such
    // a map says nothing on entry but the act's line, and that only with
    // the room's entry queued behind it.
    static std::unique_ptr<MapScreen> for_continued_run(std::optional<std::uint64_t> open_node);

    std::string_view name() const override { return "mapa"; }
    void on_enter(auralith::App& app) override;
    void on_resume(auralith::App& app) override;
    auralith::Transition update(auralith::App& app) override;

    // ---- what the player hears (map_descriptions.cpp) ----
    // "mapa-nodo-<kind>".
    static std::string node_kind_name(const auralith::App& app, NodeKind kind);
    // Where a node is, how far, what the player did with it, how the road
    // branches after it and what else its floor offers.
    static std::string node_description(const auralith::App& app, std::uint64_t node);
    // One branch from `from` to `to`: left, straight on or right, its kind
    // and column.
    static std::string branch_text(const auralith::App& app, std::uint64_t from, std::uint64_t to);
    // The "mapa-camino" of each node of `nodes` but `skip`, in order.
    static std::vector<std::string> path_text(const auralith::App& app, std::span<const std::uint64_t> nodes,
                                              std::uint64_t skip);
    // The act and the hit points.
    static std::string status_line(const auralith::App& app);
    // The kinds still ahead, from the focus when it can be reached, else
    // from the act's start; kept for Ctrl+L and spoken.
    void summary(auralith::App& app);

    // ---- moves and actions ----
    // Speaks with interrupt and keeps the text for Ctrl+L.
    void speak(auralith::App& app, std::string text);
    // To a node ("mapa/mover", its sound and description), or against an
    // edge ("mapa/borde", nothing else changes).
    void move_focus(auralith::App& app, std::optional<std::uint64_t> target);
    void announce_node_sound(auralith::App& app);
    void focus_up(auralith::App& app);
    void focus_down(auralith::App& app);
    void focus_sideways(auralith::App& app, int step);
    // The focus back on the first next step; the way back is forgotten.
    void reset_focus(const auralith::App& app);
    void step_point_of_interest(auralith::App& app, int direction);
    auralith::Transition travel(auralith::App& app);
    void announce_act(auralith::App& app);
    // "partida-acto": the act's number and title.
    static std::string act_line(const auralith::App& app);
    static std::unique_ptr<auralith::Screen> deck_screen(const auralith::App& app);
    static std::unique_ptr<auralith::Screen> relics_screen(const auralith::App& app);

    // ---- state ----
    std::optional<std::uint64_t> focus;            // none only with nothing to focus
    std::optional<std::uint64_t> pending_confirm;  // Enter pressed once on this node
    std::optional<std::uint64_t> pending_travel;   // entered on the next update without asking
    std::vector<std::uint64_t> up_history;         // nodes left by upward moves
    std::string last_text;
    bool poi_all = false;  // points of interest of the whole map, not only those ahead
    bool intro_pending = false;
    bool leave = false;  // no run to show: the next update pops
    std::uint8_t announced_act = 0;

private:
    // The held run, or nothing after which the screen leaves.
    const Run* usable_run(const auralith::App& app);
    // The nodes the hero can step to next.
    static std::vector<std::uint64_t> first_steps(const Run& run);
    // The current node's description, or where the act's road starts.
    static std::string standing_text(const auralith::App& app, const Run& run);
    void play_act_music(auralith::App& app, float fade);
    // The act, the status line and the focused node queued.
    void announce_arrival(auralith::App& app);
    auralith::Transition handle_ctrl_keys(auralith::App& app);
    auralith::Transition handle_plain_keys(auralith::App& app);
    void toggle_mark(auralith::App& app);
};

// The ids ordered by their node's lane, keeping the order of equal lanes.
std::vector<std::uint64_t> sorted_by_lane(const Map& map, std::vector<std::uint64_t> ids);

}  // namespace naipora::screens
