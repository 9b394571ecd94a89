// The shipped Spanish catalogue where a count or a name it is given changes
// the words around it: nothing, one and many read in agreement, and names of
// either gender fit the lines that carry them.
#include <gtest/gtest.h>

#include <auralith/i18n.hpp>

#include <filesystem>
#include <string>
#include <vector>

#include "text/lookup.hpp"

namespace naipora::text {
namespace {

I18n shipped() {
    return I18n::load(std::filesystem::path(NAIPORA_SOURCE_DIR) / "assets" / "locales", "es");
}

TEST(ShippedCatalogueTest, CountsAndNamesAgreeWithTheWordsAroundThem) {
    const I18n i18n = shipped();
    struct Case {
        const char* key;
        std::vector<TrArg> args;
        const char* says;
    };
    const Case cases[] = {
        // Every pile is empty the same way, whatever its name's gender and number.
        {"info-pila", {{"pila", "Descarte"}, {"n", 0}}, "Descarte: sin cartas."},
        {"info-pila", {{"pila", "Cartas agotadas"}, {"n", 0}}, "Cartas agotadas: sin cartas."},
        {"info-pila", {{"pila", "Mazo de robo"}, {"n", 1}}, "Mazo de robo: una carta."},
        {"info-pila", {{"pila", "Mazo de robo"}, {"n", 12}}, "Mazo de robo: 12 cartas."},
        // Incoming damage: covered by the block, one point, many.
        {"intenciones-resumen",
         {{"dano", 6}, {"bloqueo", 10}, {"neto", 0}},
         "Te llegan 6 de daño contra 10 de bloqueo: tu bloqueo lo para todo."},
        {"intenciones-resumen",
         {{"dano", 1}, {"bloqueo", 0}, {"neto", 1}},
         "Te llega 1 de daño contra 0 de bloqueo: recibirás 1."},
        {"intenciones-resumen",
         {{"dano", 12}, {"bloqueo", 2}, {"neto", 10}},
         "Te llegan 12 de daño contra 2 de bloqueo: recibirás 10."},
        {"intenciones-resumen-letal",
         {{"dano", 1}, {"bloqueo", 0}},
         "¡Peligro! Te llega 1 de daño contra 0 de bloqueo: es letal."},
        // The shop's refusals: the shortfall is at least one.
        {"tienda-sin-oro-1", {{"falta", 1}}, "Te falta 1 de oro."},
        {"tienda-sin-oro-1", {{"falta", 30}}, "Te faltan 30 de oro."},
        {"tienda-sin-oro-2", {{"falta", 1}}, "«Casi: falta 1 de oro»."},
        {"tienda-sin-oro-2", {{"falta", 30}}, "«Casi: faltan 30 de oro»."},
        // The potion belt, in a fight and on the map.
        {"consumible-fila", {{"n", 1}, {"huecos", 3}}, "Consumibles: 1 de 3:"},
        {"consumible-fila-vacia", {{"huecos", 1}}, "No llevas consumibles. Cabe uno."},
        {"consumibles-vacio", {{"huecos", 3}}, "No llevas consumibles. Caben 3."},
        // A card that costs nothing is free on its page and in the shop too.
        {"carta-capa-coste", {{"coste", 0}}, "gratis"},
        {"carta-capa-coste", {{"coste", 2}}, "2 de energía"},
        // Counts that hold at one only with their singular form.
        {"enemigo-spam-accion-reenviar", {{"n", 1}}, "Reenvío de una cadena"},
        {"enemigo-spam-accion-reenviar", {{"n", 3}}, "Reenvío de 3 cadenas"},
        {"enemigo-audionotero-accion-grabando", {{"n", 1}}, "Grabando un audio, ya va un minuto"},
        {"enemigo-audionotero-accion-grabando", {{"n", 4}}, "Grabando un audio, ya van 4 minutos"},
        {"enemigo-vendedor-accion-oferta", {{"turnos", 1}}, "Oferta por tiempo limitado: un turno"},
        {"carta-decir-todo-efecto",
         {{"n", 1}, {"saturacion", 1}},
         "Robas una carta. Tu saturación sube 1."},
        {"carta-decir-todo-efecto",
         {{"n", 3}, {"saturacion", 1}},
         "Robas 3 cartas. Tu saturación sube 1."},
        {"consumible-robar-efecto", {{"n", 1}}, "Robas una carta."},
        // Names of either gender: the line names the card, or words its
        // object in a form that fits both.
        {"descanso-mejorada", {{"carta", "Toque de bastón"}}, "Carta mejorada: Toque de bastón."},
        {"carta-capa-nombre-mejorada", {{"carta", "Toque de bastón"}}, "Toque de bastón, con mejora"},
        {"consumible-confirmar-tirar",
         {{"consumible", "Infusión relajante"}},
         "¿Tirar Infusión relajante? Pulsa Suprimir otra vez para confirmarlo."},
        // A move whose name is a sentence still fits the line that tells it.
        {"combate-enemigo-usa",
         {{"enemigo", "El Confirmo"}, {"accion", "Me ha ayudado mucho, 7 de bloqueo"}},
         "El Confirmo actúa: Me ha ayudado mucho, 7 de bloqueo."},
        // Small remainders: nothing and one left.
        {"dano-recibido-normal", {{"dano", 7}, {"vida", 0}}, "Pierdes 7 de vida. No te queda vida."},
        {"dano-recibido-normal", {{"dano", 7}, {"vida", 1}}, "Pierdes 7 de vida. Te queda 1."},
        {"dano-recibido-detallado",
         {{"fuente", "Spam"}, {"dano", 7}, {"vida", 0}},
         "Spam te quita 7 de vida. No te queda vida."},
        {"oro-pierdes", {{"oro", 10}, {"total", 0}}, "Pierdes 10 de oro: te quedas sin oro."},
        {"oro-pierdes", {{"oro", 10}, {"total", 1}}, "Pierdes 10 de oro: te queda 1."},
        {"fin-resumen",
         {{"acto", 1}, {"piso", 0}, {"combates", 0}, {"elites", 0}, {"jefes", 0}, {"oro", 0}},
         "Acto 1, piso 0. Ningún combate ganado, ninguna élite y ningún jefe. Oro conseguido: 0."},
        {"mapa-acto-cuota",
         {{"accesorio", "Licencia de JAWS"}, {"oro", 30}, {"total", 0}},
         "Licencia de JAWS te cobra 30 de oro: te quedas sin oro."},
        // A loss nobody dealt has a subject of its own.
        {"dano-recibido-detallado-sin-fuente", {{"dano", 5}, {"vida", 60}}, "Pierdes 5 de vida. Te quedan 60 de vida."},
        // A negative status is said with its minus in words.
        {"info-estado", {{"estado", "Fuerza temporal"}, {"n", 2}, {"signo", "menos"}}, "Fuerza temporal menos 2"},
        {"info-estado", {{"estado", "Fuerza"}, {"n", 2}, {"signo", "mas"}}, "Fuerza 2"},
        // The player's own statuses are told to the player.
        {"estado-debil-jugador-desc", {}, "tus ataques hacen un cuarto menos de daño. Baja 1 por turno."},
        {"estado-vulnerable-jugador-desc",
         {},
         "los ataques que recibes hacen la mitad más de daño. Baja 1 por turno."},
        // A boss phase's name is a sentence of its own before its entrance line.
        {"jefe-cadena-fase-3-nombre", {}, "La Cadena se rompe en dos."},
        {"jefe-actualizacion-fase-4-nombre", {}, "Diseño minimalista."},
        // True whether this win opened the level or it was open before.
        {"fin-desbloqueo", {{"n", 7}}, "El nivel 7 de desesperación está disponible."},
        {"enemigo-no-va-reportada", {{"carta", "Toque de bastón"}}, "Reporta Toque de bastón: cuesta 1 más."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_TRUE(i18n.has(c.key));
        EXPECT_EQ(tr(i18n, c.key, c.args), c.says);
    }
}

}  // namespace
}  // namespace naipora::text
