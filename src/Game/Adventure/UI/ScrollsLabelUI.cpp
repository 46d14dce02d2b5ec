// Shows the player's gold, and jumps when it changes.
#include "Game/Adventure/UI/ScrollsLabelUI.h"

#include "Engine/Tween/Tweens.h"

namespace Quillmoor {
namespace {
constexpr ShakeSettings PUNCH{.strength = Vec3(0.5f), .duration = 1, .frequency = 3};
}

void ScrollsLabelUI::Start()
{
    Listen(_wallet->Gold(), [this](int gold) { ShowGold(gold); });
}

void ScrollsLabelUI::ShowGold(int gold)
{
    _goldTextMesh->SetText(std::to_string(gold));
    if (_wasSetted) {
        _punch.Complete(); // A punch ends at the scale it began with, which must be the resting one.
        _punch = Tweens::PunchScale(*_goldTextMesh, PUNCH);
    }
    _wasSetted = true;
}

} // namespace Quillmoor
