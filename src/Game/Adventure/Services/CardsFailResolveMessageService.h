// Tells the player why a pair of cards was refused.
#pragma once

#include "Engine/Localization/LocalizedString.h"
#include "Game/Adventure/Resolver/ResolveResult.h"
#include "Game/Common.h"

#include <vector>

namespace Quillmoor {

class PopupHintsContainerUI;

class CardsResolverHintsConfig : public Asset {
public:
    struct Data {
        void DeclareFields(Fields& fields);

        ResolveResult Result = ResolveResult::Fail;
        LocalizedString String;
    };

    void DeclareFields(Fields& fields) override;
    // The first entry's text, or none.
    const LocalizedString* GetHintFor(ResolveResult result) const;

private:
    std::vector<Data> _Data; // NOLINT(bugprone-reserved-identifier): the stored field's name
};

class CardsFailResolveMessageService {
public:
    CardsFailResolveMessageService(const CardsResolverHintsConfig& resolverHintsConfig,
                                   PopupHintsContainerUI& popupHintsContainer);

    // Ok and Fail show nothing.
    void TryShowMessage(ResolveResult result);

private:
    const CardsResolverHintsConfig& _resolverHintsConfig;
    PopupHintsContainerUI& _popupHintsContainer;
};

} // namespace Quillmoor
