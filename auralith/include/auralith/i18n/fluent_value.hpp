#pragma once
// A named argument of a Fluent message: a number or a text.
#include <concepts>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace auralith::fluent {

// Index 0 a number, index 1 a text.
using FluentValue = std::variant<double, std::string>;

struct FluentArg {
    std::string name;  // without the leading "$"
    FluentValue value;

    FluentArg(std::string arg_name, double number) : name(std::move(arg_name)), value(number) {}
    FluentArg(std::string arg_name, std::string text) : name(std::move(arg_name)), value(std::move(text)) {}
    FluentArg(std::string arg_name, std::string_view text) : name(std::move(arg_name)), value(std::string(text)) {}
    FluentArg(std::string arg_name, const char* text) : name(std::move(arg_name)), value(std::string(text)) {}
    // Counts and indices are passed as they are; Fluent sees them as numbers.
    template <std::integral I>
    FluentArg(std::string arg_name, I number) : name(std::move(arg_name)), value(static_cast<double>(number)) {}
};

}  // namespace auralith::fluent
