// Decides by the dice.
#include "Players/RandomStrategy.h"

#include "Players/Worth.h"

namespace Quillmoor::Playtest {
namespace {

// Only the ratios count: a move that comes up often is 1000 times as likely as one that hardly
// ever does.
constexpr float OFTEN = 30;
constexpr float SOMETIMES = 3;
constexpr float SELDOM = 0.5f;
constexpr float HARDLY_EVER = 0.03f;

// A card other than a weapon is worth using when at least half of it takes effect. With an amount
// of 7, a gain of 4 is enough (8 >= 7), but a gain of 3 is not (6 < 7).
float UseWeight(const CardFacts& card, const HeroFacts& hero)
{
    return card.kind == Kind::Weapon ? HARDLY_EVER : GainOf(card, hero) * 2 >= card.amount ? OFTEN : HARDLY_EVER;
}

float TapWeight(const CardFacts& card, const Board& board)
{
    // This comes before the switch because tapping a card in the hand uses it, whatever its kind.
    if (std::ranges::count(board.hand, card) > 0) {
        return UseWeight(card, board.hero);
    }
    const bool isFighting = std::ranges::count(board.DeskCards(), Kind::Enemy, &CardFacts::kind) > 0;
    switch (card.kind) {
    case Kind::Unknown:
        return isFighting ? HARDLY_EVER : SOMETIMES;
    case Kind::Discard:
    case Kind::Sell:
        return HARDLY_EVER;
    case Kind::Passage:
        return card.isLocked ? HARDLY_EVER : SOMETIMES;
    case Kind::Npc:
        return SELDOM;
    case Kind::Enemy:
        return SOMETIMES;
    default:
        // A card without a price never counts as too dear, since an empty optional compares less
        // than any number.
        return (card.IsCarried() && board.IsHandFull()) || card.price > board.gold ? SELDOM : OFTEN;
    }
}

float DropWeight(const CardFacts& card, const CardFacts& target)
{
    if (target.kind == Kind::Discard || target.kind == Kind::Sell) {
        return HARDLY_EVER * 2;
    }
    return card.kind == Kind::Weapon && target.kind == Kind::Enemy ? OFTEN : HARDLY_EVER;
}

} // namespace

std::optional<Move> RandomStrategy::ChooseMove(const Board& board)
{
    std::vector<CardFacts> cards = board.AllCards();
    std::erase_if(cards, [](const CardFacts& card) { return !card.isPickable; });

    std::vector<Move> moves;
    std::vector<float> weights;
    // Keeps both lists in step, since the index drawn from the weights picks the move.
    const auto add = [&](Move move, float weight) {
        moves.push_back(move);
        weights.push_back(weight);
    };
    for (const CardFacts& card : cards) {
        add({card.id, std::nullopt}, TapWeight(card, board));
        // Cards on the desk are only tapped; the moves below drop a card from the hand.
        if (std::ranges::count(board.hand, card) == 0) {
            continue;
        }
        // Weighs as much as the tap on the same card, so using it has two entries in the draw.
        add({card.id, HERO_ID}, UseWeight(card, board.hero));
        for (const CardFacts& target : cards) {
            if (std::ranges::count(board.hand, target) == 0) {
                add({card.id, target.id}, DropWeight(card, target));
            }
        }
    }
    // Nothing can be drawn from an empty list. The player then waits and asks again.
    return moves.empty() ? std::nullopt : std::optional(moves[_dice.PickWeighted(weights)]);
}

} // namespace Quillmoor::Playtest
