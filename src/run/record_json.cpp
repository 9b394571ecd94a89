/*
 * Parses saved text into a JSON value and supplies the helpers that the header's reading templates
 * call. parse goes over the text twice: once to build the tree, once as a stream of events that
 * collects the path of each repeated key. It then discards the members at those paths, so the
 * typed reads refuse them. Fields and variant_index map names and positions to values for records
 * and enumerations.
 */
#include "run/record_json.hpp"

#include <algorithm>
#include <set>
#include <variant>

namespace naipora::run::record_json {

namespace {

// The keys and array places that lead from the top of a value to one member.
using Path = std::vector<std::variant<std::string, std::size_t>>;

// A reading of the text that only notes where one object gives a key twice.
class RepeatedKeys {
public:
    using string_t = Value::string_t;

    bool null() { return value_ended(); }
    bool boolean(bool) { return value_ended(); }
    bool number_integer(Value::number_integer_t) { return value_ended(); }
    bool number_unsigned(Value::number_unsigned_t) { return value_ended(); }
    bool number_float(Value::number_float_t, const string_t&) { return value_ended(); }
    bool string(string_t&) { return value_ended(); }
    bool binary(Value::binary_t&) { return value_ended(); }
    bool start_object(std::size_t) {
        open_.emplace_back(true);
        return true;
    }
    // A key event only comes inside an object, so open_ is not empty here.
    bool key(string_t& k) {
        Open& o = open_.back();
        if (!o.keys.insert(k).second) {
            Path path;
            // Each enclosing container gives the step it is at; the innermost is left out because
            // its step is k itself. In {"a":[0,{"b":1,"b":2}]} the path is "a", 1, "b".
            for (std::size_t i = 0; i + 1 < open_.size(); ++i) {
                if (open_[i].object) path.emplace_back(open_[i].key);
                else path.emplace_back(open_[i].index);
            }
            path.emplace_back(k);
            repeated.push_back(std::move(path));
        }
        o.key = k;
        return true;
    }
    bool end_object() {
        // Popped first, so that the closed container counts as one value of the array around it.
        open_.pop_back();
        return value_ended();
    }
    bool start_array(std::size_t) {
        open_.emplace_back(false);
        return true;
    }
    bool end_array() {
        open_.pop_back();
        return value_ended();
    }
    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception&) {
        return false;
    }

    std::vector<Path> repeated;

private:
    struct Open {
        explicit Open(bool is_object) : object(is_object) {}
        bool object;
        std::set<string_t> keys;
        string_t key;           // of an object: the member being read
        std::size_t index = 0;  // of an array: the place being read
    };
    // Moves an enclosing array on to its next place. Object members go by key, and the top value
    // has no container around it.
    bool value_ended() {
        if (!open_.empty() && !open_.back().object) ++open_.back().index;
        return true;
    }
    std::vector<Open> open_;
};

// Null when the path does not fit the tree. In {"a":{"b":1,"b":2},"a":3} the path "a", "b" meets
// the number 3 and stops there.
Value* member_at(Value& top, const Path& path) {
    Value* at = &top;
    for (const auto& step : path) {
        if (const std::string* k = std::get_if<std::string>(&step)) {
            if (!at->is_object()) return nullptr;
            const auto it = at->find(*k);
            if (it == at->end()) return nullptr;
            at = &*it;
        } else {
            const std::size_t i = std::get<std::size_t>(step);
            if (!at->is_array() || i >= at->size()) return nullptr;
            at = &(*at)[i];
        }
    }
    return at;
}

}  // namespace

std::optional<Value> parse(std::string_view text) {
    std::optional<Value> value = auralith::json::parse_strict(text);
    if (!value) return std::nullopt;
    RepeatedKeys scan;
    if (!Value::sax_parse(text.begin(), text.end(), &scan)) return std::nullopt;
    // A key given twice keeps neither value: no read takes a discarded value.
    // A path through a repeated key finds that key's last value or nothing,
    // and that key is discarded itself, so the order does not matter.
    for (const Path& path : scan.repeated)
        if (Value* member = member_at(*value, path)) *member = Value(Value::value_t::discarded);
    return value;
}

bool read(const Value& v, std::string& out) {
    if (!v.is_string()) return false;
    out = v.get_ref<const std::string&>();
    return true;
}

// The reader casts this index straight to the enumeration, so names must follow the enumerators'
// values from 0 without gaps.
std::optional<std::size_t> variant_index(const Value& v, std::span<const std::string_view> names) {
    const std::string* name = nullptr;
    if (v.is_string()) {
        name = &v.get_ref<const std::string&>();
    } else if (v.is_object() && v.size() == 1 && v.begin().value().is_null()) {
        name = &v.begin().key();
    } else {
        return std::nullopt;
    }
    const auto it = std::find(names.begin(), names.end(), *name);
    if (it == names.end()) return std::nullopt;
    return static_cast<std::size_t>(it - names.begin());
}

// The result points at v and at the storage behind names, so both must outlive it. A missing field
// in the object form is not noticed here but when it is looked up.
std::optional<Fields> Fields::of(const Value& v, std::span<const std::string_view> names, std::size_t min_values) {
    if (v.is_object()) return Fields(v, names);
    if (v.is_array() && v.size() >= min_values && v.size() <= names.size()) return Fields(v, names);
    return std::nullopt;
}

const Value* Fields::find(std::string_view name) const {
    if (value_->is_object()) {
        const auto it = value_->find(name);
        return it == value_->end() ? nullptr : &*it;
    }
    const auto at = std::find(names_.begin(), names_.end(), name);
    const auto index = static_cast<std::size_t>(at - names_.begin());
    // An unknown name gives names_.size(), which is never below the array's size, so it answers
    // null just like a field past the end of a short array.
    return index < value_->size() ? &(*value_)[index] : nullptr;
}

}  // namespace naipora::run::record_json
