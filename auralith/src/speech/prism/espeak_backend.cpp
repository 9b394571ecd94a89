#include "speech/prism/backend.hpp"

namespace prism {

std::unique_ptr<prism_backend> open_espeak() { return nullptr; }

}  // namespace prism
