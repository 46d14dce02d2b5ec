// The base of every definition that holds clips.
#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Audio/AudioClip.h"

namespace Wickerframe {

class AudioLibrary : public Engine::Asset {};

} // namespace Wickerframe
