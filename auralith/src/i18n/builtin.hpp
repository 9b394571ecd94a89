#pragma once
// The engine's own texts in English, Spanish and Portuguese, compiled into
// the program; a game's catalogue of the same language overrides them key by
// key.
#include "i18n/fluent_bundle.hpp"

#include <string>
#include <unordered_map>

namespace auralith::i18n {

// One bundle each under "en", "es" and "pt". A syntax error in them throws
// FatalError "engine locale parses", a key defined twice "engine locale has
// no duplicate keys".
std::unordered_map<std::string, fluent::FluentBundle> builtin_bundles();

}  // namespace auralith::i18n
