/*
 * Checks the game's list of sound names and keeps the sources in step with it. The list is tested
 * for order, duplicates and shape, and the functions that build names for their patterns. A small
 * scanner then pulls the string literals out of C++ text and reports those that begin like a sound
 * name but are not listed. It is tried on a sample before the last test runs it over the source
 * tree.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "content/enemies/enemies.hpp"
#include "sounds/sound_names.hpp"
#include "support/test_support.hpp"

namespace {

namespace fs = std::filesystem;
using namespace naipora;

// The pattern in the first test repeats these names, so a new family has to be added in both
// places.
constexpr const char* kFamilies[] = {"ui", "combate", "cartas", "enemigos", "mapa", "eventos", "stingers", "musica"};

// The binary search needs a sorted list, which the first test checks; on an unsorted one it could
// miss names that are there.
bool contains(std::string_view name) {
    const auto& all = sounds::all_names();
    return std::binary_search(all.begin(), all.end(), std::string(name));
}

// The string literals of C++ source text, comments, character literals and
// raw-string delimiters left out.
std::vector<std::string> string_literals(const std::string& src) {
    std::vector<std::string> out;
    std::size_t i = 0;
    const std::size_t n = src.size();
    while (i < n) {
        // Comments are tried before quotes, so a quoted name inside a comment is skipped along
        // with it.
        if (src.compare(i, 2, "//") == 0) {
            i = src.find('\n', i);
            if (i == std::string::npos) break;
        } else if (src.compare(i, 2, "/*") == 0) {
            i = src.find("*/", i + 2);
            if (i == std::string::npos) break;
            i += 2;
        } else if (src.compare(i, 2, "R\"") == 0 && (i == 0 || !std::isalnum(static_cast<unsigned char>(src[i - 1])))) {
            const std::size_t open = src.find('(', i + 2);
            if (open == std::string::npos) break;
            // The closing mark is built from the delimiter: R"x(mapa/crudo)x" is searched for )x"
            // and gives mapa/crudo. If no closing mark is found, the scan ends with the literals
            // collected so far.
            const std::string close = ")" + src.substr(i + 2, open - i - 2) + "\"";
            const std::size_t end = src.find(close, open + 1);
            if (end == std::string::npos) break;
            out.push_back(src.substr(open + 1, end - open - 1));
            i = end + close.size();
        } else if (src[i] == '"' || src[i] == '\'') {
            const char quote = src[i];
            std::string text;
            ++i;
            while (i < n && src[i] != quote) {
                // Drops the backslash and takes the next character as it is, so an escaped quote
                // does not end the literal. Other escapes are not translated: \n leaves the letter
                // n.
                if (src[i] == '\\' && i + 1 < n) ++i;
                text += src[i++];
            }
            ++i;
            if (quote == '"') out.push_back(std::move(text));
        } else {
            ++i;
        }
    }
    return out;
}

// Literals that look like sound names (a known family, a slash) but are not
// in the list; the list's own source, which builds names from prefixes, is
// the one place allowed to hold partial names.
std::vector<std::string> stray_sound_literals(const std::string& src) {
    std::vector<std::string> stray;
    for (const std::string& lit : string_literals(src))
        for (const char* family : kFamilies)
            if (lit.starts_with(std::string(family) + "/") && !contains(lit)) stray.push_back(lit);
    return stray;
}

