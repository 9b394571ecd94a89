// The first card set (rewards and shop offers). Their effects are not built yet:
// playing one stops the program ("unimplemented <id>") rather than doing
// nothing; rows whose effect is one already built share its function.
#include "content/cards/cards.hpp"

// Rows name only the fields they set; the rest keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace naipora::content::cards {

namespace {

// Short names keep the rows on one line each.
constexpr auto todo = play_unimplemented;
constexpr auto choice_todo = choice_unimplemented;

}  // namespace

constexpr CardDef PRIMERA_CARDS[30] = {
    {.id = "barrido-baston", .cost = 1, .card_type = CardType::Ataque, .rarity = CardRarity::Common, .values = {{"dano", 4, 6}}, .play = todo},
    {.id = "eco-chasquido", .cost = 1, .card_type = CardType::Ataque, .rarity = CardRarity::Common, .needs_target = true, .values = {{"dano", 5, 5}, {"extra", 5, 8}}, .play = todo},
    {.id = "atajo-teclado", .cost = 0, .card_type = CardType::Ataque, .rarity = CardRarity::Common, .needs_target = true, .values = {{"dano", 3, 5}}, .play = todo},
    {.id = "comentario-sarcastico", .cost = 1, .card_type = CardType::Ataque, .rarity = CardRarity::Common, .needs_target = true, .values = {{"dano", 5, 7}, {"debil", 1, 2}}, .play = todo},
    {.id = "audio-un-segundo", .cost = 0, .card_type = CardType::Ataque, .rarity = CardRarity::Common, .keywords = keyword::Agotar, .needs_target = true, .values = {{"dano", 4, 6}}, .play = todo},
    {.id = "pasale-enlace", .cost = 1, .card_type = CardType::Ataque, .rarity = CardRarity::Common, .needs_target = true, .values = {{"dano", 6, 9}}, .play = todo},
    {.id = "choque-bastones", .cost = 2, .card_type = CardType::Ataque, .rarity = CardRarity::Uncommon, .needs_target = true, .values = {{"dano", 8, 10}}, .play = todo},
    {.id = "velocidad-cien", .cost = 1, .card_type = CardType::Ataque, .rarity = CardRarity::Uncommon, .needs_target = true, .values = {{"dano", 2, 3}, {"saturacion", 1, 1}}, .play = todo},
    {.id = "leete-manual", .cost = 1, .card_type = CardType::Ataque, .rarity = CardRarity::Uncommon, .needs_target = true, .values = {{"extra", 0, 3}}, .play = todo},
    {.id = "sarcasmo-experto", .cost = 2, .card_type = CardType::Ataque, .rarity = CardRarity::Uncommon, .needs_target = true, .values = {{"dano", 18, 24}, {"saturacion", 2, 2}}, .play = todo},
    {.id = "bloquear-reportar", .cost = 3, .card_type = CardType::Ataque, .rarity = CardRarity::Rare, .keywords = keyword::Agotar, .needs_target = true, .values = {{"dano", 30, 40}}, .play = todo},
    {.id = "nada-sin-nosotros", .cost = 2, .card_type = CardType::Ataque, .rarity = CardRarity::Rare, .values = {{"dano", 5, 7}, {"extra", 5, 5}}, .play = todo},
    {.id = "modo-avion", .cost = 1, .card_type = CardType::Habilidad, .rarity = CardRarity::Common, .values = {{"bloqueo", 7, 10}}, .play = todo},
    {.id = "dejar-visto", .cost = 0, .card_type = CardType::Habilidad, .rarity = CardRarity::Common, .values = {{"bloqueo", 3, 5}}, .play = todo},
    {.id = "hacerte-sueco", .cost = 1, .card_type = CardType::Habilidad, .rarity = CardRarity::Common, .values = {{"bloqueo", 8, 11}}, .play = todo},
    {.id = "ya-lo-se", .cost = 1, .card_type = CardType::Habilidad, .rarity = CardRarity::Common, .values = {{"bloqueo", 6, 8}, {"extra", 6, 6}}, .play = todo},
    {.id = "baston-plegable", .cost = 1, .card_type = CardType::Habilidad, .rarity = CardRarity::Common, .keywords = keyword::Retener, .values = {{"bloqueo", 7, 9}}, .play = gain_block_from_card},
    {.id = "navegar-encabezados", .cost = 1, .upgraded_cost = 0, .card_type = CardType::Habilidad, .rarity = CardRarity::Common, .play = todo, .on_choice = choice_todo},
    {.id = "etiquetar-boton", .cost = 0, .card_type = CardType::Habilidad, .rarity = CardRarity::Common, .needs_target = true, .values = {{"vulnerable", 2, 3}}, .play = todo},
    {.id = "hacerte-ocupado", .cost = 1, .card_type = CardType::Habilidad, .rarity = CardRarity::Common, .keywords = keyword::Agotar, .values = {{"bloqueo", 10, 13}}, .play = gain_block_from_card},
    {.id = "perro-guia", .cost = 2, .card_type = CardType::Habilidad, .rarity = CardRarity::Uncommon, .values = {{"bloqueo", 12, 16}}, .play = todo},
    {.id = "videollamada-auxilio", .cost = 1, .card_type = CardType::Habilidad, .rarity = CardRarity::Uncommon, .values = {{"n", 3, 4}}, .play = todo, .on_choice = choice_todo},
    {.id = "silenciar-grupo", .cost = 1, .card_type = CardType::Habilidad, .rarity = CardRarity::Uncommon, .values = {{"saturacion", 2, 4}}, .play = todo},
    {.id = "reiniciar-lector", .cost = 1, .upgraded_cost = 0, .card_type = CardType::Habilidad, .rarity = CardRarity::Uncommon, .keywords = keyword::Agotar, .play = todo},
    {.id = "paciencia-infinita", .cost = 1, .card_type = CardType::Poder, .rarity = CardRarity::Uncommon, .values = {{"bloqueo", 3, 4}}, .play = todo},
    {.id = "oido-absoluto", .cost = 1, .card_type = CardType::Poder, .rarity = CardRarity::Uncommon, .values = {{"dano", 3, 5}}, .play = todo},
    {.id = "cortina-pantalla", .cost = 1, .card_type = CardType::Poder, .rarity = CardRarity::Uncommon, .values = {{"bloqueo", 2, 3}}, .play = todo},
    {.id = "sarcasmo-cronico", .cost = 1, .card_type = CardType::Poder, .rarity = CardRarity::Uncommon, .values = {{"dano", 4, 6}}, .play = todo},
    {.id = "verbosidad-minima", .cost = 1, .upgraded_cost = 0, .card_type = CardType::Poder, .rarity = CardRarity::Rare, .play = todo},
    {.id = "tiflotecnologia-punta", .cost = 2, .card_type = CardType::Poder, .rarity = CardRarity::Rare, .values = {{"energia", 0, 1}}, .play = todo},
};

}  // namespace naipora::content::cards
