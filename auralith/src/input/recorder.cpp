/*
 * Gathers input events frame by frame and saves them as a JSON replay. capture adds one
 * ReplayFrame per call, to_json turns the gathered frames into text along with seed and fps, and
 * save has write put that text on disk and logs the outcome. Frames stay in memory, and saving
 * does not clear them.
 */
#include "auralith/recorder.hpp"

#include "auralith/json_text.hpp"
#include "auralith/log.hpp"

#include <cerrno>
#include <cstdio>
#include <type_traits>

namespace auralith {

void Recorder::capture(Input& input, float dt) {
    ReplayFrame frame;
    frame.dt = dt;
    // The swap takes the events without copying them, and the emplace then leaves an empty list,
    // so no event lands in two frames. It also creates the list when there was none.
    if (input.replay) frame.events.swap(*input.replay);
    input.replay.emplace();
    frames.push_back(std::move(frame));
}

std::string Recorder::to_json() const {
    json::Writer w;
    w.begin_object();
    w.key("seed").value(seed);
    w.key("fps").value(static_cast<std::uint64_t>(fps));
    w.key("frames").begin_array();
    for (const ReplayFrame& frame : frames) {
        w.begin_object();
        w.key("dt").value_f32(frame.dt);  // null when not finite
        // A frame without events is still written, with dt alone, so no frame time is lost.
        if (!frame.events.empty()) {
            w.key("events").begin_array();
            for (const ReplayEvent& event : frame.events) {
                w.begin_object();
                std::visit(
                    [&w](const auto& e) {
                        using E = std::decay_t<decltype(e)>;
                        if constexpr (std::is_same_v<E, ReplayDown>) {
                            w.key("Down").begin_array().value(key_name(e.key)).value(e.repeat).end_array();
                        } else if constexpr (std::is_same_v<E, ReplayUp>) {
                            w.key("Up").value(key_name(e.key));
                        } else {
                            w.key("Text").value(e.text);
                        }
                    },
                    event);
                w.end_object();
            }
            w.end_array();
        }
        w.end_object();
    }
    w.end_array();
    w.end_object();
    return w.take();
}

std::error_code Recorder::write(const std::filesystem::path& target) const {
    std::error_code ec;
    const std::filesystem::path parent = target.parent_path();
    if (!parent.empty()) {
        std::filesystem::create_directories(parent, ec);
        if (ec) return ec;
    }
    const std::string text = to_json();
    std::FILE* file = std::fopen(target.c_str(), "wb");
    if (file == nullptr) return std::error_code(errno, std::generic_category());
    const std::size_t written = std::fwrite(text.data(), 1, text.size(), file);
    // errno is saved at once because the flush and close that follow may change it.
    const int write_errno = written == text.size() ? 0 : errno;
    const int flushed = std::fflush(file);
    const int flush_errno = errno;
    const int closed = std::fclose(file);
    // The earliest failure is the one reported, and only after the file has been closed. EIO
    // stands in when a short write left errno at 0.
    if (written != text.size()) return std::error_code(write_errno != 0 ? write_errno : EIO, std::generic_category());
    if (flushed != 0) return std::error_code(flush_errno, std::generic_category());
    if (closed != 0) return std::error_code(errno, std::generic_category());
    return {};
}

bool Recorder::save() const {
    const auto log = log::get("auralith::app");
    const std::error_code ec = write(path);
    if (ec) {
        log->warn("replay: could not save {}: {}", path.string(), ec.message());
        return false;
    }
    log->info("replay: saved {} frames to {}", frames.size(), path.string());
    return true;
}

}  // namespace auralith
