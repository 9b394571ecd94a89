/*
 * Gathers the message keys of the room screens, each with the names of its arguments, and hands
 * them out as three read-only spans. Keys with a fixed spelling stand in constant tables; the
 * event keys are composed from EVENTS and from the stems that run::events::result_stems gives for
 * an option. Lists does the composing once, on the first request for a regional or numbered list,
 * and keeps both the entries and the text their views point to. The spans stay usable because the
 * tables and the built object last for the whole program and are not changed afterwards.
 */
#include "screens/rooms/room_keys.hpp"

#include <array>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "run/event_resolution.hpp"
#include "run/events.hpp"

namespace naipora::screens {

namespace {

// The braces hold argument names, not values: "recompensa-oro-cogido" is given "oro" and "total",
// and a key without braces is listed with no arguments.
constexpr std::array kRoomKeys = {
    // The event screen and its puzzles.
    MessageKey{"evento-hint-leer"},
    MessageKey{"evento-aceptar"},
    MessageKey{"evento-elige"},
    MessageKey{"evento-elige-carta"},
    MessageKey{"evento-empieza-combate"},
    MessageKey{"evento-continuar"},
    MessageKey{"evento-autobus-si"},
    MessageKey{"evento-autobus-no"},
    MessageKey{"evento-autobus-detencion"},
    MessageKey{"evento-autobus-final"},
    MessageKey{"acertijo-autobus-empieza"},
    MessageKey{"acertijo-cajas-orden"},
    MessageKey{"acertijo-latas-orden"},
    MessageKey{"acertijo-pitido", {"n"}},
    MessageKey{"acertijo-llegada"},
    MessageKey{"acertijo-parada", {"n"}},
    MessageKey{"acertijo-semaforo", {"n"}},
    MessageKey{"acertijo-lata-liquido", {"n"}},
    MessageKey{"acertijo-lata-solidos", {"n"}},
    MessageKey{"acertijo-lata-pegajoso", {"n"}},
    MessageKey{"acertijo-caja-blister", {"n"}},
    MessageKey{"acertijo-caja-frasco", {"n"}},
    MessageKey{"acertijo-caja-sobres", {"n"}},
    // One line per effect of an event's result (also the rest's heal, the
    // shop's entry fee and the rewards' gold).
    MessageKey{"evento-ganas-oro", {"oro"}},
    MessageKey{"evento-pierdes-oro", {"oro"}},
    MessageKey{"evento-curas", {"vida"}},
    MessageKey{"evento-pierdes-vida", {"vida"}},
    MessageKey{"evento-vida-maxima-sube", {"vida"}},
    MessageKey{"evento-vida-maxima-baja", {"vida"}},
    MessageKey{"evento-ganas-carta", {"carta"}},
    MessageKey{"evento-ganas-accesorio", {"accesorio"}},
    MessageKey{"evento-mejoras-carta", {"carta"}},
    MessageKey{"evento-carta-transformada", {"antes", "carta"}},
    MessageKey{"evento-proximo-saturacion", {"saturacion"}},
    MessageKey{"evento-proximo-energia", {"energia"}},
    MessageKey{"evento-proximo-vulnerable", {"n"}},
    MessageKey{"evento-bloqueo-jefe", {"bloqueo"}},
    // Rewards and recruiting.
    MessageKey{"recompensa-titulo"},
    MessageKey{"recompensa-oro", {"oro"}},
    MessageKey{"recompensa-oro-cogido", {"oro", "total"}},
    MessageKey{"recompensa-carta"},
    MessageKey{"recompensa-carta-anadida", {"carta"}},
    MessageKey{"recompensa-saltar-carta"},
    MessageKey{"recompensa-saltar"},
    MessageKey{"recompensa-accesorio", {"accesorio"}},
    MessageKey{"recompensa-cogida", {"recompensa"}},
    MessageKey{"recompensa-consumible", {"consumible"}},
    MessageKey{"recompensa-consumible-lleno", {"consumible"}},
    MessageKey{"recompensa-consumible-tirar", {"consumible"}},
    MessageKey{"recompensa-consumible-dejar"},
    MessageKey{"recompensa-continuar"},
    MessageKey{"confirmar-saltar-recompensa"},
    MessageKey{"confirmar-cancelado"},
    MessageKey{"fichaje-aparece"},
    MessageKey{"fichaje-opcion"},
    MessageKey{"fichaje-opcion-nombre", {"enemigo"}},
    MessageKey{"fichaje-elige"},
    MessageKey{"fichaje-limite", {"max"}},
    MessageKey{"fichaje-limite-cambiar", {"enemigo"}},
    MessageKey{"fichaje-soltar", {"carta"}},
    MessageKey{"fichaje-soltado", {"carta"}},
    MessageKey{"fichaje-hecho", {"carta"}},
    MessageKey{"fichaje-rechazado"},
    MessageKey{"fichaje-legendaria-titulo"},
    MessageKey{"fichaje-legendaria-carta", {"carta"}},
    MessageKey{"fichaje-legendaria-accesorio", {"accesorio"}},
    MessageKey{"fichaje-legendaria-hecho"},
    // The rest site.
    MessageKey{"descanso-titulo"},
    MessageKey{"descanso-estado", {"vida", "max"}},
    MessageKey{"descanso-opcion-descansar", {"vida"}},
    MessageKey{"descanso-opcion-actualizar"},
    MessageKey{"descanso-actualizar-elegir"},
    MessageKey{"descanso-mejorada", {"carta"}},
    // The treasure room.
    MessageKey{"tesoro-titulo"},
    MessageKey{"tesoro-opcion-abrir"},
    // The shop.
    MessageKey{"tienda-titulo"},
    MessageKey{"tienda-tu-oro", {"oro"}},
    MessageKey{"tienda-comprar-carta", {"carta", "oro"}},
    MessageKey{"tienda-comprar-accesorio", {"accesorio", "oro"}},
    MessageKey{"tienda-comprar-consumible", {"consumible", "oro"}},
    MessageKey{"tienda-agotado", {"oro"}},
    MessageKey{"tienda-eliminar", {"oro"}},
    MessageKey{"tienda-eliminar-elegir"},
    MessageKey{"tienda-eliminado", {"carta"}},
    MessageKey{"tienda-eliminar-usado", {"oro"}},
    MessageKey{"tienda-salir"},
    MessageKey{"confirmar-comprar", {"objeto", "precio"}},
    MessageKey{"confirmar-eliminar-carta", {"carta"}},
    MessageKey{"consumible-sin-hueco", {"oro"}},
};

// Numbered room texts: the base and the arguments of its lines.
constexpr std::array kRoomNumbered = {
    MessageKey{"descanso-texto"},
    MessageKey{"descanso-descansar-resultado"},
    MessageKey{"descanso-actualizar-resultado", {"carta"}},
    MessageKey{"tesoro-texto"},
    MessageKey{"tesoro-resultado", {"accesorio"}},
    MessageKey{"tienda-saludo"},
    MessageKey{"tienda-comprado"},
    MessageKey{"tienda-sin-oro", {"falta"}},
    MessageKey{"tienda-despedida"},
};

// Every event text reads the visit's numbers.
constexpr std::array<std::string_view, 3> kEventArgs = {"planta", "parada", "n"};
// A result's lines also read the first relic and card it gave.
constexpr std::array<std::string_view, 2> kResultArgs = {"accesorio", "carta"};

// Builds the two lists and owns the composed key texts. The entries hold views, so a copied Lists
// would still point into the texts of the one it was copied from; use it through lists(), which
// gives out a const reference.
class Lists {
public:
    // The argument lists grow step by step: the visit's three names, then those plus the two
    // result names, then "vida" for APP_HELD_KEY alone. The local vectors may go when the
    // constructor ends, because the entries copy the views and these point to literals, not into
    // the vectors.
    Lists() {
        const std::vector<std::string_view> event_args(kEventArgs.begin(), kEventArgs.end());
        std::vector<std::string_view> result_args = event_args;
        result_args.insert(result_args.end(), kResultArgs.begin(), kResultArgs.end());
        for (const EventDef& def : EVENTS) add_event(def, event_args);
        // The puzzles' own texts, and the results worded by one whole key.
        add(regional, "evento-ascensor-voz", event_args);
        add(regional, "evento-latas-lata", event_args);
        add(regional, "evento-farmacia-caja", event_args);
        // These results are read under one whole key, so they go into the regional list as they
        // stand, with no "-1" and no entry among the numbered bases.
        add(regional, run::events::LIFT_QUESTION_KEY, result_args);
        add(regional, run::events::CAN_SHAKEN_KEY, result_args);
        std::vector<std::string_view> app_args = result_args;
        app_args.push_back("vida");
        add(regional, run::events::APP_HELD_KEY, app_args);
        // Each base gives two entries: "tesoro-texto" goes into the numbered list as it is and
        // into the regional list as "tesoro-texto-1". Both carry the same arguments.
        for (const MessageKey& k : kRoomNumbered) {
            numbered.push_back(k);
            regional.push_back({own(std::string(k.key) + "-1"), k.args});
        }
    }

