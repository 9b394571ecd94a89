// The message keys of every enemy row: moves with their named values, notes
// with their arguments, boss phases, hidden intents and exam questions. A
// hook that plans a move or pushes a note not listed here is caught by the
// simulator's key check; the catalogue check asks a text for every entry.
#include <algorithm>
#include <variant>

#include "content/enemies/enemies.hpp"

// Entries name only the fields they set; the rest keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace naipora::content::enemies {

// Each move pairs its key with the names its planned values may carry, so "audio-tia" has none
// even though its plan sets damage. A row's phases are the numbers its hooks push on a change,
// which is why "jefe-cadena" lists only 2 and "jefe-actualizacion" lists 2 and 3. Lookup goes by
// id, so the order of rows is free. The bound is ENEMY_COUNT: a row too many does not compile,
// while a row too few compiles and leaves a defaulted entry at the end.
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
     .notes = {{"accion-boton-frase-1"},
               {"accion-boton-frase-2"},
               {"accion-boton-frase-3"},
               {"accion-boton-frase-4"},
               {"etiquetado"}},
     .hidden_intents = true},
    {.id = "administrador",
     .moves = {{"fijar", {"bloqueo"}}, {"normas", {"saturacion"}}, {"solo-admins", {"n"}}, {"expulsar"}}},
    {.id = "captcha",
     .moves = {{"ataque"}, {"audio", {"n"}}},
     .notes = {{"modo-visual", {"n"}}, {"inaccesible-baja", {"n"}}, {"modo-audio", {"turnos"}}}},
    {.id = "notificaciones", .moves = {{"ding", {"saturacion"}}}, .notes = {{"silenciadas"}, {"reaparece", {"vida"}}}},
    {.id = "bot-atencion",
     .moves = {{"pulse-uno", {"saturacion"}}, {"transferir"}, {"llamada-importante", {"bloqueo"}}},
     .notes = {{"menu"}, {"transferencia"}}},
    {.id = "confirmo",
     .moves = {{"confirmo"}, {"me-ha-ayudado", {"bloqueo"}}},
     .notes = {{"aviso", {"desde", "dano"}}, {"mas-uno"}}},
    {.id = "firma", .moves = {{"mensaje", {"saturacion", "lineas"}}, {"negrita", {"bloqueo", "saturacion", "lineas"}}}},
    {.id = "rar",
     .moves = {{"subir"}, {"contrasena", {"n"}}, {"parte", {"golpes"}}},
     .notes = {{"dividido", {"vida", "parte"}}}},
    {.id = "no-va",
     .moves = {{"reportar"}, {"captura"}, {"doble-reporte", {"golpes"}}},
     .notes = {{"reportada", {"carta"}}, {"sin-carta"}, {"arreglado"}}},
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
     .moves = {{"trescientos", {"saturacion", "turnos", "dano"}},
               {"cien", {"saturacion", "turnos", "dano"}},
               {"gire"},
               {"recalculando", {"vida", "bloqueo"}}}},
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
     .moves = {{"diapositiva", {"n", "saturacion"}},
               {"preguntas", {"n", "saturacion"}},
               {"un-minuto", {"saturacion"}},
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
     .moves = {{"reenviar-masivo", {"n"}},
               {"buenos-dias-flores", {"saturacion"}},
               {"audio-tia-aviso", {"base"}},
               {"audio-tia"}},
     .notes = {{"muerte"}},
     .phases = {2}},
    {.id = "jefe-cadena-nvda", .moves = {{"argumento", {"saturacion"}}}, .notes = {{"enfado"}}},
    {.id = "jefe-cadena-jaws", .moves = {{"argumento", {"saturacion"}}}, .notes = {{"enfado"}}},
    {.id = "jefe-obra",
     .moves = {{"martillo", {"golpes"}},
               {"valla", {"bloqueo"}},
               {"zanja", {"n"}},
               {"cruje", {"base"}},
               {"andamio"},
               {"cambio-turno", {"vida"}},
               {"martillo-irregular", {"golpes", "patron"}}},
     .phases = {2}},
    {.id = "jefe-actualizacion",
     .moves =
         {{"instalando"}, {"instalando-aviso", {"base"}}, {"notificacion", {"saturacion"}}, {"golpe"}, {"ya-nada"}},
     .notes = {{"progreso", {"progreso"}}, {"progreso-baja", {"progreso"}}},
     .phases = {2, 3},
     .hidden_intents = true},
    // ---------------------------------------------------------------- test enemies
    {.id = "prueba", .moves = {{"nada"}}},
    {.id = "prueba-atacante", .moves = {{"golpe"}}},
};

// Scans the table from the start and compares whole ids. The pointer refers into the constant
// table, so it stays valid for the whole run and must not be freed. An id without a row gives
// nullptr, which callers have to test.
const EnemyKeys* enemy_keys(std::string_view id) {
    const auto* it =
        std::find_if(std::begin(ENEMY_KEYS), std::end(ENEMY_KEYS), [&](const EnemyKeys& k) { return k.id == id; });
    // The end pointer is turned into nullptr here because it must not be dereferenced.
    return it == std::end(ENEMY_KEYS) ? nullptr : it;
}

