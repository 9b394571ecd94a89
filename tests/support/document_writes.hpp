#pragma once
// Sees each write of the storage document from the test program: the
// document reaches its name by rename(2), and this program's own rename
// reports every successful one, with no hook in the game.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <utility>

namespace naipora::testing {

// Called with the target after each successful rename; empty when unused.
extern std::function<void(const char*)> after_rename;

// Counts the writes of one document while it lives.
class DocumentWrites {
public:
    explicit DocumentWrites(std::filesystem::path document) : document_(std::move(document)) {
        after_rename = [this](const char* to) {
            if (std::filesystem::path(to) == document_) ++count_;
        };
    }
    ~DocumentWrites() { after_rename = nullptr; }
    DocumentWrites(const DocumentWrites&) = delete;
    DocumentWrites& operator=(const DocumentWrites&) = delete;

    // Writes since the last call.
    std::size_t take() { return std::exchange(count_, 0); }

private:
    std::filesystem::path document_;
    std::size_t count_ = 0;
};

}  // namespace naipora::testing
