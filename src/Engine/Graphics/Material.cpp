// Material colours.
#include "Engine/Graphics/Material.h"

#include <stdexcept>
#include <string>

namespace Engine {

// Holds a colour and an emission that are set by property name and added together into the one
// tint used for drawing.
void Material::SetColor(std::string_view property, Color value)
{
    if (property == "_Color") {
        color = value;
    } else if (property == "_EmissionColor") {
        emission = value;
    } else {
        throw std::invalid_argument("A material has no colour named " + std::string(property));
    }
}

Color Material::Tint() const
{
    // A red of 0.2 with an emission of 1 gives 1, not 1.2. Alpha comes from the colour alone.
    return {Clamp01(color.r + emission.r), Clamp01(color.g + emission.g), Clamp01(color.b + emission.b), color.a};
}

} // namespace Engine
