#include <auralith/audio/library.hpp>

#include <malloc.h>
#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <system_error>
#include <thread>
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

struct SoundLoad::State {
    std::vector<std::string> names;
    std::vector<SoundRef> sounds;  // written before done is set, read after
    std::atomic<bool> done{false};
};

bool SoundLoad::ready() const noexcept { return !state_ || state_->done.load(std::memory_order_acquire); }

const std::vector<SoundRef>& SoundLoad::sounds() const noexcept {
    static const std::vector<SoundRef> none;
    return state_ && ready() ? state_->sounds : none;
}

namespace {

struct CacheEntry {
    SoundRef sound;
    bool loaded;  // by load: freed once nothing holds it and the budget is spent
    std::atomic<std::uint64_t> last_use;

    CacheEntry(SoundRef s, bool by_load, std::uint64_t use) : sound(std::move(s)), loaded(by_load), last_use(use) {}
};

std::size_t bytes_of(const Sound& sound) { return sound.samples.size() * sizeof(float); }

}  // namespace

struct SoundLibrary::Tables {
    mutable std::shared_mutex cache_lock;
    NameMap<CacheEntry> cache;
    std::size_t loaded_bytes = 0;                                // under cache_lock
    std::size_t load_budget = SoundLibrary::kDefaultLoadBudget;  // under cache_lock
    std::atomic<std::uint64_t> uses{0};
    mutable std::shared_mutex registry_lock;
    NameMap<fs::path> registry;
    mutable std::shared_mutex failed_lock;
    NameSet failed;
    std::function<void(std::string_view)> decode_hook;  // under registry_lock

    // The worker: loads in the order asked, one at a time.
    struct Worker {
        std::mutex lock;
        std::condition_variable wake;  // a load queued, or stop
        std::condition_variable idle;  // nothing queued or under way
        std::deque<std::weak_ptr<SoundLoad::State>> queue;
        bool busy = false;
        std::atomic<bool> stop{false};
        std::thread thread;
    } worker;

    Tables() = default;
    Tables(const Tables&) = delete;
    Tables& operator=(const Tables&) = delete;
    ~Tables() {
        {
            std::lock_guard guard(worker.lock);
            worker.stop.store(true, std::memory_order_relaxed);
        }
        worker.wake.notify_all();
        if (worker.thread.joinable()) worker.thread.join();
    }

    bool is_failed(std::string_view name) const {
        std::shared_lock lock(failed_lock);
        return failed.find(name) != failed.end();
    }

    // A cached sound, marked as used now.
    SoundRef cached(std::string_view name) {
        std::shared_lock lock(cache_lock);
        const auto it = cache.find(name);
        if (it == cache.end()) return nullptr;
        it->second.last_use.store(uses.fetch_add(1, std::memory_order_relaxed) + 1, std::memory_order_relaxed);
        return it->second.sound;
    }

    // The sound of a name, decoded here when it is registered and not cached.
    SoundRef fetch(std::string_view name, bool by_load) {
        if (SoundRef hit = cached(name)) return hit;
        fs::path path;
        std::function<void(std::string_view)> hook;
        {
            std::shared_lock lock(registry_lock);
            auto it = registry.find(name);
            if (it == registry.end()) return nullptr;
            path = it->second;
            hook = decode_hook;
        }
        if (is_failed(name)) return nullptr;
        if (hook) hook(name);
        decode::DecodeResult result = decode::decode_file(path);
        if (auto* error = std::get_if<std::string>(&result)) {
            logger()->warn("audio: cannot decode {}: {}", path.string(), *error);
            std::unique_lock lock(failed_lock);
            failed.emplace(name);
            return nullptr;
        }
        auto sound = std::make_shared<const Sound>(std::move(std::get<Sound>(result)));
        bool stored = false;
        {
            std::unique_lock lock(cache_lock);
            // Another caller may have decoded it meanwhile: the first stored
            // stays, and this caller still gets the sound it decoded.
            const std::uint64_t now = uses.fetch_add(1, std::memory_order_relaxed) + 1;
            stored = cache.try_emplace(std::string(name), sound, by_load, now).second;
            if (stored && by_load) loaded_bytes += bytes_of(*sound);
        }
        if (stored && by_load) trim();
        return sound;
    }

    // The least recently used loaded sounds that only the cache holds go
    // until the loaded ones fit the budget. They are freed here, outside the
    // lock, and their pages handed back to the system at once: a buffer this
    // size may lie inside the allocator's heap, which would otherwise keep
    // them.
    void trim() {
        std::vector<SoundRef> freed;
        {
            std::unique_lock lock(cache_lock);
            freed = over_budget();
        }
        if (freed.empty()) return;
        freed.clear();
#if defined(__GLIBC__)
        malloc_trim(0);
#endif
    }

