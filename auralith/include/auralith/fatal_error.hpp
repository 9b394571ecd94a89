#pragma once
// A broken invariant: the program cannot go on. Thrown with the exact message
// the player's log shows ("unknown card X", "no state of type T"); main()
// catches it after the App has been taken down in its documented order.
#include <stdexcept>
#include <string>

namespace auralith {

class FatalError : public std::runtime_error {
public:
    explicit FatalError(const std::string& message) : std::runtime_error(message) {}
};

[[noreturn]] inline void fatal(const std::string& message) { throw FatalError(message); }

}  // namespace auralith
