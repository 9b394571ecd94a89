#pragma once
// What a screen asks of the screen stack. The variant index is the
// documented order: None, Push, Pop, Replace, PopN, PopNAndPush,
// ClearAndPush, Quit. A default Transition is None, and each variant
// converts implicitly: `return Transition::Pop{};`.
#include <auralith/screen.hpp>

#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <variant>

namespace auralith {

struct Transition {
    struct None {};
    struct Push {
        std::unique_ptr<Screen> screen;
    };
    struct Pop {};
    // A silent pop of the top (no log, no resume below), then a push.
    struct Replace {
        std::unique_ptr<Screen> screen;
    };
    // n plain pops, each logged and resuming the screen below.
    struct PopN {
        std::uint64_t count = 0;
    };
    // n silent pops, then a push.
    struct PopNAndPush {
        std::uint64_t count = 0;
        std::unique_ptr<Screen> screen;
    };
    // Silent pops until the stack is empty, then a push.
    struct ClearAndPush {
        std::unique_ptr<Screen> screen;
    };
    struct Quit {};

    using Variant = std::variant<None, Push, Pop, Replace, PopN, PopNAndPush, ClearAndPush, Quit>;
    Variant value;

    Transition() = default;
    template <class T, class = std::enable_if_t<std::is_constructible_v<Variant, T&&> &&
                                                !std::is_same_v<std::decay_t<T>, Transition>>>
    Transition(T&& v) : value(std::forward<T>(v)) {}

    static Transition push(std::unique_ptr<Screen> s) { return Push{std::move(s)}; }
    static Transition replace(std::unique_ptr<Screen> s) { return Replace{std::move(s)}; }
    static Transition pop_n(std::uint64_t n) { return PopN{n}; }
    static Transition pop_n_and_push(std::uint64_t n, std::unique_ptr<Screen> s) {
        return PopNAndPush{n, std::move(s)};
    }
    static Transition clear_and_push(std::unique_ptr<Screen> s) { return ClearAndPush{std::move(s)}; }

    bool is_none() const { return std::holds_alternative<None>(value); }
};

static_assert(std::variant_size_v<Transition::Variant> == 8);
static_assert(std::is_same_v<std::variant_alternative_t<0, Transition::Variant>, Transition::None>);
static_assert(std::is_same_v<std::variant_alternative_t<1, Transition::Variant>, Transition::Push>);
static_assert(std::is_same_v<std::variant_alternative_t<5, Transition::Variant>, Transition::PopNAndPush>);
static_assert(std::is_same_v<std::variant_alternative_t<7, Transition::Variant>, Transition::Quit>);

}  // namespace auralith
