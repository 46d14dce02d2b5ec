// The player's hand: a fan of cards, the first one leftmost.
#pragma once

#include "Game/Adventure/Desk/CardsRowLayout.h"
#include "Game/Cards/Model/BaseCard.h"

#include <vector>

namespace Quillmoor {

class IReadOnlyPlayerHandContainer {
public:
    virtual ~IReadOnlyPlayerHandContainer() = default;

    virtual const std::vector<Ref<BaseCard>>& Cards() const = 0;
    virtual int Count() const = 0;
    virtual bool IsFull() const = 0;
    // The index is -1 for a card that is not there.
    virtual bool ContainsCard(const BaseCard* card, int& index) const = 0;
};

class PlayerHandContainer : public IReadOnlyPlayerHandContainer {
public:
    explicit PlayerHandContainer(int capacity = 0)
        : _capacity(capacity)
    {
    }

    const std::vector<Ref<BaseCard>>& Cards() const override { return _cards; }
    int Count() const override { return static_cast<int>(_cards.size()); }
    bool IsFull() const override { return Count() >= _capacity; }
    bool ContainsCard(const BaseCard* card, int& index) const override;

    int Capacity() const { return _capacity; }
    int Put(BaseCard& card);
    void Pull(const BaseCard& card);

private:
    std::vector<Ref<BaseCard>> _cards;
    int _capacity;
};

class PlayerHand : public Component {
public:
    void DeclareFields(Fields& fields) override;

    const PlayerHandLayout& Layout() const { return *_layout; }
    const IReadOnlyPlayerHandContainer& Container() const { return _container; }

    void Setup(int capacity) { _container = PlayerHandContainer(capacity); }
    // Appends the card and gives its index.
    int PutCard(BaseCard& card);
    void PullCard(const BaseCard& card);

    // Where the hand is dealt from, and where used cards go.
    Ref<SceneObject> DealPoint;

private:
    Ref<PlayerHandLayout> _layout;
    PlayerHandContainer _container;
};

} // namespace Quillmoor
