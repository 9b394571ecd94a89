#include <auralith/audio/library.hpp>

#include <algorithm>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <system_error>
#include <unordered_map>
#include <unordered_set>
#include <variant>

#include <auralith/log.hpp>
#include <auralith/utf8.hpp>

#include "audio/decode/decode.hpp"
#include "audio/library/scan_dir.hpp"
#include "base/name_hash.hpp"

namespace auralith::audio {

namespace {

namespace fs = std::filesystem;

// A folder nested deeper than this is not walked: real sound folders are a
// few levels deep, and the bound keeps a pathological tree from exhausting
// the stack.
constexpr std::size_t kMaxDepth = 32;

std::shared_ptr<spdlog::logger> logger() { return log::get("auralith::audio::library"); }

// The extension rule: text after the last dot; a name whose only dot is its
// first character has none.
std::optional<std::string> extension_of(std::string_view file_name) {
    const std::size_t dot = file_name.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return std::nullopt;
    return std::string(file_name.substr(dot + 1));
}

bool is_sound_extension(std::string ext) {
    if (!utf8_valid(ext)) return false;
    for (char& c : ext) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return ext == "wav" || ext == "ogg" || ext == "oga" || ext == "mp3" || ext == "flac";
}

std::string sound_name(const fs::path& root, const fs::path& file) {
    fs::path rel = file.lexically_relative(root);
    if (rel.empty() || *rel.begin() == "..") rel = file;
    std::string text = rel.string();
    const std::string file_name = rel.filename().string();
    const std::size_t dot = file_name.rfind('.');
    text.resize(text.size() - (file_name.size() - dot));
    text = utf8::lossy(text);
    std::replace(text.begin(), text.end(), '\\', '/');
    return text;
}

void walk(const fs::path& root, const fs::path& folder, std::vector<library::Entry>& out,
          std::vector<fs::path>& ancestors) {
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) return;
    std::vector<fs::path> entries;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        entries.push_back(it->path());
    }
    // The file system's own order varies; sorting decides which of x.wav
    // and x.ogg wins the same way everywhere.
    std::sort(entries.begin(), entries.end(),
              [](const fs::path& a, const fs::path& b) { return a.filename().native() < b.filename().native(); });
    for (const fs::path& entry : entries) {
        std::error_code sec;
        // Links followed; an entry whose target cannot be examined (a dangling
        // link) is taken as a file, so a sound name for it fails loudly on use.
        if (fs::is_directory(entry, sec)) {
            const fs::path real = fs::canonical(entry, sec);
            if (sec) continue;
            // A link back into the folders being walked would recurse forever.
            if (std::find(ancestors.begin(), ancestors.end(), real) != ancestors.end()) continue;
            if (ancestors.size() >= kMaxDepth) continue;
            ancestors.push_back(real);
            walk(root, entry, out, ancestors);
            ancestors.pop_back();
            continue;
        }
        const auto ext = extension_of(entry.filename().string());
        if (!ext || !is_sound_extension(*ext)) continue;
        out.push_back(library::Entry{sound_name(root, entry), entry});
    }
}

}  // namespace

struct SoundLibrary::Tables {
    mutable std::shared_mutex cache_lock;
    NameMap<SoundRef> cache;
    mutable std::shared_mutex registry_lock;
    NameMap<fs::path> registry;
    mutable std::shared_mutex failed_lock;
    NameSet failed;
    std::function<void(std::string_view)> decode_hook;  // under registry_lock
};

namespace library {

void scan_dir(const fs::path& root, const fs::path& folder, std::vector<Entry>& out) {
    std::vector<fs::path> ancestors;
    std::error_code ec;
    const fs::path real = fs::canonical(folder, ec);
    if (ec) return;
    ancestors.push_back(real);
    walk(root, folder, out, ancestors);
}

}  // namespace library

SoundLibrary::SoundLibrary() : tables_(std::make_shared<Tables>()) {}

std::size_t SoundLibrary::register_dir(const fs::path& folder) {
    std::vector<library::Entry> entries;
    library::scan_dir(folder, folder, entries);
    std::unique_lock lock(tables_->registry_lock);
    for (library::Entry& e : entries) tables_->registry.insert_or_assign(std::move(e.name), std::move(e.path));
    return entries.size();
}

std::size_t SoundLibrary::preload_dir(const fs::path& folder) {
    std::vector<library::Entry> entries;
    library::scan_dir(folder, folder, entries);
    std::size_t loaded = 0;
    for (library::Entry& e : entries) {
        decode::DecodeResult result = decode::decode_file(e.path);
        if (auto* error = std::get_if<std::string>(&result)) {
            logger()->warn("audio: skipping {}: {}", e.path.string(), *error);
            continue;
        }
        auto sound = std::make_shared<const Sound>(std::move(std::get<Sound>(result)));
        std::unique_lock lock(tables_->cache_lock);
        tables_->cache.insert_or_assign(std::move(e.name), std::move(sound));
        ++loaded;
    }
    return loaded;
}

SoundRef SoundLibrary::get(std::string_view name) const {
    {
        std::shared_lock lock(tables_->cache_lock);
        if (auto it = tables_->cache.find(name); it != tables_->cache.end()) return it->second;
    }
    fs::path path;
    std::function<void(std::string_view)> hook;
    {
        std::shared_lock lock(tables_->registry_lock);
        auto it = tables_->registry.find(name);
        if (it == tables_->registry.end()) return nullptr;
        path = it->second;
        hook = tables_->decode_hook;
    }
    if (is_failed(name)) return nullptr;
    if (hook) hook(name);
    decode::DecodeResult result = decode::decode_file(path);
    if (auto* error = std::get_if<std::string>(&result)) {
        logger()->warn("audio: cannot decode {}: {}", path.string(), *error);
        std::unique_lock lock(tables_->failed_lock);
        tables_->failed.emplace(name);
        return nullptr;
    }
    auto sound = std::make_shared<const Sound>(std::move(std::get<Sound>(result)));
    std::unique_lock lock(tables_->cache_lock);
    // Another caller may have decoded it meanwhile: the first stored stays,
    // and this caller still gets the sound it decoded.
    tables_->cache.try_emplace(std::string(name), sound);
    return sound;
}

bool SoundLibrary::contains(std::string_view name) const {
    {
        std::shared_lock lock(tables_->cache_lock);
        if (tables_->cache.find(name) != tables_->cache.end()) return true;
    }
    std::shared_lock lock(tables_->registry_lock);
    return tables_->registry.find(name) != tables_->registry.end();
}

void SoundLibrary::set_decode_hook(std::function<void(std::string_view)> hook) {
    std::unique_lock lock(tables_->registry_lock);
    tables_->decode_hook = std::move(hook);
}

bool SoundLibrary::is_failed(std::string_view name) const {
    std::shared_lock lock(tables_->failed_lock);
    return tables_->failed.find(name) != tables_->failed.end();
}

}  // namespace auralith::audio
