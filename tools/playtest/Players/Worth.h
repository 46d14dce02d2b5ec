// What the careful player thinks cards are worth, counted in health points.
#pragma once

#include "Driver/Board.h"

namespace Quillmoor::Playtest {

// Of one strike with a weapon: the blows that it spares the hero, against bare paws.
float StrikeWorth(const CardFacts& weapon);
// What using the card on the hero would give right now; 0 where that would be refused.
int GainOf(const CardFacts& card, const HeroFacts& hero);
// Of carrying these cards. Each further card of a kind counts for less.
float HandWorth(const std::vector<CardFacts>& cards, const HeroFacts& hero);
// The most valuable hand that can be made of these cards. Of equals, the earlier ones stay.
std::vector<CardFacts> BestHand(std::vector<CardFacts> cards, const HeroFacts& hero);

} // namespace Quillmoor::Playtest
