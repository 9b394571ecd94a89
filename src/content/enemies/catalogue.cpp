// The enemy tables, the encounter groups and the test enemies. Acts 2 and 3
// and the last two bosses hold placeholder hooks that stop the program
// ("unimplemented <id>") until their behaviour is built.
#include "content/enemies/enemies.hpp"

#include "content/enemies/act1.hpp"
#include "content/enemies/jefes.hpp"
#include "content/support.hpp"

// Rows name only the fields they set; the rest keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace naipora::content::enemies {

using Kind = EnemyKind;

namespace {

void spawn_unimplemented(Combat& c, std::size_t i) { support::unimplemented(c.enemy_at(i).def->id); }
Intent plan_unimplemented(Combat& c, std::size_t i) { support::unimplemented(c.enemy_at(i).def->id); }
void act_unimplemented(Combat& c, std::size_t i) { support::unimplemented(c.enemy_at(i).def->id); }
void react_unimplemented(Combat& c, std::size_t i, const EnemyEvent&) {
    support::unimplemented(c.enemy_at(i).def->id);
}

// Short names keep the rows on one line each.
constexpr auto spawn_todo = spawn_unimplemented;
constexpr auto plan_todo = plan_unimplemented;
constexpr auto act_todo = act_unimplemented;
constexpr auto react_todo = react_unimplemented;

}  // namespace

void plain_act(Combat& c, std::size_t i) { c.enemy_attack(i); }

Intent test_plan(Combat& c, std::size_t i) {
    c.enemy_at(i);
    return support::move("nada", IntentKind::Nada);
}

void test_act(Combat& c, std::size_t i) {
    if (c.enemy_at(i).intent.hits >= 1) c.enemy_attack(i);
}

Intent test_attacker_plan(Combat& c, std::size_t i) {
    const Intent& current = c.enemy_at(i).intent;
    if (current.name == "nada") return support::move("golpe", IntentKind::Ataque).damage(10, 1);
    return current;
}

using namespace act1;
using namespace jefes;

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

constexpr EnemyDef ACT2_ENEMIES[13] = {
    {.id = "agarrabrazos", .key = "enemigo-agarrabrazos", .hp = 40, .act_number = 2, .kind = Kind::Normal,
     .plan = plan_todo, .act = act_todo},
    {.id = "admirador", .key = "enemigo-admirador", .hp = 32, .act_number = 2, .kind = Kind::Normal,
     .plan = plan_todo, .act = act_todo},
    {.id = "patinete", .key = "enemigo-patinete", .hp = 14, .act_number = 2, .kind = Kind::Normal,
     .on_spawn = spawn_todo, .plan = plan_todo, .act = act_todo, .react = react_todo},
    {.id = "bastonero", .key = "enemigo-bastonero", .hp = 38, .act_number = 2, .kind = Kind::Normal,
     .plan = plan_todo, .act = act_todo},
    {.id = "tocaperros", .key = "enemigo-tocaperros", .hp = 30, .act_number = 2, .kind = Kind::Normal,
     .plan = plan_todo, .act = act_todo, .react = react_todo},
    {.id = "semaforo", .key = "enemigo-semaforo", .hp = 70, .act_number = 2, .kind = Kind::Elite,
     .on_spawn = spawn_todo, .plan = plan_todo, .act = plain_act, .react = react_todo},
    {.id = "conductor", .key = "enemigo-conductor", .hp = 80, .act_number = 2, .kind = Kind::Elite,
     .plan = plan_todo, .act = act_todo, .react = react_todo},
    {.id = "curandero", .key = "enemigo-curandero", .hp = 38, .act_number = 2, .kind = Kind::Normal,
     .plan = plan_todo, .act = act_todo},
    {.id = "terraza", .key = "enemigo-terraza", .hp = 45, .act_number = 2, .kind = Kind::Normal,
     .on_spawn = spawn_todo, .plan = plan_todo, .act = act_todo},
    {.id = "aeropuerto", .key = "enemigo-aeropuerto", .hp = 75, .act_number = 2, .kind = Kind::Elite,
     .plan = plan_todo, .act = act_todo},
    {.id = "captador", .key = "enemigo-captador", .hp = 38, .act_number = 2, .kind = Kind::Normal,
     .plan = plan_todo, .act = act_todo, .react = react_todo},
    {.id = "perro-suelto", .key = "enemigo-perro-suelto", .hp = 32, .act_number = 2, .kind = Kind::Normal,
     .plan = plan_todo, .act = act_todo},
    {.id = "gps", .key = "enemigo-gps", .hp = 42, .act_number = 2, .kind = Kind::Normal,
     .plan = plan_todo, .act = act_todo},
};

