#pragma once
// SoundLibrary: the named sounds of the asset folder's "sounds" folder. A
// name is the file's path relative to that folder without its extension,
// with "/" between folders ("ui/move"). Sounds are decoded at start-up
// (preload_dir, eager) or on first use (register_dir then get, lazy).
//
// Two ways in, for two kinds of sound. Effects are short and come back all
// the time: get decodes them on the calling thread and keeps them for the
// whole run. Music is long (a 34 s stereo stem is 13 MB decoded) and heard
// one track at a time: load decodes it on the library's worker thread, so
// the caller's loop never waits for a file, and keeps it only while wanted.
// A loaded sound stays while anything holds it (a voice, a SoundLoad); past
// that, loaded sounds stay within the load budget, and the least recently
// used go first. A sound is only ever freed here, on the thread that loads
// or asks for a sound, never where a voice lets go of it: the mixer's
// thread must not free.
//
// Copies of a SoundLibrary share the same three tables (cache, registry,
// failed set), each behind its own reader-writer lock that is held only for
// one lookup or insertion; decoding runs without locks, so two callers may
// decode the same name at once and the first to store it wins. The worker
// starts with the first load and is stopped and joined when the last copy
// goes, after the file it is decoding.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <auralith/audio/sound.hpp>

namespace auralith::audio {

// The sounds asked of SoundLibrary::load, as the worker decodes them. Polled
// from the caller's loop; nothing waits for it.
class SoundLoad {
public:
    // Nothing asked: ready, no sounds.
    SoundLoad() = default;

    // Every name is decoded, or known to be absent or undecodable.
    bool ready() const noexcept;
    // Once ready, one per name asked, in that order (null for a name absent
    // or undecodable); empty before. Held, they stay resident.
    const std::vector<SoundRef>& sounds() const noexcept;

    struct State;
    explicit SoundLoad(std::shared_ptr<State> state) : state_(std::move(state)) {}

private:
    std::shared_ptr<State> state_;
};

class SoundLibrary {
public:
    SoundLibrary();

    // Lazy loading: lists the folder and registers every sound file's path
    // under its name (a later listing of the same name replaces the path).
    // Returns the number of files listed; nothing is decoded.
    std::size_t register_dir(const std::filesystem::path& folder);

    // Eager loading: lists the folder and decodes every file in listing
    // order. A failure is logged ("audio: skipping {}: {}") and left out.
    // Returns the number of files decoded.
    std::size_t preload_dir(const std::filesystem::path& folder);

    // The sound of a name: cached, or decoded now when registered. A file
    // that fails to decode is logged once and never tried again. Null when
    // absent.
    SoundRef get(std::string_view name) const;

    // Long sounds: the names not resident are decoded on the worker (those
    // resident are ready at once). Dropping the SoundLoad lets the worker
    // skip the names it has not begun.
    SoundLoad load(std::vector<std::string> names) const;

    // The bytes of loaded sounds kept resident, held or not, before the
    // least recently used of those nothing holds are freed. Shared by every
    // copy.
    void set_load_budget(std::size_t bytes);
    // About two tracks of five 34 s stereo stems.
    static constexpr std::size_t kDefaultLoadBudget = std::size_t{128} << 20;

    // Blocks until the worker has nothing left to decode. Tests and tools
    // only: a game's loop polls its SoundLoad instead.
    void wait_for_loads() const;

    // The name is cached or registered (a failed name still counts).
    bool contains(std::string_view name) const;

    // A lazily registered name whose file failed to decode.
    bool is_failed(std::string_view name) const;

    // Called with a registered name just before its file is decoded, on the
    // thread that decodes it (the caller of get, the worker for a load);
    // shared by every copy. The engine sets none: it is the seam through
    // which tests make a decode take time, or hold it, to check who decodes
    // when. It must not hold a copy of the library, which the worker would
    // then be left to end.
    void set_decode_hook(std::function<void(std::string_view name)> hook);

    struct Tables;

private:
    std::shared_ptr<Tables> tables_;
};

}  // namespace auralith::audio