TEST(SoundNames, ListHoldsEveryFamilyEachNameOnceAndSorted) {
    const auto& all = sounds::all_names();
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end()));
    // A set drops repeats, so equal sizes mean that no name is listed twice.
    EXPECT_EQ(std::set<std::string>(all.begin(), all.end()).size(), all.size());
    const std::regex shape("(ui|combate|cartas|enemigos|mapa|eventos|stingers|musica)/[a-z0-9]+(-[a-z0-9]+)*");
    for (const std::string& name : all) EXPECT_TRUE(std::regex_match(name, shape)) << name;

    for (const char* name : {"ui/move", "ui/confirm", "ui/back", "ui/mover", "ui/confirmar", "ui/atras",
                             "cartas/bicho", "cartas/ruido", "enemigos/experto-examen", "stingers/cambio-fase",
                             "musica/menu", "musica/mapa-a1", "musica/mapa-a3", "musica/evento", "musica/descanso",
                             "musica/tienda", "mapa/nodo-combate", "mapa/nodo-jefe",
                             "musica/jefe-cadena-f2-peligro", "musica/jefe-actualizacion-f3-remate"})
        EXPECT_TRUE(contains(name)) << name;
    // Every enemy in the content tables needs a listed sound, so adding an enemy without one fails
    // here.
    for (const auto& table : content::enemies::ENEMY_TABLES)
        for (const auto& def : table) EXPECT_TRUE(contains(sounds::enemy_sound(def.id))) << def.id;
    for (const std::string_view track : sounds::COMBAT_TRACKS)
        for (const std::string_view stem : sounds::MUSIC_STEMS) EXPECT_TRUE(contains(sounds::music_stem(track, stem)));
    // Optional names are played when present and never generated.
    EXPECT_FALSE(contains(sounds::card_sound("toque-baston")));
    EXPECT_FALSE(contains(sounds::enemy_move_sound("spam", "golpe")));
}

TEST(SoundNames, BuiltNamesFollowTheirPatterns) {
    EXPECT_EQ(sounds::map_node_sound(NodeKind::Tesoro), "mapa/nodo-tesoro");
    // The words are the map's kind names in lower case, kind by kind.
    for (std::size_t k = 0; k < sounds::MAP_NODE_KINDS.size(); ++k) {
        std::string word(NODE_KIND_NAMES[k]);
        for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(sounds::MAP_NODE_KINDS[k], word);
    }
    EXPECT_EQ(sounds::map_music(2), "musica/mapa-a2");
    EXPECT_EQ(sounds::music_stem("combate-elite", "ritmo"), "musica/combate-elite-ritmo");
    EXPECT_EQ(sounds::enemy_sound("no-va"), "enemigos/no-va");
    EXPECT_EQ(sounds::enemy_move_sound("no-va", "cuelgue"), "enemigos/no-va-cuelgue");
    EXPECT_EQ(sounds::boss_part_sound("cadena"), "enemigos/jefe-cadena");
    EXPECT_EQ(sounds::card_sound("ruido-cadena"), "cartas/ruido-cadena");
}

TEST(SoundNames, ScannerFindsStrayNamesOnlyInCode) {
    // The sample's own delimiter is "src", so the raw string inside it, which closes with )x",
    // does not end it early.
    const std::string src = R"src(
        // "combate/comentado" is only a comment
        /* "ui/tampoco" */
        const char c = '"';
        play("combate/golpe-leve");
        play("combate/nuevo-golpe");
        play(std::string("enemigos/") + id);
        log("text with \"ui/escapado\" inside");
        auto raw = R"x(mapa/crudo)x";
        auto path = "assets/sounds";
    )src";
    // Three literals are expected: an unlisted name, a bare prefix and the content of the raw
    // string. The commented names are skipped, "combate/golpe-leve" is listed, and the escaped
    // name sits in a literal that begins with other text.
    EXPECT_EQ(stray_sound_literals(src),
              (std::vector<std::string>{"combate/nuevo-golpe", "enemigos/", "mapa/crudo"}));
}

TEST(SoundNames, NoSoundNameLiteralInSourcesOutsideTheList) {
    const fs::path src = fs::path(NAIPORA_SOURCE_DIR) / "src";
    const fs::path builder = src / "sounds" / "sound_names.cpp";
    std::size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const fs::path& p = entry.path();
        // The file that builds the names is left out because its prefixes would be reported. Tests
        // lie outside src, so the sample above is not scanned either.
        if (!entry.is_regular_file() || p == builder) continue;
        const std::string ext = p.extension().string();
        if (ext != ".cpp" && ext != ".hpp" && ext != ".h" && ext != ".cc") continue;
        ++files;
        for (const std::string& lit : stray_sound_literals(auralith::testing::read_file(p)))
            ADD_FAILURE() << p.string() << ": sound name \"" << lit
                          << "\" is not in the sound list (src/sounds/sound_names.hpp)";
    }
    // Without a minimum, a source folder with nothing to scan would let the test pass without
    // checking anything.
    EXPECT_GT(files, 10u);
}

}  // namespace
