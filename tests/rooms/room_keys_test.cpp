// The rooms' key lists as the catalogue check reads them: every event's
// texts with the arguments the screen gives them, the result keys the
// resolution can produce and no others, and the numbered room texts.
#include <gmock/gmock.h>

#include <algorithm>

#include "screens/rooms/room_keys.hpp"
#include "text/catalogue_keys.hpp"

namespace naipora {
namespace {

using text::KeyNeed;
using text::KeyUse;
using text::Regional;
using ::testing::IsSupersetOf;

TEST(RoomKeys, EventTextsAreAskedForWithTheirArgumentsAndRegionalForms) {
    const std::span<const MessageKey> fixed[] = {screens::room_keys()};
    const std::span<const MessageKey> regional[] = {screens::room_regional_keys()};
    const std::span<const MessageKey> numbered[] = {screens::room_numbered_keys()};
    const std::vector<KeyUse> uses = text::catalogue_keys(fixed, regional, numbered);
    const auto find = [&](std::string_view key) -> const KeyUse* {
        const auto it = std::find_if(uses.begin(), uses.end(), [&](const KeyUse& u) { return u.key == key; });
        return it == uses.end() ? nullptr : &*it;
    };
    struct Case {
        const char* key;
        std::vector<std::string> args;
        KeyNeed need;
        Regional regional;
    };
    const Case cases[] = {
        {"evento-cupon-opcion-comprar", {"planta", "parada", "n", "oro", "premio"}, KeyNeed::Required, Regional::Read},
        {"evento-cupon-opcion-comprar-resultado-premio-1",
         {"planta", "parada", "n", "oro", "premio", "accesorio", "carta"},
         KeyNeed::Required,
         Regional::Read},
        {"evento-lector-ia-opcion-probar-resultado-transforma", {"carta"}, KeyNeed::Numbered, Regional::Read},
        {"evento-ascensor-texto", {"planta", "parada", "n"}, KeyNeed::Numbered, Regional::Read},
        {"evento-farmacia-opcion-app-ya-la-tienes", {"vida"}, KeyNeed::Required, Regional::Read},
        {"tienda-sin-oro", {"falta"}, KeyNeed::Numbered, Regional::Read},
        {"tienda-sin-oro-1", {"falta"}, KeyNeed::Required, Regional::Read},
        {"tienda-comprar-carta", {"carta", "oro"}, KeyNeed::Required, Regional::Unread},
    };
    for (const Case& c : cases) {
        const KeyUse* use = find(c.key);
        ASSERT_NE(use, nullptr) << c.key;
        EXPECT_THAT(use->args, IsSupersetOf(c.args)) << c.key;
        EXPECT_EQ(use->need, c.need) << c.key;
        EXPECT_EQ(use->regional, c.regional) << c.key;
    }
    // Worded by an exact key, or not at all: no numbered result stem.
    EXPECT_EQ(find("evento-latas-opcion-agitar-resultado-1"), nullptr);
    EXPECT_EQ(find("evento-ascensor-opcion-escuchar-resultado-1"), nullptr);
    // A choice whose branches all carry a suffix has no plain stem.
    EXPECT_EQ(find("evento-ascensor-opcion-bajar-resultado-1"), nullptr);
    EXPECT_NE(find("evento-ascensor-opcion-bajar-resultado-combate-1"), nullptr);
}

}  // namespace
}  // namespace naipora
