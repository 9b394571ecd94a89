#pragma once
// The glossary: short explanations of the game's terms (keywords, the
// saturation meter, statuses) for the terms a text mentions, found by whole
// words in any letter case.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "text/lookup.hpp"

namespace naipora::text {

// Message bases in table order; each entry needs base + "-nombre" and
// base + "-desc".
inline constexpr std::array<std::string_view, 31> GLOSSARY_KEYS = {
    "clave-agotar",          "clave-retener",           "clave-eterea",          "clave-injugable",
    "clave-ritmo",           "clave-texto",             "clave-saturacion",      "clave-ruido",
    "estado-fuerza",         "estado-destreza",         "estado-vulnerable",     "estado-debil",
    "estado-fragil",         "estado-arrastrado",       "estado-solo-admins",    "estado-inmovilizado",
    "estado-eco",            "estado-espinas-jugador",  "estado-presion",        "estado-insistencia",
    "estado-inaccesible",    "estado-aturdido",         "estado-burocracia",     "estado-esquiva",
    "estado-dejar-visto",    "estado-no-molestar",      "estado-silenciado",     "estado-doble-dano",
    "estado-fuerza-temporal", "estado-ventana-doble",   "estado-energia-siguiente",
};

// One "glosario-entrada" line per glossary term whose name `text` holds as a
// whole word (not inside a longer word), in table order; a name met twice
// gives one line.
std::vector<std::string> glossary_entries(const I18n& i18n, std::string_view text);

}  // namespace naipora::text
