// A class's name, for messages and for content.
#pragma once

#include <string>
#include <typeindex>

namespace Engine {

// Without its namespace.
std::string TypeName(std::type_index type);

} // namespace Engine