namespace {

// Serves both lists of names and lists of phase numbers: the container only needs begin and end,
// and its elements must compare with the value looked for.
template <class List, class Name>
bool listed(const List& list, const Name& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// The first argument of `args` that `allowed` does not name.
template <class Allowed>
std::optional<std::string_view> stray_arg(const std::vector<NamedValue>& args, const Allowed& allowed) {
    // Only extra names are caught. A listed name that the caller left out passes:
    // "reenviar-masivo" planned without its "n" would raise nothing here. The result is a view of
    // the name, and both checks below copy it into a message at once.
    for (const NamedValue& a : args)
        if (!listed(allowed, a.name)) return a.name;
    return std::nullopt;
}

// Takes a span so that one search covers the generic notes, the narrator notes and the notes of a
// single enemy row. The result points into the list behind the span, not into the span itself, so
// it outlives the temporary span built for a row's notes.
const MessageKey* find_note(std::span<const MessageKey> notes, std::string_view key) {
    const auto it = std::find_if(notes.begin(), notes.end(), [&](const MessageKey& k) { return k.key == key; });
    // The end test has to come first, since &*it on the end iterator would be undefined.
    return it == notes.end() ? nullptr : &*it;
}

// Names the enemy by its catalogue id in the messages, as in "enemy jefe-obra". An enemy without a
// definition becomes "enemy ?", so a problem with it can still be reported.
std::string enemy_label(const Combat& c, std::size_t enemy) {
    const Enemy& e = c.enemy_at(enemy);
    return "enemy " + std::string(e.def != nullptr ? e.def->id : "?");
}

// Gives nullptr in two cases, an enemy without a definition and an id that has no row. The checks
// below need not tell them apart: either way nothing specific to that enemy counts as listed.
const EnemyKeys* keys_of(const Combat& c, std::size_t enemy) {
    const Enemy& e = c.enemy_at(enemy);
    return e.def != nullptr ? enemy_keys(e.def->id) : nullptr;
}

// Finds the row's entry for a move key, or nullptr. The caller gets the whole entry rather than a
// yes or no because unlisted_intent goes on to read its value names.
const MoveKey* find_move(const EnemyKeys& keys, std::string_view move) {
    const auto it =
        std::find_if(keys.moves.begin(), keys.moves.end(), [&](const MoveKey& m) { return m.move == move; });
    return it == keys.moves.end() ? nullptr : it;
}

}  // namespace

// Returns a message for the first problem found in the event, or nothing when its keys are listed.
// Four kinds of event are examined: enemy moves, enemy notes, narrator notes and enemy phases. For
// a move only the key is compared here; the names of its values are checked on the intent, by
// unlisted_intent.
std::optional<std::string> unlisted_key(const Combat& c, const CombatEvent& e) {
    if (const auto* move = std::get_if<combat_event::EnemyMove>(&e)) {
        const EnemyKeys* keys = keys_of(c, move->enemy);
        // The null test must stay on the left, because find_move takes the row by reference.
        if (keys == nullptr || find_move(*keys, move->move) == nullptr)
            return enemy_label(c, move->enemy) + " performs unlisted move " + std::string(move->move);
    } else if (const auto* note = std::get_if<combat_event::EnemyNote>(&e)) {
        const EnemyKeys* keys = keys_of(c, note->enemy);
        // The notes open to any enemy are searched before the row's own. If a key stood in both
        // lists, its arguments would be judged by the generic entry.
        const MessageKey* k = find_note(generic_enemy_notes(), note->key);
        // A missing row only skips this second search, so an enemy without one may still push a
        // generic note. The braces build a span over the row's notes from its begin and end.
        if (k == nullptr && keys != nullptr) k = find_note({keys->notes.begin(), keys->notes.end()}, note->key);
        if (k == nullptr) return enemy_label(c, note->enemy) + " pushes unlisted note " + std::string(note->key);
        // The key is known by now, so k can be read. For example, "progreso-baja" from
        // "jefe-actualizacion" passes with a "progreso" argument, and an argument called "vida"
        // would be reported.
        if (const auto arg = stray_arg(note->args, k->args))
            return "note " + std::string(note->key) + " carries unlisted value " + std::string(*arg);
    } else if (const auto* n = std::get_if<combat_event::Note>(&e)) {
        // Narrator notes belong to no enemy, so there is no row to consult and the message names
        // only the key.
        const MessageKey* k = find_note(narrator_notes(), n->key);
        if (k == nullptr) return "unlisted narrator note " + std::string(n->key);
        if (const auto arg = stray_arg(n->args, k->args))
            return "note " + std::string(n->key) + " carries unlisted value " + std::string(*arg);
    } else if (const auto* phase = std::get_if<combat_event::EnemyPhase>(&e)) {
        const EnemyKeys* keys = keys_of(c, phase->enemy);
        // For "jefe-cadena", whose row lists phase 2, the split passes and a phase 3 would be
        // reported. An enemy without a row may not change phase at all.
        if (keys == nullptr || !listed(keys->phases, phase->phase))
            return enemy_label(c, phase->enemy) + " enters unlisted phase " + std::to_string(phase->phase);
    }
    // Reached by events whose keys are all listed and by the kinds of event that are not examined.
    return std::nullopt;
}

// Checks the plan an enemy holds now rather than an event, so a wrong key shows up before the move
// is performed. Both the move's key and the names of its params must be in the row:
// "martillo-irregular" passes with "golpes" and "patron", as its row lists the two.
std::optional<std::string> unlisted_intent(const Combat& c, std::size_t enemy) {
    const Intent& intent = c.enemy_at(enemy).intent;
    const EnemyKeys* keys = keys_of(c, enemy);
    // A missing row and a missing move both end as a null move, so one test below covers them and
    // the params are compared only against a real entry.
    const MoveKey* move = keys != nullptr ? find_move(*keys, intent.name) : nullptr;
    if (move == nullptr) return enemy_label(c, enemy) + " plans unlisted move " + std::string(intent.name);
    if (const auto arg = stray_arg(intent.params, move->values))
        return enemy_label(c, enemy) + " move " + std::string(intent.name) + " carries unlisted value " +
               std::string(*arg);
    return std::nullopt;
}

}  // namespace naipora::content::enemies
