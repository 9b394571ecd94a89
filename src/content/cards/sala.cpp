// The room cards ("sala"). Their effects are not built yet:
// playing one stops the program ("unimplemented <id>") rather than doing
// nothing; rows whose effect is one already built share its function.
#include "content/cards/cards.hpp"

// Rows name only the fields they set; the rest keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace naipora::content::cards {

namespace {

// Short names keep the rows on one line each.
constexpr auto todo = play_unimplemented;
constexpr auto trigger_todo = trigger_unimplemented;
constexpr auto choice_todo = choice_unimplemented;

}  // namespace

constexpr CardDef SALA_CARDS[17] = {
    {.id = "doble-post", .cost = 1, .card_type = CardType::Ataque, .rarity = CardRarity::Common, .keywords = keyword::Agotar, .needs_target = true, .values = {{"dano", 5, 7}}, .play = todo},
    {.id = "mayusculas", .cost = 1, .card_type = CardType::Ataque, .rarity = CardRarity::Common, .needs_target = true, .values = {{"dano", 10, 14}}, .play = todo},
    {.id = "responder-xd", .cost = 0, .card_type = CardType::Ataque, .rarity = CardRarity::Common, .needs_target = true, .values = {{"dano", 2, 3}, {"extra", 2, 3}}, .play = todo},
    {.id = "usa-buscador", .cost = 1, .card_type = CardType::Ataque, .rarity = CardRarity::Common, .values = {{"dano", 4, 6}}, .play = todo},
    {.id = "manual-ridiculo", .cost = 1, .card_type = CardType::Ataque, .rarity = CardRarity::Uncommon, .needs_target = true, .values = {{"dano", 15, 20}, {"saturacion", 3, 3}}, .play = todo},
    {.id = "mejor-lector", .cost = 2, .card_type = CardType::Ataque, .rarity = CardRarity::Uncommon, .values = {{"dano", 6, 8}, {"golpe", 3, 3}}, .play = todo},
    {.id = "reflotar-hilo", .cost = 0, .card_type = CardType::Habilidad, .rarity = CardRarity::Common, .values = {{"gratis", 0, 1}}, .play = todo},
    {.id = "hilo-cerrado", .cost = 2, .card_type = CardType::Habilidad, .rarity = CardRarity::Uncommon, .keywords = keyword::Agotar, .needs_target = true, .values = {{"debil", 0, 2}}, .play = todo},
    {.id = "movido-seccion", .cost = 1, .card_type = CardType::Habilidad, .rarity = CardRarity::Common, .values = {{"n", 2, 3}}, .play = todo, .on_choice = choice_todo},
    {.id = "sugerencia-ignorada", .cost = 0, .card_type = CardType::Habilidad, .rarity = CardRarity::Common, .keywords = keyword::Retener, .values = {{"bloqueo", 3, 4}}, .play = todo, .on_trigger = trigger_todo},
    {.id = "echa-chiste", .cost = 1, .card_type = CardType::Habilidad, .rarity = CardRarity::Common, .values = {{"debil", 1, 2}}, .play = todo},
    {.id = "estado-presumir", .cost = 0, .card_type = CardType::Habilidad, .rarity = CardRarity::Common, .values = {{"robar", 0, 1}}, .play = todo},
    {.id = "inscribirte-torneo", .cost = 1, .card_type = CardType::Habilidad, .rarity = CardRarity::Uncommon, .values = {{"fuerza", 2, 3}, {"oro", 30, 30}}, .play = todo},
    {.id = "ban-temporal", .cost = 3, .upgraded_cost = 2, .card_type = CardType::Habilidad, .rarity = CardRarity::Rare, .keywords = keyword::Agotar, .needs_target = true, .values = {{"turnos", 2, 2}}, .play = todo},
    {.id = "superpoder-arruinado", .cost = 1, .card_type = CardType::Poder, .rarity = CardRarity::Uncommon, .values = {{"dano", 0, 2}}, .play = todo},
    {.id = "beta-cerrada", .cost = 2, .card_type = CardType::Poder, .rarity = CardRarity::Rare, .values = {{"n", 1, 2}}, .play = todo},
    {.id = "radio-sala", .cost = 1, .card_type = CardType::Poder, .rarity = CardRarity::Uncommon, .values = {{"bloqueo", 1, 2}}, .play = todo},
};

}  // namespace naipora::content::cards
