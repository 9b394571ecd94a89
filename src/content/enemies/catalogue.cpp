// The enemy tables, the encounter groups and the test enemies.
#include "content/enemies/enemies.hpp"

#include "content/enemies/act1.hpp"
#include "content/enemies/act2.hpp"
#include "content/enemies/act3.hpp"
#include "content/enemies/jefes.hpp"
#include "content/support.hpp"

// Rows name only the fields they set; the rest keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace naipora::content::enemies {

using Kind = EnemyKind;

// Takes no numbers of its own: damage and hits are read from the intent the plan hook set earlier,
// so a plan must have run first. Rows whose moves are all bare attacks use it directly, such as
// "velocista", whose plan sets 4 damage twice. A move that also blocks, heals or hands out cards
// needs its own act hook, since nothing but the attack happens here.
void plain_act(Combat& c, std::size_t i) { c.enemy_attack(i); }

// Gives the same idle intent on every turn and leaves the fight unchanged.
Intent test_plan(Combat& c, std::size_t i) {
    // The result is dropped on purpose. The lookup is there so that a broken index stops here
    // instead of yielding a valid-looking intent.
    c.enemy_at(i);
    return support::move("nada", IntentKind::Nada);
}

// Looks at the hits of the current intent, not at the move's name. An intent with no hits passes
// without effect, while one with 1 hit or more that was put on the enemy some other way is carried
// out as an attack.
void test_act(Combat& c, std::size_t i) {
    if (c.enemy_at(i).intent.hits >= 1) c.enemy_attack(i);
}

// Replaces only the idle intent. The first plan that finds "nada" turns it into "golpe", 10 damage
// once; later plans find "golpe" and return it again. An intent under any other name is kept as
// well, so one set by hand survives replanning.
Intent test_attacker_plan(Combat& c, std::size_t i) {
    // A reference is enough, because returning it copies the intent into the result.
    const Intent& current = c.enemy_at(i).intent;
    if (current.name == "nada") return support::move("golpe", IntentKind::Ataque).damage(10, 1);
    return current;
}

using namespace act1;
using namespace act2;
using namespace act3;
using namespace jefes;

// The extern declaration in enemies.hpp gives this constexpr array external linkage, which
// ENEMY_TABLES relies on. A new row means changing the size here and there, ENEMY_COUNT (12 + 13 +
// 13 + 5 + 2 = 45) and ENEMY_KEYS, which follows table order. Too many rows fail to compile, but
// too few leave default rows at the end. Designated fields must stay in the order EnemyDef
// declares them.
constexpr EnemyDef ACT1_ENEMIES[12] = {
    {.id = "spam", .key = "enemigo-spam", .hp = 24, .act_number = 1, .kind = Kind::Normal,
     .plan = spam_plan, .act = spam_act},
    {.id = "pregunton", .key = "enemigo-pregunton", .hp = 30, .act_number = 1, .kind = Kind::Normal,
     .plan = pregunton_plan, .act = pregunton_act, .react = pregunton_react},
    {.id = "audionotero", .key = "enemigo-audionotero", .hp = 34, .act_number = 1, .kind = Kind::Normal,
     .plan = audionotero_plan, .act = audionotero_act, .react = audionotero_react},
    {.id = "boton-sin-etiqueta", .key = "enemigo-boton-sin-etiqueta", .hp = 30, .act_number = 1, .kind = Kind::Normal,
     .plan = boton_plan, .act = boton_act, .react = boton_react},
    {.id = "administrador", .key = "enemigo-administrador", .hp = 62, .act_number = 1, .kind = Kind::Elite,
     .plan = administrador_plan, .act = administrador_act, .react = administrador_react},
    {.id = "captcha", .key = "enemigo-captcha", .hp = 70, .act_number = 1, .kind = Kind::Elite,
     .on_spawn = captcha_spawn, .plan = captcha_plan, .act = captcha_act, .react = captcha_react},
    {.id = "notificaciones", .key = "enemigo-notificaciones", .hp = 9, .act_number = 1, .kind = Kind::Normal,
     .plan = notificaciones_plan, .act = notificaciones_act, .react = notificaciones_react},
    {.id = "bot-atencion", .key = "enemigo-bot-atencion", .hp = 36, .act_number = 1, .kind = Kind::Normal,
     .plan = bot_atencion_plan, .act = bot_atencion_act, .react = bot_atencion_react},
    {.id = "confirmo", .key = "enemigo-confirmo", .hp = 26, .act_number = 1, .kind = Kind::Normal,
     .plan = confirmo_plan, .act = confirmo_act, .react = confirmo_react},
    {.id = "firma", .key = "enemigo-firma", .hp = 32, .act_number = 1, .kind = Kind::Normal,
     .on_spawn = firma_spawn, .plan = firma_plan, .act = firma_act},
    {.id = "rar", .key = "enemigo-rar", .hp = 30, .act_number = 1, .kind = Kind::Normal,
     .plan = rar_plan, .act = rar_act, .react = rar_react},
    {.id = "no-va", .key = "enemigo-no-va", .hp = 30, .act_number = 1, .kind = Kind::Normal,
     .plan = no_va_plan, .act = no_va_act, .react = no_va_react},
};

