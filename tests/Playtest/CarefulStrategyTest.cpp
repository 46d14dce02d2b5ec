// The careful player's choices, as a table of boards.
#include "Players/CarefulStrategy.h"

#include <gtest/gtest.h>

namespace Quillmoor::Playtest {
namespace {

// Checks single decisions of CarefulStrategy without running the game. Small builders make the
// card facts, a Case names just what differs from a healthy hero with nothing, and BoardOf fills
// in the rest, including the function cards with the fixed ids below. The strategy is given the
// concealed board, as a player would see it, and its move is compared by card and target. Desk
// cards and offers use low ids and hand cards start at 11, so an expected move shows where its
// card comes from.
constexpr int DISCARD = 90;
constexpr int SELL = 91;
constexpr int SHOP_EXIT = 92;

CardFacts Card(int id, Kind kind, int amount = 0)
{
    return {.id = id, .kind = kind, .isOpen = true, .isPickable = true, .amount = amount};
}

CardFacts Weapon(int id, int damage, int durability)
{
    CardFacts card = Card(id, Kind::Weapon);
    card.damage = damage;
    card.durability = durability;
    return card;
}

CardFacts Enemy(int id, int health, int damage)
{
    CardFacts card = Card(id, Kind::Enemy);
    card.health = health;
    card.damage = damage;
    return card;
}

// Turns over its own copy and leaves the kind and numbers in place, so Concealed() has something
// to hide.
CardFacts FaceDown(CardFacts card)
{
    card.isOpen = false;
    return card;
}

CardFacts Offer(CardFacts card, int price)
{
    card.price = price;
    return card;
}

// An expected move with one number, such as {1}, is a tap without a target; {11, 3} drops card 11
// onto card 3.
struct Case {
    const char* name;
    int health = 15;
    int toxicity = 0;
    int gold = 0;
    std::vector<CardFacts> desk;
    std::vector<CardFacts> hand;
    std::vector<CardFacts> offers;
    Move expected;
};

Board BoardOf(const Case& row)
{
    // A row with offers is a shop, and one without is a stage. The hero's maxima are fixed at 15
    // health and 6 toxicity, so a row with toxicity 6 starts at the limit.
    Board board{.isShop = !row.offers.empty(),
                .gold = row.gold,
                .hero = {row.health, 15, 0, row.toxicity, 6, true},
                .desk = {row.desk.begin(), row.desk.end()},
                .hand = row.hand,
                .offers = row.offers};
    // The shop gets its exit here, but a stage has a passage only if the row puts one on the desk.
    board.functions = board.isShop ? std::vector{Card(SELL, Kind::Sell), Card(SHOP_EXIT, Kind::Passage)}
                                   : std::vector{Card(DISCARD, Kind::Discard)};
    return board;
}

TEST(CarefulStrategyTest, MakesTheSensibleMove)
{
    // Five cards. Number 12, with damage 2 and durability 1, is the weakest weapon, and is the one
    // that the rows below expect to be given up.
    const std::vector<CardFacts> fullHand{Weapon(11, 4, 3), Weapon(12, 2, 1), Weapon(13, 4, 3), Card(14, Kind::Heal, 6),
                                          Card(15, Kind::Heal, 6)};
    // The numbers sit close to the point where the choice turns. At health 13 of 15, a heal of 6
    // would waste 4 and is kept; at health 6 against a strike of 6, a heal of 10 wastes 1 and is
    // used all the same. With 7 gold, the offer for 7 is bought, since the better one costs 8. An
    // enemy with 1 health falls to a paw, so the weapon's last use is spared.
    const Case cases[] = {
        {.name = "kills the hard hitter before turning anything over",
         .desk = {FaceDown(Card(1, Kind::Gold)), Enemy(2, 3, 1), Enemy(3, 3, 3)},
         .hand = {Weapon(11, 3, 2)},
         .expected = {11, 3}},
        {.name = "spares the weapon where a paw will do",
         .desk = {Enemy(1, 1, 3)},
         .hand = {Weapon(11, 6, 1)},
         .expected = {1}},
        {.name = "picks up the weapon that the fight needs",
         .desk = {Enemy(1, 6, 3), Weapon(2, 6, 1)},
         .expected = {2}},
        {.name = "runs from a long fight", .desk = {Enemy(1, 6, 2), Card(2, Kind::Passage)}, .expected = {2}},
        {.name = "keeps a heal that would be wasted",
         .health = 13,
         .desk = {Card(1, Kind::Passage)},
         .hand = {Card(11, Kind::Heal, 6)},
         .expected = {1}},
        {.name = "wastes it to outlive the next strike",
         .health = 6,
         .desk = {Enemy(1, 2, 6)},
         .hand = {Card(11, Kind::Heal, 10)},
         .expected = {11}},
        {.name = "stops the poison",
         .toxicity = 6,
         .desk = {FaceDown(Card(1, Kind::Gold))},
         .hand = {Card(11, Kind::Detox, 9)},
         .expected = {11}},
        {.name = "leaves early when wounded",
         .health = 3,
         .desk = {FaceDown(Card(1, Kind::Gold)), Card(2, Kind::Passage)},
         .expected = {2}},
        {.name = "trades its worst card for a better one before it leaves",
         .desk = {Weapon(1, 6, 3), Card(2, Kind::Passage)},
         .hand = fullHand,
         .expected = {12, DISCARD}},
        {.name = "buys the best that it can pay for",
         .gold = 7,
         .offers = {Offer(Weapon(1, 2, 1), 6), Offer(Weapon(2, 4, 3), 7), Offer(Weapon(3, 6, 3), 8)},
         .expected = {2}},
        {.name = "sells to make room",
         .gold = 8,
         .hand = fullHand,
         .offers = {Offer(Weapon(1, 6, 3), 8)},
         .expected = {12, SELL}},
        {.name = "walks past a bad offer",
         .gold = 8,
         .hand = fullHand,
         .offers = {Offer(Weapon(1, 2, 1), 1)},
         .expected = {SHOP_EXIT}},
    };
    for (const Case& row : cases) {
        Dice dice(1);
        // A fresh strategy and fresh dice keep the rows independent of their order. If no move is
        // chosen, card -1 makes the row fail with its name instead of throwing.
        const Move move = CarefulStrategy(dice).ChooseMove(BoardOf(row).Concealed()).value_or(Move{-1});
        EXPECT_EQ(move.card, row.expected.card) << row.name;
        EXPECT_EQ(move.onto, row.expected.onto) << row.name;
    }
}

// Two boards that differ just in what lies under card 1 must be equal once concealed; otherwise a
// strategy could act on what a player cannot see.
TEST(CarefulStrategyTest, FaceDownCardsAllLookAlike)
{
    const Board withEnemy = BoardOf({.desk = {FaceDown(Enemy(1, 6, 3))}});
    const Board withHeal = BoardOf({.desk = {FaceDown(Card(1, Kind::Heal, 3))}});
    EXPECT_EQ(withEnemy.Concealed(), withHeal.Concealed());
}

} // namespace
} // namespace Quillmoor::Playtest
