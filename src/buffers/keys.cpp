/*
 * Keeps a constant table that pairs message names with the names of the arguments they are given,
 * and hands it out as a read-only view. The table sits in the unnamed namespace, so buffer_keys is
 * the way to reach it. The names are plain text matched against the literals used where the
 * messages are spoken, so a message renamed there has to be renamed here too.
 */
#include "buffers/keys.hpp"

#include <array>

namespace naipora::buffers {

namespace {

// The array's length is deduced from its rows, so a new message needs no count changed, but each
// row must spell out MessageKey for the deduction to work. A row without a second part takes no
// arguments. Argument names must match the caller's: switch_buffer fills "buffer" for
// "buffer-cambia", which is what its row lists.
constexpr std::array kBufferKeys = {
    // The buffers: names, empty lists, the switch and the ends of a list.
    MessageKey{"buffer-cambia", {"buffer"}},
    MessageKey{"buffer-carta"},
    MessageKey{"buffer-detalle"},
    MessageKey{"buffer-mano"},
    MessageKey{"buffer-enemigos"},
    MessageKey{"buffer-estados"},
    MessageKey{"buffer-registro"},
    MessageKey{"buffer-dialogo"},
    MessageKey{"buffer-entorno"},
    MessageKey{"buffer-robo"},
    MessageKey{"buffer-descarte"},
    MessageKey{"buffer-agotadas"},
    MessageKey{"buffer-vacio-carta"},
    MessageKey{"buffer-vacio-mano"},
    MessageKey{"buffer-vacio-enemigos"},
    MessageKey{"buffer-vacio-estados"},
    MessageKey{"buffer-vacio-registro"},
    MessageKey{"buffer-vacio-dialogo"},
    MessageKey{"buffer-vacio-entorno"},
    MessageKey{"buffer-vacio-pila"},
    MessageKey{"buffer-abajo"},
    MessageKey{"buffer-arriba"},
    // Lines about the fighters.
    MessageKey{"info-enemigo", {"enemigo", "vida", "max", "bloqueo"}},
    MessageKey{"info-intencion", {"intencion"}},
    MessageKey{"info-poderes", {"enemigo", "desc"}},
    MessageKey{"info-vida", {"vida", "max"}},
    MessageKey{"info-bloqueo", {"bloqueo"}},
    MessageKey{"info-energia", {"energia", "max"}},
    MessageKey{"info-saturacion", {"saturacion"}},
    MessageKey{"info-tu", {"vida", "max", "bloqueo", "energia", "saturacion"}},
    MessageKey{"info-estado", {"estado", "n", "signo"}},
    MessageKey{"info-estado-desc", {"estado", "desc"}},
    MessageKey{"info-estados", {"estados"}},
    MessageKey{"info-estados-ninguno"},
    // The card page.
    MessageKey{"carta-capa-no-pagas"},
    MessageKey{"carta-capa-minimalista"},
    MessageKey{"carta-capa-historial", {"n", "resultado"}},
    MessageKey{"carta-capa-historial-nunca"},
    // The information keys and the pile lists.
    MessageKey{"info-oro", {"oro"}},
    MessageKey{"info-jefe", {"jefe"}},
    MessageKey{"info-accesorio-contador", {"accesorio", "n"}},
    MessageKey{"info-sin-accesorios"},
    MessageKey{"info-pila", {"pila", "n"}},
    MessageKey{"info-pila-contenido", {"pila", "n", "cartas"}},
    MessageKey{"info-enemigo-no-existe"},
    MessageKey{"intenciones-sin-ataques"},
    MessageKey{"intenciones-resumen", {"dano", "bloqueo", "neto"}},
    MessageKey{"intenciones-resumen-letal", {"dano", "bloqueo"}},
    MessageKey{"pila-robo"},
    MessageKey{"pila-mano"},
    MessageKey{"pila-descarte"},
    MessageKey{"pila-agotadas"},
    MessageKey{"pila-mazo"},
    MessageKey{"consumible-fila", {"n", "huecos"}},
    MessageKey{"consumible-fila-vacia", {"huecos"}},
    MessageKey{"combate-accesorios"},
    MessageKey{"combate-enemigo-sin-estados", {"enemigo"}},
    MessageKey{"repetir-nada"},
};

}  // namespace

// The span points into static storage, so it stays valid for the whole run and callers need not
// copy it.
std::span<const MessageKey> buffer_keys() { return kBufferKeys; }

}  // namespace naipora::buffers
