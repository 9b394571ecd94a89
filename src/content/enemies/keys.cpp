// The message keys of every enemy row: moves with their named values, notes
// with their arguments, boss phases, hidden intents and exam questions. A
// hook that plans a move or pushes a note not listed here is caught by the
// simulator's key check; the catalogue check asks a text for every entry.
#include <algorithm>

#include "content/enemies/enemies.hpp"

// Entries name only the fields they set; the rest keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace naipora::content::enemies {

constexpr EnemyKeys ENEMY_KEYS[ENEMY_COUNT] = {
    // ---------------------------------------------------------------- act 1
    {.id = "spam", .moves = {{"reenviar", {"n"}}, {"buenos-dias"}}},
    {.id = "pregunton",
     .moves = {{"pregunta"}, {"ataque"}},
     .notes = {{"ignorado"}, {"silenciado"}, {"explicado"}, enemy_note::enlace}},
    {.id = "audionotero",
     .moves = {{"grabando", {"n"}}, {"envia-audio", {"saturacion"}}, {"aturdido"}},
     .notes = {{"cortado"}}},
    {.id = "boton-sin-etiqueta",
     .moves = {{"ataque"}, {"bloqueo", {"bloqueo"}}, {"ataque-doble", {"golpes"}}},
     .notes = {{"accion-boton-frase-1"}, {"accion-boton-frase-2"}, {"accion-boton-frase-3"},
               {"accion-boton-frase-4"}, {"etiquetado"}},
     .hidden_intents = true},
    {.id = "administrador",
     .moves = {{"fijar", {"bloqueo"}}, {"normas", {"saturacion"}}, {"solo-admins", {"n"}}, {"expulsar"}}},
    {.id = "captcha",
     .moves = {{"ataque"}, {"audio", {"n"}}},
     .notes = {{"modo-visual", {"n"}}, {"inaccesible-baja", {"n"}}, {"modo-audio", {"turnos"}}}},
    {.id = "notificaciones", .moves = {{"ding", {"saturacion"}}}, .notes = {{"silenciadas"}, {"reaparece", {"vida"}}}},
    {.id = "bot-atencion",
     .moves = {{"pulse-uno", {"saturacion"}}, {"transferir"}, {"llamada-importante", {"bloqueo"}}},
     .notes = {{"menu"}}},
    {.id = "confirmo",
     .moves = {{"confirmo"}, {"me-ha-ayudado", {"bloqueo"}}},
     .notes = {{"aviso", {"desde", "dano"}}, {"mas-uno"}}},
    {.id = "firma",
     .moves = {{"mensaje", {"saturacion", "lineas"}}, {"negrita", {"bloqueo", "saturacion", "lineas"}}}},
    {.id = "rar",
     .moves = {{"subir"}, {"contrasena", {"n"}}, {"parte", {"golpes"}}},
     .notes = {{"dividido", {"vida", "parte"}}}},
    {.id = "no-va",
     .moves = {{"reportar"}, {"captura"}, {"doble-reporte", {"golpes"}}},
     .notes = {{"reportada"}, {"sin-carta"}, {"arreglado"}}},
    // ---------------------------------------------------------------- act 2
    {.id = "agarrabrazos", .moves = {{"ayudo", {"bloqueo"}}, {"cruzar"}}},
    {.id = "admirador", .moves = {{"admiracion", {"n", "vida"}}, {"pregunta-incomoda"}}},
    {.id = "patinete", .moves = {{"aparece-otro", {"dano"}}, {"obstaculo"}}},
    {.id = "bastonero", .moves = {{"barrido", {"golpes"}}, {"paso", {"bloqueo"}}}},
    {.id = "tocaperros", .moves = {{"puedo-tocarlo", {"n"}}, {"foto"}}, .notes = {{"perro-distraido"}}},
    {.id = "semaforo",
     .moves = {{"claxonazo"}},
     .notes = {{"boton"}, {"verde"}, {"rojo"}, {"cruzas-en-rojo", {"vida"}}}},
    {.id = "conductor",
     .moves = {{"pasa-largo"}, {"frenazo"}, {"puertas", {"n", "dano"}}},
     .notes = {{"puertas-castigo", {"dano"}}}},
    {.id = "curandero", .moves = {{"imposicion", {"debil"}}, {"milagro"}, {"ten-fe", {"vida"}}}},
    {.id = "terraza", .moves = {{"mas-sillas", {"bloqueo"}}, {"mesa"}, {"camarero", {"fragil"}}}},
    {.id = "aeropuerto",
     .moves = {{"silla"}, {"carril"}, {"formulario", {"saturacion"}}, {"puerta"}},
     .notes = {{"inmovilizado"}, {"pedestal"}}},
    {.id = "captador",
     .moves = {{"minuto", {"energia", "bloqueo"}}, {"firma", {"saturacion"}}, {"acompana"}},
     .notes = {{"minuto-robado", {"energia"}}}},
    {.id = "perro-suelto", .moves = {{"ladridos", {"golpes", "patron"}}, {"no-hace-nada", {"bloqueo"}}}},
    {.id = "gps",
     .moves = {{"trescientos", {"saturacion", "turnos", "dano"}}, {"cien", {"saturacion", "turnos", "dano"}},
               {"gire"}, {"recalculando", {"vida", "bloqueo"}}}},
    // ---------------------------------------------------------------- act 3
    {.id = "experto",
     .moves = {{"hilo", {"saturacion"}}, {"correccion"}},
     .notes = {{"examen-acierto"}, {"examen-fallo"}, {"examen-salto"}},
     .questions = 3},
    {.id = "vendedor",
     .moves = {{"oferta", {"turnos"}}, {"oferta-final"}, {"demostracion", {"oro", "dano"}}, {"garantia", {"bloqueo"}}}},
    {.id = "velocista", .moves = {{"doble"}}},
    {.id = "overlay",
     .moves = {{"widget", {"bloqueo", "n"}}, {"ventana"}, {"auditoria", {"vida"}}},
     .notes = {{"etiquetado", {"turnos"}}}},
    {.id = "comite-presidencia",
     .moves = {{"decision"}, {"reunion", {"vida"}}, {"acta", {"bloqueo"}}},
     .notes = {enemy_note::nada_sin_nosotros}},
    {.id = "comite-secretaria",
     .moves = {{"decision"}, {"reunion", {"vida"}}, {"acta", {"bloqueo"}}},
     .notes = {enemy_note::nada_sin_nosotros}},
    {.id = "comite-consultoria",
     .moves = {{"decision"}, {"reunion", {"vida"}}, {"acta", {"bloqueo"}}},
     .notes = {enemy_note::nada_sin_nosotros}},
    {.id = "influencer", .moves = {{"video"}, {"fondo"}, {"likes", {"n"}}}, .notes = {{"roba-bloqueo", {"bloqueo"}}}},
    {.id = "ponente",
     .moves = {{"diapositiva", {"n", "saturacion"}}, {"preguntas", {"n", "saturacion"}}, {"un-minuto", {"saturacion"}},
               {"veinte-minutos", {"golpes"}}},
     .hidden_intents = true},
    {.id = "startup",
     .moves = {{"inversion", {"n"}}, {"demo", {"saturacion"}}, {"disrupcion", {"golpes"}}, {"pivotar"}},
     .notes = {{"pivotar-nuevo", {"patron"}}}},
    {.id = "networking",
     .moves = {{"tarjeta"}, {"presento"}, {"tarjetas", {"golpes"}}, {"sinergias", {"bloqueo"}}},
     .notes = {{"presentado", {"vida"}}}},
    {.id = "descriptor",
     .moves = {{"sala", {"saturacion"}}, {"se-describe", {"bloqueo"}}, {"senala", {"golpes"}}},
     .notes = {{"aviso", {"dano"}}, {"describe-mano", {"n", "dano"}}}},
    {.id = "aplaudidor", .moves = {{"ovacion", {"golpes"}}, {"en-pie", {"debil", "bloqueo"}}}},
    // ---------------------------------------------------------------- bosses and their parts
    {.id = "jefe-cadena",
     .moves = {{"reenviar-masivo", {"n"}}, {"buenos-dias-flores", {"saturacion"}}, {"audio-tia-aviso", {"base"}},
               {"audio-tia"}},
     .notes = {{"muerte"}},
     .phases = {2}},
    {.id = "jefe-cadena-nvda", .moves = {{"argumento", {"saturacion"}}}, .notes = {{"enfado"}}},
    {.id = "jefe-cadena-jaws", .moves = {{"argumento", {"saturacion"}}}, .notes = {{"enfado"}}},
    {.id = "jefe-obra",
     .moves = {{"martillo", {"golpes"}}, {"valla", {"bloqueo"}}, {"zanja", {"n"}}, {"cruje", {"base"}}, {"andamio"},
               {"cambio-turno", {"vida"}}, {"martillo-irregular", {"golpes", "patron"}}},
     .phases = {2}},
    {.id = "jefe-actualizacion",
     .moves = {{"instalando"}, {"instalando-aviso", {"base"}}, {"notificacion", {"saturacion"}}, {"golpe"},
               {"ya-nada"}},
     .notes = {{"progreso", {"progreso"}}, {"progreso-baja", {"progreso"}}},
     .phases = {2, 3},
     .hidden_intents = true},
    // ---------------------------------------------------------------- test enemies
    {.id = "prueba", .moves = {{"nada"}}},
    {.id = "prueba-atacante", .moves = {{"golpe"}}},
};

const EnemyKeys* enemy_keys(std::string_view id) {
    const auto* it = std::find_if(std::begin(ENEMY_KEYS), std::end(ENEMY_KEYS),
                                  [&](const EnemyKeys& k) { return k.id == id; });
    return it == std::end(ENEMY_KEYS) ? nullptr : it;
}

}  // namespace naipora::content::enemies
