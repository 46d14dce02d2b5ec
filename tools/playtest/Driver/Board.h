// A stage or a shop at one moment, as plain numbers.
#pragma once

#include <optional>
#include <vector>

namespace Quillmoor::Playtest {

// Unknown is a face-down card as a player sees it.
enum class Kind { Unknown, Heal, Armor, Detox, Gold, Weapon, Enemy, Trap, Passage, Empty, Npc, Discard, Sell };

// The hero's id in every visit. The other cards count from 1.
inline constexpr int HERO_ID = 0;

// Each kind uses only its own numbers.
struct CardFacts {
    bool IsCarried() const
    {
        return kind == Kind::Heal || kind == Kind::Armor || kind == Kind::Detox || kind == Kind::Weapon;
    }
    bool operator==(const CardFacts&) const = default;

    int id = 0;
    Kind kind = Kind::Unknown;
    bool isOpen = false;
    bool isPickable = false; // A tutorial lets only some cards be picked.
    int amount = 0;
    int damage = 0;
    int durability = 0;
    bool noDamageBack = false;
    int health = 0;
    int toxicity = 0;
    bool isLocked = false;
    std::optional<int> price; // Only an offer has one.
};

struct HeroFacts {
    bool operator==(const HeroFacts&) const = default;

    int health = 0;
    int maxHealth = 0;
    int armor = 0;
    int toxicity = 0;
    int maxToxicity = 0;
    bool isPickable = false; // Otherwise no tap does anything.
};

struct Board {
    std::vector<CardFacts> DeskCards() const;
    // The desk's cards, then the hand's, the offers and the function cards.
    std::vector<CardFacts> AllCards() const;
    std::optional<CardFacts> FindCard(int id) const;
    std::optional<CardFacts> FindFunction(Kind kind) const;
    bool IsHandFull() const;
    // What a player sees: of a face-down card, only that it is there.
    Board Concealed() const;
    bool operator==(const Board&) const = default;

    bool isShop = false;
    int gold = 0;
    HeroFacts hero;
    int width = 0;
    std::vector<std::optional<CardFacts>> desk;
    std::vector<CardFacts> hand;
    std::vector<CardFacts> offers;
    std::vector<CardFacts> functions;
};

} // namespace Quillmoor::Playtest
