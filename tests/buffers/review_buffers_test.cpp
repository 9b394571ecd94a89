// The review buffers: switching with wrap-around, steps refused at either
// end, empty buffers, a cursor left past a list that shrank, newest-first
// order of the collected lines and the discard and exhaust piles, the sorted
// draw pile, and what buffer 0 reads for each focus.
#include <auralith/fatal_error.hpp>

#include "buffers/buffer_catalogue.hpp"
#include "buffers/review_buffers.hpp"
#include "content/fight_helpers.hpp"
#include "text/catalogue_fixture.hpp"

namespace naipora::buffers {
namespace {

using testing::make_fight;

// Fixture for these tests: it owns the fight, the three line histories and the reader's position.
// Each test changes those members directly, then passes a fresh `context()` and `state()` to the
// function under test, so the next call sees the change.
class ReviewBufferTest : public testing::CatalogueTest {
protected:
    auralith::I18n i18n = load(testing::kBufferCatalogue);
    Combat combat = make_fight({.enemies = {"spam"}});
    std::vector<std::string> log = {"primera", "segunda", "tercera"};
    std::vector<std::string> dialogue;
    std::vector<std::string> environment;
    std::uint64_t buffer = 0;
    std::uint64_t cursor = 0;

    // Built anew for each call, so edits to `log` or `combat` between two calls are picked up.
    // With no argument, nothing has the focus.
    BufferContext context(BufferFocus focus = focus::Nothing{}) const {
        return {.focus = focus,
                .i18n = i18n,
                .combat = combat,
                .log_lines = log,
                .dialogue_lines = dialogue,
                .environment_lines = environment,
                .region = Region::Espana};
    }
    // Refers to the fixture's own `buffer` and `cursor`, so moves made by the called function show
    // in those members afterwards.
    ReviewState state() { return {buffer, cursor}; }

