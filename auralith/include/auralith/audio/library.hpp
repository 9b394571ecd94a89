#pragma once
// SoundLibrary: the named sounds of the asset folder's "sounds" folder. A
// name is the file's path relative to that folder without its extension,
// with "/" between folders ("ui/move"). Sounds are decoded at start-up
// (preload_dir, eager) or on first use (register_dir then get, lazy).
//
// Copies of a SoundLibrary share the same three tables (cache, registry,
// failed set), each behind its own reader-writer lock that is held only for
// one lookup or insertion; decoding runs without locks, so two callers may
// decode the same name at once and the first to store it wins.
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

    // The name is cached or registered (a failed name still counts).
    bool contains(std::string_view name) const;

    // A lazily registered name whose file failed to decode.
    bool is_failed(std::string_view name) const;

    // Called with a registered name just before its file is decoded on first
    // use, on the thread that asked for it; shared by every copy. The engine
    // sets none: it is the seam through which tests make a decode take time
    // (they move the audio clock from it) to check who decodes when.
    void set_decode_hook(std::function<void(std::string_view name)> hook);

    struct Tables;

private:
    std::shared_ptr<Tables> tables_;
};

}  // namespace auralith::audio
