// What nearly all game code uses of the engine.
#pragma once

#include "Engine/Assets/Template.h"
#include "Engine/Async/Waits.h"
#include "Engine/Core/Math.h"
#include "Engine/Events/Stream.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"

namespace Quillmoor {

using namespace Engine; // NOLINT(google-build-using-namespace)

} // namespace Quillmoor
