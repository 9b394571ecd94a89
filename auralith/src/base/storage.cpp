#include <auralith/log.hpp>
#include <auralith/storage.hpp>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <set>
#include <system_error>
#include <thread>
#include <utility>

namespace auralith {
namespace fs = std::filesystem;

namespace {

const std::shared_ptr<spdlog::logger>& logger() {
    static auto lg = log::get("auralith::storage");
    return lg;
}

// What loading found at the document's path.
struct Found {
    std::optional<std::string> bytes;  // the whole file, when it could be read
    bool keep_aside = false;           // a file is there that the first write must not destroy
};

// Reads the document. Only a regular file is opened, and without blocking,
// so a FIFO or a device in its place cannot stall start-up; it holds no
// document, so it is not kept aside either.
Found read_document(const fs::path& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return {std::nullopt, true};
    // The path may have been swapped for something else since the check.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return {};
    }
    std::string bytes;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return {std::nullopt, true};
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return {std::move(bytes), false};
}

// 0, or the errno of the failed write.
int write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

void sync_folder(const fs::path& folder) {
    const std::string name = folder.empty() ? std::string(".") : folder.string();
    const int fd = ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Writes the bytes to `tmp` durably and renames it over `target`: 0, or
// the errno of the step that failed.
int write_durably(const fs::path& tmp, const fs::path& target, std::string_view bytes) {
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return errno;
    int error = write_all(fd, bytes);
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) return error;
    if (::rename(tmp.c_str(), target.c_str()) != 0) return errno;
    sync_folder(target.parent_path());
    return 0;
}

// What the log says of a failed step: the system's words and the number.
std::string cause(int error) { return std::string(std::strerror(error)) + " (errno " + std::to_string(error) + ")"; }

fs::path temp_path(const fs::path& document) {
    fs::path tmp = document;
    tmp.replace_extension("json.tmp");
    return tmp;
}

fs::path with_suffix(const fs::path& document, std::string_view suffix) {
    fs::path p = document;
    p += std::string(suffix);
    return p;
}

// The exclusive advisory lock every writer of one document holds across its
// write and rename. It lives on "save.json.lock", which is never renamed, so
// all writers lock the same file; the kernel drops it when a writer dies.
class WriterLock {
public:
    explicit WriterLock(const fs::path& file) {
        fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd_ < 0) {
            error_ = errno;
            return;
        }
        const auto deadline = std::chrono::steady_clock::now() + lock_wait;
        for (;;) {
            if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
                held_ = true;
                return;
            }
            error_ = errno;
            if (errno == EINTR) continue;
            if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) break;
            busy_ = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    ~WriterLock() {
        if (fd_ >= 0) ::close(fd_);  // closing releases the lock
    }
    WriterLock(const WriterLock&) = delete;
    WriterLock& operator=(const WriterLock&) = delete;

    bool held() const { return held_; }
    bool busy() const { return busy_; }  // another writer held it while we waited
    int error() const { return error_; }  // why it is not held

    static constexpr auto lock_wait = std::chrono::seconds(1);

private:
    int fd_ = -1;
    bool held_ = false;
    bool busy_ = false;
    int error_ = 0;
};

// Moves an unreadable document to the first free name of "save.json.bad",
// "save.json.bad.1", ... so no file kept earlier is ever replaced. Runs
// under the writer lock, so no other writer of ours takes the same name.
// The name it was kept as ("" when there was nothing left to keep), or the
// errno of the step that failed.
struct Kept {
    std::string name;
    int error = 0;
};
Kept keep_aside(const fs::path& document) {
    for (std::uint64_t n = 0;; ++n) {
        const fs::path bad = with_suffix(document, n == 0 ? std::string(".bad") : ".bad." + std::to_string(n));
        struct stat st {};
        if (::lstat(bad.c_str(), &st) == 0) continue;
        if (errno != ENOENT) return {{}, errno};
        if (::rename(document.c_str(), bad.c_str()) == 0) return {bad.filename().string(), 0};
        if (errno == ENOENT) return {};
        return {{}, errno};
    }
}

// Whether the document's top-level object names each key once. The reader
// keeps the last of two equal keys, so a document holding "meta" twice,
// good then damaged, would lose the good one unseen at the next write.
// Inside the values (the settings object) the last one still wins.
bool top_level_keys_unique(std::string_view text) {
    std::set<std::string, std::less<>> keys;
    bool unique = true;
    const json::Value::parser_callback_t note = [&](int depth, json::Value::parse_event_t event, json::Value& parsed) {
        if (event == json::Value::parse_event_t::key && depth == 1 && !keys.insert(parsed.get<std::string>()).second)
            unique = false;
        return true;
    };
    const bool whole = !json::Value::parse(text.begin(), text.end(), note, /*allow_exceptions=*/false).is_discarded();
    return whole && unique;
}

}  // namespace

Storage Storage::open(std::string_view app_id) {
    fs::path folder;
    if (const char* dir = std::getenv("AURALITH_DATA_DIR")) {
        folder = dir;
    } else if (auto dirs = storage::project_dirs(app_id)) {
        folder = dirs->data_dir;
    } else {
        folder = ".";
    }
    return load(folder / "save.json");
}

Storage Storage::at_dir(const fs::path& folder) { return load(folder / "save.json"); }

