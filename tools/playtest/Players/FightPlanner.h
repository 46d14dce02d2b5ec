// Finds the cheapest way through a fight: whom to strike first, with what, or whether to run.
#pragma once

#include "Driver/Board.h"

namespace Quillmoor::Playtest {

struct Fight {
    std::vector<CardFacts> enemies;
    std::vector<CardFacts> weapons;
    bool mayPunch = true;
    // The costs are in health points.
    float strikePrice = 0;           // As a part of a strike's worth.
    float toxinPrice = 0;            // For each point that a dying enemy gives off.
    int damageEachTurn = 0;          // From full toxicity.
    std::optional<float> flightLoss; // What running would leave behind; none without a way out.
};

struct FightPlan {
    float cost = 0;
    int damageTaken = 0;
    // The first step. Without an enemy it is to run; without a weapon, to strike with bare paws.
    std::optional<int> enemy;
    std::optional<int> weapon;
    int firstDamage = 0; // Taken in that step.
};

// None if there is neither a blow to strike nor a way out.
std::optional<FightPlan> PlanFight(const Fight& fight);

} // namespace Quillmoor::Playtest
