/*
 * Runs a shop visit as one menu with two faces, the offers and the list of deck cards to remove,
 * switched by removal_mode. The menu is a snapshot of the Run and the stock, so rebuild_menu has
 * to follow each change to gold, offers or deck. Item ids tie the two together: a letter and an
 * index lead from the activated item back to its stock or deck entry. An affordable purchase or
 * removal asks first and happens on the second press, with the open question held in pending.
 * Run's own methods decide whether it succeeds, and their ShopError becomes the spoken refusal.
 */
#include "screens/rooms/shop_screen.hpp"

#include <auralith/app.hpp>
#include <auralith/input/keys.hpp>
#include <auralith/screens/text_reader_screen.hpp>

#include <algorithm>
#include <memory>
#include <utility>
#include <variant>
#include <vector>

#include "core/defs.hpp"
#include "flow/run_flow.hpp"
#include "run/run.hpp"
#include "screens/menus/help_screen.hpp"
#include "screens/menus/press_again.hpp"
#include "screens/rooms/room_support.hpp"
#include "sounds/sound_names.hpp"
#include "text/cards.hpp"
#include "text/names.hpp"
#include "text/potions.hpp"
#include "text/relics.hpp"

namespace naipora::screens {

using auralith::App;
using auralith::MenuEvent;
using auralith::MenuItem;
using auralith::Transition;

namespace {

// The id must be in the card tables, since the lookup panics otherwise; deck cards go through
// known_card_name instead.
std::string offer_card_name(const text::I18n& i18n, std::string_view id) {
    return text::card_name(i18n, content::cards::card_def_or_panic(id), 0);
}

// An offer's item: its purchase label, or its name and "tienda-agotado" once sold.
MenuItem offer_item(const text::I18n& i18n, std::string id, const ShopItem& item, const std::string& name,
                    std::string_view label_key, std::string_view arg, std::string description, std::int32_t price) {
    // A sold offer keeps its id and its place, disabled, so the numbers of the offers after it
    // still match their stock indices.
    if (item.sold) {
        MenuItem sold(std::move(id), name + ": " + i18n.tr("tienda-agotado"));
        sold.enabled = false;
        return sold;
    }
    return {std::move(id), text::tr(i18n, label_key, {{std::string(arg), std::move(description)}, {"oro", price}})};
}

// Reduces the different result types of Run's shop calls to one form: the error, or nothing on
// success. The success value is dropped.
template <class T>
std::optional<ShopError> error_of(const ShopResult<T>& result) {
    if (const auto* e = std::get_if<ShopError>(&result)) return *e;
    return std::nullopt;
}

}  // namespace

// The menu stays empty until on_enter, because its labels need the App for texts, gold and prices.
ShopScreen::ShopScreen(ShopStock visit_stock) : menu(game_menu_untitled({})), stock(std::move(visit_stock)) {}

// Turns a listed price into what this run pays with this stock. Labels, questions and refusals all
// take their price from here, so they agree with each other.
std::int32_t ShopScreen::shown(const App& app, std::int32_t price) const {
    return run::price_to_pay(app.state<Run>(), stock, price);
}

std::int32_t ShopScreen::removal_shown(const App& app) const {
    return shown(app, run::removal_price(app.state<Run>()));
}

void ShopScreen::on_enter(App& app) {
    // Chosen once and kept: the greeting, purchase lines, refusals and farewell of the visit then
    // share one regional form.
    variant = run::text_region_variant(app);
    start_room_music(app, sounds::musica::TIENDA);
    (void)app.audio.play(sounds::eventos::TIENDA_ENTRAR, {});
    // Built before the greeting is put together, because the test for the gold line below looks at
    // the menu's cursor. It is not announced here, as the greeting already says the title.
    rebuild_menu(app, false);
    const text::I18n& i18n = app.i18n;
    std::vector<std::string> parts = {i18n.tr("tienda-titulo"), run::variant_text(app, "tienda-saludo", variant)};
    // The fee is only reported here; this method takes no gold.
    if (stock.entry_fee > 0) parts.push_back(text::tr(i18n, "evento-pierdes-oro", {{"oro", stock.entry_fee}}));
    // The menu opens on the gold line, read right after: the gold is said once.
    const bool gold_focused = menu.cursor < menu.items.size() && menu.items[menu.cursor].id == "oro";
    if (!gold_focused) parts.push_back(text::tr(i18n, "tienda-tu-oro", {{"oro", app.state<Run>().gold}}));
    app.speech.speak(spoken_join(parts), true);
    menu.speak_current(app, false);
}

// Replaces the whole menu. With announce the new menu is read out from its own starting position;
// without it the old cursor position is carried over and the caller does the speaking.
void ShopScreen::rebuild_menu(App& app, bool announce) {
    const text::I18n& i18n = app.i18n;
    const Run& run = app.state<Run>();
    std::vector<MenuItem> items;
    std::string title;
    if (removal_mode) {
        title = i18n.tr("tienda-eliminar-elegir");
        // The index goes into the id, so two copies of the same card remain separate items and the
        // chosen one is removed.
        for (std::size_t i = 0; i < run.deck.size(); ++i)
            items.emplace_back(item_id("d", i),
                               text::card_description(i18n, run.deck[i].id, run.deck[i].upgraded));
        items.emplace_back("volver", i18n.tr("menu-volver"));
    } else {
        title = i18n.tr("tienda-titulo");
        items.push_back(text_line_item("oro", text::tr(i18n, "tienda-tu-oro", {{"oro", run.gold}})));
        for (std::size_t n = 0; n < stock.cards.size(); ++n) {
            const ShopItem& item = stock.cards[n];
            items.push_back(offer_item(i18n, item_id("c", n), item, offer_card_name(i18n, item.id),
                                       "tienda-comprar-carta", "carta", text::card_description(i18n, item.id, false),
                                       shown(app, item.price)));
        }
        for (std::size_t n = 0; n < stock.relics.size(); ++n) {
            const ShopItem& item = stock.relics[n];
            items.push_back(offer_item(i18n, item_id("a", n), item, text::relic_name(i18n, item.id),
                                       "tienda-comprar-accesorio", "accesorio",
                                       text::relic_description(i18n, item.id), shown(app, item.price)));
        }
        for (std::size_t n = 0; n < stock.potions.size(); ++n) {
            const ShopItem& item = stock.potions[n];
            items.push_back(offer_item(i18n, item_id("p", n), item, text::potion_name(i18n, item.id),
                                       "tienda-comprar-consumible", "consumible", text::potion_label(i18n, item.id),
                                       shown(app, item.price)));
        }
        // The price is shown even when the removal has been used; the item is then only disabled.
        MenuItem removal("eliminar", text::tr(i18n, "tienda-eliminar", {{"oro", removal_shown(app)}}));
        removal.enabled = !stock.removal_used;
        items.push_back(std::move(removal));
        items.emplace_back("salir", i18n.tr("tienda-salir"));
    }
    const std::size_t kept = menu.cursor;
    menu = game_menu(std::move(title), std::move(items));
    if (announce) {
        menu.announce(app);
    } else if (!menu.items.empty()) {
        // The two lists differ in length: coming back from deck position 12 to a shop with ten
        // items puts the cursor on 9, the last one.
        menu.cursor = std::min(kept, menu.items.size() - 1);
    }
}

// The order matters: help and the gold key come first, then browsing, and the menu gets the input
// last. If the menu came before browsing, it would see the Ctrl+arrow presses that are meant for
// the card's lines.
Transition ShopScreen::update(App& app) {
    const auralith::Input& in = app.input;
    if (in.just_pressed(auralith::Key::F1))
        return Transition::push(std::make_unique<auralith::TextReaderScreen>(menu::help_screen(app, "tienda")));
    if (in.ctrl_held() && in.just_pressed(auralith::Key::KeyG)) {
        app.speech.speak(text::tr(app.i18n, "info-oro", {{"oro", app.state<Run>().gold}}), true);
        return {};
    }
    std::optional<std::string_view> key;
    if (menu.cursor < menu.items.size()) key = menu.items[menu.cursor].id;
    if (browse_card_details(cursor, app, key, focused_card(app))) return {};
    const MenuEvent e = menu.handle_input(app);
    switch (e.kind) {
    case MenuEvent::Kind::Back:
        // Escape never leaves the shop; it only closes the removal list.
        if (removal_mode) {
            removal_mode = false;
            rebuild_menu(app, true);
        }
        return {};
    // Moving away drops the open question, so coming back to the item asks again instead of buying
    // at once.
    case MenuEvent::Kind::Moved: pending.reset(); return {};
    case MenuEvent::Kind::Activated:
        if (removal_mode) {
            activate_removal(app, e.id);
            return {};
        }
        // No value means the screen stays; only leaving the shop gives a transition.
        if (std::optional<Transition> t = activate_shop(app, e.id)) return std::move(*t);
        return {};
    default: return {};
    }
}

// The card whose details can be browsed: a deck card with its own upgrade state, or an offered
// card, never upgraded. Relics, potions, other lines and deck cards unknown to the tables give
// nothing, which browse_lines answers with its empty message. The returned view points into the
// deck or the stock, so use it before either changes.
std::optional<std::pair<std::string_view, bool>> ShopScreen::focused_card(const App& app) const {
    if (menu.cursor >= menu.items.size()) return std::nullopt;
    const std::string& id = menu.items[menu.cursor].id;
    if (removal_mode) {
        const Run& run = app.state<Run>();
        const auto d = item_number<std::size_t>(id, "d");
        if (d && *d < run.deck.size() && content::cards::card_def(run.deck[*d].id) != nullptr)
            return std::pair{std::string_view(run.deck[*d].id), run.deck[*d].upgraded};
        return std::nullopt;
    }
    if (const auto n = item_number<std::size_t>(id, "c"); n && *n < stock.cards.size())
        return std::pair{stock.cards[*n].id, false};
    return std::nullopt;
}

bool ShopScreen::confirm(App& app, const std::string& id, const std::string& question) {
    return menu::confirmed_by_second_press(app, pending, id, question);
}

// Shared by the three kinds of offer; buy makes the matching call on the Run and returns its
// error, if any. With 60 gold and a price of 50 the first press only asks and the second buys.
// With 40 gold buy is called at once, so that the refusal comes from the Run.
template <class Buy>
void ShopScreen::purchase(App& app, const std::string& id, const ShopItem& item, const std::string& name, Buy buy) {
    // Taken before buying, so that a refusal names the shortfall against the price the player
    // heard.
    const std::int32_t price = shown(app, item.price);
    // Without the gold the refusal comes at once, with no question first.
    if (app.state<Run>().gold >= price &&
        !confirm(app, id, text::tr(app.i18n, "confirmar-comprar", {{"objeto", name}, {"precio", price}})))
        return;
    complete_purchase(app, buy(app.state_mut<Run>()), price);
}

// The fixed ids are compared first, then the numbered ones, each checked against the size of its
// list. An id that fits none, such as the gold line "oro", does nothing.
std::optional<Transition> ShopScreen::activate_shop(App& app, const std::string& id) {
    const text::I18n& i18n = app.i18n;
    if (id == "eliminar") {
        removal_mode = true;
        // A question open on an offer must not carry over into the removal list.
        pending.reset();
        rebuild_menu(app, true);
    } else if (id == "salir") {
        app.speech.speak(run::variant_text(app, "tienda-despedida", variant), true);
        // The room is reported as done before the screen is popped, and only on this path: Escape
        // does not get here.
        run::node_done(app);
        return Transition::Pop{};
    } else if (const auto c = item_number<std::size_t>(id, "c"); c && *c < stock.cards.size()) {
        purchase(app, id, stock.cards[*c], offer_card_name(i18n, stock.cards[*c].id),
                 [&](Run& run) { return error_of(run.buy_card(stock, *c)); });
    } else if (const auto a = item_number<std::size_t>(id, "a"); a && *a < stock.relics.size()) {
        purchase(app, id, stock.relics[*a], text::relic_name(i18n, stock.relics[*a].id),
                 [&](Run& run) { return error_of(run.buy_relic(stock, *a)); });
    } else if (const auto p = item_number<std::size_t>(id, "p"); p && *p < stock.potions.size()) {
        const Run& run = app.state<Run>();
        // A full belt is refused before any question.
        if (run.potions.size() >= run.potion_slots()) {
            app.audio.play_ui(sounds::ui::ERROR);
            app.speech.speak(i18n.tr("consumible-sin-hueco"), true);
            return std::nullopt;
        }
        purchase(app, id, stock.potions[*p], text::potion_name(i18n, stock.potions[*p].id),
                 [&](Run& r) { return error_of(r.buy_potion(stock, *p)); });
    }
    return std::nullopt;
}

// Handles the removal list. Leaving with "volver" changes nothing in the deck; a successful
// removal also returns to the offers.
void ShopScreen::activate_removal(App& app, const std::string& id) {
    if (id == "volver") {
        removal_mode = false;
        rebuild_menu(app, true);
        return;
    }
    const auto d = item_number<std::size_t>(id, "d");
    Run& run = app.state_mut<Run>();
    // An id that is no deck item, or an index past the end of the deck, is ignored.
    if (!d || *d >= run.deck.size()) return;
    const std::int32_t price = removal_shown(app);
    // A card the tables do not know is named by its id, and can go.
    const std::string name = known_card_name(app.i18n, run.deck[*d].id, 0).value_or(run.deck[*d].id);
    if (run.gold >= price &&
        !confirm(app, id, text::tr(app.i18n, "confirmar-eliminar-carta", {{"carta", name}})))
        return;
    // Reached on the confirmed press, or directly when the gold is short. On a refusal the removal
    // list stays open and the menu is not rebuilt.
    if (const auto error = error_of(run.shop_remove_card(stock, *d))) {
        app.audio.play_ui(sounds::ui::ERROR);
        app.speech.speak(refusal_text(app, *error, price), true);
        return;
    }
    (void)app.audio.play(sounds::eventos::TIENDA_ELIMINAR, {});
    removal_mode = false;
    // Rebuilt quietly so that the confirmation is spoken first and the item under the cursor after
    // it.
    rebuild_menu(app, false);
    app.speech.speak(text::tr(app.i18n, "tienda-eliminado", {{"carta", name}}), true);
    menu.speak_current(app, false);
}

// A refusal leaves the menu as it is. After a success the rebuild marks the offer as sold and
// refreshes gold and prices while the cursor keeps its position; the gold spoken afterwards is
// what remains.
void ShopScreen::complete_purchase(App& app, std::optional<ShopError> error, std::int32_t price_shown) {
    if (error) {
        app.audio.play_ui(sounds::ui::ERROR);
        app.speech.speak(refusal_text(app, *error, price_shown), true);
        return;
    }
    (void)app.audio.play(sounds::eventos::TIENDA_COMPRAR, {});
    rebuild_menu(app, false);
    const std::string parts[] = {run::variant_text(app, "tienda-comprado", variant),
                                 text::tr(app.i18n, "tienda-tu-oro", {{"oro", app.state<Run>().gold}})};
    app.speech.speak(spoken_join(parts), true);
}

// Turns a ShopError into its spoken text. Only a shortage of gold uses price_shown and a numbered
// text picked at random; the other errors have one fixed message each or share "tienda-agotado".
std::string ShopScreen::refusal_text(App& app, ShopError error, std::int32_t price_shown) const {
    const std::int32_t removal = removal_shown(app);
    switch (error) {
    case ShopError::NotEnoughGold: {
        // A price of 50 with 42 gold gives 8. The subtraction is done in 64 bits so it cannot
        // overflow, and the minimum of 1 keeps the message from naming zero or a negative amount.
        const std::int64_t missing = std::max<std::int64_t>(std::int64_t{price_shown} - app.state<Run>().gold, 1);
        const text::TrArg arg("falta", missing);
        return run::variant_text(app, "tienda-sin-oro", variant, {&arg, 1});
    }
    case ShopError::RemovalUsed: return text::tr(app.i18n, "tienda-eliminar-usado", {{"oro", removal}});
    case ShopError::NoPotionSlot: return text::tr(app.i18n, "consumible-sin-hueco", {{"oro", removal}});
    case ShopError::Sold:
    case ShopError::NoSuchItem:
    case ShopError::AlreadyOwned: break;
    }
    return text::tr(app.i18n, "tienda-agotado", {{"oro", removal}});
}

}  // namespace naipora::screens