    std::vector<MessageKey> regional;
    std::vector<MessageKey> numbered;

private:
    // Stores a composed key and returns a view of the stored copy. A view of the temporary itself
    // would dangle as soon as the statement ended.
    std::string_view own(std::string text) { return texts_.emplace_back(std::move(text)); }

    // A key with more arguments than one entry holds takes several entries;
    // the check merges them.
    static void add(std::vector<MessageKey>& list, std::string_view key, const std::vector<std::string_view>& args) {
        // The entry is pushed once more after the loop, so a key with no arguments still gets its
        // one entry.
        MessageKey entry{key};
        for (const std::string_view a : args) {
            // The check comes before the write, so the index never passes the end of the array. If
            // an entry held four names, five would give one entry with four and a second, under
            // the same key, with the fifth; exactly four would give a single entry and no empty
            // one after it.
            if (entry.args.size() == entry.args.items.size()) {
                list.push_back(entry);
                entry.args = {};
            }
            entry.args.items[entry.args.count++] = a;
        }
        list.push_back(entry);
    }

    // For an event "x" with an option "y" this adds the regional keys "evento-x-titulo",
    // "evento-x-texto-1" and "evento-x-opcion-y", and the numbered base "evento-x-texto". Each
    // result stem of the option then adds its "-1" key and itself as a base.
    void add_event(const EventDef& def, const std::vector<std::string_view>& event_args) {
        const std::string base = "evento-" + std::string(def.id);
        add(regional, own(base + "-titulo"), event_args);
        add(regional, own(base + "-texto-1"), event_args);
        add(numbered, own(base + "-texto"), event_args);
        for (const EventOptionDef& option : def.options) {
            // Starts afresh from the visit's names for each option, so that one option's values
            // are not listed for the next.
            std::vector<std::string_view> args = event_args;
            for (const NamedValue& v : option.values) args.push_back(v.name);
            add(regional, own(base + "-opcion-" + std::string(option.id)), args);
            // Added only after the option's label has been listed: the label does not take the
            // relic and card names, the results do.
            args.insert(args.end(), kResultArgs.begin(), kResultArgs.end());
            for (const std::string& stem : run::events::result_stems(def.id, option.id)) {
                add(regional, own(stem + "-1"), args);
                // The stem is copied through own() because the strings returned by result_stems
                // last only as long as this loop.
                add(numbered, own(stem), args);
            }
        }
    }

    // A deque, since adding at its end leaves the earlier strings where they are. A vector would
    // move them as it grew, and the views of short strings, which keep their characters inside the
    // string object, would break.
    std::deque<std::string> texts_;
};

// Built on the first call and kept until the program ends; later calls return the same object.
const Lists& lists() {
    static const Lists built;
    return built;
}

}  // namespace

std::span<const MessageKey> room_keys() { return kRoomKeys; }
std::span<const MessageKey> room_regional_keys() { return lists().regional; }
std::span<const MessageKey> room_numbered_keys() { return lists().numbered; }

}  // namespace naipora::screens