Storage Storage::load(const fs::path& file) {
    Storage s;
    s.path = file;
    // Before reading: what the owner reads, no other copy changes after.
    s.claim_folder();
    Found found = read_document(file);
    if (!found.bytes) {
        s.keep_unreadable = s.found_unreadable = found.keep_aside;
        return s;
    }
    auto value = json::parse_strict(*found.bytes);
    if (!value || !value->is_object() || !top_level_keys_unique(*found.bytes)) {
        s.keep_unreadable = s.found_unreadable = true;
        return s;
    }
    for (auto it = value->begin(); it != value->end(); ++it) s.map.emplace(it.key(), std::move(it.value()));
    return s;
}

void Storage::claim_folder() {
    if (path.empty()) return;
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    const fs::path lock = with_suffix(path, ".owner");
    const int fd = ::open(lock.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return;
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            owner_ = OwnerLock(fd);
            return;
        }
        if (errno != EINTR) break;
    }
    held_elsewhere_ = errno == EWOULDBLOCK;
    ::close(fd);
}

Storage::OwnerLock& Storage::OwnerLock::operator=(OwnerLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

Storage::OwnerLock::~OwnerLock() {
    if (fd_ >= 0) ::close(fd_);
}

std::string Storage::serialise() const {
    json::Value object = json::Value::object();
    for (const auto& [key, value] : map) object[key] = value;
    return json::pretty(object);
}

bool Storage::save() {
    if (!dirty) return true;
    if (path.empty()) return false;
    if (held_elsewhere_) {
        logger()->warn("storage: could not write {}: another copy of the program holds the folder", path.string());
        return false;
    }
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);

    std::string bytes;
    try {
        bytes = serialise();
    } catch (const std::exception& e) {
        logger()->warn("storage: serialise failed: {}", e.what());
        return false;
    }

    const WriterLock lock(with_suffix(path, ".lock"));
    if (!lock.held()) {
        if (lock.busy())
            logger()->warn("storage: {} is held by another writer", with_suffix(path, ".lock").string());
        logger()->warn("storage: could not write {}: {}", path.string(), cause(lock.error()));
        return false;
    }

    if (keep_unreadable) {
        const Kept kept = keep_aside(path);
        if (kept.error != 0) {
            // Never replace a document we could not keep aside.
            logger()->warn("storage: could not write {}: {}", path.string(), cause(kept.error));
            return false;
        }
        if (!kept.name.empty()) logger()->warn("storage: could not read {}; keeping it as {}", path.string(), kept.name);
        keep_unreadable = false;
    }

    if (const int error = write_durably(temp_path(path), path, bytes); error != 0) {
        logger()->warn("storage: could not write {}: {}", path.string(), cause(error));
        return false;
    }
    dirty = false;
    return true;
}

const json::Value* Storage::find(std::string_view key) const {
    auto it = map.find(std::string(key));
    return it == map.end() ? nullptr : &it->second;
}

std::optional<std::string> Storage::get_string(std::string_view key) const {
    const auto* v = find(key);
    return v ? json::as_string(*v) : std::nullopt;
}

std::optional<std::uint64_t> Storage::get_u64(std::string_view key) const {
    const auto* v = find(key);
    return v ? json::as_u64(*v) : std::nullopt;
}

bool Storage::set(std::string_view key, std::string_view text) { return set_value(key, json::Value(std::string(text))); }

bool Storage::set(std::string_view key, std::uint64_t number) { return set_value(key, json::Value(number)); }

bool Storage::set_value(std::string_view key, json::Value value) {
    map[std::string(key)] = std::move(value);
    dirty = true;
    return save();
}

bool Storage::remove(std::string_view key) {
    auto it = map.find(std::string(key));
    if (it == map.end()) return true;
    map.erase(it);
    dirty = true;
    return save();
}

bool Storage::apply(const std::vector<Change>& changes) {
    for (const auto& c : changes) {
        if (c.value) {
            map[c.key] = *c.value;
            dirty = true;
        } else if (map.erase(c.key) > 0) {
            dirty = true;
        }
    }
    return save();
}

namespace storage {

std::optional<ProjectDirs> project_dirs(std::string_view app_id) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return ProjectDirs{fs::path(xdg) / std::string(app_id)};
    std::string home;
    if (const char* h = std::getenv("HOME"); h && h[0] != '\0') {
        home = h;
    } else {
        long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
        std::vector<char> buf(static_cast<std::size_t>(size > 0 ? size : 16384));
        struct passwd pw{};
        struct passwd* result = nullptr;
        if (::getpwuid_r(::getuid(), &pw, buf.data(), buf.size(), &result) == 0 && result && result->pw_dir)
            home = result->pw_dir;
    }
    if (home.empty()) return std::nullopt;
    return ProjectDirs{fs::path(home) / ".local" / "share" / std::string(app_id)};
}

}  // namespace storage

namespace app {

std::filesystem::path find_assets_dir(const std::optional<fs::path>& fallback) {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec || !exe.has_parent_path()) return find_assets_dir(fallback, std::nullopt);
    return find_assets_dir(fallback, exe.parent_path());
}

std::filesystem::path find_assets_dir(const std::optional<fs::path>& fallback, const std::optional<fs::path>& exe_dir) {
    std::error_code ec;
    if (const char* env = std::getenv("AURALITH_ASSETS")) {
        if (fs::is_directory(env, ec)) return fs::path(env);
    }
    if (exe_dir) {
        for (const char* candidate : {"assets", "../Resources/assets", "../assets", "../../assets"}) {
            const fs::path p = *exe_dir / candidate;
            if (fs::is_directory(p / "sounds", ec) || fs::is_directory(p / "locales", ec)) return p;
        }
    }
    if (fallback && fs::is_directory(*fallback, ec)) return *fallback;
    return fs::path("assets");
}

}  // namespace app

}  // namespace auralith
