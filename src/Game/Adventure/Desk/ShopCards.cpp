// The shop row.
#include "Game/Adventure/Desk/ShopCards.h"

#include <algorithm>

namespace Quillmoor {

// Keeps offers in a fixed number of slots, so pulling one empties its slot and leaves the others
// at their indices. Lookups, Put and Pull all go through FindSlot, which compares card addresses.
// ShopCards guards the container, raising std::logic_error for a full row or a card that is not in
// it.
std::vector<CardPriceTagPair> ShopContainer::CardPriceTagsPairs() const
{
    std::vector<CardPriceTagPair> filled = _cards;
    std::erase_if(filled, [](const CardPriceTagPair& slot) { return !slot.Card || !slot.Tag; });
    return filled;
}

bool ShopContainer::ContainsCard(const BaseCard* card, int& index) const
{
    // Null is stopped here because FindSlot would take it as a search for a free slot and report
    // that index.
    index = card ? FindSlot(card) : -1;
    return index >= 0;
}

CardPriceTag* ShopContainer::GetTagFor(const BaseCard& card) const
{
    const int index = FindSlot(&card);
    return index >= 0 ? _cards[index].Tag.Get() : nullptr;
}

int ShopContainer::Put(BaseCard& card, CardPriceTag& tag)
{
    // Searching for null finds the first slot without a card: with slots 0 and 2 taken, the new
    // offer goes to 1.
    const int index = FindSlot(nullptr);
    if (index >= 0) {
        _cards[index] = {card, tag};
    }
    return index;
}

void ShopContainer::Pull(const BaseCard& card)
{
    if (const int index = FindSlot(&card); index >= 0) {
        // Clears card and tag together, so the slot is free for the next Put.
        _cards[index] = {};
    }
}

int ShopContainer::FindSlot(const BaseCard* card) const
{
    const auto found =
        std::ranges::find_if(_cards, [card](const CardPriceTagPair& slot) { return slot.Card.Get() == card; });
    return found == _cards.end() ? -1 : static_cast<int>(found - _cards.begin());
}

void ShopCards::DeclareFields(Fields& fields)
{
    fields("layout", _layout);
    fields("dealPoint", DealPoint);
}

int ShopCards::PutCard(BaseCard& card, CardPriceTag& tag)
{
    // Without Setup there are no slots, and 0 >= 0 counts as full.
    if (_container.IsFull()) {
        throw std::logic_error("Shop has no free space");
    }
    return _container.Put(card, tag);
}

void ShopCards::PullCard(const BaseCard& card)
{
    if (int index = -1; !_container.ContainsCard(&card, index)) {
        throw std::logic_error("");
    }
    _container.Pull(card);
}

} // namespace Quillmoor
