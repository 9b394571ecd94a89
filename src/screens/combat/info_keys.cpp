// The information keys (one chord, one number or list spoken without moving
// the focus), Ctrl+L, and the pile lists opened in the text reader; with the
// texts they speak.
#include <auralith/app.hpp>
#include <auralith/fatal_error.hpp>
#include <auralith/screens/text_reader_screen.hpp>

#include <algorithm>
#include <array>
#include <utility>

#include "buffers/buffer_contents.hpp"
#include "screens/combat/combat_screen.hpp"
#include "screens/combat/screen_helpers.hpp"
#include "screens/rooms/room_support.hpp"
#include "sounds/sound_names.hpp"
#include "text/cards.hpp"
#include "text/enemies.hpp"
#include "text/intents.hpp"
#include "text/names.hpp"
#include "text/potions.hpp"
#include "text/relics.hpp"

namespace naipora::screens {

namespace {

// Borrows one of the fight's own piles together with the text key of its title, which is not yet
// translated. The pointer is good only while that Combat lives, so a view is used at once and not
// kept.
struct PileView {
    const std::vector<CombatCard>* cards;
    std::string_view title;
};

// Has no default case: each pile returns from its own label, and only a value outside those four
// falls through to the fatal stop, so a caller never gets a null card list.
PileView pile_view(const Combat& combat, Pile pile) {
    switch (pile) {
        case Pile::Draw: return {&combat.draw_pile, "pila-robo"};
        case Pile::Hand: return {&combat.hand, "pila-mano"};
        case Pile::Discard: return {&combat.discard_pile, "pila-descarte"};
        case Pile::Exhaust: return {&combat.exhaust_pile, "pila-agotadas"};
    }
    auralith::fatal("unknown pile " + std::to_string(static_cast<int>(pile)));
}

using text::joined;

// The order carries the meaning: a key's position is the index into the living enemies, so Digit1
// gives 0, Digit9 gives 8 and Digit0, placed last, gives 9 for the tenth enemy.
constexpr std::array<auralith::Key, 10> kDigits = {
    auralith::Key::Digit1, auralith::Key::Digit2, auralith::Key::Digit3, auralith::Key::Digit4,
    auralith::Key::Digit5, auralith::Key::Digit6, auralith::Key::Digit7, auralith::Key::Digit8,
    auralith::Key::Digit9, auralith::Key::Digit0,
};

}  // namespace

// The count picks the text: an empty pile gets the short form, so no empty card list is read out.
// The title is moved in both returns, which is fine because only one of them runs.
std::string CombatScreen::pile_info(const I18n& i18n, const Combat& combat, Pile pile, bool sorted, Region region) {
    const PileView view = pile_view(combat, pile);
    std::string title = i18n.tr(view.title);
    const std::size_t n = view.cards->size();
    if (n == 0) return text::tr(i18n, "info-pila", {{"pila", std::move(title)}, {"n", n}});
    return text::tr(i18n, "info-pila-contenido",
                    {{"pila", std::move(title)}, {"n", n}, {"cartas", text::card_list(i18n, *view.cards, region, sorted)}});
}

std::string CombatScreen::potion_belt_info(const I18n& i18n, const Combat& combat) {
    const std::uint64_t slots = combat.potion_slots;
    if (combat.potions.empty()) return text::tr(i18n, "consumible-fila-vacia", {{"huecos", slots}});
    std::string out = text::tr(i18n, "consumible-fila", {{"n", combat.potions.size()}, {"huecos", slots}});
    for (const std::string_view id : combat.potions) {
        out += ' ';
        out += text::potion_label(i18n, id);
    }
    return out;
}

// Returns copies, so a caller may sort or keep the result without disturbing the order of the
// fight's piles.
std::vector<CombatCard> CombatScreen::all_cards(const Combat& combat) {
    std::vector<CombatCard> cards;
    cards.reserve(combat.hand.size() + combat.draw_pile.size() + combat.discard_pile.size() +
                  combat.exhaust_pile.size());
    for (const auto* pile : {&combat.hand, &combat.draw_pile, &combat.discard_pile, &combat.exhaust_pile})
        cards.insert(cards.end(), pile->begin(), pile->end());
    return cards;
}

// The numbers in enemies index the fight's enemy records, dead ones included, not positions among
// the living. Callers holding a position must first map it through living_enemies.
std::vector<std::string> CombatScreen::intent_announcement(const I18n& i18n, const Combat& combat,
                                                           std::span<const std::size_t> enemies) {
    std::vector<std::string> out;
    out.reserve(enemies.size());
    for (const std::size_t index : enemies) {
        out.push_back(text::tr(i18n, "intencion-siguiente",
                               {{"enemigo", text::enemy_name(i18n, combat.enemy_at(index))},
                                {"intencion", text::intent_description(i18n, combat, index)}}));
    }
    return out;
}

std::vector<std::string> CombatScreen::relic_info_lines(const I18n& i18n, std::span<const CombatRelic> relics) {
    std::vector<std::string> out;
    out.reserve(relics.size());
    for (const CombatRelic& relic : relics) {
        out.push_back(text::tr(i18n, "info-accesorio-contador",
                               {{"accesorio", text::relic_name(i18n, relic.id)}, {"n", relic.counter}}));
    }
    return out;
}

std::vector<std::string> CombatScreen::relic_effect_lines(const I18n& i18n, std::span<const CombatRelic> relics) {
    std::vector<std::string> out;
    out.reserve(relics.size());
    for (const CombatRelic& relic : relics) out.push_back(text::relic_description(i18n, relic.id));
    return out;
}

// ---- keys --------------------------------------------------------------------

using auralith::App;
using auralith::Key;

// Returns true when a key was used and its text spoken, false when the key is left for others.
// Three groups are tried in turn: letters with Ctrl but not Alt, letters with Alt but not Ctrl,
// then the digits. Within a group the first match wins, so one call speaks at most one text. Shift
// is not looked at for the letters.
bool CombatScreen::handle_info_keys(App& app) {
    const auralith::Input& in = app.input;
    const bool ctrl = in.ctrl_held(), alt = in.alt_held(), shift = in.shift_held();
    const I18n& i18n = app.i18n;
    const Combat& c = fight();
    std::optional<std::string> said;

    if (ctrl && !alt) {
        if (in.just_pressed(Key::KeyH)) {
            said = text::tr(i18n, "info-vida", {{"vida", c.hp}, {"max", c.max_hp}});
        } else if (in.just_pressed(Key::KeyB)) {
            said = text::tr(i18n, "info-bloqueo", {{"bloqueo", c.block}});
        } else if (in.just_pressed(Key::KeyY)) {
            said = text::tr(i18n, "info-energia", {{"energia", c.energy}, {"max", BASE_ENERGY}});
        } else if (in.just_pressed(Key::KeyS)) {
            said = text::tr(i18n, "info-saturacion", {{"saturacion", c.saturation}});
        } else if (in.just_pressed(Key::KeyG)) {
            said = text::tr(i18n, "info-oro", {{"oro", c.gold}});
        } else if (in.just_pressed(Key::KeyP)) {
            said = buffers::player_status_summary(i18n, c);
        } else if (in.just_pressed(Key::KeyI)) {
            const std::vector<std::size_t> living = c.living_enemies();
            // Each intent line ends its own sentence: no second full stop.
            said = living.empty() ? i18n.tr("intenciones-sin-ataques")
                                  : spoken_join(intent_announcement(i18n, c, living));
        } else if (in.just_pressed(Key::KeyN)) {
            said = text::tr(i18n, "info-jefe", {{"jefe", text::boss_name(i18n, c.act)}});
        } else if (in.just_pressed(Key::KeyR)) {
            said = c.relics.empty() ? i18n.tr("info-sin-accesorios") : joined(relic_info_lines(i18n, c.relics), ". ");
        } else if (in.just_pressed(Key::KeyL)) {
            // The repeat keeps the text it repeats.
            app.audio.play_ui(sounds::ui::REPETIR);
            // Spoken directly and not through speak_and_remember, which would store the "nothing
            // to repeat" text as the last text, and the next Ctrl+L would then repeat that.
            app.speech.speak(last_text.empty() ? i18n.tr("repetir-nada") : last_text, true);
            return true;
        }
        // Ctrl without a known letter stops here, so a digit pressed with Ctrl never reaches the
        // enemy lookup below.
        if (!said) return false;
        speak_and_remember(app, *said);
        return true;
    }

    if (alt && !ctrl) {
        if (in.just_pressed(Key::KeyA)) {
            // The draw pile is read sorted, so the player learns what is in it but not the order
            // of the cards. The discard, exhaust and hand lists below keep their pile order.
            said = pile_info(i18n, c, Pile::Draw, true, options.region);
        } else if (in.just_pressed(Key::KeyS)) {
            said = pile_info(i18n, c, Pile::Discard, false, options.region);
        } else if (in.just_pressed(Key::KeyF)) {
            said = pile_info(i18n, c, Pile::Exhaust, false, options.region);
        } else if (in.just_pressed(Key::KeyH)) {
            said = pile_info(i18n, c, Pile::Hand, false, options.region);
        } else if (in.just_pressed(Key::KeyC)) {
            said = potion_belt_info(i18n, c);
        } else if (in.just_pressed(Key::KeyD)) {
            const std::vector<CombatCard> deck = all_cards(c);
            said = text::tr(i18n, "info-pila-contenido",
                            {{"pila", i18n.tr("pila-mazo")},
                             {"n", deck.size()},
                             {"cartas", text::card_list(i18n, deck, options.region, true)}});
        } else if (in.just_pressed(Key::KeyI)) {
            // No incoming damage is tested first, so a fully blocked attack still gets its
            // summary. With 12 incoming, 5 block and 7 hp, 12 - 5 = 7 reaches hp and the lethal
            // text is chosen; with 8 hp the summary says 7 net. With 20 block the difference is -8
            // and the net is held at 0.
            const std::int64_t incoming = c.incoming_damage(), block = c.block;
            if (incoming == 0)
                said = i18n.tr("intenciones-sin-ataques");
            else if (incoming - block >= c.hp)
                said = text::tr(i18n, "intenciones-resumen-letal", {{"dano", incoming}, {"bloqueo", block}});
            else
                said = text::tr(i18n, "intenciones-resumen",
                                {{"dano", incoming}, {"bloqueo", block}, {"neto", std::max<std::int64_t>(incoming - block, 0)}});
        }
        // Unlike the Ctrl group, an unmatched key goes on from here, because Alt with a digit is
        // handled below.
        if (said) {
            speak_and_remember(app, *said);
            return true;
        }
    }

    // Also turns away Ctrl and Alt held together, which neither group above accepts.
    if (ctrl) return false;
    const auto digit = std::find_if(kDigits.begin(), kDigits.end(), [&](Key k) { return in.just_pressed(k); });
    if (digit == kDigits.end()) return false;
    const auto position = static_cast<std::size_t>(digit - kDigits.begin());
    const std::vector<std::size_t> living = c.living_enemies();
    // Digits count living enemies only, so they shift when one dies: with records 0, 1 and 2 and
    // record 1 dead, the living list is 0 and 2, and Digit2 speaks of record 2. A digit past the
    // list is still used up, with a text saying there is no such enemy.
    if (position >= living.size()) {
        said = i18n.tr("info-enemigo-no-existe");
    } else {
        const std::size_t index = living[position];
        const Enemy& enemy = c.enemy_at(index);
        const std::string name = text::enemy_name(i18n, enemy);
        // Shift is tested before Alt, so with both held the intent is spoken and not the statuses.
        if (shift) {
            const std::array<std::size_t, 1> one = {index};
            // One index goes in, so exactly one line comes back and front() is valid.
            said = intent_announcement(i18n, c, one).front();
        } else if (alt) {
            const std::string statuses = buffers::status_summary(i18n, enemy.statuses);
            said = statuses.empty() ? text::tr(i18n, "combate-enemigo-sin-estados", {{"enemigo", name}})
                                    : name + ": " + statuses;
        } else {
            said = text::tr(i18n, "info-enemigo",
                            {{"enemigo", name}, {"vida", enemy.hp}, {"max", enemy.max_hp}, {"bloqueo", enemy.block}});
        }
    }
    speak_and_remember(app, *said);
    return true;
}

// Gives a transition that pushes the text reader over the combat screen, or nullopt when no list
// key was pressed. Any held modifier is refused first, since the same letters with Ctrl or Alt
// belong to handle_info_keys.
std::optional<auralith::Transition> CombatScreen::pile_menu(App& app) const {
    const auralith::Input& in = app.input;
    if (in.ctrl_held() || in.alt_held() || in.shift_held()) return std::nullopt;
    const I18n& i18n = app.i18n;
    const Combat& c = fight();
    const Region region = options.region;
    // Takes the cards by value, so sorting for display leaves the real draw pile, and with it the
    // order of coming draws, untouched. The sort is stable: cards that compare equal stay in the
    // order they came in.
    auto sorted = [&](std::vector<CombatCard> cards) {
        std::stable_sort(cards.begin(), cards.end(), text::card_display_order(i18n, region));
        return cards;
    };
    std::string_view title;
    std::vector<std::string> lines;
    if (in.just_pressed(Key::KeyA)) {
        title = "pila-robo";
        lines = text::card_lines(i18n, &c, sorted(c.draw_pile), region);
    } else if (in.just_pressed(Key::KeyS)) {
        title = "pila-descarte";
        lines = text::card_lines(i18n, &c, c.discard_pile, region);
    } else if (in.just_pressed(Key::KeyD)) {
        title = "pila-mazo";
        lines = text::card_lines(i18n, &c, sorted(all_cards(c)), region);
    } else if (in.just_pressed(Key::KeyF)) {
        title = "pila-agotadas";
        lines = text::card_lines(i18n, &c, c.exhaust_pile, region);
    } else if (in.just_pressed(Key::KeyT)) {
        title = "combate-accesorios";
        lines = relic_effect_lines(i18n, c.relics);
    } else {
        return std::nullopt;
    }
    // An empty list still opens the reader, with a single line saying so. This covers the relic
    // list as well as the piles.
    if (lines.empty()) lines.push_back(i18n.tr("buffer-vacio-pila"));
    play_on(app, sounds::ui::MENU_ABRIR, "ui");
    auralith::TextReader reader;
    reader.title = i18n.tr(title);
    // The reader receives finished strings of its own and refers to nothing in the fight.
    reader.lines = std::move(lines);
    reader.name = "pila";
    return auralith::Transition::push(std::make_unique<auralith::TextReaderScreen>(std::move(reader)));
}

}  // namespace naipora::screens