// "semaforo" pairs its own spawn, plan and react hooks with plain_act, so whatever sets it apart
// must happen in those three and its turn itself is only the planned attack.
constexpr EnemyDef ACT2_ENEMIES[13] = {
    {.id = "agarrabrazos", .key = "enemigo-agarrabrazos", .hp = 40, .act_number = 2, .kind = Kind::Normal,
     .plan = agarrabrazos_plan, .act = agarrabrazos_act},
    {.id = "admirador", .key = "enemigo-admirador", .hp = 32, .act_number = 2, .kind = Kind::Normal,
     .plan = admirador_plan, .act = admirador_act},
    {.id = "patinete", .key = "enemigo-patinete", .hp = 14, .act_number = 2, .kind = Kind::Normal,
     .on_spawn = patinete_spawn, .plan = patinete_plan, .act = patinete_act, .react = patinete_react},
    {.id = "bastonero", .key = "enemigo-bastonero", .hp = 38, .act_number = 2, .kind = Kind::Normal,
     .plan = bastonero_plan, .act = bastonero_act},
    {.id = "tocaperros", .key = "enemigo-tocaperros", .hp = 30, .act_number = 2, .kind = Kind::Normal,
     .plan = tocaperros_plan, .act = tocaperros_act, .react = tocaperros_react},
    {.id = "semaforo", .key = "enemigo-semaforo", .hp = 70, .act_number = 2, .kind = Kind::Elite,
     .on_spawn = semaforo_spawn, .plan = semaforo_plan, .act = plain_act, .react = semaforo_react},
    {.id = "conductor", .key = "enemigo-conductor", .hp = 80, .act_number = 2, .kind = Kind::Elite,
     .plan = conductor_plan, .act = conductor_act, .react = conductor_react},
    {.id = "curandero", .key = "enemigo-curandero", .hp = 38, .act_number = 2, .kind = Kind::Normal,
     .plan = curandero_plan, .act = curandero_act},
    {.id = "terraza", .key = "enemigo-terraza", .hp = 45, .act_number = 2, .kind = Kind::Normal,
     .on_spawn = terraza_spawn, .plan = terraza_plan, .act = terraza_act},
    {.id = "aeropuerto", .key = "enemigo-aeropuerto", .hp = 75, .act_number = 2, .kind = Kind::Elite,
     .plan = aeropuerto_plan, .act = aeropuerto_act},
    {.id = "captador", .key = "enemigo-captador", .hp = 38, .act_number = 2, .kind = Kind::Normal,
     .plan = captador_plan, .act = captador_act, .react = captador_react},
    {.id = "perro-suelto", .key = "enemigo-perro-suelto", .hp = 32, .act_number = 2, .kind = Kind::Normal,
     .plan = perro_suelto_plan, .act = perro_suelto_act},
    {.id = "gps", .key = "enemigo-gps", .hp = 42, .act_number = 2, .kind = Kind::Normal,
     .plan = gps_plan, .act = gps_act},
};

