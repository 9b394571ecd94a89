#pragma once
// The words of a spoken line that are message keys: a word is a run of
// letters, digits and hyphens, so a key inside a longer word is not one.
#include <cctype>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace naipora::testing {

inline std::vector<std::string> keys_spoken(std::string_view line, const std::set<std::string, std::less<>>& keys) {
    std::vector<std::string> found;
    std::string word;
    for (std::size_t i = 0; i <= line.size(); ++i) {
        const char ch = i < line.size() ? line[i] : ' ';
        if (std::isalnum(static_cast<unsigned char>(ch)) || ch == '-') {
            word += ch;
            continue;
        }
        if (keys.contains(word)) found.push_back(word);
        word.clear();
    }
    return found;
}

}  // namespace naipora::testing
