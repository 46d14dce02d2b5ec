// Settings of this edition that the player does not choose.
#pragma once

#include "Game/Common.h"

#include <string>

namespace Quillmoor {

struct ApplicationConfig final : Asset {
    void DeclareFields(Fields& fields) override
    {
        fields.Required("storeUrl", StoreUrl);
        fields.Required("socialUrl", SocialUrl);
        fields.Required("chatUrl", ChatUrl);
        fields.Required("xorSalt", XorSalt);
    }

    std::string StoreUrl;
    std::string SocialUrl;
    std::string ChatUrl;
    std::string XorSalt;
};

} // namespace Quillmoor
