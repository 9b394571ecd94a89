#pragma once
// An unbounded multi-producer, single-consumer channel.
//
// Senders never block on the receiver: a send takes a short lock, appends and
// wakes the receiver only when it is actually waiting, so posting from the
// main thread stays cheap. A send fails (and drops its value) once the
// receiver is gone; a receive reports `Disconnected` once every sender is gone
// and the queue is empty.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace auralith::speech {

namespace detail {
template <class T>
struct ChannelState {
    std::mutex mutex;
    std::condition_variable ready;
    std::deque<T> queue;
    std::size_t senders = 1;
    bool receiver_alive = true;
    bool receiver_waiting = false;
};
}  // namespace detail

template <class T>
class Sender {
public:
    Sender() = default;
    explicit Sender(std::shared_ptr<detail::ChannelState<T>> state) : state_(std::move(state)) {}
    Sender(const Sender& other) : state_(other.state_) { add_sender(); }
    Sender(Sender&& other) noexcept : state_(std::move(other.state_)) {}
    Sender& operator=(Sender other) noexcept {
        std::swap(state_, other.state_);
        return *this;
    }
    ~Sender() { release(); }

    // False when the receiver is gone (or this sender is empty); the value is dropped.
    bool send(T value) const {
        if (!state_) return false;
        bool wake = false;
        {
            std::lock_guard lock(state_->mutex);
            if (!state_->receiver_alive) return false;
            state_->queue.push_back(std::move(value));
            wake = state_->receiver_waiting;
        }
        if (wake) state_->ready.notify_one();
        return true;
    }

    explicit operator bool() const { return state_ != nullptr; }

private:
    void add_sender() {
        if (!state_) return;
        std::lock_guard lock(state_->mutex);
        ++state_->senders;
    }
    void release() {
        if (!state_) return;
        bool last = false;
        {
            std::lock_guard lock(state_->mutex);
            last = --state_->senders == 0;
        }
        if (last) state_->ready.notify_all();
        state_.reset();
    }

    std::shared_ptr<detail::ChannelState<T>> state_;
};

enum class RecvStatus : std::uint8_t { Value = 0, Timeout = 1, Disconnected = 2 };

template <class T>
class Receiver {
public:
    Receiver() = default;
    explicit Receiver(std::shared_ptr<detail::ChannelState<T>> state) : state_(std::move(state)) {}
    Receiver(const Receiver&) = delete;
    Receiver& operator=(const Receiver&) = delete;
    Receiver(Receiver&& other) noexcept : state_(std::move(other.state_)) {}
    Receiver& operator=(Receiver&& other) noexcept {
        if (this != &other) {
            close();
            state_ = std::move(other.state_);
        }
        return *this;
    }
    ~Receiver() { close(); }

    std::optional<T> try_recv() {
        if (!state_) return std::nullopt;
        std::lock_guard lock(state_->mutex);
        return pop_locked();
    }

    // Waits at most `timeout` for a value.
    template <class Rep, class Period>
    std::pair<RecvStatus, std::optional<T>> recv_for(std::chrono::duration<Rep, Period> timeout) {
        if (!state_) return {RecvStatus::Disconnected, std::nullopt};
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        std::unique_lock lock(state_->mutex);
        for (;;) {
            if (auto value = pop_locked()) return {RecvStatus::Value, std::move(value)};
            if (state_->senders == 0) return {RecvStatus::Disconnected, std::nullopt};
            state_->receiver_waiting = true;
            const auto waited = state_->ready.wait_until(lock, deadline);
            state_->receiver_waiting = false;
            if (waited == std::cv_status::timeout && state_->queue.empty()) {
                return {state_->senders == 0 ? RecvStatus::Disconnected : RecvStatus::Timeout,
                        std::nullopt};
            }
        }
    }

    // Blocks until a value arrives or every sender is gone.
    std::optional<T> recv() {
        for (;;) {
            auto [status, value] = recv_for(std::chrono::hours(1));
            if (status != RecvStatus::Timeout) return std::move(value);
        }
    }

private:
    std::optional<T> pop_locked() {
        if (state_->queue.empty()) return std::nullopt;
        std::optional<T> value(std::move(state_->queue.front()));
        state_->queue.pop_front();
        return value;
    }
    void close() {
        if (!state_) return;
        std::deque<T> dropped;
        {
            std::lock_guard lock(state_->mutex);
            state_->receiver_alive = false;
            dropped.swap(state_->queue);
        }
        state_.reset();
    }

    std::shared_ptr<detail::ChannelState<T>> state_;
};

template <class T>
std::pair<Sender<T>, Receiver<T>> make_channel() {
    auto state = std::make_shared<detail::ChannelState<T>>();
    return {Sender<T>(state), Receiver<T>(state)};
}

}  // namespace auralith::speech
