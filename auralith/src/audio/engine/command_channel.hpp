#pragma once
// CommandChannel: the mixer's mailbox, through which the audio service's
// commands reach it.
#include <atomic>
#include <memory>

#include <concurrentqueue/concurrentqueue.h>

#include <auralith/audio/commands.hpp>

namespace auralith::audio {

// The unbounded channel. Any thread may send; only the mixer receives.
// Sending never blocks; once the mixer is gone (close), commands are dropped.
class CommandChannel {
public:
    // False when the mixer has gone and the command was dropped.
    bool send(AudioCommand command);
    // Mixer side: takes the next command, false when none is waiting.
    bool receive(AudioCommand& out);
    // The receiving mixer has gone.
    void close() noexcept { closed_.store(true, std::memory_order_release); }
    bool closed() const noexcept { return closed_.load(std::memory_order_acquire); }

private:
    moodycamel::ConcurrentQueue<AudioCommand> queue_;
    std::atomic<bool> closed_{false};
};

inline std::shared_ptr<CommandChannel> make_channel() { return std::make_shared<CommandChannel>(); }

}  // namespace auralith::audio
