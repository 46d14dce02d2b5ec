// The cards that stand in the field's template.
#include "Game/Adventure/Desk/FunctionalCards.h"

#include "Game/Cards/Configs/CardConfigs.h"

#include <algorithm>

namespace Quillmoor {

// Looks after cards that already stand in the scene, each listed with its config and a flag. Setup
// has to run before GetPoint is of use, since it sets up the cards and records where they stand.
// Lookups compare card addresses through Find, so a card that is not listed gets false or the
// all-zero point.
void CardSetupData::DeclareFields(Fields& fields)
{
    fields("card", Card);
    fields("cardConfig", CardConfig);
    fields("isOverviewable", IsOverviewable);
}

void FunctionalCards::DeclareFields(Fields& fields)
{
    fields("data", _data);
}

void FunctionalCards::Setup()
{
    for (CardSetupData& entry : _data) {
        entry.Card->Setup(entry.CardConfig, true, CardHolder::Func);
        // Copies the position, so GetPoint keeps giving this spot even after the card itself has
        // been moved.
        entry.CardPoint = {entry.Card->Object().Position(), NO_ROTATION};
    }
}

std::vector<Ref<BaseCard>> FunctionalCards::GetCards() const
{
    std::vector<Ref<BaseCard>> cards;
    for (const CardSetupData& entry : _data) {
        // Entries without a card are skipped, so callers can use the returned refs without a
        // check.
        if (entry.Card) {
            cards.push_back(entry.Card);
        }
    }
    return cards;
}

bool FunctionalCards::IsOverviewable(const BaseCard& card) const
{
    const CardSetupData* entry = Find(card);
    return entry && entry->IsOverviewable;
}

CardPointTransform FunctionalCards::GetPoint(const BaseCard& card) const
{
    const CardSetupData* entry = Find(card);
    return entry ? entry->CardPoint : CardPointTransform();
}

const CardSetupData* FunctionalCards::Find(const BaseCard& card) const
{
    const auto found =
        std::ranges::find_if(_data, [&card](const CardSetupData& entry) { return entry.Card.Get() == &card; });
    // The pointer leads into _data, so it is valid only until that vector changes.
    return found == _data.end() ? nullptr : &*found;
}

} // namespace Quillmoor
