// The bicho cards won from enemies and the three leyenda cards of the bosses. Their effects are not built yet:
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

}  // namespace

constexpr CardDef BICHO_CARDS[39] = {
    {.id = "bicho-spam", .cost = 1, .card_type = CardType::Bicho, .rarity = CardRarity::Common, .needs_target = true, .values = {{"dano", 6, 6}, {"extra", 4, 6}}, .play = todo, .source = "spam"},
    {.id = "bicho-pregunton", .cost = 1, .card_type = CardType::Bicho, .rarity = CardRarity::Common, .needs_target = true, .values = {{"curacion", 6, 3}}, .play = todo, .source = "pregunton"},
    {.id = "bicho-audionotero", .cost = 2, .card_type = CardType::Bicho, .rarity = CardRarity::Common, .keywords = keyword::Retener, .needs_target = true, .values = {{"dano", 5, 5}, {"extra", 5, 7}}, .play = todo, .on_trigger = trigger_todo, .source = "audionotero"},
    {.id = "bicho-boton", .cost = 0, .card_type = CardType::Bicho, .rarity = CardRarity::Common, .needs_target = true, .values = {{"dano", 8, 11}, {"bloqueo", 8, 11}, {"n", 2, 3}}, .play = todo, .source = "boton-sin-etiqueta"},
    {.id = "bicho-administrador", .cost = 2, .card_type = CardType::Bicho, .rarity = CardRarity::Uncommon, .needs_target = true, .values = {{"turnos", 2, 2}, {"bloqueo", 10, 14}}, .play = todo, .source = "administrador"},
    {.id = "bicho-captcha", .cost = 1, .card_type = CardType::Bicho, .rarity = CardRarity::Uncommon, .keywords = keyword::Agotar, .values = {{"n", 2, 3}}, .play = todo, .source = "captcha"},
    {.id = "bicho-notificaciones", .cost = 1, .card_type = CardType::Bicho, .rarity = CardRarity::Common, .values = {{"dano", 2, 3}}, .play = todo, .source = "notificaciones"},
    {.id = "bicho-bot-atencion", .cost = 1, .upgraded_cost = 0, .card_type = CardType::Bicho, .rarity = CardRarity::Common, .play = todo, .source = "bot-atencion"},
    {.id = "bicho-confirmo", .cost = 1, .card_type = CardType::Bicho, .rarity = CardRarity::Common, .needs_target = true, .values = {{"dano", 4, 4}, {"extra", 2, 3}}, .play = todo, .source = "confirmo"},
    {.id = "bicho-firma", .cost = 1, .card_type = CardType::Bicho, .rarity = CardRarity::Common, .values = {{"bloqueo", 2, 3}}, .play = todo, .source = "firma"},
    {.id = "bicho-rar", .cost = 0, .card_type = CardType::Bicho, .rarity = CardRarity::Common, .keywords = keyword::Agotar, .values = {{"energia", 1, 1}, {"n", 1, 2}}, .play = todo, .source = "rar"},
    {.id = "bicho-no-va", .cost = 1, .card_type = CardType::Bicho, .rarity = CardRarity::Common, .needs_target = true, .values = {{"dano", 7, 10}, {"debil", 1, 1}}, .play = todo, .source = "no-va"},
    {.id = "bicho-agarrabrazos", .cost = 1, .card_type = CardType::Bicho, .rarity = CardRarity::Common, .needs_target = true, .values = {{"bloqueo", 5, 8}}, .play = todo, .source = "agarrabrazos"},
    {.id = "bicho-admirador", .cost = 1, .card_type = CardType::Bicho, .rarity = CardRarity::Common, .values = {{"vulnerable", 2, 3}}, .play = todo, .source = "admirador"},
    {.id = "bicho-patinete", .cost = 0, .card_type = CardType::Bicho, .rarity = CardRarity::Common, .values = {{"espinas", 3, 5}}, .play = todo, .source = "patinete"},
    {.id = "bicho-bastonero", .cost = 1, .card_type = CardType::Bicho, .rarity = CardRarity::Common, .values = {{"dano", 4, 5}, {"extra", 2, 2}, {"extra-auto", 1, 1}}, .play = todo, .source = "bastonero", .rhythm_hits = 3, .rhythm_bpm = 120},
    {.id = "bicho-tocaperros", .cost = 1, .card_type = CardType::Bicho, .rarity = CardRarity::Common, .needs_target = true, .values = {{"debil", 2, 3}}, .play = todo, .source = "tocaperros"},
    {.id = "bicho-semaforo", .cost = 2, .card_type = CardType::Bicho, .rarity = CardRarity::Uncommon, .keywords = keyword::Agotar, .values = {{"fragil", 1, 0}}, .play = todo, .source = "semaforo"},
    {.id = "bicho-conductor", .cost = 2, .upgraded_cost = 1, .card_type = CardType::Bicho, .rarity = CardRarity::Uncommon, .play = todo, .source = "conductor"},
    {.id = "bicho-curandero", .cost = 1, .card_type = CardType::Bicho, .rarity = CardRarity::Common, .keywords = keyword::Agotar, .values = {{"curacion", 6, 9}}, .play = todo, .source = "curandero"},
    {.id = "bicho-terraza", .cost = 1, .card_type = CardType::Bicho, .rarity = CardRarity::Common, .values = {{"bloqueo", 12, 15}, {"espinas", 2, 2}}, .play = todo, .source = "terraza"},
    {.id = "bicho-aeropuerto", .cost = 2, .card_type = CardType::Bicho, .rarity = CardRarity::Uncommon, .needs_target = true, .values = {{"arrastrado", 1, 0}}, .play = todo, .source = "aeropuerto"},
    {.id = "bicho-captador", .cost = 1, .upgraded_cost = 0, .card_type = CardType::Bicho, .rarity = CardRarity::Common, .values = {{"energia", 2, 2}}, .play = todo, .source = "captador"},
    {.id = "bicho-perro-suelto", .cost = 1, .card_type = CardType::Bicho, .rarity = CardRarity::Common, .needs_target = true, .values = {{"dano", 2, 3}, {"extra", 2, 2}, {"extra-auto", 1, 1}}, .play = todo, .source = "perro-suelto", .rhythm_hits = 4, .rhythm_bpm = 140},
    {.id = "bicho-gps", .cost = 1, .card_type = CardType::Bicho, .rarity = CardRarity::Common, .values = {{"n", 2, 3}}, .play = todo, .source = "gps"},
    {.id = "bicho-experto", .cost = 1, .card_type = CardType::Bicho, .rarity = CardRarity::Common, .values = {{"fuerza", 2, 3}, {"saturacion", 2, 2}}, .play = todo, .source = "experto"},
    {.id = "bicho-vendedor", .cost = 0, .card_type = CardType::Bicho, .rarity = CardRarity::Common, .keywords = keyword::Agotar, .values = {{"oro", 15, 25}}, .play = todo, .source = "vendedor"},
    {.id = "bicho-velocista", .cost = 1, .card_type = CardType::Bicho, .rarity = CardRarity::Common, .needs_target = true, .values = {{"dano", 4, 5}}, .play = todo, .source = "velocista"},
    {.id = "bicho-overlay", .cost = 1, .card_type = CardType::Bicho, .rarity = CardRarity::Uncommon, .values = {{"turnos", 3, 3}, {"bloqueo", 5, 7}}, .play = todo, .source = "overlay"},
    {.id = "bicho-comite", .cost = 2, .card_type = CardType::Bicho, .rarity = CardRarity::Uncommon, .values = {{"bloqueo", 3, 4}}, .play = todo, .source = "comite"},
    {.id = "bicho-influencer", .cost = 1, .card_type = CardType::Bicho, .rarity = CardRarity::Common, .needs_target = true, .values = {{"todo", 0, 1}}, .play = todo, .source = "influencer"},
    {.id = "bicho-ponente", .cost = 1, .card_type = CardType::Bicho, .rarity = CardRarity::Common, .values = {{"burocracia", 3, 5}}, .play = todo, .source = "ponente"},
    {.id = "bicho-startup", .cost = 2, .card_type = CardType::Bicho, .rarity = CardRarity::Uncommon, .values = {{"fuerza", 2, 3}, {"oro", 20, 20}}, .play = todo, .source = "startup"},
    {.id = "bicho-networking", .cost = 1, .upgraded_cost = 0, .card_type = CardType::Bicho, .rarity = CardRarity::Uncommon, .play = todo, .source = "networking"},
    {.id = "bicho-descriptor", .cost = 1, .card_type = CardType::Bicho, .rarity = CardRarity::Common, .values = {{"intenciones", 2, 2}, {"n", 1, 2}}, .play = todo, .source = "descriptor"},
    {.id = "bicho-aplaudidor", .cost = 1, .card_type = CardType::Bicho, .rarity = CardRarity::Common, .values = {{"fuerza", 2, 3}}, .play = todo, .source = "aplaudidor"},
    {.id = "leyenda-cadena", .cost = 2, .upgraded_cost = 1, .card_type = CardType::Bicho, .rarity = CardRarity::Legendary, .values = {{"n", 3, 3}}, .play = todo, .source = "jefe-cadena"},
    {.id = "leyenda-obra", .cost = 3, .card_type = CardType::Bicho, .rarity = CardRarity::Legendary, .needs_target = true, .values = {{"dano", 5, 6}, {"extra", 3, 3}, {"extra-auto", 1, 1}}, .play = todo, .source = "jefe-obra", .rhythm_hits = 5, .rhythm_bpm = 150},
    {.id = "leyenda-actualizacion", .cost = 3, .card_type = CardType::Bicho, .rarity = CardRarity::Legendary, .keywords = keyword::Retener, .values = {{"dano", 10, 12}}, .play = todo, .on_trigger = trigger_todo, .source = "jefe-actualizacion"},
};

}  // namespace naipora::content::cards
