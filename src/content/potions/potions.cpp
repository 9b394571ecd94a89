// The potion catalogue and the random potion pick. The potions' effects in a
// fight are not built yet: using one stops the program ("unimplemented <id>")
// rather than silently doing nothing.
#include "content/potions/potions.hpp"

#include <string>

#include "content/support.hpp"

// Rows name only the fields they set; the rest keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace naipora::content::potions {

namespace {

using Rarity = PotionRarity;

void use_unimplemented(Combat&, const PotionDef& def, std::optional<std::uint64_t>) {
    auralith::fatal("unimplemented " + std::string(def.id));
}

void choice_unimplemented(Combat&, const PotionDef& def, const std::vector<std::uint32_t>&) {
    auralith::fatal("unimplemented " + std::string(def.id));
}

constexpr auto use = use_unimplemented;
constexpr auto pick = choice_unimplemented;


}  // namespace

constexpr PotionDef POTION_ROWS[36] = {
    {.id = "bloqueo", .values = {{"bloqueo", 12}}, .on_use = use, .rarity = Rarity::Common},
    {.id = "dano", .values = {{"dano", 20}}, .on_use = use, .rarity = Rarity::Common, .needs_target = true},
    {.id = "dano-todos", .values = {{"dano", 10}}, .on_use = use, .rarity = Rarity::Common},
    {.id = "energia", .values = {{"energia", 2}}, .on_use = use, .rarity = Rarity::Common},
    {.id = "robar", .values = {{"n", 3}}, .on_use = use, .rarity = Rarity::Common},
    {.id = "fuerza", .values = {{"fuerza", 2}}, .on_use = use, .rarity = Rarity::Common},
    {.id = "destreza", .values = {{"destreza", 2}}, .on_use = use, .rarity = Rarity::Common},
    {.id = "vulnerable", .values = {{"vulnerable", 3}}, .on_use = use, .rarity = Rarity::Common, .needs_target = true},
    {.id = "debil", .values = {{"debil", 3}}, .on_use = use, .rarity = Rarity::Common, .needs_target = true},
    {.id = "estres-menos", .values = {{"saturacion", 4}, {"n", 1}}, .on_use = use, .rarity = Rarity::Common},
    {.id = "ruido-fuera", .on_use = use, .rarity = Rarity::Common},
    {.id = "curar", .values = {{"vida", 15}}, .on_use = use, .rarity = Rarity::Common, .outside_combat = true},
    {.id = "burocracia", .values = {{"burocracia", 7}}, .on_use = use, .rarity = Rarity::Common, .needs_target = true},
    {.id = "estres-cero", .on_use = use, .rarity = Rarity::Uncommon},
    {.id = "curar-grande", .values = {{"porcentaje", 30}}, .on_use = use, .rarity = Rarity::Uncommon, .outside_combat = true},
    {.id = "eco", .on_use = use, .rarity = Rarity::Uncommon},
    {.id = "retener", .on_use = use, .rarity = Rarity::Uncommon},
    {.id = "descarte", .on_use = use, .on_choice = pick, .rarity = Rarity::Uncommon},
    {.id = "esquiva", .values = {{"n", 2}}, .on_use = use, .rarity = Rarity::Uncommon},
    {.id = "energia-siguiente", .values = {{"energia", 1}, {"siguiente", 2}}, .on_use = use, .rarity = Rarity::Uncommon},
    {.id = "coste-cero", .on_use = use, .rarity = Rarity::Rare},
    {.id = "doble-dano", .on_use = use, .rarity = Rarity::Rare},
    {.id = "mejorar-mano", .on_use = use, .rarity = Rarity::Rare},
    {.id = "revivir", .values = {{"porcentaje", 30}}, .rarity = Rarity::Rare},
    {.id = "ventana", .values = {{"n", 3}}, .on_use = use, .rarity = Rarity::Common},
    {.id = "espinas", .values = {{"espinas", 5}}, .on_use = use, .rarity = Rarity::Common},
    {.id = "cartas-ataque", .values = {{"n", 2}}, .on_use = use, .rarity = Rarity::Common},
    {.id = "fuerza-temporal", .values = {{"fuerza", 5}}, .on_use = use, .rarity = Rarity::Common},
    {.id = "publico", .values = {{"debil", 1}}, .on_use = use, .rarity = Rarity::Common},
    {.id = "llamada", .values = {{"n", 3}}, .on_use = use, .on_choice = pick, .rarity = Rarity::Common},
    {.id = "ruido-a-bloqueo", .values = {{"bloqueo", 6}}, .on_use = use, .rarity = Rarity::Uncommon},
    {.id = "ruido-a-energia", .values = {{"energia", 1}}, .on_use = use, .rarity = Rarity::Uncommon},
    {.id = "burocracia-todos", .values = {{"burocracia", 4}}, .on_use = use, .rarity = Rarity::Uncommon},
    {.id = "quitar-debuffs", .values = {{"bloqueo", 6}}, .on_use = use, .rarity = Rarity::Uncommon},
    {.id = "pasa-de-largo", .on_use = use, .rarity = Rarity::Uncommon},
    {.id = "cincuenta", .values = {{"jefe", 15}}, .on_use = use, .rarity = Rarity::Rare, .needs_target = true},
};


std::string_view random_potion(auralith::Wyrand& rng) {
    const std::uint32_t roll = rng.below_u32(100);
    const Rarity rarity = roll < 65 ? Rarity::Common : roll < 90 ? Rarity::Uncommon : Rarity::Rare;
    std::uint64_t count = 0;
    for (const PotionDef& row : POTION_ROWS) count += row.rarity == rarity ? 1 : 0;
    std::uint64_t index = rng.below_u64(count);
    for (const PotionDef& row : POTION_ROWS) {
        if (row.rarity != rarity) continue;
        if (index == 0) return row.id;
        --index;
    }
    return POTION_ROWS[0].id;  // not reached: every rarity has rows
}

}  // namespace naipora::content::potions
