// One line of a card's hint: an icon and a text.
#pragma once

#include "Engine/Graphics/Sprite.h"
#include "Engine/Localization/LocalizedString.h"
#include "Game/Common.h"

namespace Quillmoor {

struct CardHintElement final : Asset {
    void DeclareFields(Fields& fields) override
    {
        fields("icon", Icon);
        fields.Required("text", Text);
    }

    const Sprite* Icon = nullptr;
    LocalizedString Text;
};

} // namespace Quillmoor