constexpr EnemyDef ACT3_ENEMIES[13] = {
    {.id = "experto", .key = "enemigo-experto", .hp = 44, .act_number = 3, .kind = Kind::Normal,
     .plan = plan_todo, .act = act_todo, .react = react_todo},
    {.id = "vendedor", .key = "enemigo-vendedor", .hp = 50, .act_number = 3, .kind = Kind::Normal,
     .on_spawn = spawn_todo, .plan = plan_todo, .act = act_todo},
    {.id = "velocista", .key = "enemigo-velocista", .hp = 36, .act_number = 3, .kind = Kind::Normal,
     .plan = plan_todo, .act = plain_act},
    {.id = "overlay", .key = "enemigo-overlay", .hp = 90, .act_number = 3, .kind = Kind::Elite,
     .plan = plan_todo, .act = act_todo, .react = react_todo},
    {.id = "comite-presidencia", .key = "enemigo-comite", .name_key = "enemigo-comite-presidencia", .hp = 35,
     .act_number = 3, .kind = Kind::Part, .plan = plan_todo, .act = act_todo, .react = react_todo},
    {.id = "comite-secretaria", .key = "enemigo-comite", .name_key = "enemigo-comite-secretaria", .hp = 35,
     .act_number = 3, .kind = Kind::Part, .plan = plan_todo, .act = act_todo, .react = react_todo},
    {.id = "comite-consultoria", .key = "enemigo-comite", .name_key = "enemigo-comite-consultoria", .hp = 35,
     .act_number = 3, .kind = Kind::Part, .plan = plan_todo, .act = act_todo, .react = react_todo},
    {.id = "influencer", .key = "enemigo-influencer", .hp = 40, .act_number = 3, .kind = Kind::Normal,
     .plan = plan_todo, .act = act_todo},
    {.id = "ponente", .key = "enemigo-ponente", .hp = 46, .act_number = 3, .kind = Kind::Normal,
     .on_spawn = spawn_todo, .plan = plan_todo, .act = act_todo},
    {.id = "startup", .key = "enemigo-startup", .hp = 85, .act_number = 3, .kind = Kind::Elite,
     .plan = plan_todo, .act = act_todo},
    {.id = "networking", .key = "enemigo-networking", .hp = 44, .act_number = 3, .kind = Kind::Normal,
     .plan = plan_todo, .act = act_todo},
    {.id = "descriptor", .key = "enemigo-descriptor", .hp = 44, .act_number = 3, .kind = Kind::Normal,
     .plan = plan_todo, .act = act_todo, .react = react_todo},
    {.id = "aplaudidor", .key = "enemigo-aplaudidor", .hp = 40, .act_number = 3, .kind = Kind::Normal,
     .plan = plan_todo, .act = act_todo},
};

constexpr EnemyDef BOSS_ENEMIES[5] = {
    {.id = "jefe-cadena", .key = "jefe-cadena", .hp = 150, .act_number = 1, .kind = Kind::Boss,
     .plan = cadena_plan, .act = cadena_act, .react = cadena_react},
    {.id = "jefe-cadena-nvda", .key = "jefe-cadena-nvda", .hp = 40, .act_number = 1, .kind = Kind::Part,
     .plan = minion_plan, .act = minion_act, .react = minion_react},
    {.id = "jefe-cadena-jaws", .key = "jefe-cadena-jaws", .hp = 40, .act_number = 1, .kind = Kind::Part,
     .plan = minion_plan, .act = minion_act, .react = minion_react},
    {.id = "jefe-obra", .key = "jefe-obra", .hp = 190, .act_number = 2, .kind = Kind::Boss,
     .on_spawn = spawn_todo, .plan = plan_todo, .act = act_todo, .react = react_todo},
    {.id = "jefe-actualizacion", .key = "jefe-actualizacion", .hp = 300, .act_number = 3, .kind = Kind::Boss,
     .plan = plan_todo, .act = act_todo, .react = react_todo},
};

constexpr EnemyDef TEST_ENEMIES[2] = {
    {.id = "prueba", .key = "enemigo-prueba", .hp = 999, .act_number = 0, .kind = Kind::Part,
     .plan = test_plan, .act = test_act},
    {.id = "prueba-atacante", .key = "enemigo-prueba", .hp = 999, .act_number = 0, .kind = Kind::Part,
     .plan = test_attacker_plan, .act = plain_act},
};

std::vector<EncounterGroup> encounters(std::uint8_t act, CombatKind kind) {
    if (kind == CombatKind::Boss) {
        if (act == 1) return {{"jefe-cadena"}};
        if (act == 2) return {{"jefe-obra"}};
        return {{"jefe-actualizacion"}};
    }
    const bool elite = kind == CombatKind::Elite;
    switch (act) {
        case 1:
            if (elite) return {{"administrador"}, {"captcha"}};
            return {{"spam"}, {"pregunton"}, {"audionotero"}, {"boton-sin-etiqueta"}, {"bot-atencion"},
                    {"confirmo"}, {"firma"}, {"rar"}, {"no-va"},
                    {"notificaciones", "notificaciones", "notificaciones"}, {"spam", "pregunton"},
                    {"boton-sin-etiqueta", "spam"}, {"no-va", "confirmo"}, {"firma", "spam"}};
        case 2:
            if (elite) return {{"semaforo"}, {"conductor"}, {"aeropuerto"}};
            return {{"agarrabrazos"}, {"admirador"}, {"bastonero"}, {"tocaperros"}, {"curandero"}, {"terraza"},
                    {"captador"}, {"perro-suelto"}, {"gps"}, {"patinete", "patinete"},
                    {"admirador", "patinete"}, {"agarrabrazos", "tocaperros"}, {"perro-suelto", "tocaperros"},
                    {"captador", "patinete"}};
        case 3:
            if (elite) return {{"overlay"}, {"comite-presidencia", "comite-secretaria", "comite-consultoria"}, {"startup"}};
            return {{"experto"}, {"vendedor"}, {"velocista"}, {"influencer"}, {"ponente"}, {"networking"},
                    {"descriptor"}, {"aplaudidor"}, {"experto", "velocista"}, {"influencer", "vendedor"},
                    {"descriptor", "vendedor"}, {"aplaudidor", "vendedor"}};
        default:
            return {};
    }
}

}  // namespace naipora::content::enemies
