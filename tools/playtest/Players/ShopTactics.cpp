// Tries every basket that the gold allows, and takes the first step towards the best.
#include "Players/ShopTactics.h"

#include "Players/Worth.h"

#include <algorithm>

namespace Quillmoor::Playtest {
namespace {

// In health points. Gold that is kept buys something in a later shop, or after a death.
constexpr float WORTH_OF_GOLD = 0.3f;
constexpr float WORTH_OF_CURED_TOXIN = 0.7f;
// No shop lays out more, and the baskets double with each offer.
constexpr std::size_t MOST_OFFERS = 8;

bool IsUsedAtOnce(const CardFacts& card, const HeroFacts& hero)
{
    return card.kind != Kind::Weapon && GainOf(card, hero) >= card.amount - 1 && GainOf(card, hero) > 0;
}

// The worth of leaving with these cards, once those that help here and now have been used.
float WorthOfOwning(const std::vector<CardFacts>& cards, HeroFacts hero)
{
    float used = 0;
    std::vector<CardFacts> kept;
    for (const CardFacts& card : cards) {
        const int gain = IsUsedAtOnce(card, hero) ? GainOf(card, hero) : 0;
        if (gain == 0) {
            kept.push_back(card);
        } else if (card.kind == Kind::Detox) {
            hero.toxicity -= gain;
            used += WORTH_OF_CURED_TOXIN * static_cast<float>(gain);
        } else {
            (card.kind == Kind::Heal ? hero.health : hero.armor) += gain;
            used += static_cast<float>(gain);
        }
    }
    return used + HandWorth(BestHand(kept, hero), hero);
}

std::vector<CardFacts> BestBasket(const Board& board)
{
    std::vector<CardFacts> best;
    float bestWorth = WorthOfOwning(board.hand, board.hero);
    const std::size_t offers = std::min(board.offers.size(), MOST_OFFERS);
    for (unsigned choice = 1; choice < 1U << offers; ++choice) {
        std::vector<CardFacts> basket;
        int price = 0;
        for (std::size_t i = 0; i < offers; ++i) {
            if ((choice >> i & 1) != 0) {
                basket.push_back(board.offers[i]);
                price += *board.offers[i].price;
            }
        }
        if (price > board.gold) {
            continue;
        }
        std::vector<CardFacts> owned = board.hand;
        owned.insert(owned.end(), basket.begin(), basket.end());
        const float worth = WorthOfOwning(owned, board.hero) - WORTH_OF_GOLD * static_cast<float>(price);
        if (worth > bestWorth) {
            best = std::move(basket);
            bestWorth = worth;
        }
    }
    return best;
}

Move MakeRoomFor(const CardFacts& offer, const Board& board, int sellCard)
{
    const auto worthWithout = [&](const CardFacts& sold) {
        std::vector<CardFacts> owned = board.hand;
        std::ranges::replace(owned, sold, offer);
        return WorthOfOwning(owned, board.hero);
    };
    const CardFacts sold = std::ranges::max(board.hand, {}, worthWithout);
    return {sold.id, GainOf(sold, board.hero) > 0 ? HERO_ID : sellCard};
}

} // namespace

std::optional<Move> ChooseShopMove(const Board& board)
{
    if (!std::ranges::all_of(board.offers, &CardFacts::isOpen)) {
        return std::nullopt;
    }
    for (const CardFacts& card : board.hand) {
        if (IsUsedAtOnce(card, board.hero)) {
            return Move{card.id, std::nullopt};
        }
    }
    if (const std::vector<CardFacts> basket = BestBasket(board); !basket.empty()) {
        // What is used at once comes first, since it gives its slot back.
        const CardFacts offer =
            std::ranges::max(basket, {}, [&](const CardFacts& card) { return IsUsedAtOnce(card, board.hero); });
        if (!board.IsHandFull()) {
            return Move{offer.id, std::nullopt};
        }
        if (const std::optional<CardFacts> sell = board.FindFunction(Kind::Sell)) {
            return MakeRoomFor(offer, board, sell->id);
        }
    }
    const std::optional<CardFacts> exit = board.FindFunction(Kind::Passage);
    return exit ? std::optional(Move{exit->id, std::nullopt}) : std::nullopt;
}

} // namespace Quillmoor::Playtest
