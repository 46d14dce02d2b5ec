// The decks of an adventure point: which cards are dealt, and into which cells.
#pragma once

#include "Game/Common.h"

#include <vector>

namespace Quillmoor {

class BaseAdventureScenarioConfig;
struct BaseCardConfig;
class CardDesk;
class LockedCardsService;

struct GeneratedCardData {
    const BaseCardConfig* CardConfig = nullptr;
    int Index = 0;
};

// Only chooses the deck's icon on the progress strip.
enum class AdventureDeckType { Default, Exit, Interest };

class BaseAdventurePointDeckConfig : public Asset {
public:
    void DeclareFields(Fields& fields) override;

    // Each call is a new draw.
    virtual std::vector<GeneratedCardData> GenerateCards(const LockedCardsService& lockedCardsService,
                                                         const CardDesk& desk) const = 0;
    virtual bool IsExitLocked() const { return false; }

    AdventureDeckType DeckType = AdventureDeckType::Default;
    const BaseAdventureScenarioConfig* ScenarioConfig = nullptr; // May be none.
};

// Drawn from weighted tables, and spread from the middle of the desk so that every card touches an earlier one.
class DefaultAdventurePointDeckConfig : public BaseAdventurePointDeckConfig {
public:
    struct CardProbability {
        void DeclareFields(Fields& fields);

        const BaseCardConfig* CardConfig = nullptr;
        float ProbabilityWeight = 0;
    };

    void DeclareFields(Fields& fields) override;
    std::vector<GeneratedCardData> GenerateCards(const LockedCardsService& lockedCardsService,
                                                 const CardDesk& desk) const override;
    bool IsExitLocked() const override { return _isExitLocked; }

    // The ranges leave out their upper ends.
    Vec2Int MinMaxCardsCount() const { return _minMaxCardsCount; }
    const BaseCardConfig* PassageCard() const { return _passageCard; }
    const std::vector<const BaseCardConfig*>& MandatoryCards() const { return _mandatoryCards; }
    Vec2Int MinMaxEnemiesCount() const { return _minMaxEnemiesCount; }
    const std::vector<CardProbability>& EnemiesCards() const { return _enemiesCards; }
    const std::vector<CardProbability>& DeckCards() const { return _deckCards; }

private:
    std::vector<const BaseCardConfig*> DrawCards(const LockedCardsService& lockedCardsService) const;

    Vec2Int _minMaxCardsCount{0};
    const BaseCardConfig* _passageCard = nullptr;
    bool _isExitLocked = false;
    std::vector<const BaseCardConfig*> _mandatoryCards;
    Vec2Int _minMaxEnemiesCount{0};
    std::vector<CardProbability> _enemiesCards;
    std::vector<CardProbability> _deckCards;
};

// Fixed cards in fixed cells.
class PredefinedAdventurePointDeckConfig : public BaseAdventurePointDeckConfig {
public:
    struct CardData {
        void DeclareFields(Fields& fields);

        const BaseCardConfig* CardConfig = nullptr;
        int IndexOnDesk = 0;
    };

    void DeclareFields(Fields& fields) override;
    std::vector<GeneratedCardData> GenerateCards(const LockedCardsService& lockedCardsService,
                                                 const CardDesk& desk) const override;
    bool IsExitLocked() const override { return _isExitLocked; }

    const std::vector<CardData>& Cards() const { return _cards; }

private:
    bool _isExitLocked = false;
    bool _checkLockedCards = false;
    std::vector<CardData> _cards;
};

} // namespace Quillmoor
