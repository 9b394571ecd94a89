// The file backend: appends what would be spoken to a file, one line a call,
// flushed at once, so tests and acceptance checks can hear the program.
//   speak<TAB>1<TAB>text   an interrupting text
//   speak<TAB>0<TAB>text   a queued text
//   stop
// Inside a text a backslash is written "\\", a tab "\t", a line feed "\n"
// and a carriage return "\r", so every call stays on one line.
#include "speech/prism/backend.hpp"

#include <cstdio>
#include <string>

namespace prism {

namespace {

class FileBackend final : public prism_backend {
public:
    explicit FileBackend(std::FILE* file) : file_(file) {}
    ~FileBackend() override { std::fclose(file_); }
    FileBackend(const FileBackend&) = delete;
    FileBackend& operator=(const FileBackend&) = delete;

    const char* name() const override { return "file"; }
    std::uint64_t features() const override { return PRISM_FEATURE_SPEAK | PRISM_FEATURE_STOP; }

    std::int32_t speak(const char* text, bool interrupt) override {
        std::string line = interrupt ? "speak\t1\t" : "speak\t0\t";
        for (const char* p = text; *p != '\0'; ++p) {
            switch (*p) {
                case '\\': line += "\\\\"; break;
                case '\t': line += "\\t"; break;
                case '\n': line += "\\n"; break;
                case '\r': line += "\\r"; break;
                default: line += *p; break;
            }
        }
        line += '\n';
        return write(line) ? PRISM_OK : PRISM_ERROR_SPEAK_FAILURE;
    }

    std::int32_t stop() override { return write("stop\n") ? PRISM_OK : PRISM_ERROR_INTERNAL; }

    // Rate and volume mean nothing to a file; accepting them keeps the worker quiet.
    std::int32_t set_rate(float) override { return PRISM_OK; }
    std::int32_t set_volume(float) override { return PRISM_OK; }

private:
    bool write(const std::string& line) {
        return std::fwrite(line.data(), 1, line.size(), file_) == line.size() && std::fflush(file_) == 0;
    }

    std::FILE* file_;
};

}  // namespace

std::unique_ptr<prism_backend> open_file(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "ae");
    if (file == nullptr) {
        log(LogLevel::Warn, "prism::file", "cannot open " + path);
        return nullptr;
    }
    return std::make_unique<FileBackend>(file);
}

}  // namespace prism
