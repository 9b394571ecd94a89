/*
 * Hands out named spdlog loggers that all write to one distributing sink, which passes records on
 * to the console and to running captures. A comma-separated filter sets each logger's level, the
 * longest matching target winning over the default. Loggers, filter and capture count sit in one
 * registry behind one mutex, and a change to the filter or the count recomputes the levels of
 * existing loggers. A Capture adds its own sink while it lives and holds the loggers at trace, so
 * it also sees records the filter would drop.
 */
#include <auralith/log.hpp>

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/dist_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>

namespace auralith::log {
namespace {

struct Directive {
    std::string target;  // empty: the default level
    spdlog::level::level_enum level;
};

// Ignores case. An unknown word gives nullopt, which parse_filter uses to tell a level from a
// target name.
std::optional<spdlog::level::level_enum> parse_level(std::string_view s) {
    std::string l(s);
    std::transform(l.begin(), l.end(), l.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (l == "error") return spdlog::level::err;
    if (l == "warn" || l == "warning") return spdlog::level::warn;
    if (l == "info") return spdlog::level::info;
    if (l == "debug") return spdlog::level::debug;
    if (l == "trace") return spdlog::level::trace;
    if (l == "off") return spdlog::level::off;
    return std::nullopt;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// "info, auralith::storage=debug, net" gives default info, debug for auralith::storage and trace
// for net, since a bare word that is no level names a target. "=warn" also sets the default, and
// "net=loud" is dropped because its level does not parse.
std::vector<Directive> parse_filter(std::string_view spec) {
    std::vector<Directive> out;
    while (!spec.empty()) {
        const auto comma = spec.find(',');
        std::string_view item = trim(spec.substr(0, comma));
        spec = comma == std::string_view::npos ? std::string_view{} : spec.substr(comma + 1);
        if (item.empty()) continue;
        const auto eq = item.find('=');
        if (eq == std::string_view::npos) {
            if (auto lvl = parse_level(item))
                out.push_back({"", *lvl});
            else
                out.push_back({std::string(item), spdlog::level::trace});
        } else if (auto lvl = parse_level(trim(item.substr(eq + 1)))) {
            out.push_back({std::string(trim(item.substr(0, eq))), *lvl});
        }
    }
    return out;
}

// Matches whole "::" segments: target "auralith::storage" covers "auralith::storage::lock" but not
// "auralith::storage2".
bool target_matches(std::string_view target, std::string_view name) {
    if (name == target) return true;
    return name.size() > target.size() && name.substr(0, target.size()) == target &&
           name.substr(target.size(), 2) == "::";
}

// The mutex guards the other fields. level_for and apply_levels do not lock, so callers must hold
// it already.
struct Registry {
    std::mutex mutex;
    std::shared_ptr<spdlog::sinks::dist_sink_mt> dist = std::make_shared<spdlog::sinks::dist_sink_mt>();
    std::shared_ptr<spdlog::sinks::stderr_color_sink_mt> console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    std::vector<Directive> filter{{"", spdlog::level::info}};
    std::map<std::string, std::shared_ptr<spdlog::logger>, std::less<>> loggers;
    int captures = 0;

    Registry() {
        console->set_pattern("%Y-%m-%dT%H:%M:%S.%e %^%-5l%$ %n: %v");
        dist->add_sink(console);
        dist->set_level(spdlog::level::trace);
    }

    // The last directive without a target sets the default. Among matching targets the longest
    // wins: with "a=warn,a::b=debug", logger "a::b::c" gets debug. The strict comparison lets the
    // first of two equal targets win.
    spdlog::level::level_enum level_for(std::string_view name) const {
        spdlog::level::level_enum level = spdlog::level::info;
        for (const auto& d : filter)
            if (d.target.empty()) level = d.level;
        std::size_t best = 0;
        for (const auto& d : filter) {
            if (!d.target.empty() && target_matches(d.target, name) && d.target.size() > best) {
                best = d.target.size();
                level = d.level;
            }
        }
        return level;
    }

    void apply_levels() {
        // Without a capture the loggers do the filtering and the console passes on what it gets.
        // With one, targeted levels stop counting: under "info,net=debug", net's debug records
        // stay off the console until the last capture ends.
        for (auto& [name, logger] : loggers) logger->set_level(captures > 0 ? spdlog::level::trace : level_for(name));
        // While a capture runs every record reaches it; the console keeps the filter's default.
        console->set_level(captures > 0 ? level_for("") : spdlog::level::trace);
    }
};

Registry& registry() {
    static Registry* r = new Registry();  // never destroyed: loggers may be used until exit
    return *r;
}

}  // namespace

std::shared_ptr<spdlog::logger> get(std::string_view target) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    auto it = r.loggers.find(target);
    if (it != r.loggers.end()) return it->second;
    auto logger = std::make_shared<spdlog::logger>(std::string(target), r.dist);
    // The same choice as in apply_levels, so a logger first requested during a capture is open to
    // it at once.
    logger->set_level(r.captures > 0 ? spdlog::level::trace : r.level_for(target));
    logger->flush_on(spdlog::level::warn);
    r.loggers.emplace(std::string(target), logger);
    return logger;
}

void set_filter(std::string_view spec) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    r.filter = parse_filter(spec);
    // A spec with no usable directive falls back to info.
    if (r.filter.empty()) r.filter.push_back({"", spdlog::level::info});
    r.apply_levels();
}

void init_from_env() {
    const char* spec = std::getenv("AURALITH_LOG");
    // Runs before the lock below is taken: set_filter locks the same non-recursive mutex and would
    // deadlock under it.
    set_filter(spec ? spec : "info");
    const char* style = std::getenv("AURALITH_LOG_STYLE");
    const std::string s = style ? style : "";
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    if (s == "always")
        r.console->set_color_mode(spdlog::color_mode::always);
    else if (s == "never")
        r.console->set_color_mode(spdlog::color_mode::never);
    else
        r.console->set_color_mode(spdlog::color_mode::automatic);
}

// Shared by a Capture and its sink. It has its own mutex because readers do not take the sink's
// lock.
struct Capture::State {
    std::mutex mutex;
    std::vector<Record> records;
};

namespace {
class CaptureSink : public spdlog::sinks::base_sink<std::mutex> {
public:
    explicit CaptureSink(std::shared_ptr<Capture::State> state) : state_(std::move(state)) {}

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        std::lock_guard lock(state_->mutex);
        // The message only views the caller's buffers, so name and payload are copied to outlive
        // the call.
        state_->records.push_back({msg.level, std::string(msg.logger_name.begin(), msg.logger_name.end()),
                                   std::string(msg.payload.begin(), msg.payload.end())});
    }
    void flush_() override {}

private:
    std::shared_ptr<Capture::State> state_;
};
}  // namespace

