/*
 * Brings stored settings up to date in numbered steps, in ascending order. The marker is read once
 * at the start, so a marker of 0 runs both steps and a marker of 1 only the second.
 */
#include "game_config/settings_migrations.hpp"

#include <auralith/app.hpp>
#include <auralith/storage.hpp>

#include <cmath>
#include <limits>

namespace naipora {

namespace {

// Old defaults of the music volume, and the game's.
constexpr float OLD_MUSIC_DEFAULTS[] = {0.5f, 0.8f};
constexpr float MUSIC_DEFAULT = 0.2f;
constexpr float SAME_VOLUME = 0.001f;

void intent_announcements_off(auralith::App& app) {
    app.settings.values["anuncio-intenciones"] = false;
    app.save_settings();
}

void music_volume_to_default(auralith::App& app) {
    const float volume = app.settings.get_f32("volume-music");
    for (const float old : OLD_MUSIC_DEFAULTS) {
        // A tolerance instead of equality, so an old default that lost precision on its way
        // through storage still matches, while a nearby choice such as 0.79 is kept.
        if (std::fabs(volume - old) < SAME_VOLUME) {
            app.settings.set_number("volume-music", MUSIC_DEFAULT);
            app.save_settings();
            return;
        }
    }
}

}  // namespace

std::uint32_t migration_marker(const auralith::Storage& storage) {
    const std::optional<std::uint64_t> stored = storage.get_u64(KEY_MIGRATION);
    // Tested before the cast, which would otherwise turn 4294967297 into 1 and skip the first
    // migration.
    if (!stored || *stored > std::numeric_limits<std::uint32_t>::max()) return 0;
    return static_cast<std::uint32_t>(*stored);
}

bool set_migration_marker(auralith::Storage& storage, std::uint32_t value) {
    return storage.set(KEY_MIGRATION, std::uint64_t{value});
}

void migrate_settings(auralith::App& app) {
    const std::uint32_t marker = migration_marker(app.storage);
    if (marker < 1) {
        intent_announcements_off(app);
        set_migration_marker(app.storage, 1);
    }
    if (marker < 2) {
        music_volume_to_default(app);
        set_migration_marker(app.storage, 2);
    }
}

}  // namespace naipora
