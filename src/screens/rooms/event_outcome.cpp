// The wording of an event's result: the result's own lines, one line per
// effect the resolution applied, a good or bad sound, and the result menu
// whose last item, "seguir", leads on.
#include <auralith/app.hpp>

#include <algorithm>
#include <type_traits>

#include "screens/rooms/room_menu.hpp"
#include "screens/rooms/event_screen.hpp"
#include "screens/rooms/room_support.hpp"
#include "sounds/sound_names.hpp"
#include "text/names.hpp"

namespace naipora::screens {

using auralith::App;
using auralith::MenuItem;
using namespace event_outcome;

namespace {

// A gain or loss worded as a positive amount.
std::int64_t magnitude(std::int32_t delta) { return delta < 0 ? -static_cast<std::int64_t>(delta) : delta; }

// The branch is picked at compile time from the alternative's type. The final else takes whatever
// has no branch above it, so a new alternative with an amount would compile and be worded as
// "evento-bloqueo-jefe" until it gets its own branch.
std::string outcome_line(const text::I18n& i18n, const EventOutcome& outcome, text::Variant variant) {
    // A card without a known name is worded by its raw id, so the line still says which card it
    // was.
    const auto card = [&](std::string_view id) { return known_card_name(i18n, id, variant).value_or(std::string(id)); };
    return std::visit(
        [&](const auto& o) -> std::string {
            using T = std::decay_t<decltype(o)>;
            // The sign picks the sentence and the number itself is given as positive: an amount of
            // -15 uses "evento-pierdes-oro" with 15. Zero takes the wording of a gain.
            if constexpr (std::is_same_v<T, Gold>)
                return text::tr(i18n, o.amount >= 0 ? "evento-ganas-oro" : "evento-pierdes-oro",
                                {{"oro", magnitude(o.amount)}});
            else if constexpr (std::is_same_v<T, Hp>)
                return text::tr(i18n, o.amount >= 0 ? "evento-curas" : "evento-pierdes-vida",
                                {{"vida", magnitude(o.amount)}});
            else if constexpr (std::is_same_v<T, MaxHp>)
                return text::tr(i18n, o.amount >= 0 ? "evento-vida-maxima-sube" : "evento-vida-maxima-baja",
                                {{"vida", magnitude(o.amount)}});
            else if constexpr (std::is_same_v<T, CardGained>)
                return text::tr(i18n, "evento-ganas-carta", {{"carta", card(o.card)}});
            else if constexpr (std::is_same_v<T, RelicGained>)
                return text::tr(i18n, "evento-ganas-accesorio", {{"accesorio", text::relic_name(i18n, o.relic)}});
            else if constexpr (std::is_same_v<T, CardUpgraded>)
                return text::tr(i18n, "evento-mejoras-carta", {{"carta", card(o.card)}});
            else if constexpr (std::is_same_v<T, CardTransformed>)
                return text::tr(i18n, "evento-carta-transformada", {{"antes", card(o.from)}, {"carta", card(o.to)}});
            else if constexpr (std::is_same_v<T, NextSaturation>)
                return text::tr(i18n, "evento-proximo-saturacion", {{"saturacion", o.amount}});
            else if constexpr (std::is_same_v<T, NextEnergy>)
                return text::tr(i18n, "evento-proximo-energia", {{"energia", o.amount}});
            else if constexpr (std::is_same_v<T, NextVulnerable>)
                return text::tr(i18n, "evento-proximo-vulnerable", {{"n", o.amount}});
            else
                return text::tr(i18n, "evento-bloqueo-jefe", {{"bloqueo", o.amount}});
        },
        outcome);
}

// Gold or hit points gained, a card or a relic: the result sounds good.
bool is_good(const EventOutcome& outcome) {
    // Strictly above zero: an amount of 0 is worded as a gain by outcome_line but does not count
    // as good here.
    if (const auto* gold = std::get_if<Gold>(&outcome)) return gold->amount > 0;
    if (const auto* hp = std::get_if<Hp>(&outcome)) return hp->amount > 0;
    // Everything else counts as not good, a raised maximum of hit points and an upgraded card
    // included.
    return std::holds_alternative<CardGained>(outcome) || std::holds_alternative<RelicGained>(outcome);
}

// The tests run in the order continue_result follows: a fight comes before an upgrade, and an
// upgrade before the end. A result with both a fight and `finishes` set announces the fight.
std::string_view follow_up_label(const EventResult& result) {
    if (result.fight) return "evento-empieza-combate";
    if (result.step.kind == EventStepKind::Upgrade) return "evento-elige-carta";
    if (result.finishes) return "evento-continuar";
    return "evento-elige";
}

// The pointer leads into the vector passed in, so it holds only while that vector is neither
// changed nor moved. It is null when no outcome has the type.
template <class T>
const T* first_of(const std::vector<EventOutcome>& outcomes) {
    for (const EventOutcome& o : outcomes)
        if (const auto* found = std::get_if<T>(&o)) return found;
    return nullptr;
}

}  // namespace

// Called by choose_option once `event` holds the resolved visit, since the title, the variant and
// the arguments are read from it. The result comes by value because it ends up in `follow_up`.
void EventScreen::apply_outcome(App& app, EventResult result) {
    const text::I18n& i18n = app.i18n;
    std::vector<std::string> keys;
    if (result.exact_key) {
        if (i18n.has(result.key)) keys.push_back(result.key);
    } else {
        // Counting stops at the first missing number: with "-1", "-2" and "-4" present, two lines
        // are found.
        for (std::size_t n = 1; i18n.has(result.key + "-" + std::to_string(n)); ++n)
            keys.push_back(result.key + "-" + std::to_string(n));
    }

    std::vector<text::TrArg> args = event_args(result.args);
    // The story can name one relic and one card, the first of each. Further ones are still told by
    // their own effect lines below.
    if (const auto* relic = first_of<RelicGained>(result.outcomes))
        args.emplace_back("accesorio", text::relic_name(i18n, relic->relic));
    if (const auto* card = first_of<CardGained>(result.outcomes))
        args.emplace_back("carta", known_card_name(i18n, card->card, event.variant).value_or(std::string()));

    std::vector<std::string> lines;
    for (const std::string& key : keys)
        if (auto line = text::tr_region(i18n, key, event.variant, args)) lines.push_back(std::move(*line));
    // The effects come after the story, so the line spoken at once is the story's first, or the
    // first effect when the story has no lines.
    for (const EventOutcome& outcome : result.outcomes) lines.push_back(outcome_line(i18n, outcome, event.variant));

    // One good effect is enough: losing 10 hit points and gaining a card sounds good. With no
    // effects at all the bad sound plays.
    const bool good = std::any_of(result.outcomes.begin(), result.outcomes.end(), &is_good);
    (void)app.audio.play(good ? sounds::eventos::RESULTADO_BUENO : sounds::eventos::RESULTADO_MALO, {});

    std::vector<MenuItem> items;
    for (std::size_t i = 0; i < lines.size(); ++i) items.push_back(text_line_item(item_id("r", i), lines[i]));
    items.emplace_back("seguir", i18n.tr(follow_up_label(result)));
    menu = game_menu(title(i18n), std::move(items));
    phase = EventPhase::Resultado;
    // Moved only now, because the label and the lines above still read the result. It stays here
    // until "seguir" makes continue_result take it.
    follow_up = std::move(result);

    transcript.insert(transcript.end(), lines.begin(), lines.end());
    last_line = lines.empty() ? std::string() : lines.front();
    // The menu is not announced, as its first item is this same line.
    if (!lines.empty()) app.speech.speak(lines.front(), true);
    app.speech.speak(i18n.tr("evento-hint-leer"), false);
}

}  // namespace naipora::screens
