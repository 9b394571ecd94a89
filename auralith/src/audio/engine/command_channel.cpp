/*
 * Carries commands to the mixer over a lock-free queue, preserving order within one sending
 * thread.
 */
#include "audio/engine/command_channel.hpp"

namespace auralith::audio {

bool CommandChannel::send(AudioCommand command) {
    if (closed()) return false;
    return queue_.enqueue(std::move(command));
}

bool CommandChannel::receive(AudioCommand& out) { return queue_.try_dequeue(out); }

}  // namespace auralith::audio