// Several ids here are also used as strings in act3.cpp, so renaming a row means changing both.
// living_committee finds members by the prefix "comite-", and committee_plan picks each one's
// starting move by full id: on turn 0 presidencia attacks, secretaria blocks and consultoria
// heals. networking_act spawns "velocista", "influencer" or "experto" by id and halves the hp
// given here, so a "velocista" of 36 comes in with 18. The three members share a key and differ in
// name_key.
constexpr EnemyDef ACT3_ENEMIES[13] = {
    {.id = "experto", .key = "enemigo-experto", .hp = 44, .act_number = 3, .kind = Kind::Normal,
     .plan = experto_plan, .act = experto_act, .react = experto_react},
    {.id = "vendedor", .key = "enemigo-vendedor", .hp = 50, .act_number = 3, .kind = Kind::Normal,
     .on_spawn = vendedor_spawn, .plan = vendedor_plan, .act = vendedor_act},
    {.id = "velocista", .key = "enemigo-velocista", .hp = 36, .act_number = 3, .kind = Kind::Normal,
     .plan = velocista_plan, .act = plain_act},
    {.id = "overlay", .key = "enemigo-overlay", .hp = 90, .act_number = 3, .kind = Kind::Elite,
     .plan = overlay_plan, .act = overlay_act, .react = overlay_react},
    {.id = "comite-presidencia", .key = "enemigo-comite", .name_key = "enemigo-comite-presidencia", .hp = 35,
     .act_number = 3, .kind = Kind::Part, .plan = committee_plan, .act = committee_act, .react = committee_react},
    {.id = "comite-secretaria", .key = "enemigo-comite", .name_key = "enemigo-comite-secretaria", .hp = 35,
     .act_number = 3, .kind = Kind::Part, .plan = committee_plan, .act = committee_act, .react = committee_react},
    {.id = "comite-consultoria", .key = "enemigo-comite", .name_key = "enemigo-comite-consultoria", .hp = 35,
     .act_number = 3, .kind = Kind::Part, .plan = committee_plan, .act = committee_act, .react = committee_react},
    {.id = "influencer", .key = "enemigo-influencer", .hp = 40, .act_number = 3, .kind = Kind::Normal,
     .plan = influencer_plan, .act = influencer_act},
    {.id = "ponente", .key = "enemigo-ponente", .hp = 46, .act_number = 3, .kind = Kind::Normal,
     .on_spawn = ponente_spawn, .plan = ponente_plan, .act = ponente_act},
    {.id = "startup", .key = "enemigo-startup", .hp = 85, .act_number = 3, .kind = Kind::Elite,
     .plan = startup_plan, .act = startup_act},
    {.id = "networking", .key = "enemigo-networking", .hp = 44, .act_number = 3, .kind = Kind::Normal,
     .plan = networking_plan, .act = networking_act},
    {.id = "descriptor", .key = "enemigo-descriptor", .hp = 44, .act_number = 3, .kind = Kind::Normal,
     .plan = descriptor_plan, .act = descriptor_act, .react = descriptor_react},
    {.id = "aplaudidor", .key = "enemigo-aplaudidor", .hp = 40, .act_number = 3, .kind = Kind::Normal,
     .plan = aplaudidor_plan, .act = aplaudidor_act},
};

// Only the three rows of kind Boss appear in encounters. The two Part rows share one set of hooks,
// so anything that differs between them has to be told from the id or the enemy's own state.
constexpr EnemyDef BOSS_ENEMIES[5] = {
    {.id = "jefe-cadena", .key = "jefe-cadena", .hp = 150, .act_number = 1, .kind = Kind::Boss,
     .plan = cadena_plan, .act = cadena_act, .react = cadena_react},
    {.id = "jefe-cadena-nvda", .key = "jefe-cadena-nvda", .hp = 40, .act_number = 1, .kind = Kind::Part,
     .plan = minion_plan, .act = minion_act, .react = minion_react},
    {.id = "jefe-cadena-jaws", .key = "jefe-cadena-jaws", .hp = 40, .act_number = 1, .kind = Kind::Part,
     .plan = minion_plan, .act = minion_act, .react = minion_react},
    {.id = "jefe-obra", .key = "jefe-obra", .hp = 190, .act_number = 2, .kind = Kind::Boss,
     .on_spawn = obra_spawn, .plan = obra_plan, .act = obra_act, .react = obra_react},
    {.id = "jefe-actualizacion", .key = "jefe-actualizacion", .hp = 300, .act_number = 3, .kind = Kind::Boss,
     .plan = actualizacion_plan, .act = actualizacion_act, .react = actualizacion_react},
};

