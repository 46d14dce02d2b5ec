// A search over the enemies' health and the weapons' durability.
#include "Players/FightPlanner.h"

#include "Players/Worth.h"

#include <algorithm>
#include <map>

namespace Quillmoor::Playtest {
namespace {

// Stands for a fight that cannot be finished.
constexpr float DEAD_END_COST = 1000;

// Best tries each allowed blow in a state, and Strike plays one out and asks Best for the rest. It
// ends because each blow lowers an enemy's health or a weapon's durability. States already solved
// are kept in _known.
class Search {
public:
    explicit Search(const Fight& fight)
        : _fight(fight)
    {
    }

    std::optional<FightPlan> Run()
    {
        // Health and durability keep the order of the fight's enemies and weapons, so one index
        // serves both lists.
        State state;
        for (const CardFacts& enemy : _fight.enemies) {
            state.health.push_back(enemy.health);
        }
        for (const CardFacts& weapon : _fight.weapons) {
            state.durability.push_back(weapon.durability);
        }
        return Best(state);
    }

private:
    struct State {
        // The ordering makes a State usable as a map key. The target is part of it, since it
        // limits which blows may follow.
        auto operator<=>(const State&) const = default;

        std::vector<int> health;
        std::vector<int> durability;
        // An enemy once wounded is finished off: spreading blows only keeps more of them striking.
        int target = -1;
    };

    int TurnDamage(const State& state) const
    {
        int damage = _fight.damageEachTurn;
        for (std::size_t i = 0; i < state.health.size(); ++i) {
            // Only the living strike: with 1 damage each turn, a dead enemy of damage 2 and a
            // living one of damage 3, the turn costs 4.
            damage += state.health[i] > 0 ? _fight.enemies[i].damage : 0;
        }
        return damage;
    }

    // Of weapons that are alike, the most worn is used up first, which frees its slot.
    bool IsNextOfItsSort(const State& state, std::size_t weapon) const
    {
        const CardFacts& facts = _fight.weapons[weapon];
        for (std::size_t other = 0; other < state.durability.size(); ++other) {
            const CardFacts& rival = _fight.weapons[other];
            if (rival.damage == facts.damage && rival.noDamageBack == facts.noDamageBack &&
                state.durability[other] > 0 &&
                std::pair(state.durability[other], other) < std::pair(state.durability[weapon], weapon)) {
                return false;
            }
        }
        return state.durability[weapon] > 0;
    }

    // The state is taken by value, so each blow is tried on its own copy and the caller's stays as
    // it was.
    FightPlan Strike(State state, std::size_t enemy, std::optional<std::size_t> weapon)
    {
        FightPlan plan{.enemy = _fight.enemies[enemy].id};
        // These stand for a punch: 1 damage, and the turn ends. A weapon replaces both.
        int damage = 1;
        bool endsTurn = true;
        if (weapon) {
            const CardFacts& facts = _fight.weapons[*weapon];
            plan.weapon = facts.id;
            plan.cost = _fight.strikePrice * StrikeWorth(facts);
            damage = facts.damage;
            endsTurn = !facts.noDamageBack;
            --state.durability[*weapon];
        }
        // Stops at 0, so health 3 hit for 5 becomes 0. Best relies on this when it counts the dead
        // by comparing with 0.
        state.health[enemy] = std::max(state.health[enemy] - damage, 0);
        state.target = state.health[enemy] > 0 ? static_cast<int>(enemy) : -1;
        if (state.health[enemy] == 0) {
            plan.cost += _fight.toxinPrice * static_cast<float>(_fight.enemies[enemy].toxicity);
        }
        // Counted after the blow, so an enemy it kills does not strike back. A weapon with
        // noDamageBack does not end the turn and costs no health here.
        plan.firstDamage = endsTurn ? TurnDamage(state) : 0;

        // A blow that leads to a dead end still yields a plan, only a very dear one, so any plan
        // that finishes the fight for less is preferred.
        const FightPlan rest = Best(state).value_or(FightPlan{.cost = DEAD_END_COST});
        plan.cost += static_cast<float>(plan.firstDamage) + rest.cost;
        plan.damageTaken = plan.firstDamage + rest.damageTaken;
        return plan;
    }

    std::optional<FightPlan> Best(const State& state)
    {
        // Also true when there are no enemies at all, which gives an empty plan rather than none.
        if (std::ranges::count(state.health, 0) == std::ssize(state.health)) {
            return FightPlan{};
        }
        if (const auto known = _known.find(state); known != _known.end()) {
            return known->second;
        }

        std::optional<FightPlan> best;
        const auto consider = [&best](const FightPlan& plan) {
            // Strictly cheaper, so on equal cost the plan considered first stays: a punch before a
            // weapon on the same enemy.
            if (!best || plan.cost < best->cost) {
                best = plan;
            }
        };
        for (std::size_t enemy = 0; enemy < state.health.size(); ++enemy) {
            if (state.health[enemy] == 0 || (state.target >= 0 && state.target != static_cast<int>(enemy))) {
                continue;
            }
            if (_fight.mayPunch) {
                consider(Strike(state, enemy, std::nullopt));
            }
            for (std::size_t weapon = 0; weapon < state.durability.size(); ++weapon) {
                if (IsNextOfItsSort(state, weapon)) {
                    consider(Strike(state, enemy, weapon));
                }
            }
        }
        // Flight is weighed in every unfinished state, also with a wounded target. It costs its
        // loss and one more turn of damage: a loss of 3 and damage of 4 make 7.
        if (_fight.flightLoss) {
            const int damage = TurnDamage(state);
            consider({.cost = *_fight.flightLoss + static_cast<float>(damage),
                      .damageTaken = damage,
                      .firstDamage = damage});
        }
        // A state without any plan is stored too, so that it is not searched again.
        return _known[state] = best;
    }

    const Fight& _fight;
    std::map<State, std::optional<FightPlan>> _known;
};

} // namespace

std::optional<FightPlan> PlanFight(const Fight& fight)
{
    return Search(fight).Run();
}

} // namespace Quillmoor::Playtest
