#pragma once
// The message keys the rules and the content push into a fight's log, with
// the names of the numbers each one carries. The pushing code names its keys
// from here, and the catalogue check and the simulator read the same lists,
// so a note can never go out without a text written for it.
//
// - `note`: narrator notes (`CombatEvent::Note`), worded by their own key.
// - `enemy_note`: notes on one enemy (`CombatEvent::EnemyNote`) that the
//   rules push for any enemy; the texts read the enemy's own message first,
//   then "combate-enemigo-" followed by the key. Notes an enemy's own hooks
//   push are listed beside the enemy rows (content/enemies/enemies.hpp).
// - `prompt`: the titles of the card choices the rules and content ask.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/defs.hpp"

namespace naipora {

// The argument names of one message ("info-tu" passes five).
using MessageArgs = InlineList<std::string_view, 5>;

struct MessageKey {
    std::string_view key;
    MessageArgs args{};
};

// A key list of which some keys are built at run time (per level, per
// option): it owns the built texts, whose views its list holds, so it is
// neither copied nor moved once made.
class BuiltKeys {
public:
    BuiltKeys(std::span<const MessageKey> fixed, std::vector<std::string> built) : texts_(std::move(built)) {
        keys_.assign(fixed.begin(), fixed.end());
        for (const std::string& text : texts_) keys_.push_back(MessageKey{text});
    }
    BuiltKeys(const BuiltKeys&) = delete;
    BuiltKeys& operator=(const BuiltKeys&) = delete;

    std::span<const MessageKey> keys() const { return keys_; }

private:
    std::vector<std::string> texts_;
    std::vector<MessageKey> keys_;
};

namespace note {
inline constexpr MessageKey arrastrado_objetivo{"combate-arrastrado-objetivo"};
inline constexpr MessageKey eco{"combate-eco"};
inline constexpr MessageKey pregunta_ignorada{"combate-pregunta-ignorada"};
inline constexpr MessageKey calma{"combate-calma"};
inline constexpr MessageKey cortina_inmune{"combate-cortina-inmune"};
inline constexpr MessageKey esquiva{"combate-esquiva"};
inline constexpr MessageKey no_molestar{"combate-no-molestar"};
inline constexpr MessageKey pasa_de_largo{"combate-pasa-de-largo"};
inline constexpr MessageKey superpoder_arruinado{"combate-superpoder-arruinado", {"n"}};
// Cards.
inline constexpr MessageKey zanja{"combate-zanja", {"vida"}};
inline constexpr MessageKey suscripcion_oro{"combate-suscripcion-oro", {"oro"}};
inline constexpr MessageKey suscripcion_vida{"combate-suscripcion-vida", {"vida"}};
inline constexpr MessageKey contrasena{"combate-contrasena"};
inline constexpr MessageKey contrasena_rar{"combate-contrasena-rar", {"energia"}};
inline constexpr MessageKey sin_ataques_en_robo{"combate-sin-ataques-en-robo"};
inline constexpr MessageKey descarte_vacio{"combate-descarte-vacio"};
inline constexpr MessageKey cruzas_solo{"combate-cruzas-solo"};
inline constexpr MessageKey boton_ataca{"combate-boton-ataca"};
inline constexpr MessageKey boton_bloquea{"combate-boton-bloquea"};
inline constexpr MessageKey boton_roba{"combate-boton-roba"};
inline constexpr MessageKey carta_vuelve{"combate-carta-vuelve"};
inline constexpr MessageKey bloqueo_robado{"combate-bloqueo-robado", {"bloqueo"}};
// Potions.
inline constexpr MessageKey sin_ruido{"consumible-sin-ruido"};
inline constexpr MessageKey mano_retenida{"consumible-mano-retenida"};
inline constexpr MessageKey mano_gratis{"consumible-mano-gratis"};
inline constexpr MessageKey mano_mejorada{"consumible-mano-mejorada"};
inline constexpr MessageKey consumible_descarte_vacio{"consumible-descarte-vacio"};
inline constexpr MessageKey robo_vacio{"consumible-robo-vacio"};
}  // namespace note

namespace enemy_note {
inline constexpr MessageKey aturdido{"aturdido"};
inline constexpr MessageKey desaparecido{"desaparecido"};
inline constexpr MessageKey silenciado{"silenciado"};
inline constexpr MessageKey inaccesible{"inaccesible"};
inline constexpr MessageKey espinas{"espinas", {"dano"}};
inline constexpr MessageKey arrastrado{"arrastrado"};
// Pushed by cards on the one enemy they concern; listed with that enemy's
// own notes.
inline constexpr MessageKey enlace{"enlace"};                        // pasale-enlace on the pregunton
inline constexpr MessageKey nada_sin_nosotros{"nada-sin-nosotros"};  // on a committee member
}  // namespace enemy_note

namespace prompt {
inline constexpr std::string_view elige_explorar = "combate-elige-explorar";
inline constexpr std::string_view elige_retener = "combate-elige-retener";
inline constexpr std::string_view elige_carta_mano = "combate-elige-carta-mano";
inline constexpr std::string_view elige_agotar = "combate-elige-agotar";
inline constexpr std::string_view elige_descartar = "combate-elige-descartar";
inline constexpr std::string_view elige_abaratar = "combate-elige-abaratar";
inline constexpr std::string_view elige_ataque = "combate-elige-ataque";
inline constexpr std::string_view elige_descarte = "consumible-elige-descarte";
inline constexpr std::string_view elige_robo = "consumible-elige-robo";
}  // namespace prompt

// Every narrator note, every note the rules push for any enemy (the six the
// simulator allows on every enemy) and every choice prompt.
std::span<const MessageKey> narrator_notes();
std::span<const MessageKey> generic_enemy_notes();
std::span<const std::string_view> choice_prompts();

// `values` named by the key's argument names, in order; a count that differs
// from the key's is a broken table (fatal "note <key> takes N values").
std::vector<NamedValue> note_args(const MessageKey& key, std::initializer_list<std::int32_t> values = {});

}  // namespace naipora
