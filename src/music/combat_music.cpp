/*
 * Turns the state of a fight into a track name, a mood and a filter, and applies to the mixer only
 * what differs from the last update. A new track passes through two stages: start_track records
 * its name and asks for its sounds, then start_when_loaded, called each frame, replaces the old
 * voices once the sounds are ready. Between the two, `track` already names the new track while
 * `stems` still holds the old voices. After wind_down or stop, updates are ignored until reset.
 */
#include "music/combat_music.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/defs.hpp"
#include "music/music_start.hpp"

namespace naipora::music {

using auralith::audio::FilterKind;
using auralith::audio::FilterSpec;
using auralith::audio::PlayParams;

namespace {

constexpr std::string_view kMusicBus = "music";
constexpr std::string_view kBossPrefix = "jefe-";

// Ahead of the clock so that every stem's request reaches the mixer before
// the shared start sample.
constexpr double kStartAhead = 0.15;
constexpr float kStemFadeIn = 0.8f;
constexpr float kEngineMusicFadeOut = 0.5f;
constexpr float kOldStemsFadeOut = 1.0f;
constexpr float kMoodFade = 2.0f;
constexpr float kStopFade = 0.5f;
constexpr float kVictoryFade = 0.4f;
constexpr float kDefeatSpeed = 0.3f;
constexpr float kDefeatSlowDown = 1.2f;
constexpr float kDefeatFade = 1.4f;

// Rows follow the values of MusicState and columns the order of STEMS, so a new mood needs a row
// at its own index. The first stem stays at 1 throughout, which keeps the track audible across
// mood changes.
constexpr std::array<StemGains, 5> kGains = {{
    {1.0f, 0.0f, 1.0f, 0.0f, 0.0f},  // calm
    {1.0f, 1.0f, 1.0f, 0.0f, 0.0f},  // normal
    {1.0f, 1.0f, 0.5f, 0.6f, 0.0f},  // tension
    {1.0f, 1.0f, 0.0f, 1.0f, 0.0f},  // danger
    {1.0f, 1.0f, 1.0f, 0.0f, 1.0f},  // finish
}};
constexpr StemGains kFixedGains = {1.0f, 1.0f, 1.0f, 0.0f, 0.0f};

// The bus-wide low-pass: 18000 Hz times 0.0666667 to the tenth of the
// saturation, so each point closes it by the same ratio down to 1200 Hz.
constexpr double kCutoffTop = 18000.0;
constexpr double kCutoffRatio = 0.0666667;
constexpr std::int32_t kSaturationMax = 10;

bool is_boss(const Enemy& e) { return e.def->kind == EnemyKind::Boss; }

// The second "-"-separated part of `id`; empty when it has none.
std::string_view second_part(std::string_view id) {
    const std::size_t first = id.find('-');
    if (first == std::string_view::npos) return {};
    const std::string_view rest = id.substr(first + 1);
    return rest.substr(0, rest.find('-'));
}

// For example, name "x" and phase 2 give "jefe-x-f2".
std::string boss_track(std::string_view name, unsigned phase) {
    return std::string(kBossPrefix) + std::string(name) + "-f" + std::to_string(phase);
}

void stop_stems(const std::vector<std::optional<auralith::audio::VoiceHandle>>& stems, float fade) {
    for (const auto& stem : stems)
        if (stem) stem->stop(fade);
}

}  // namespace

StemGains stem_gains(MusicState state, bool adaptive) {
    if (!adaptive) return kFixedGains;
    // at() throws on a state without a row instead of reading past the table.
    return kGains.at(static_cast<std::size_t>(state));
}

std::string track_for_combat(const Combat& combat) {
    for (const Enemy& e : combat.enemies) {
        if (!is_boss(e)) continue;
        const std::string_view key = e.def->key;
        const std::size_t at = key.find(kBossPrefix);
        const std::string_view name = at == std::string_view::npos ? std::string_view{} : key.substr(at + kBossPrefix.size());
        // The flag counts from 0 and track names from 1: a flag of 1 selects "-f2". The first boss
        // in the list decides, and its hp is not looked at.
        return boss_track(name, static_cast<unsigned>(e.flag) + 1);
    }
    // Reached only when no enemy in the fight is of the Boss kind. An id such as "jefe-x-y" yields
    // the name "x".
    for (const Enemy& e : combat.enemies) {
        // A boss part: its boss's second phase, whatever the phase.
        if (e.def->id.starts_with(kBossPrefix)) return boss_track(second_part(e.def->id), 2);
    }
    if (combat.kind == CombatKind::Elite) return "combate-elite";
    // Acts outside the range take the nearest track: 0 plays act 1's, 5 plays act 3's.
    const unsigned act = std::clamp<unsigned>(combat.act, 1, 3);
    return "combate-a" + std::to_string(act);
}

MusicState state_for_combat(const Combat& combat, MusicState previous) {
    const std::int32_t hp = combat.hp;
    // Keeps the divisor at 1 or more, so a zero maximum cannot divide by zero.
    const std::int32_t max_hp = combat.max_hp < 2 ? 1 : combat.max_hp;
    const float ratio = static_cast<float>(hp) / static_cast<float>(max_hp);
    // What the announced attacks would still deal through the block.
    const std::int64_t still_incoming = static_cast<std::int64_t>(combat.incoming_damage()) - combat.block;

    const bool was_danger = previous == MusicState::Danger;
    const bool was_tense = was_danger || previous == MusicState::Tension;
    // The checks run from most to least urgent, so danger wins over finish and finish over
    // tension. Danger is entered below 25% hp but left only at 30%: at 27 of 100, with no damage
    // getting through, a fight already in danger stays there, while one in normal goes to tension.
    // A blow that exactly equals the remaining hp counts as lethal: 26 announced against 6 block
    // and 20 hp is danger.
    if (still_incoming >= hp || ratio < (was_danger ? 0.30f : 0.25f)) return MusicState::Danger;

    const std::vector<std::size_t> living = combat.living_enemies();
    if (living.size() == 1) {
        // Multiplying avoids rounding, and 64 bits avoid overflow: with 60 max hp, 11 gives 55 <
        // 60 and finishes, while 12 gives 60 and does not.
        const Enemy& last = combat.enemy_at(living.front());
        // Below a fifth of its max hp, counted exactly.
        if (5 * static_cast<std::int64_t>(last.hp) < last.max_hp) return MusicState::Finish;
    }
    if (ratio < (was_tense ? 0.55f : 0.5f) || still_incoming > 0) return MusicState::Tension;
    return combat.turn >= 2 ? MusicState::Normal : MusicState::Calm;
}

FilterSpec saturation_filter(std::int32_t saturation) {
    // The default spec stands for no filter; wind_down and stop pass the same value to clear the
    // bus.
    if (saturation < 1) return FilterSpec{};
    const double steps = static_cast<double>(std::min(saturation, kSaturationMax)) / kSaturationMax;
    FilterSpec spec;
    spec.kind = FilterKind::LowPass;
    // Saturation 5 gives an exponent of 0.5 and a cutoff of about 4648 Hz, the geometric middle of
    // the range rather than the arithmetic one.
    spec.freq_hz = static_cast<float>(kCutoffTop * std::pow(kCutoffRatio, steps));
    spec.q = 1.0f;
    spec.gain_db = 0.0f;
    return spec;
}

void CombatMusic::reset(bool adaptive_music) {
    // An empty track matches no wanted name, and -1 no saturation from 0 up, so the first update
    // after a reset starts a track and sets the filter.
    track.clear();
    last_saturation = -1;
    adaptive = adaptive_music;
    stopped = false;
    state = MusicState::Calm;
    loading.reset();
}

void CombatMusic::start_track(auralith::App& app, std::string_view track_id) {
    // The map's or a room's music gives way, whether playing or still to come.
    cancel_music_start(app);
    app.audio.stop_music(kEngineMusicFadeOut);
    track = std::string(track_id);
    std::vector<std::string> names;
    for (const std::string_view stem : STEMS) names.push_back(sounds::music_stem(track, stem));
    // Replaces any load still pending, so when tracks change twice in quick succession only the
    // latest one starts.
    loading = app.audio.library.load(std::move(names));
    start_when_loaded(app);
}

void CombatMusic::start_when_loaded(auralith::App& app) {
    if (!loading || !loading->ready()) return;
    // Held until every stem is asked for, so none is let go meanwhile.
    const auralith::audio::SoundLoad loaded = std::move(*loading);
    // A moved-from optional still holds a value; without this reset the next frame would start the
    // stems again.
    loading.reset();
    const auralith::audio::Audio& audio = app.audio;
    stop_stems(stems, kOldStemsFadeOut);
    stems.clear();
    // Volumes come from the mood at this moment, which may have changed while the stems were
    // decoding.
    const StemGains gains = stem_gains(state, adaptive);
    const double start = audio.now() + kStartAhead;
    for (std::size_t s = 0; s < STEMS.size(); ++s) {
        if (s >= loaded.sounds().size() || !loaded.sounds()[s]) {
            // An empty slot keeps later stems at their own index, which update relies on when it
            // pairs stems with gains.
            stems.emplace_back();
            continue;
        }
        PlayParams params;
        params.start_at = start;
        params.bus = std::string(kMusicBus);
        // Stems at volume 0 are started as well, so a later mood can fade them in already in step
        // with the others.
        params.volume = gains[s];
        params.looping = true;
        params.fade_in = kStemFadeIn;
        stems.push_back(audio.play(sounds::music_stem(track, STEMS[s]), std::move(params)));
    }
}

void CombatMusic::update(auralith::App& app, const Combat& combat) {
    if (stopped) return;
    // Compared with the track asked for, not the one heard, so a track still decoding is not
    // requested again every update. This comes before the mood: stems that start at once take the
    // previous mood's volumes and are then faded by the block below.
    if (std::string wanted = track_for_combat(combat); wanted != track) start_track(app, wanted);

    if (const MusicState next = state_for_combat(combat, state); next != state) {
        state = next;
        const StemGains gains = stem_gains(state, adaptive);
        for (std::size_t s = 0; s < stems.size() && s < gains.size(); ++s)
            if (stems[s]) stems[s]->set_volume(gains[s], kMoodFade);
    }

    if (combat.saturation != last_saturation) {
        last_saturation = combat.saturation;
        app.audio.set_bus_filter(kMusicBus, saturation_filter(combat.saturation));
    }
}

void CombatMusic::wind_down(auralith::App& app, bool victory) {
    if (stopped) return;
    stopped = true;
    // start_when_loaded does not look at `stopped`; dropping the load is what keeps a pending
    // track from starting.
    loading.reset();
    for (const auto& stem : stems) {
        if (!stem) continue;
        if (victory) {
            stem->stop(kVictoryFade);
        } else {
            // The slowdown ends before the fade does, so the lowest speed is still heard briefly.
            stem->set_speed(kDefeatSpeed, kDefeatSlowDown);
            stem->stop(kDefeatFade);
        }
    }
    app.audio.set_bus_filter(kMusicBus, FilterSpec{});
}

// Runs even when already stopped, because wind_down leaves the voice handles in `stems` and this
// call lets them go.
void CombatMusic::stop(auralith::App& app) {
    loading.reset();
    stop_stems(stems, kStopFade);
    stems.clear();
    app.audio.set_bus_filter(kMusicBus, FilterSpec{});
    stopped = true;
}

}  // namespace naipora::music
