// The cards that stand in the field's template: discard, sell, the shop's exit and its keeper.
#pragma once

#include "Game/Adventure/Desk/CardPointTransform.h"
#include "Game/Cards/Model/BaseCard.h"

#include <vector>

namespace Quillmoor {

struct CardSetupData {
    void DeclareFields(Fields& fields);

    Ref<BaseCard> Card;
    const BaseCardConfig* CardConfig = nullptr;
    bool IsOverviewable = false;
    CardPointTransform CardPoint; // Recorded by Setup.
};

class FunctionalCards : public Component {
public:
    void DeclareFields(Fields& fields) override;

    void Setup();
    std::vector<Ref<BaseCard>> GetCards() const;
    bool IsOverviewable(const BaseCard& card) const;
    CardPointTransform GetPoint(const BaseCard& card) const;

private:
    const CardSetupData* Find(const BaseCard& card) const;

    std::vector<CardSetupData> _data;
};

} // namespace Quillmoor
