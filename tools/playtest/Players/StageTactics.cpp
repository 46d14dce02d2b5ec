// Collecting and using cards never ends the turn, so what lies face up on the desk is as good as in the hand. The
// careful player leaves it there until it is needed, and packs the best five cards when it goes.
#include "Players/StageTactics.h"

#include "Game/Core/Economy/Inventory.h"
#include "Players/FightPlanner.h"
#include "Players/Worth.h"

#include <algorithm>

namespace Quillmoor::Playtest {
namespace {

// With the way out open, it turns further cards over only while it could take this much damage.
constexpr int RESERVES_TO_EXPLORE = 14;
constexpr int RESERVES_TO_EXPLORE_UNARMED = 22;
// In health points.
constexpr float WORTH_OF_HIDDEN_CARD = 0.5f;
constexpr float WORTH_OF_DROP = 0.7f;
constexpr float PRICE_OF_TOXIN = 0.7f;
// A strike is priced as a part of its worth, and for less when cards will have to be left behind anyway.
constexpr float STRIKE_PRICE = 0.6f;
constexpr float SPARE_STRIKE_PRICE = 0.3f;
// The search grows fast with each sort of weapon.
constexpr std::size_t MOST_WEAPONS = 5;

Move Tap(const CardFacts& card)
{
    return {card.id, std::nullopt};
}

class StageTactics {
public:
    StageTactics(const Board& board, Dice& dice)
        : _board(board)
        , _hero(board.hero)
        , _dice(dice)
    {
        std::ranges::copy_if(board.hand, std::back_inserter(_items), &CardFacts::isPickable);
        for (const CardFacts& card : board.DeskCards()) {
            if (card.isPickable) {
                Sort(card);
            }
        }
    }

    std::optional<Move> Choose() const
    {
        if (!_gold.empty()) {
            return Tap(_gold.front());
        }
        for (const CardFacts& item : _items) {
            if (IsDue(item) && CanGet(item)) {
                return Use(item);
            }
        }
        if (!_enemies.empty()) {
            return FightOrFlee();
        }
        if (!_hidden.empty() && (!_exit || IsFitToExplore())) {
            return EndTurnWith(Reveal(), Poison());
        }
        return _exit ? Leave(Poison()) : ClearDesk();
    }

private:
    void Sort(const CardFacts& card)
    {
        if (card.IsCarried()) {
            _items.push_back(card);
        } else if (card.kind == Kind::Unknown) {
            _hidden.push_back(card);
        } else if (card.kind == Kind::Enemy) {
            _enemies.push_back(card);
        } else if (card.kind == Kind::Gold) {
            _gold.push_back(card);
        } else if ((card.kind == Kind::Passage && !card.isLocked) || (card.kind == Kind::Npc && !_exit)) {
            _exit = card; // Someone who has finished talking leads on.
        }
    }

    bool IsInHand(const CardFacts& card) const { return std::ranges::count(_board.hand, card) > 0; }
    int Poison() const { return _hero.toxicity >= _hero.maxToxicity ? 1 : 0; }

    // All the damage that the hero could take, with every heal and armor card in reach.
    int Reserves() const
    {
        int reserves = _hero.health + _hero.armor;
        for (const CardFacts& item : _items) {
            reserves += item.kind == Kind::Heal || item.kind == Kind::Armor ? item.amount : 0;
        }
        return reserves;
    }

    bool IsFitToExplore() const
    {
        const bool isArmed = std::ranges::count(_items, Kind::Weapon, &CardFacts::kind) > 0;
        return Poison() == 0 && Reserves() >= (isArmed ? RESERVES_TO_EXPLORE : RESERVES_TO_EXPLORE_UNARMED);
    }

    // Nothing of it would be wasted, or it stops the poison.
    bool IsDue(const CardFacts& item) const
    {
        const int gain = GainOf(item, _hero);
        return gain > 0 && (gain == item.amount || (item.kind == Kind::Detox && Poison() > 0));
    }

    // Without throwing a card away for it.
    bool CanGet(const CardFacts& item) const { return IsInHand(item) || !_board.IsHandFull(); }

    // The next step towards using a heal, armor or detox card, wherever it lies.
    std::optional<Move> Use(const CardFacts& item) const { return IsInHand(item) ? Tap(item) : Collect(item); }

    std::optional<Move> Collect(const CardFacts& item) const
    {
        return _board.IsHandFull() ? GetRidOf(LeastMissed(item)) : Tap(item);
    }

    // The card of the hand that can best be given up for this one.
    CardFacts LeastMissed(const CardFacts& newcomer) const
    {
        return std::ranges::max(_board.hand, {}, [&](const CardFacts& leaver) {
            std::vector<CardFacts> hand = _board.hand;
            std::ranges::replace(hand, leaver, newcomer);
            return HandWorth(hand, _hero) + static_cast<float>(GainOf(leaver, _hero));
        });
    }

    std::optional<Move> GetRidOf(const CardFacts& card) const
    {
        if (GainOf(card, _hero) > 0) {
            return Tap(card);
        }
        const std::optional<CardFacts> discard = _board.FindFunction(Kind::Discard);
        return discard ? std::optional(Move{card.id, discard->id}) : std::nullopt;
    }

