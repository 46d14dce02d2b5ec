// A class's name, for messages and for content.
#pragma once

#include <string>
#include <typeindex>

namespace Engine {

// Without its namespace.
std::string TypeName(std::type_index type);
// A demangled name, without the namespace of its outermost class.
std::string WithoutNamespace(const std::string& name);

} // namespace Engine
