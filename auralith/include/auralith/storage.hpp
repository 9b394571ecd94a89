#pragma once
// The storage document "save.json": one JSON object on disk holding the
// settings and whatever the game keeps under keys of its own. Every change is
// written at once, synchronously, on the main thread: to "save.json.tmp"
// (opened without following links), fsync'ed, renamed over the document, then
// the folder is synced, so a reader or a crash never sees half a file.
//
// One copy of the program writes a folder at a time. Loading creates the
// folder and takes an advisory lock on "save.json.owner" for as long as the
// Storage lives; a Storage loaded while another copy holds it reads the
// document but refuses every write (`held_elsewhere`), so two copies never
// replace each other's changes with the document each loaded. The kernel
// drops the lock when its holder ends, however it ends, so a killed copy
// never leaves the folder locked. Where no lock can be had at all (a folder
// that cannot be created, a file system without locks) the copy writes as
// if alone, and such writes usually fail and are reported. Each write also
// holds the lock on "save.json.lock" (never renamed) across the write and
// the rename; a writer that cannot get it within 1 s fails its write.
//
// A document that exists but cannot be read (damaged, not valid UTF-8,
// nested deeper than json::max_depth, a key given twice at its top level)
// reads as empty; before the first write would replace it, it is kept aside
// under the first free name of "save.json.bad", "save.json.bad.1", ... with a
// warning, so the player's progress is never silently destroyed. Something
// that is not a regular file where the document should be is not opened (a
// FIFO would block) and reads as empty.
#include <auralith/json_text.hpp>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace auralith {

class Storage {
public:
    std::filesystem::path path;                // empty: never written
    std::map<std::string, json::Value> map;   // top-level members, byte order
    bool dirty = false;

    Storage() = default;
    Storage(Storage&&) noexcept = default;
    Storage& operator=(Storage&&) noexcept = default;

    // The document in AURALITH_DATA_DIR (unchanged, even empty) or the
    // per-user data folder of the id, else ".".
    static Storage open(std::string_view app_id);
    static Storage at_dir(const std::filesystem::path& folder);
    // Never fails: anything unreadable gives an empty map. Takes the folder
    // for this Storage when no other copy holds it.
    static Storage load(const std::filesystem::path& file);

    // Writes the document when dirty. True when it reached the disk (or
    // there was nothing to write); failures are logged as warnings with
    // their cause, and the document stays dirty until a write succeeds.
    bool save();

    std::optional<std::string> get_string(std::string_view key) const;
    std::optional<std::uint64_t> get_u64(std::string_view key) const;
    const json::Value* find(std::string_view key) const;

    // Store and save at once; true when the document reached the disk.
    // Literals reach the text form through string_view: a `const char*`
    // overload would make `set(key, 0u)` ambiguous.
    bool set(std::string_view key, std::string_view text);
    bool set(std::string_view key, std::uint64_t number);
    bool set_value(std::string_view key, json::Value value);
    // Removes a present key and saves; an absent key writes nothing (true).
    bool remove(std::string_view key);

    // Several sets and removes in one write. A change with no value removes.
    struct Change {
        std::string key;
        std::optional<json::Value> value;
    };
    bool apply(const std::vector<Change>& changes);

    // The exact bytes `save` writes.
    std::string serialise() const;

    // The file existed but could not be read; it is kept aside before the
    // first write.
    bool keep_unreadable = false;
    // The same, but never cleared: for a caller that tells the player.
    bool found_unreadable = false;

    // Another copy of the program held the folder when this one was loaded;
    // every write is refused.
    bool held_elsewhere() const { return held_elsewhere_; }

private:
    // The owner lock's descriptor; closing it releases the folder.
    class OwnerLock {
    public:
        OwnerLock() = default;
        explicit OwnerLock(int fd) : fd_(fd) {}
        OwnerLock(OwnerLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
        OwnerLock& operator=(OwnerLock&& other) noexcept;
        ~OwnerLock();

    private:
        int fd_ = -1;
    };

    void claim_folder();

    OwnerLock owner_;
    bool held_elsewhere_ = false;
};

namespace storage {

struct ProjectDirs {
    std::filesystem::path data_dir;
};

// $XDG_DATA_HOME/<id> when that variable is absolute, else
// ~/.local/share/<id> (HOME, else the password database); nothing when no
// home can be found.
std::optional<ProjectDirs> project_dirs(std::string_view app_id);

}  // namespace storage

namespace app {

// AURALITH_ASSETS when it names a folder; else the first of "assets",
// "../Resources/assets", "../assets", "../../assets" beside the executable
// that holds "sounds" or "locales"; else the fallback when it is a folder;
// else "assets".
std::filesystem::path find_assets_dir(const std::optional<std::filesystem::path>& fallback);
// The same search from a given executable folder (nothing: skip that step).
std::filesystem::path find_assets_dir(const std::optional<std::filesystem::path>& fallback,
                                      const std::optional<std::filesystem::path>& exe_dir);

}  // namespace app

}  // namespace auralith
