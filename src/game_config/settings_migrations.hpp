#pragma once
// The game's settings migrations: values stored by older versions brought up
// to date once, remembered by the marker "migracion-ajustes" in the storage
// document (0 or absent, then 1, then 2).
//
//   1  "anuncio-intenciones" off, the current default of that switch
//   2  a "volume-music" still at an old default (0.5 or 0.8) becomes 0.2
//
// Each migration saves the settings it guards before the marker moves on, so
// an interruption between the two writes at worst runs it again: migration 2
// gives the same result; migration 1 switches the intent announcements off
// again, which only a marker edited by hand can cause. Settings are saved
// through the App, so a language forced from outside is never stored as
// the player's choice.
#include <cstdint>
#include <string_view>

namespace auralith {
class App;
class Storage;
}  // namespace auralith

namespace naipora {

inline constexpr std::string_view KEY_MIGRATION = "migracion-ajustes";

// The stored marker when it is a whole number from 0 to 4294967295; anything
// else (a fraction, a negative number, a text, null), or none, counts as 0.
std::uint32_t migration_marker(const auralith::Storage& storage);
// Stores the marker and saves the document at once; true when it reached disk.
bool set_migration_marker(auralith::Storage& storage, std::uint32_t value);
// Runs the migrations the stored marker has not seen. A failed write is
// logged by the storage; the marker then stays behind and they run again.
void migrate_settings(auralith::App& app);

}  // namespace naipora
