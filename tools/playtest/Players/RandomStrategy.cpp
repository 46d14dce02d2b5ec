// Decides by the dice.
#include "Players/RandomStrategy.h"

namespace Quillmoor::Playtest {
namespace {

constexpr float OFTEN = 8;
constexpr float SOMETIMES = 1;
constexpr float SELDOM = 0.3f;
constexpr float HARDLY_EVER = 0.03f;

float TapWeight(const CardFacts& card, const Board& board)
{
    if (std::ranges::count(board.hand, card) > 0) {
        return card.kind == Kind::Weapon ? HARDLY_EVER : SOMETIMES;
    }
    switch (card.kind) {
    case Kind::Unknown:
        return SELDOM;
    case Kind::Discard:
    case Kind::Sell:
        return HARDLY_EVER;
    case Kind::Passage:
    case Kind::Npc:
    case Kind::Enemy:
        return SOMETIMES;
    default:
        return card.IsCarried() && board.IsHandFull() ? SELDOM : OFTEN;
    }
}

float DropWeight(const CardFacts& card, const CardFacts& target)
{
    return card.kind == Kind::Weapon && target.kind == Kind::Enemy ? OFTEN : HARDLY_EVER;
}

} // namespace

std::optional<Move> RandomStrategy::ChooseMove(const Board& board)
{
    std::vector<CardFacts> cards = board.AllCards();
    std::erase_if(cards, [](const CardFacts& card) { return !card.isPickable; });

    std::vector<Move> moves;
    std::vector<float> weights;
    const auto add = [&](Move move, float weight) {
        moves.push_back(move);
        weights.push_back(weight);
    };
    for (const CardFacts& card : cards) {
        add({card.id, std::nullopt}, TapWeight(card, board));
        if (std::ranges::count(board.hand, card) == 0) {
            continue;
        }
        add({card.id, HERO_ID}, card.kind == Kind::Weapon ? HARDLY_EVER : SELDOM);
        for (const CardFacts& target : cards) {
            if (std::ranges::count(board.hand, target) == 0) {
                add({card.id, target.id}, DropWeight(card, target));
            }
        }
    }
    return moves.empty() ? std::nullopt : std::optional(moves[_dice.PickWeighted(weights)]);
}

} // namespace Quillmoor::Playtest
