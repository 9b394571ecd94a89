/*
 * Puts message keys together from a prefix, a content id and a part, and holds the constant tables
 * of fixed keys and card counters. The key builders share one joining helper and return new
 * strings. The word and letter functions turn rules' enumerators into the last piece of a fixed
 * key, so their results and the table's entries have to agree. The tables are lent out as spans
 * over static arrays, which stay valid for the whole run.
 */
#include "text/keys.hpp"

#include <array>

namespace naipora::text {

namespace {

// The prefix brings its own hyphen and only the one before the part is added here, which is the
// extra 1 in the reserve: "carta-", "control" and "nombre" give "carta-control-nombre". An empty
// prefix leaves just base, hyphen and suffix.
std::string join(std::string_view prefix, std::string_view id, std::string_view part) {
    std::string out;
    out.reserve(prefix.size() + id.size() + part.size() + 1);
    out += prefix;
    out += id;
    out += '-';
    out += part;
    return out;
}

constexpr std::array<CounterParam, 3> kCounterParams = {{
    {"leyenda-actualizacion", "progreso"},
    {"bicho-audionotero", "total"},
    {"explicar", "enemigo"},
}};

// The intent texts' arguments every caller passes: the intent's own named
// values come on top for the messages of its move.
constexpr InlineList<std::string_view, 4> kIntentArgs = {"dano", "golpes", "n"};

// Keys that builders assemble at run time, such as "consumible-rareza-" plus a rarity letter, have
// to be written out here by hand. The tests' catalogue is generated from this list, so a key or
// argument left out is missing there too.
constexpr std::array kTextKeys = {
    // Intents, statuses, glossary.
    MessageKey{"intencion-ataque", kIntentArgs},
    MessageKey{"intencion-ataque-multiple", kIntentArgs},
    MessageKey{"intencion-ataque-ritmo", kIntentArgs},
    MessageKey{"intencion-bloqueo", kIntentArgs},
    MessageKey{"intencion-mejora", kIntentArgs},
    MessageKey{"intencion-debilita", kIntentArgs},
    MessageKey{"intencion-aviso", kIntentArgs},
    MessageKey{"intencion-desconocida", kIntentArgs},
    MessageKey{"intencion-aturdido", kIntentArgs},
    MessageKey{"combate-intencion-nada", kIntentArgs},
    MessageKey{"intencion-despues", {"accion"}},
    MessageKey{"jefe-obra-patron-largo"},
    MessageKey{"jefe-obra-patron-corto"},
    MessageKey{"glosario-entrada", {"nombre", "desc"}},
    // Cards.
    MessageKey{"carta-capa-nombre", {"carta"}},
    MessageKey{"carta-capa-nombre-mejorada", {"carta"}},
    MessageKey{"carta-minimalista"},
    MessageKey{"carta-tipo-ataque"},
    MessageKey{"carta-tipo-habilidad"},
    MessageKey{"carta-tipo-poder"},
    MessageKey{"carta-tipo-estado"},
    MessageKey{"carta-tipo-maldicion"},
    MessageKey{"carta-tipo-bicho"},
    MessageKey{"carta-capa-coste", {"coste"}},
    MessageKey{"carta-capa-coste-cero"},
    MessageKey{"carta-capa-injugable"},
    MessageKey{"carta-capa-comparar", {"antes", "despues"}},
    MessageKey{"carta-foco", {"carta", "coste", "resumen"}},
    MessageKey{"carta-foco-sin-resumen", {"carta", "coste", "resumen"}},
    MessageKey{"carta-foco-detallado", {"carta", "coste", "resumen", "efecto"}},
    // Potions.
    MessageKey{"consumible-etiqueta", {"nombre", "efecto"}},
    MessageKey{"consumible-rareza-c"},
    MessageKey{"consumible-rareza-p"},
    MessageKey{"consumible-rareza-r"},
    MessageKey{"consumible-uso-pasivo"},
    MessageKey{"consumible-uso-siempre"},
    MessageKey{"consumible-uso-combate"},
};

}  // namespace

std::string card_key(std::string_view id, std::string_view part) { return join("carta-", id, part); }
std::string relic_key(std::string_view id, std::string_view part) { return join("accesorio-", id, part); }
std::string potion_key(std::string_view id, std::string_view part) { return join("consumible-", id, part); }
std::string status_key(std::string_view id, std::string_view part) { return join("estado-", id, part); }

// Gives a view and not a copy, so the text behind the row must outlive the result.
std::string_view enemy_name_base(const EnemyDef& def) { return def.name_key ? *def.name_key : def.key; }

std::string suffixed(std::string_view base, std::string_view suffix) { return join("", base, suffix); }

// There is no default case, so a compiler that warns about unhandled enumerators can point here
// when a type is added. The return after the switch serves values outside the enumerators.
std::string_view card_type_word(CardType type) {
    switch (type) {
        case CardType::Ataque: return "ataque";
        case CardType::Habilidad: return "habilidad";
        case CardType::Poder: return "poder";
        case CardType::Estado: return "estado";
        case CardType::Maldicion: return "maldicion";
        case CardType::Bicho: return "bicho";
    }
    return "ataque";
}

std::string_view rarity_letter(PotionRarity rarity) {
    switch (rarity) {
        case PotionRarity::Common: return "c";
        case PotionRarity::Uncommon: return "p";
        case PotionRarity::Rare: return "r";
    }
    return "c";
}

std::span<const CounterParam> counter_params() { return kCounterParams; }
std::span<const MessageKey> text_keys() { return kTextKeys; }

}  // namespace naipora::text
