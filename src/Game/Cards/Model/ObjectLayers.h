// The layers that cards are drawn on.
#pragma once

namespace Quillmoor {

struct ObjectLayers {
    static constexpr int Default = 0;
    static constexpr int OnTop = 9; // Above the dialogue tint.
};

} // namespace Quillmoor