    // Returns the instance number, which `focus::HandCard` and `find_card_mut` take to pick out
    // one card among copies with the same id.
    std::uint32_t add(std::string_view id, Pile pile) { return combat.add_card(id, 0, pile).instance; }
};

TEST_F(ReviewBufferTest, SwitchingWrapsBothWaysAndReadsTheFirstItem) {
    // The order matters: "paciencia", spoken as "zorro", goes in last and so is the newest item of
    // the pile.
    add("toque-baston", Pile::Exhaust);
    add("paciencia", Pile::Exhaust);
    // Starts off the first item, so the later check for 0 proves that switching resets the cursor.
    cursor = 1;
    // One step back from buffer 0 wraps to 10, the last one; the step forward below wraps from 10
    // to 0.
    EXPECT_EQ(switch_buffer(state(), -1, context()), "[agotadas] zorro");
    EXPECT_EQ(buffer, 10u);
    EXPECT_EQ(cursor, 0u);
    EXPECT_EQ(switch_buffer(state(), +1, context()), "[carta] sin carta");
    EXPECT_EQ(buffer, 0u);

    // Into the log with the cursor elsewhere: the newest line.
    buffer = 4;
    // If the cursor were kept, position 2 would read "primera", the oldest line.
    cursor = 2;
    EXPECT_EQ(switch_buffer(state(), +1, context()), "[registro] tercera");
    EXPECT_EQ(cursor, 0u);
}

TEST_F(ReviewBufferTest, TheCardBufferIsNamedByTheFocus) {
    combat.potions = {"bloqueo"};
    struct Case {
        BufferFocus focus;
        const char* name;
    };
    // The label follows the kind of focus, not whether its target exists: no card has instance 99
    // here, yet the buffer is still called "[carta]".
    const Case cases[] = {
        {focus::Nothing{}, "[carta]"},
        {focus::HandCard{99}, "[carta]"},
        {focus::PotionSlot{0}, "[detalle]"},
        {focus::Player{}, "[detalle]"},
        {focus::Enemy{0}, "[detalle]"},
    };
    for (const Case& c : cases) {
        // Set again on every pass, because the switch below leaves `buffer` at 0.
        buffer = 1;
        // `rfind` with position 0 can match only at the start, so this tests the prefix and
        // ignores the item read after it.
        EXPECT_EQ(switch_buffer(state(), -1, context(c.focus)).rfind(c.name, 0), 0u) << c.name;
    }
}

TEST_F(ReviewBufferTest, AStepPastEitherEndStaysThereAndSaysWhichEnd) {
    buffer = 5;  // newest first: tercera, segunda, primera
    // `false` steps towards the newest item, `true` towards the oldest. The cursor is already at
    // 0, so the step is refused and the same item is read again.
    CursorStep step = move_in_buffer(state(), false, context());
    EXPECT_EQ(step.text, "principio tercera");
    EXPECT_TRUE(step.at_edge);
    EXPECT_EQ(cursor, 0u);

    step = move_in_buffer(state(), true, context());
    EXPECT_EQ(step.text, "segunda");
    EXPECT_FALSE(step.at_edge);
    // Moves from 1 to 2, the last of three items, so that the next step forward is the one
    // refused.
    move_in_buffer(state(), true, context());
    step = move_in_buffer(state(), true, context());
    EXPECT_EQ(step.text, "final primera");
    EXPECT_TRUE(step.at_edge);
    EXPECT_EQ(cursor, 2u);

    // An empty buffer is an edge too, and the cursor is left alone.
    buffer = 6;
    // A position no list here could hold: with nothing to clamp against, it must come back as 7,
    // not 0.
    cursor = 7;
    step = move_in_buffer(state(), true, context());
    EXPECT_EQ(step.text, "sin diálogo");
    EXPECT_TRUE(step.at_edge);
    EXPECT_EQ(cursor, 7u);
    EXPECT_EQ(read_current(state(), context()), "sin diálogo");
    EXPECT_EQ(cursor, 7u);
}

TEST_F(ReviewBufferTest, TheCursorIsClampedAfterTheListShrinks) {
    buffer = 5;
    cursor = 2;
    EXPECT_EQ(read_current(state(), context()), "primera");
    // One item remains, so position 2 is clamped to 0, and the clamped value is written back even
    // though this call only reads.
    log = {"sola"};
    EXPECT_EQ(read_current(state(), context()), "sola");
    EXPECT_EQ(cursor, 0u);

    log = {"a", "b"};
    // Clamping comes before the step: 5 becomes 1, then one back gives 0. Stepping first would
    // give 4, clamped to 1, and read "a".
    cursor = 5;
    const CursorStep step = move_in_buffer(state(), false, context());
    EXPECT_EQ(step.text, "b");  // from the clamped last item, one step back
    EXPECT_EQ(cursor, 0u);
}

TEST_F(ReviewBufferTest, MoveCursorOnAnyList) {
    // With one item both ends are the same position, so the direction of the step decides which
    // edge word is spoken.
    const std::vector<std::string> one = {"x"};
    std::uint64_t c = 0;
    EXPECT_EQ(move_cursor(i18n, c, true, one).text, "final x");
    EXPECT_EQ(move_cursor(i18n, c, false, one).text, "principio x");
    EXPECT_EQ(c, 0u);
    // An empty list is a caller's error here, whereas `move_in_buffer` answers an empty buffer
    // with its own message.
    EXPECT_THROW(move_cursor(i18n, c, true, {}), auralith::FatalError);
}

TEST_F(ReviewBufferTest, HistoryBuffersAndPilesReadNewestFirst) {
    dialogue = {"d1", "d2"};
    environment = {"e1", "e2"};
    add("toque-baston", Pile::Discard);
    add("paciencia", Pile::Discard);
    add("control", Pile::Exhaust);
    add("zanja", Pile::Exhaust);
    struct Case {
        ReviewBuffer buffer;
        std::vector<std::string> items;
    };
    // Items are expected in the reverse of the order they were added, and cards by their spoken
    // names rather than their ids.
    const Case cases[] = {
        {ReviewBuffer::Log, {"tercera", "segunda", "primera"}},
        {ReviewBuffer::Dialogue, {"d2", "d1"}},
        {ReviewBuffer::Environment, {"e2", "e1"}},
        {ReviewBuffer::DiscardPile, {"zorro", "Toque"}},
        {ReviewBuffer::ExhaustPile, {"Zanja", "Ábaco"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(buffer_items(c.buffer, context()), c.items) << static_cast<int>(c.buffer);
}

TEST_F(ReviewBufferTest, TheDrawPileIsSortedByBytesWithHiddenCardsByTheirWord) {
    add("control", Pile::Draw);  // "Ábaco": an accented initial sorts after "z"
    add("paciencia", Pile::Draw);
    // A minimalist card is listed and sorted under "minimalista". Under its own name, "Toque", it
    // would come first, since "T" sorts before "Z".
    combat.find_card_mut(add("toque-baston", Pile::Draw))->minimalist = 1;
    add("zanja", Pile::Draw);
    // Byte order puts capitals before small letters and the multi-byte "Á" after both. The result
    // differs from the order of adding, so the pile's real order is not given away.
    EXPECT_EQ(buffer_items(ReviewBuffer::DrawPile, context()),
              (std::vector<std::string>{"Zanja", "minimalista", "zorro", "Ábaco"}));
}

TEST_F(ReviewBufferTest, EmptyPilesSpeakTheEmptyPileMessage) {
    for (const std::uint64_t b : {8u, 9u, 10u}) {
        buffer = b;
        EXPECT_EQ(read_current(state(), context()), "pila vacía") << b;
    }
}

TEST_F(ReviewBufferTest, TheCardBufferReadsWhatTheFocusRestsOn) {
    const std::uint32_t in_hand = add("toque-baston", Pile::Hand);
    const std::uint32_t in_draw = add("paciencia", Pile::Draw);
    combat.potions = {"bloqueo"};
    combat.enemies[0].intent = {};
    EXPECT_EQ(buffer_items(ReviewBuffer::Card, context(focus::HandCard{in_hand})).front(), "nombre Toque");
    // The card exists but lies in the draw pile; a hand focus finds only cards in the hand.
    EXPECT_TRUE(buffer_items(ReviewBuffer::Card, context(focus::HandCard{in_draw})).empty());
    EXPECT_EQ(buffer_items(ReviewBuffer::Card, context(focus::PotionSlot{0})).front(), "Escudo");
    // The belt holds one potion, so slot 1 is past its end and gives an empty list instead of an
    // error. The same goes for enemy 1 below.
    EXPECT_TRUE(buffer_items(ReviewBuffer::Card, context(focus::PotionSlot{1})).empty());
    EXPECT_EQ(buffer_items(ReviewBuffer::Card, context(focus::Player{})).front(), "vida 70/70");
    EXPECT_EQ(buffer_items(ReviewBuffer::Card, context(focus::Enemy{0})).front(), "Spam 24/24 b0");
    EXPECT_TRUE(buffer_items(ReviewBuffer::Card, context(focus::Enemy{1})).empty());
    // The dead enemy keeps its place in `enemies`, so index 0 is still valid, but it reads as
    // empty and is left out of the enemies buffer.
    combat.enemies[0].alive = 0;
    EXPECT_TRUE(buffer_items(ReviewBuffer::Card, context(focus::Enemy{0})).empty());
    EXPECT_EQ(buffer_items(ReviewBuffer::Enemies, context()), std::vector<std::string>{});
}

TEST_F(ReviewBufferTest, ABufferIndexAboveTheLastIsFatal) {
    // One past the last buffer, 10. Unlike a stale cursor, a bad buffer index is not clamped.
    buffer = 11;
    EXPECT_THROW(read_current(state(), context()), auralith::FatalError);
    // The index is checked before wrapping; otherwise 11 + 1 over eleven buffers would quietly
    // land on buffer 1.
    EXPECT_THROW(switch_buffer(state(), 1, context()), auralith::FatalError);
}

}  // namespace
}  // namespace naipora::buffers
