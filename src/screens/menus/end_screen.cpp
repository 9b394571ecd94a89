#include "screens/menus/end_screen.hpp"

#include <auralith/app.hpp>

#include <algorithm>
#include <utility>
#include <vector>

#include "flow/run_flow.hpp"
#include "screens/rooms/room_menu.hpp"
#include "sounds/sound_names.hpp"
#include "text/lookup.hpp"

namespace naipora::run {

namespace {

namespace key {
constexpr MessageKey ganada{"partida-ganada"};
constexpr MessageKey perdida{"partida-perdida"};
constexpr std::string_view victoria = "victoria";  // numbered: victoria-1, victoria-2, ...
constexpr std::string_view derrota = "derrota";
// Six arguments: the list holds five a line, and the check merges the lines
// of one key.
constexpr MessageKey resumen{"fin-resumen", {"acto", "piso", "combates", "elites", "jefes"}};
constexpr MessageKey resumen_oro{"fin-resumen", {"oro"}};
constexpr MessageKey desbloqueo{"fin-desbloqueo", {"n"}};
constexpr MessageKey volver{"fin-volver"};
}  // namespace key

constexpr MessageKey END_SCREEN_KEYS[] = {
    key::ganada,          key::perdida,          key::resumen, key::resumen_oro, key::desbloqueo, key::volver,
    {"victoria-1"},       {"victoria-2"},        {"victoria-3"}, {"victoria-4"},
    {"derrota-1"},        {"derrota-2"},         {"derrota-3"},  {"derrota-4"},
};

auralith::MenuItem text_line(std::string id, std::string label) {
    auralith::MenuItem item(std::move(id), std::move(label));
    item.role = auralith::ItemRole::None;
    return item;
}

// The floor of the node last entered in the act; 0 before the first.
std::uint8_t last_floor(const Run& run) {
    if (!run.pos || *run.pos >= run.map.nodes.size()) return 0;
    return run.map.nodes[*run.pos].floor;
}

}  // namespace

std::unique_ptr<auralith::MenuScreen> end_screen(auralith::App& app, const Run& run, bool won) {
    app.audio.stop_music(1.0f);
    app.audio.play(won ? sounds::stingers::PARTIDA_GANADA : sounds::stingers::DERROTA, {});

    std::string title = app.i18n.tr(won ? key::ganada.key : key::perdida.key);
    const std::uint8_t variant = text_region_variant(app);
    std::vector<auralith::MenuItem> items;
    items.push_back(text_line("frase", variant_text(app, won ? key::victoria : key::derrota, variant)));
    items.push_back(text_line(
        "resumen", text::tr(app.i18n, key::resumen.key,
                            {{"acto", run.act},
                             {"piso", last_floor(run)},
                             {"combates", run.stats.combats},
                             {"elites", run.stats.elites},
                             {"jefes", run.stats.bosses},
                             {"oro", run.stats.gold_earned}})));
    // The end of the run has stored the record with any level this win
    // opened; a stored level beyond the ladder is read as its top. The line
    // says the level is open, true also when it was open before this win.
    const std::uint8_t unlocked = std::min(read_meta(app).desesperacion_max, DESESPERACION_MAX);
    if (won && run.desesperacion < unlocked)
        items.push_back(text_line("desbloqueo", text::tr(app.i18n, key::desbloqueo.key, {{"n", unlocked}})));
    items.emplace_back("volver", app.i18n.tr(key::volver.key));

    auto screen = std::make_unique<auralith::MenuScreen>(auralith::Menu(std::move(title), std::move(items)), "fin");
    screen->on_activate = &end_screen_on_item;
    return screen;
}

std::span<const MessageKey> end_screen_keys() { return END_SCREEN_KEYS; }

auralith::Transition end_screen_on_item(auralith::App& app, const std::string& item) {
    if (item != "volver") return {};
    app.take_state<Run>();
    return auralith::Transition::pop_n(2);
}

}  // namespace naipora::run
