/*
 * Takes the place of rename in this program: it forwards each call and, after a success, hands the
 * target to after_rename.
 */
#include "document_writes.hpp"

#include <dlfcn.h>

#include <cstdio>

namespace naipora::testing {
std::function<void(const char*)> after_rename;
}

extern "C" int rename(const char* from, const char* to) noexcept {
    using Rename = int (*)(const char*, const char*);
    // RTLD_NEXT finds the definition after this one; calling rename by name would recurse.
    static const auto real = reinterpret_cast<Rename>(::dlsym(RTLD_NEXT, "rename"));
    const int result = real(from, to);
    if (result == 0 && naipora::testing::after_rename) naipora::testing::after_rename(to);
    return result;
}
