// Turns cards face up.
#include "Game/Adventure/Services/CardOpenService.h"

#include "Engine/Tween/Tweens.h"
#include "Game/Adventure/Core/CardsFieldHolder.h"
#include "Game/Adventure/Desk/CardDesk.h"
#include "Game/Cards/Model/EnemyCard.h"
#include "Game/Utils/TweenExt.h"

#include <algorithm>

namespace Quillmoor {

namespace {

// A card counts as open from the moment its turn begins, and the hop, rotation and its own opening
// tween then play together. OpenCards turns a whole list at once, and the neighbour search first
// collects its list and then hands it to OpenCards.
constexpr float JUMP_HEIGHT = 2;
constexpr float OPEN_DURATION = 0.2f;

Sequence TurnUp(BaseCard& card)
{
    // Set before the animation, so code that asks during the turn already sees an open card.
    card.SetOpen(true);
    // The jump's target is the card's own position, so it hops on the spot.
    return Sequence::Create(card)
        .Group(TweenExt::Jump(card, card.Object().Position(), JUMP_HEIGHT, {OPEN_DURATION}))
        .Group(Tweens::Rotation(card, BaseCard::OpenCardRotation(), {OPEN_DURATION}))
        .Group(card.GetOpenTween(OPEN_DURATION));
}

} // namespace

CardOpenService::CardOpenService(CardsFieldHolder& cardsFieldHolder)
    : _cardsFieldHolder(cardsFieldHolder)
{
}

Task<Ref<BaseCard>> CardOpenService::OpenCard(Ref<BaseCard> card)
{
    co_await TurnUp(*card);
    co_return card;
}

Task<std::vector<Ref<BaseCard>>> CardOpenService::OpenCards(std::vector<Ref<BaseCard>> cards)
{
    const Sequence openings = Sequence::Create();
    // No start delays are given, so a long list takes as long as one card.
    for (const Ref<BaseCard>& card : cards) {
        openings.Group(TurnUp(*card));
    }
    co_await openings;
    co_return cards;
}

Task<std::vector<Ref<BaseCard>>> CardOpenService::OpenNeighbourEnemiesCards(BaseCard& origin)
{
    const CardDesk& desk = *_cardsFieldHolder.CurrentField().Desk;

    // Breadth first: the list is the queue, too.
    std::vector<Ref<BaseCard>> reached{origin};
    // Indexed because push_back may move the vector's storage. The loop ends when no reached card
    // adds a new one.
    for (std::size_t next = 0; next < reached.size(); ++next) {
        int cell = -1;
        if (!desk.Container().ContainsCard(reached[next].Get(), cell)) {
            throw std::logic_error("");
        }
        for (const int neighbour : desk.Cells().GetNeighbourCells(cell)) {
            const Ref<BaseCard> enemy = dynamic_cast<EnemyCard*>(desk.Container().GetCard(neighbour));
            // Nothing is opened during the search, so the list itself must keep cards from being
            // added twice. If A touches closed enemy B, and B touches closed enemy C and open
            // enemy D, the list becomes A, B, C; B's link back to A adds nothing, and D stops the
            // spread.
            if (enemy && !enemy->IsOpen() && std::ranges::find(reached, enemy) == reached.end()) {
                reached.push_back(enemy);
            }
        }
    }
    // The origin was only the starting point and is always first.
    reached.erase(reached.begin());
    return OpenCards(std::move(reached));
}

} // namespace Quillmoor
