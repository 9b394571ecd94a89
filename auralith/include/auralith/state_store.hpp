#pragma once
// The App's typed state store: at most one value per C++ type, for what must
// outlive a screen (the run under way, markers passed between screens).
// Values live in their own allocation, so a reference stays valid until that
// type's value is replaced or taken.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>

// At global scope on purpose: inside a namespace, GCC spells the template
// argument relative to that namespace ("Foo" for auralith::Foo).
template <class T>
constexpr std::string_view auralith_signature_of() {
    return __PRETTY_FUNCTION__;
}

namespace auralith {

// The type's full name as the compiler spells it ("naipora::run::Run").
template <class T>
constexpr std::string_view type_name() {
    constexpr std::string_view f = auralith_signature_of<T>();
    constexpr std::string_view marker = "T = ";
    constexpr std::size_t start = f.find(marker) + marker.size();
    constexpr std::size_t semi = f.find(';', start);
    constexpr std::size_t end = semi != std::string_view::npos ? semi : f.rfind(']');
    return f.substr(start, end - start);
}

class StateStore {
public:
    StateStore();  // hash keys drawn at random

    template <class T>
    T* find() {
        auto it = map_.find(std::type_index(typeid(T)));
        if (it == map_.end()) return nullptr;
        auto* holder = dynamic_cast<Holder<T>*>(it->second.get());
        return holder ? &holder->value : nullptr;
    }
    template <class T>
    const T* find() const {
        return const_cast<StateStore*>(this)->find<T>();
    }

    // A value of T already there is destroyed, after the new one is in place.
    template <class T>
    void insert(T value) {
        std::unique_ptr<Box> box = std::make_unique<Holder<T>>(std::move(value));
        auto& slot = map_[std::type_index(typeid(T))];
        std::swap(slot, box);
    }

    template <class T>
    std::optional<T> take() {
        auto it = map_.find(std::type_index(typeid(T)));
        if (it == map_.end()) return std::nullopt;
        std::unique_ptr<Box> box = std::move(it->second);
        map_.erase(it);
        auto* holder = dynamic_cast<Holder<T>*>(box.get());
        if (!holder) return std::nullopt;
        return std::optional<T>(std::move(holder->value));
    }

    std::size_t size() const { return map_.size(); }
    void clear() { map_.clear(); }

private:
    struct Box {
        virtual ~Box() = default;
    };
    template <class T>
    struct Holder final : Box {
        explicit Holder(T v) : value(std::move(v)) {}
        T value;
    };
    struct KeyedHash {
        std::uint64_t key = 0;
        std::size_t operator()(const std::type_index& t) const noexcept;
    };
    std::unordered_map<std::type_index, std::unique_ptr<Box>, KeyedHash> map_;
};

}  // namespace auralith
