// A class's name, for messages and for content.
#include "Engine/Core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Engine {

// Demangles a type's name and cuts off its namespace, falling back to the raw name if demangling
// fails.
std::string TypeName(std::type_index type)
{
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    return WithoutNamespace(demangled ? demangled.get() : type.name());
}

std::string WithoutNamespace(const std::string& name)
{
    // Searching back from the first '<' skips the template arguments:
    // "Engine::Subject<Engine::Unit>" gives "Subject<Engine::Unit>".
    const std::size_t separator = name.rfind("::", name.find('<'));
    return separator == std::string::npos ? name : name.substr(separator + 2);
}

} // namespace Engine
