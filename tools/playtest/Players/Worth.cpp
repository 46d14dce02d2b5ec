// The worth of cards.
#include "Players/Worth.h"

#include "Game/Core/Economy/Inventory.h"

#include <algorithm>
#include <map>

namespace Quillmoor::Playtest {
namespace {

// Prices cards in health points, so that whole hands can be compared by one number. HandWorth adds
// up the single worths with a falling share per kind, and BestHand uses it to drop cards until the
// hand fits the inventory. GainOf stands apart and looks only at what using a card now would
// change.
constexpr float WORTH_OF_DAMAGE = 1.3f;
constexpr float WORTH_OF_NO_DAMAGE_BACK = 1.8f;
constexpr float WORTH_OF_DETOX = 0.15f;
constexpr float WORTH_OF_DETOX_WHEN_POISONED = 0.6f;
constexpr float WORTH_OF_ONE_MORE = 0.8f;

float CardWorth(const CardFacts& card, const HeroFacts& hero)
{
    const auto amount = static_cast<float>(card.amount);
    switch (card.kind) {
    case Kind::Weapon:
        return StrikeWorth(card) * static_cast<float>(card.durability);
    case Kind::Detox:
        return amount * (hero.toxicity > 0 ? WORTH_OF_DETOX_WHEN_POISONED : WORTH_OF_DETOX);
    default:
        return amount;
    }
}

} // namespace

float StrikeWorth(const CardFacts& weapon)
{
    return WORTH_OF_DAMAGE * static_cast<float>(weapon.damage - 1) +
           (weapon.noDamageBack ? WORTH_OF_NO_DAMAGE_BACK : 0);
}

int GainOf(const CardFacts& card, const HeroFacts& hero)
{
    switch (card.kind) {
    case Kind::Heal:
        return std::min(card.amount, hero.maxHealth - hero.health);
    case Kind::Armor:
        return std::max(card.amount - hero.armor, 0);
    case Kind::Detox:
        return std::min(card.amount, hero.toxicity);
    default:
        return 0;
    }
}

float HandWorth(const std::vector<CardFacts>& cards, const HeroFacts& hero)
{
    std::multimap<float, Kind, std::greater<>> bestFirst;
    for (const CardFacts& card : cards) {
        bestFirst.emplace(CardWorth(card, hero), card.kind);
    }
    std::map<Kind, float> shares;
    float total = 0;
    for (const auto& [worth, kind] : bestFirst) {
        // Heals of 5 and 3 make 5 + 3 * 0.8 = 7.4. Taken the other way round they would make only
        // 7, hence the sorting.
        float& share = shares.try_emplace(kind, 1.0f).first->second;
        total += worth * share;
        share *= WORTH_OF_ONE_MORE;
    }
    return total;
}

std::vector<CardFacts> BestHand(std::vector<CardFacts> cards, const HeroFacts& hero)
{
    while (std::ssize(cards) > InventoryService::Capacity) {
        std::vector<CardFacts> best;
        for (const CardFacts& left : cards) {
            std::vector<CardFacts> others = cards;
            std::erase(others, left);
            // On a tie the later candidate wins, so of equally good cards the last one is dropped.
            if (best.empty() || HandWorth(others, hero) >= HandWorth(best, hero)) {
                best = std::move(others);
            }
        }
        cards = std::move(best);
    }
    return cards;
}

} // namespace Quillmoor::Playtest
