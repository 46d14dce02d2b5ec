// The jump with which cards are dealt, turned over and thrown out.
#include "Game/Utils/TweenExt.h"

#include <cmath>

namespace Quillmoor {

Tween TweenExt::Jump(Tweens::Target target, Vec3 to, float jumpHeight, const TweenSettings& settings)
{
    SceneObject& object = target.object;
    return Tweens::Progress(target, settings, [&object, start = object.Position(), to, jumpHeight](float progress) {
        const float rise = Clamp01(1 - std::abs(2 * progress - 1));
        object.SetPosition(Lerp(start, to, Clamp01(progress)) + UP * rise * jumpHeight);
    });
}

} // namespace Quillmoor
