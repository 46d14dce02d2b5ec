// The player's hand.
#include "Game/Adventure/Desk/PlayerHand.h"

#include <algorithm>

namespace Quillmoor {

// Keeps the hand as a list without gaps, where a card's index is its place in the fan. PlayerHand
// guards the container with std::logic_error, as Put does not check the capacity and Pull ignores
// a card that is not held.
bool PlayerHandContainer::ContainsCard(const BaseCard* card, int& index) const
{
    const auto place = card ? std::ranges::find(_cards, card, &Ref<BaseCard>::Get) : _cards.end();
    index = place == _cards.end() ? -1 : static_cast<int>(place - _cards.begin());
    return index >= 0;
}

int PlayerHandContainer::Put(BaseCard& card)
{
    _cards.emplace_back(card);
    return Count() - 1;
}

void PlayerHandContainer::Pull(const BaseCard& card)
{
    if (int index = -1; ContainsCard(&card, index)) {
        // Later cards move down by one: after index 0 of three is pulled, the others become 0 and
        // 1, so indices kept from before are stale.
        _cards.erase(_cards.begin() + index);
    }
}

void PlayerHand::DeclareFields(Fields& fields)
{
    fields("layout", _layout);
    fields("dealPoint", DealPoint);
}

int PlayerHand::PutCard(BaseCard& card)
{
    // The default capacity is 0, so every card is refused until Setup has run.
    if (_container.IsFull()) {
        throw std::logic_error("Hand has no free space");
    }
    return _container.Put(card);
}

void PlayerHand::PullCard(const BaseCard& card)
{
    if (int index = -1; !_container.ContainsCard(&card, index)) {
        throw std::logic_error("");
    }
    _container.Pull(card);
}

} // namespace Quillmoor