    // Under the cache's write lock: takes out the sounds trim frees.
    std::vector<SoundRef> over_budget() {
        std::vector<SoundRef> out;
        while (loaded_bytes > load_budget) {
            auto oldest = cache.end();
            for (auto it = cache.begin(); it != cache.end(); ++it) {
                // Only the cache holds it, so no other thread can take a new
                // share of it without this lock.
                if (!it->second.loaded || it->second.sound.use_count() != 1) continue;
                if (oldest == cache.end() || it->second.last_use.load(std::memory_order_relaxed) <
                                                 oldest->second.last_use.load(std::memory_order_relaxed))
                    oldest = it;
            }
            if (oldest == cache.end()) break;
            loaded_bytes -= bytes_of(*oldest->second.sound);
            out.push_back(std::move(oldest->second.sound));
            cache.erase(oldest);
        }
        return out;
    }

    // Takes the sounds of a load that are resident, so that nothing decoded
    // for it pushes them out. True when that is all of them: every other
    // name is absent or failed, and the load is ready at once.
    bool take_resident(SoundLoad::State& load) {
        bool all = true;
        load.sounds.clear();
        for (const std::string& name : load.names) {
            SoundRef hit = cached(name);
            if (!hit && is_registered(name) && !is_failed(name)) all = false;
            load.sounds.push_back(std::move(hit));
        }
        return all;
    }

    bool is_registered(std::string_view name) const {
        std::shared_lock lock(registry_lock);
        return registry.find(name) != registry.end();
    }

    // Decodes what a load still lacks, stopping early when the library is
    // going or nobody wants the load any more (this is its last holder).
    void run(const std::shared_ptr<SoundLoad::State>& load) {
        for (std::size_t i = 0; i < load->names.size(); ++i) {
            if (worker.stop.load(std::memory_order_relaxed) || load.use_count() == 1) break;
            if (!load->sounds[i]) load->sounds[i] = fetch(load->names[i], true);
        }
        load->done.store(true, std::memory_order_release);
    }

    // False when no thread can be had.
    bool queue(const std::shared_ptr<SoundLoad::State>& load) {
        {
            std::lock_guard guard(worker.lock);
            if (!worker.thread.joinable()) {
                try {
                    worker.thread = std::thread([this] { work(); });
                } catch (const std::system_error&) {
                    return false;
                }
            }
            worker.queue.push_back(load);
        }
        worker.wake.notify_one();
        return true;
    }

    void work() {
        pthread_setname_np(pthread_self(), "sound-load");
        for (;;) {
            std::shared_ptr<SoundLoad::State> load;
            {
                std::unique_lock lock(worker.lock);
                worker.wake.wait(lock, [&] {
                    return worker.stop.load(std::memory_order_relaxed) || !worker.queue.empty();
                });
                if (worker.stop.load(std::memory_order_relaxed)) return;
                load = worker.queue.front().lock();
                worker.queue.pop_front();
                worker.busy = true;
            }
            if (load) {
                try {
                    run(load);
                } catch (const std::exception& e) {
                    logger()->error("audio: sound loading failed: {}", e.what());
                    load->done.store(true, std::memory_order_release);
                }
            }
            load.reset();  // the last holder may be this thread: the load's sounds go here
            {
                std::lock_guard guard(worker.lock);
                worker.busy = false;
            }
            worker.idle.notify_all();
        }
    }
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
        // A later listing of the name replaces the sound.
        if (auto it = tables_->cache.find(e.name); it != tables_->cache.end()) {
            if (it->second.loaded) tables_->loaded_bytes -= bytes_of(*it->second.sound);
            tables_->cache.erase(it);
        }
        tables_->cache.try_emplace(std::move(e.name), std::move(sound), false, 0);
        ++loaded;
    }
    return loaded;
}

SoundRef SoundLibrary::get(std::string_view name) const { return tables_->fetch(name, false); }

SoundLoad SoundLibrary::load(std::vector<std::string> names) const {
    auto state = std::make_shared<SoundLoad::State>();
    state->names = std::move(names);
    SoundLoad out(state);
    Tables& t = *tables_;
    const bool all_resident = t.take_resident(*state);
    // A track that has faded out gives way to the one asked for now.
    t.trim();
    if (all_resident) {
        state->done.store(true, std::memory_order_release);
    } else if (!t.queue(state)) {
        t.run(state);  // no thread to be had: decoded here, as by get
    }
    return out;
}

void SoundLibrary::set_load_budget(std::size_t bytes) {
    {
        std::unique_lock lock(tables_->cache_lock);
        tables_->load_budget = bytes;
    }
    tables_->trim();
}

void SoundLibrary::wait_for_loads() const {
    Tables::Worker& w = tables_->worker;
    std::unique_lock lock(w.lock);
    w.idle.wait(lock, [&] { return w.queue.empty() && !w.busy; });
}

bool SoundLibrary::contains(std::string_view name) const {
    {
        std::shared_lock lock(tables_->cache_lock);
        if (tables_->cache.find(name) != tables_->cache.end()) return true;
    }
    return tables_->is_registered(name);
}

void SoundLibrary::set_decode_hook(std::function<void(std::string_view)> hook) {
    std::unique_lock lock(tables_->registry_lock);
    tables_->decode_hook = std::move(hook);
}

bool SoundLibrary::is_failed(std::string_view name) const { return tables_->is_failed(name); }

}  // namespace auralith::audio
