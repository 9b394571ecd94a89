#pragma once
// Listing a sound folder: the sound files under it, with their names.
#include <filesystem>
#include <string>
#include <vector>

namespace auralith::audio {

namespace library {

struct Entry {
    std::string name;
    std::filesystem::path path;
};

// Appends an entry for every sound file (wav, ogg, oga, mp3, flac, any
// letter case) under `folder`, names relative to `root`. Each folder's
// entries are visited sorted by name, subfolders depth first; a folder link
// that leads back into the walk is skipped and the depth is bounded.
// Folders that cannot be listed contribute nothing.
void scan_dir(const std::filesystem::path& root, const std::filesystem::path& folder, std::vector<Entry>& out);

}  // namespace library

}  // namespace auralith::audio