    Move Reveal() const { return Tap(_dice.Pick(_hidden)); }

    // A move that would cost the hero's life waits for whatever can still help.
    std::optional<Move> EndTurnWith(const Move& move, int damage) const
    {
        if (damage < _hero.health + _hero.armor && Poison() < _hero.health) {
            return move;
        }
        std::vector<CardFacts> aids;
        std::ranges::copy_if(_items, std::back_inserter(aids), [this](const CardFacts& item) {
            return GainOf(item, _hero) > 0 && (item.kind != Kind::Detox || Poison() > 0);
        });
        const auto order = [this](const CardFacts& aid) {
            return std::pair(!CanGet(aid), aid.amount - GainOf(aid, _hero));
        };
        return aids.empty() ? move : Use(std::ranges::min(aids, {}, order));
    }

    int EnemiesDamage() const
    {
        int damage = 0;
        for (const CardFacts& enemy : _enemies) {
            damage += enemy.damage;
        }
        return damage;
    }

    Fight DescribeFight() const
    {
        Fight fight{.enemies = _enemies, .mayPunch = _hero.isPickable, .damageEachTurn = Poison()};
        for (const CardFacts& item : _items) {
            if (item.kind == Kind::Weapon && CanGet(item) && fight.weapons.size() < MOST_WEAPONS) {
                fight.weapons.push_back(item);
            }
        }
        fight.strikePrice = std::ssize(_items) > InventoryService::Capacity ? SPARE_STRIKE_PRICE : STRIKE_PRICE;
        fight.toxinPrice = PRICE_OF_TOXIN;
        if (_exit) {
            const std::size_t hidden = IsFitToExplore() ? _hidden.size() : 0;
            fight.flightLoss = WORTH_OF_HIDDEN_CARD * static_cast<float>(hidden) + WORTH_OF_DROP;
        }
        return fight;
    }

    std::optional<Move> FightOrFlee() const
    {
        Fight fight = DescribeFight();
        std::optional<FightPlan> plan = PlanFight(fight);
        if (plan && plan->damageTaken >= Reserves()) {
            // Nothing is worth saving now.
            fight.strikePrice = fight.toxinPrice = 0;
            fight.flightLoss = _exit ? std::optional(0.0f) : std::nullopt;
            plan = PlanFight(fight);
        }
        if (!plan) {
            return std::nullopt;
        }
        if (plan->damageTaken >= Reserves() && !_hidden.empty()) {
            return EndTurnWith(Reveal(), EnemiesDamage() + Poison()); // Only luck can help.
        }
        if (!plan->enemy) {
            return Leave(plan->firstDamage);
        }
        if (!plan->weapon) {
            return EndTurnWith({*plan->enemy, std::nullopt}, plan->firstDamage);
        }
        const CardFacts weapon = *_board.FindCard(*plan->weapon);
        return IsInHand(weapon) ? EndTurnWith({weapon.id, plan->enemy}, plan->firstDamage) : Tap(weapon);
    }

    // What will not fit into the hand is used if it does any good, and then the rest is packed.
    std::optional<Move> Leave(int damage) const
    {
        const std::vector<CardFacts> kept = BestHand(_items, _hero);
        std::vector<CardFacts> spare;
        std::ranges::copy_if(_items, std::back_inserter(spare),
                             [&kept](const CardFacts& item) { return std::ranges::count(kept, item) == 0; });
        for (const CardFacts& item : spare) {
            if (GainOf(item, _hero) > 0 && CanGet(item)) {
                return Tap(item);
            }
        }
        for (const CardFacts& item : kept) {
            if (!IsInHand(item)) {
                // The hand's cards come first, so with a full hand this is one of them.
                return _board.IsHandFull() && !spare.empty() ? GetRidOf(spare.front()) : Tap(item);
            }
        }
        return EndTurnWith(Tap(*_exit), damage);
    }

    // There is nothing to fight, to turn over or to leave by: a script waits for a card to be taken or used.
    std::optional<Move> ClearDesk() const
    {
        for (const CardFacts& card : _board.DeskCards()) {
            if (card.isPickable && card.kind != Kind::Passage) {
                return card.IsCarried() ? Collect(card) : Tap(card);
            }
        }
        for (const CardFacts& item : _items) {
            if (GainOf(item, _hero) > 0) {
                return Tap(item);
            }
        }
        return std::nullopt;
    }

    const Board& _board;
    const HeroFacts& _hero;
    Dice& _dice;
    // Only cards that can be picked.
    std::vector<CardFacts> _items; // The hand's, then the desk's.
    std::vector<CardFacts> _hidden;
    std::vector<CardFacts> _enemies;
    std::vector<CardFacts> _gold;
    std::optional<CardFacts> _exit;
};

} // namespace

std::optional<Move> ChooseStageMove(const Board& board, Dice& dice)
{
    return StageTactics(board, dice).Choose();
}

} // namespace Quillmoor::Playtest