// Act number 0 and kind Part go with their absence from encounters: no act offers them. The two
// rows differ in their hooks, and the second attacks through plain_act without the check on hits
// that test_act makes.
constexpr EnemyDef TEST_ENEMIES[2] = {
    {.id = "prueba", .key = "enemigo-prueba", .hp = 999, .act_number = 0, .kind = Kind::Part,
     .plan = test_plan, .act = test_act},
    {.id = "prueba-atacante", .key = "enemigo-prueba", .hp = 999, .act_number = 0, .kind = Kind::Part,
     .plan = test_attacker_plan, .act = plain_act},
};

// Builds a new list on each call. The ids are views of string literals, so they stay valid after
// the list is gone. Nothing here checks them against the tables, so a misspelt id still compiles.
std::vector<EncounterGroup> encounters(std::uint8_t act, CombatKind kind) {
    // Bosses are settled before the switch, so its empty default never applies to them.
    if (kind == CombatKind::Boss) {
        // The outer braces are the list of groups and the inner ones a single group: here, one
        // group of one enemy.
        if (act == 1) return {{"jefe-cadena"}};
        if (act == 2) return {{"jefe-obra"}};
        return {{"jefe-actualizacion"}};
    }
    // Any kind other than Boss and Elite gets the normal groups.
    const bool elite = kind == CombatKind::Elite;
    // Each case must return on both paths, as no return follows the switch.
    switch (act) {
        case 1:
            if (elite) return {{"administrador"}, {"captcha"}};
            // An id repeated within a group stands for that many separate enemies:
            // "notificaciones" has 9 hp and comes only as three, 27 in all.
            return {{"spam"}, {"pregunton"}, {"audionotero"}, {"boton-sin-etiqueta"}, {"bot-atencion"},
                    {"confirmo"}, {"firma"}, {"rar"}, {"no-va"},
                    {"notificaciones", "notificaciones", "notificaciones"}, {"spam", "pregunton"},
                    {"boton-sin-etiqueta", "spam"}, {"no-va", "confirmo"}, {"firma", "spam"}};
        case 2:
            if (elite) return {{"semaforo"}, {"conductor"}, {"aeropuerto"}};
            // "patinete", with 14 hp, is never listed alone: it comes as a pair or beside a
            // stronger enemy.
            return {{"agarrabrazos"}, {"admirador"}, {"bastonero"}, {"tocaperros"}, {"curandero"}, {"terraza"},
                    {"captador"}, {"perro-suelto"}, {"gps"}, {"patinete", "patinete"},
                    {"admirador", "patinete"}, {"agarrabrazos", "tocaperros"}, {"perro-suelto", "tocaperros"},
                    {"captador", "patinete"}};
        case 3:
            // The committee is one group of three, 105 hp together against 90 for "overlay" and 85
            // for "startup". All three belong in it, since the plan offsets spread three different
            // moves among them.
            if (elite) return {{"overlay"}, {"comite-presidencia", "comite-secretaria", "comite-consultoria"}, {"startup"}};
            // "networking" is listed only alone, but its own moves can add up to two contacts
            // during the fight.
            return {{"experto"}, {"vendedor"}, {"velocista"}, {"influencer"}, {"ponente"}, {"networking"},
                    {"descriptor"}, {"aplaudidor"}, {"experto", "velocista"}, {"influencer", "vendedor"},
                    {"descriptor", "vendedor"}, {"aplaudidor", "vendedor"}};
        default:
            // An empty list, not an error, so a caller has to check for it before picking a group.
            return {};
    }
}

}  // namespace naipora::content::enemies
