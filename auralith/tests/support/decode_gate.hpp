#pragma once
// Holds the sound library's decodes until the test opens the gate: set as
// the library's decode hook, it notes each name and the thread that decodes
// it, then waits. A fixture opens it before the library goes, or the worker
// would wait for ever.
#include <auralith/audio/library.hpp>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace auralith::testing {

class DecodeGate {
public:
    void attach(audio::SoundLibrary& lib) {
        lib.set_decode_hook([this](std::string_view name) {
            std::unique_lock lock(mutex_);
            seen_.emplace_back(name);
            threads_.push_back(std::this_thread::get_id());
            opened_.wait(lock, [this] { return open_; });
        });
    }
    // Decodes from now on wait again.
    void close() {
        std::lock_guard lock(mutex_);
        open_ = false;
    }
    void open() {
        {
            std::lock_guard lock(mutex_);
            open_ = true;
        }
        opened_.notify_all();
    }
    // The names whose decode began, in order.
    std::vector<std::string> seen() {
        std::lock_guard lock(mutex_);
        return seen_;
    }
    bool none_on_this_thread() {
        std::lock_guard lock(mutex_);
        return std::none_of(threads_.begin(), threads_.end(),
                            [](std::thread::id id) { return id == std::this_thread::get_id(); });
    }

private:
    std::mutex mutex_;
    std::condition_variable opened_;
    bool open_ = false;
    std::vector<std::string> seen_;
    std::vector<std::thread::id> threads_;
};

}  // namespace auralith::testing
