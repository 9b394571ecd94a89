// Any bytes, read by the strict JSON reader and loaded as save.json: nothing
// crashes or hangs, whatever the reader accepts is written in a form that
// reads back to the same bytes, and a set on the loaded document keeps every
// readable member while an unreadable file is kept aside, never lost.
#include <auralith/json_text.hpp>
#include <auralith/log.hpp>
#include <auralith/storage.hpp>

#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace fs = std::filesystem;
namespace json = auralith::json;

namespace {

fs::path folder;

void check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "json_storage_fuzz: %s\n", what);
    std::abort();
}

std::string read_all(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

// The folder of the documents: AURALITH_FUZZ_DIR (the acceptance script
// gives one on a RAM file system: every set syncs), else a fresh one.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    auralith::log::set_filter("off");
    if (const char* dir = std::getenv("AURALITH_FUZZ_DIR"); dir && *dir) {
        folder = dir;
    } else {
        std::string pattern = (fs::temp_directory_path() / "auralith-fuzz-XXXXXX").string();
        check(::mkdtemp(pattern.data()) != nullptr, "no temporary folder");
        folder = pattern;
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(folder, ec);
        });
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const auto value = json::parse_strict(text);
    // Refusing repeated keys only ever refuses more, and reads the same.
    const auto unique = json::parse_strict(text, {.refuse_duplicate_keys = true});
    check(!unique || (value && *unique == *value), "the reader refusing repeated keys reads differently");
    if (value) {
        // Within the reader's depth the writers never refuse, and what they
        // write reads back to the same text.
        const std::string pretty = json::pretty(*value);
        const auto again = json::parse_strict(pretty);
        check(again.has_value(), "pretty text does not read back");
        check(json::pretty(*again) == pretty, "pretty text changes when read back");
        const auto compact = json::parse_strict(json::compact(*value));
        check(compact.has_value() && json::compact(*compact) == json::compact(*value), "compact text does not read back");
    }

    const fs::path document = folder / "save.json";
    std::error_code ec;
    for (const char* leftover : {"save.json.bad", "save.json.bad.1"}) fs::remove(folder / leftover, ec);
    {
        std::ofstream out(document, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    auralith::Storage storage = auralith::Storage::at_dir(folder);
    // An object is read unless it names a top-level key twice; a key
    // repeated only inside its values keeps the reader's last one.
    const bool readable = !storage.keep_unreadable;
    check(!readable || (value && value->is_object()), "a document that is no object was read");
    check(readable || !(unique && unique->is_object()), "a document without repeated keys was not read");
    check(storage.map.size() == (readable ? value->size() : 0u), "loaded members differ from the reader's");

    const bool written = storage.set("fuzz", "x");
    check(written, "set failed");
    check(read_all(document) == storage.serialise(), "the document on disk is not what was serialised");
    const auto back = auralith::Storage::at_dir(folder);
    check(!back.keep_unreadable && back.map == storage.map, "the written document does not read back");
    if (!readable) check(read_all(folder / "save.json.bad") == text, "the unreadable document was not kept");
    return 0;
}
