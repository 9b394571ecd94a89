/*
 * Gathers the message keys the fight can emit into fixed lists and pairs a note's numbers with
 * their names. The lists are handed out as spans over constant arrays, so callers may keep them
 * without copying.
 */
#include "core/note_keys.hpp"

#include <array>
#include <string>

#include "auralith/fatal_error.hpp"

namespace naipora {

namespace {

constexpr std::array kNarratorNotes = {
    // The rules.
    note::arrastrado_objetivo, note::eco, note::pregunta_ignorada, note::calma, note::cortina_inmune,
    note::esquiva, note::no_molestar, note::pasa_de_largo, note::superpoder_arruinado,
    // Cards.
    note::zanja, note::suscripcion_oro, note::suscripcion_vida, note::contrasena, note::contrasena_rar,
    note::sin_ataques_en_robo, note::descarte_vacio, note::cruzas_solo, note::boton_ataca, note::boton_bloquea,
    note::boton_roba, note::carta_vuelve, note::bloqueo_robado,
    // Potions.
    note::sin_ruido, note::mano_retenida, note::mano_gratis, note::mano_mejorada, note::consumible_descarte_vacio,
    note::robo_vacio,
};

constexpr std::array kGenericEnemyNotes = {
    enemy_note::aturdido, enemy_note::desaparecido, enemy_note::silenciado,
    enemy_note::inaccesible, enemy_note::espinas, enemy_note::arrastrado,
};

// Prompts are bare keys without argument names, unlike the notes above, so note_args does not
// apply to them.
constexpr std::array kChoicePrompts = {
    prompt::elige_explorar, prompt::elige_retener,   prompt::elige_carta_mano,
    prompt::elige_agotar,   prompt::elige_descartar, prompt::elige_abaratar,
    prompt::elige_ataque,   prompt::elige_descarte,  prompt::elige_robo,
};

}  // namespace

std::span<const MessageKey> narrator_notes() { return kNarratorNotes; }
std::span<const MessageKey> generic_enemy_notes() { return kGenericEnemyNotes; }
std::span<const std::string_view> choice_prompts() { return kChoicePrompts; }

// Matches values to key.args by position: attack passes the thorns count as the single value of
// the espinas note. Swapped values would go unnoticed, as only the number of them is checked.
std::vector<NamedValue> note_args(const MessageKey& key, std::initializer_list<std::int32_t> values) {
    // This check keeps the indexing of key.args below within bounds.
    if (values.size() != key.args.size())
        auralith::fatal("note " + std::string(key.key) + " takes " + std::to_string(key.args.size()) + " values");
    std::vector<NamedValue> out;
    out.reserve(values.size());
    std::size_t i = 0;
    for (const std::int32_t v : values) out.push_back({key.args[i++], v});
    return out;
}

}  // namespace naipora
