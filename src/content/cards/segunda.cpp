// The second card set. Their effects are not built yet:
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

constexpr CardDef SEGUNDA_CARDS[35] = {
    {.id = "doble-toque", .cost = 1, .card_type = CardType::Ataque, .rarity = CardRarity::Common, .needs_target = true, .values = {{"dano", 4, 5}}, .play = todo},
    {.id = "tres-dedos", .cost = 1, .card_type = CardType::Ataque, .rarity = CardRarity::Common, .needs_target = true, .values = {{"dano", 6, 8}, {"resto", 3, 4}}, .play = todo},
    {.id = "eso-ya-lo-sabia", .cost = 1, .card_type = CardType::Ataque, .rarity = CardRarity::Common, .needs_target = true, .values = {{"dano", 7, 9}, {"extra", 7, 9}}, .play = todo},
    {.id = "queja-formal", .cost = 1, .card_type = CardType::Ataque, .rarity = CardRarity::Common, .needs_target = true, .values = {{"dano", 2, 2}, {"burocracia", 5, 7}}, .play = todo},
    {.id = "toque-firme", .cost = 1, .card_type = CardType::Ataque, .rarity = CardRarity::Common, .needs_target = true, .values = {{"dano", 8, 11}}, .play = todo, .on_trigger = trigger_todo},
    {.id = "chasquido-doble", .cost = 0, .card_type = CardType::Ataque, .rarity = CardRarity::Common, .values = {{"dano", 2, 3}, {"extra", 3, 3}}, .play = todo},
    {.id = "dictado-voz", .cost = 1, .card_type = CardType::Ataque, .rarity = CardRarity::Common, .values = {{"golpes", 3, 3}, {"dano", 4, 5}}, .play = todo},
    {.id = "bastonazo-espinilla", .cost = 1, .card_type = CardType::Ataque, .rarity = CardRarity::Uncommon, .needs_target = true, .values = {{"dano", 9, 12}, {"vulnerable", 2, 3}}, .play = todo},
    {.id = "contestar-audio", .cost = 2, .card_type = CardType::Ataque, .rarity = CardRarity::Uncommon, .needs_target = true, .values = {{"dano", 3, 4}, {"saturacion", 2, 2}}, .play = todo},
    {.id = "cruzar-sin-ayuda", .cost = 2, .card_type = CardType::Ataque, .rarity = CardRarity::Uncommon, .needs_target = true, .values = {{"dano", 14, 18}}, .play = todo},
    {.id = "hoja-reclamaciones", .cost = 1, .card_type = CardType::Ataque, .rarity = CardRarity::Uncommon, .needs_target = true, .values = {{"extra", 0, 3}}, .play = todo},
    {.id = "captura-pantalla", .cost = 1, .card_type = CardType::Ataque, .rarity = CardRarity::Uncommon, .needs_target = true, .values = {{"extra", 0, 5}}, .play = todo},
    {.id = "hilo-viral", .cost = 2, .card_type = CardType::Ataque, .rarity = CardRarity::Rare, .values = {{"burocracia", 4, 6}}, .play = todo},
    {.id = "pulsacion-rapida", .cost = 0, .card_type = CardType::Ataque, .rarity = CardRarity::Rare, .needs_target = true, .values = {{"dano", 3, 4}}, .play = todo},
    {.id = "respirar-hondo", .cost = 1, .card_type = CardType::Habilidad, .rarity = CardRarity::Common, .values = {{"bloqueo", 4, 6}, {"saturacion", 4, 5}}, .play = todo},
    {.id = "contar-pasos", .cost = 1, .card_type = CardType::Habilidad, .rarity = CardRarity::Common, .values = {{"bloqueo", 6, 9}}, .play = todo},
    {.id = "mapa-mental", .cost = 0, .card_type = CardType::Habilidad, .rarity = CardRarity::Common, .values = {{"n", 1, 2}}, .play = todo},
    {.id = "asistencia-aeropuerto", .cost = 1, .card_type = CardType::Habilidad, .rarity = CardRarity::Common, .values = {{"bloqueo", 14, 18}}, .play = todo},
    {.id = "segunda-opinion", .cost = 1, .card_type = CardType::Habilidad, .rarity = CardRarity::Common, .values = {{"n", 3, 4}}, .play = todo, .on_choice = choice_todo},
    {.id = "lectura-diagonal", .cost = 0, .card_type = CardType::Habilidad, .rarity = CardRarity::Common, .values = {{"n", 1, 2}}, .play = todo},
    {.id = "silenciar-notificaciones", .cost = 1, .card_type = CardType::Habilidad, .rarity = CardRarity::Common, .values = {{"bloqueo", 5, 8}}, .play = todo},
    {.id = "apagar-pantalla", .cost = 0, .card_type = CardType::Habilidad, .rarity = CardRarity::Common, .values = {{"energia", 1, 2}}, .play = todo},
    {.id = "no-molestar", .cost = 1, .card_type = CardType::Habilidad, .rarity = CardRarity::Uncommon, .values = {{"bloqueo", 9, 12}}, .play = todo},
    {.id = "cola-preferente", .cost = 0, .card_type = CardType::Habilidad, .rarity = CardRarity::Uncommon, .keywords = keyword::Agotar, .values = {{"energia", 2, 3}}, .play = todo},
    {.id = "etiqueta-braille", .cost = 1, .upgraded_cost = 0, .card_type = CardType::Habilidad, .rarity = CardRarity::Uncommon, .play = todo, .on_choice = choice_todo},
    {.id = "que-te-describan", .cost = 1, .card_type = CardType::Habilidad, .rarity = CardRarity::Uncommon, .needs_target = true, .values = {{"debil", 1, 2}}, .play = todo},
    {.id = "paciencia-santo", .cost = 2, .card_type = CardType::Habilidad, .rarity = CardRarity::Uncommon, .values = {{"bloqueo", 20, 26}}, .play = gain_block_from_card},
    {.id = "eco-pasillo", .cost = 1, .upgraded_cost = 0, .card_type = CardType::Habilidad, .rarity = CardRarity::Rare, .keywords = keyword::Agotar, .play = todo},
    {.id = "oido-selectivo", .cost = 2, .upgraded_cost = 1, .card_type = CardType::Poder, .rarity = CardRarity::Uncommon, .values = {{"dano", 3, 3}}, .play = todo},
    {.id = "ley-memoria", .cost = 1, .card_type = CardType::Poder, .rarity = CardRarity::Uncommon, .values = {{"extra", 2, 3}}, .play = todo},
    {.id = "orientacion-movilidad", .cost = 1, .card_type = CardType::Poder, .rarity = CardRarity::Uncommon, .values = {{"max", 3, 5}}, .play = todo},
    {.id = "coraza-sarcasmo", .cost = 1, .card_type = CardType::Poder, .rarity = CardRarity::Uncommon, .values = {{"bloqueo", 2, 3}}, .play = todo},
    {.id = "rutina-siempre", .cost = 1, .card_type = CardType::Poder, .rarity = CardRarity::Uncommon, .values = {{"energia", 0, 1}}, .play = todo},
    {.id = "modo-exploracion", .cost = 2, .upgraded_cost = 1, .card_type = CardType::Poder, .rarity = CardRarity::Rare, .play = todo},
    {.id = "comunidad", .cost = 3, .upgraded_cost = 2, .card_type = CardType::Poder, .rarity = CardRarity::Rare, .play = todo},
};

}  // namespace naipora::content::cards
