#include <auralith/state_store.hpp>

#include <random>

namespace auralith {

StateStore::StateStore() : map_(0, KeyedHash{(static_cast<std::uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}()}) {}

std::size_t StateStore::KeyedHash::operator()(const std::type_index& t) const noexcept {
    // A multiply-xorshift mix of the type's own hash with this store's key.
    std::uint64_t x = static_cast<std::uint64_t>(t.hash_code()) ^ key;
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdull;
    x ^= x >> 33;
    return static_cast<std::size_t>(x);
}

}  // namespace auralith
