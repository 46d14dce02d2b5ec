// The shop row: fixed slots, each with an offer and its price tag.
#pragma once

#include "Game/Adventure/Desk/CardPriceTag.h"
#include "Game/Adventure/Desk/CardsRowLayout.h"
#include "Game/Cards/Model/BaseCard.h"

#include <vector>

namespace Quillmoor {

struct CardPriceTagPair {
    Ref<BaseCard> Card;
    Ref<CardPriceTag> Tag;
};

class IReadOnlyShopContainer {
public:
    virtual ~IReadOnlyShopContainer() = default;

    // The filled slots, in order.
    virtual std::vector<CardPriceTagPair> CardPriceTagsPairs() const = 0;
    virtual int Count() const = 0;
    virtual int Capacity() const = 0;
    virtual bool IsFull() const = 0;
    // The index is -1 for a card that is not there.
    virtual bool ContainsCard(const BaseCard* card, int& index) const = 0;
    virtual CardPriceTag* GetTagFor(const BaseCard& card) const = 0;
};

class ShopContainer : public IReadOnlyShopContainer {
public:
    explicit ShopContainer(int capacity = 0)
        : _cards(capacity)
    {
    }

    std::vector<CardPriceTagPair> CardPriceTagsPairs() const override;
    int Count() const override { return static_cast<int>(CardPriceTagsPairs().size()); }
    int Capacity() const override { return static_cast<int>(_cards.size()); }
    bool IsFull() const override { return Count() >= Capacity(); }
    bool ContainsCard(const BaseCard* card, int& index) const override;
    CardPriceTag* GetTagFor(const BaseCard& card) const override;

    // Fills the first free slot and gives its index, or -1.
    int Put(BaseCard& card, CardPriceTag& tag);
    void Pull(const BaseCard& card);

private:
    int FindSlot(const BaseCard* card) const;

    std::vector<CardPriceTagPair> _cards;
};

class ShopCards : public Component {
public:
    void DeclareFields(Fields& fields) override;

    const ShopCardsLayout& Layout() const { return *_layout; }
    const IReadOnlyShopContainer& Container() const { return _container; }

    void Setup(int capacity) { _container = ShopContainer(capacity); }
    int PutCard(BaseCard& card, CardPriceTag& tag);
    void PullCard(const BaseCard& card);

    // Where cards are thrown out to.
    Ref<SceneObject> DealPoint;

private:
    Ref<ShopCardsLayout> _layout;
    ShopContainer _container;
};

} // namespace Quillmoor