Capture::Capture() : state_(std::make_shared<State>()) {
    sink_ = std::make_shared<CaptureSink>(state_);
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    r.dist->add_sink(sink_);
    // A count rather than a flag, because captures may overlap: when one of two ends, one remains
    // and the loggers stay at trace.
    ++r.captures;
    r.apply_levels();
}

Capture::~Capture() {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    r.dist->remove_sink(sink_);
    --r.captures;
    r.apply_levels();
}

// Returns a copy, so the caller can walk it while other threads go on logging.
std::vector<Record> Capture::records() const {
    std::lock_guard lock(state_->mutex);
    return state_->records;
}

// The level must be equal, not merely as severe, and the text may stand anywhere in the message,
// case included.
bool Capture::contains(spdlog::level::level_enum level, std::string_view text) const {
    std::lock_guard lock(state_->mutex);
    return std::any_of(state_->records.begin(), state_->records.end(), [&](const Record& rec) {
        return rec.level == level && rec.message.find(text) != std::string::npos;
    });
}

bool Capture::contains(std::string_view text) const {
    std::lock_guard lock(state_->mutex);
    return std::any_of(state_->records.begin(), state_->records.end(),
                       [&](const Record& rec) { return rec.message.find(text) != std::string::npos; });
}

void Capture::clear() {
    std::lock_guard lock(state_->mutex);
    state_->records.clear();
}

}  // namespace auralith::log
