// Proves what the game trusts of its content, as far as that can be seen without playing.
#pragma once

#include "Engine/Runtime.h"

#include <string>
#include <vector>

namespace Quillmoor::Playtest {

// A line for each problem, which begins with its file and line. No game may be running meanwhile.
std::vector<std::string> CheckContent(const Engine::Folders& folders);

} // namespace Quillmoor::Playtest
