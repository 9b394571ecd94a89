// Rhythm moves: a count-in and one tick per hit scheduled on the audio
// clock, Space presses judged against the ticks, and the per-hit results
// handed to the rules. Presses and landings are judged on the clock the
// player hears (Audio::heard_now), so a device's buffer does not make a
// press on the beat count late.
#include <auralith/app.hpp>

#include <algorithm>
#include <cmath>

#include "announce/sounds.hpp"
#include "screens/combat/combat_screen.hpp"
#include "screens/combat/screen_helpers.hpp"
#include "sounds/sound_names.hpp"
#include "text/enemies.hpp"

namespace naipora::screens {

using auralith::App;

namespace {

constexpr double kLeadIn = 1.6;             // seconds from the set-up to the first count-in tick
// Serves as a floor for the tempo, so a beat lasts 2 seconds at most.
constexpr std::uint32_t kSlowestTempo = 30;  // beats per minute
constexpr double kCarbonWidening = 0.04;     // seconds added by the relic "baston-carbono"
constexpr float kStemFade = 0.4f;

// The rhythm and harmony stems while a move plays, by music state (calm,
// normal, tension, danger, finish), and with adaptive music off.
constexpr std::array<float, 5> kDuckedRitmo = {0.0f, 0.25f, 0.25f, 0.25f, 0.25f};
constexpr std::array<float, 5> kDuckedArmonia = {0.7f, 0.7f, 0.35f, 0.0f, 0.7f};
constexpr float kDuckedRitmoFlat = 0.25f;
constexpr float kDuckedArmoniaFlat = 0.7f;
constexpr std::size_t kRitmoStem = 1;
constexpr std::size_t kArmoniaStem = 2;

// With start_at the cue is scheduled for that time on the audio clock, as the count-in and the
// ticks are; without it no start time is set, as for the block and impact sounds that answer a
// judgement.
void play_at(App& app, std::string_view name, float pan, std::optional<double> start_at = std::nullopt) {
    auralith::audio::PlayParams params;
    params.bus = "sfx";
    params.pan = pan;
    params.start_at = start_at;
    (void)app.audio.play(name, std::move(params));
}

}  // namespace

// Seconds per beat. A tempo under the floor, zero included, counts as 30, which also keeps the
// division defined: 120 gives 0.5, 0 gives 2.0.
double rhythm_beat(std::uint32_t tempo) { return 60.0 / static_cast<double>(std::max(tempo, kSlowestTempo)); }

// Offsets are in beats from the first count-in tick, whose partner falls on beat 1. Without a
// pattern the hits fall on beats 2, 3, 4 and so on. With one, bit k, lowest first, sets the gap
// before hit k: a whole beat when set, half when clear. Pattern 5 (binary 101) with three hits
// gives 2.0, 2.5 and 3.5.
std::vector<double> rhythm_hit_offsets(std::optional<std::int32_t> pattern, std::uint32_t hits) {
    std::vector<double> offsets;
    offsets.reserve(hits);
    double offset = 1.0;
    for (std::uint32_t k = 0; k < hits; ++k) {
        if (!pattern) {
            offsets.push_back(2.0 + k);
            continue;
        }
        // The pattern repeats after 32 hits, which also keeps the shift inside the width of the
        // type; the unsigned cast makes the sign bit an ordinary one.
        const bool whole = ((static_cast<std::uint32_t>(*pattern) >> (k % 32)) & 1u) != 0;
        offset += whole ? 1.0 : 0.5;
        offsets.push_back(offset);
    }
    return offsets;
}

std::optional<std::size_t> rhythm_hit_for_press(std::span<const double> hit_times,
                                                std::span<const RhythmHitInput> results, double press, double window) {
    std::optional<std::size_t> nearest;
    for (std::size_t k = 0; k < hit_times.size() && k < results.size(); ++k) {
        if (results[k] != RhythmHitInput::Pending) continue;
        if (!nearest || std::abs(press - hit_times[k]) < std::abs(press - hit_times[*nearest])) nearest = k;
    }
    if (nearest && std::abs(press - hit_times[*nearest]) <= window) return nearest;
    return std::nullopt;
}

// Not a plain query: it spends one stack of VentanaDoble, so it must run once per move. The
// relic's seconds are added before the doubling and so are doubled too: 0.10 becomes 0.14, then
// 0.28.
double take_rhythm_window(double option_window, Combat& combat) {
    double window = option_window;
    if (combat.has_relic("baston-carbono")) window += kCarbonWidening;
    const std::int32_t doubled = combat.player_status(Status::VentanaDoble);
    if (doubled >= 1) {
        window *= 2.0;
        combat.set_status(FighterRef::player(), Status::VentanaDoble, doubled - 1);
    }
    return window;
}

void CombatScreen::start_rhythm(App& app, const pending::Rhythm& rhythm) {
    Combat& c = fight();
    const double beat = rhythm_beat(rhythm.tempo);
    // Scheduling uses now(), while update_rhythm judges by heard_now(); the lead-in leaves time
    // for the warning before the first tick. At tempo 60 with two hits and no pattern, the
    // count-in falls on t0 and t0 + 1 and the hits on t0 + 2 and t0 + 3.
    const double t0 = app.audio.now() + kLeadIn;

    float pan = 0.0f;
    std::string warning;
    if (const auto* from = std::get_if<pending::FromEnemy>(&rhythm.source)) {
        // The place is worked out over all of c.enemies, not just the living, as in
        // announce_target, so an enemy's ticks come from where its target entry sounds.
        pan = announce::enemy_position(from->enemy, c.enemies.size());
        const Enemy& enemy = c.enemy_at(from->enemy);
        const Intent& intent = enemy.intent;
        // An intent without hits is announced as 0 hits and 0 damage. Only a positive amount goes
        // through compute_damage; zero or less is spoken as it stands.
        std::int32_t hits = 0, damage = 0;
        if (intent.hits >= 1) {
            hits = intent.hits;
            damage = intent.amount > 0
                         ? c.compute_damage(FighterRef::enemy(from->enemy), FighterRef::player(), intent.amount)
                         : intent.amount;
        }
        warning = text::tr(app.i18n, "ritmo-aviso",
                           {{"enemigo", text::enemy_name(app.i18n, enemy)}, {"golpes", hits}, {"dano", damage}});
    } else {
        warning = text::tr(app.i18n, "ritmo-aviso-carta", {{"golpes", rhythm.hits}});
    }
    speak_setup(app, warning);

    play_at(app, sounds::combate::BASTON_TOC_CUENTA, pan, t0);
    play_at(app, sounds::combate::BASTON_TOC_CUENTA, pan, t0 + beat);
    combat_mode::Rhythm move;
    for (const double offset : rhythm_hit_offsets(rhythm.pattern, rhythm.hits)) {
        const double at = t0 + offset * beat;
        play_at(app, sounds::combate::BASTON_TOC, pan, at);
        move.hit_times.push_back(at);
    }
    // One result per hit time, at the same index; update_rhythm walks both vectors together.
    move.results.assign(move.hit_times.size(), RhythmHitInput::Pending);
    move.window = take_rhythm_window(options.rhythm_window, c);
    move.pan = pan;
    set_rhythm_stems(true);
    mode = std::move(move);
}

void CombatScreen::update_rhythm(App& app) {
    auto& move = std::get<combat_mode::Rhythm>(mode);
    const double now = app.audio.heard_now();
    const auralith::Input& in = app.input;
    if (in.just_pressed(auralith::Key::Space)) {
        // The press is dated back to the moment the key went down, so the length of a frame does
        // not count against the player: seen at 12.50 and pressed 0.02 ago, it is judged at 12.48.
        const double press = now - static_cast<double>(in.pressed_ago(auralith::Key::Space).value_or(0.0f));
        // A press that matches no hit changes nothing and costs nothing. Judging it before the
        // loop below keeps a press made in time from losing its hit to the landing check of the
        // same frame.
        if (const auto hit = rhythm_hit_for_press(move.hit_times, move.results, press, move.window)) {
            move.results[*hit] = RhythmHitInput::Blocked;
            play_at(app, sounds::combate::BLOQUEO_PERFECTO, move.pan);
        }
    }
    for (std::size_t k = 0; k < move.hit_times.size(); ++k) {
        // A hit lands only once its whole window has passed: due at 12.0 with a window of 0.1, it
        // can still be blocked at 12.1 and lands on the first frame after that.
        if (move.results[k] != RhythmHitInput::Pending || move.hit_times[k] + move.window >= now) continue;
        move.results[k] = RhythmHitInput::Landed;
        play_at(app, sounds::combate::BASTON_IMPACTO, move.pan);
    }
    if (std::find(move.results.begin(), move.results.end(), RhythmHitInput::Pending) != move.results.end()) return;

    std::vector<std::uint8_t> values;
    values.reserve(move.results.size());
    // The enumerators travel as their numeric values, so renumbering RhythmHitInput changes what
    // resolve_rhythm receives.
    for (const RhythmHitInput r : move.results) values.push_back(static_cast<std::uint8_t>(r));
    pressed_blocks =
        static_cast<std::size_t>(std::count(move.results.begin(), move.results.end(), RhythmHitInput::Blocked));
    // move refers into mode, so this assignment destroys it; the values and the block count have
    // to be taken out before.
    mode = combat_mode::Normal{};
    set_rhythm_stems(false);
    fight().resolve_rhythm(std::move(values));
    after_action(app);
}

// While a move plays the rhythm stem drops out and the harmony thins, so the
// ticks stand out; afterwards both go back to what the music state wants.
void CombatScreen::set_rhythm_stems(bool ducked) {
    // Used as an index into the ducked tables, so the music states must stay within 0 to 4 and in
    // the tables' order.
    const auto state = static_cast<std::size_t>(music.state);
    const music::StemGains gains = music::stem_gains(music.state, music.adaptive);
    const float ritmo = !ducked ? gains[kRitmoStem] : music.adaptive ? kDuckedRitmo[state] : kDuckedRitmoFlat;
    const float armonia = !ducked ? gains[kArmoniaStem] : music.adaptive ? kDuckedArmonia[state] : kDuckedArmoniaFlat;
    // A stem that is absent from the list or null is passed over, so a move also plays without
    // music loaded.
    if (music.stems.size() > kRitmoStem && music.stems[kRitmoStem]) music.stems[kRitmoStem]->set_volume(ritmo, kStemFade);
    if (music.stems.size() > kArmoniaStem && music.stems[kArmoniaStem])
        music.stems[kArmoniaStem]->set_volume(armonia, kStemFade);
}

}  // namespace naipora::screens
