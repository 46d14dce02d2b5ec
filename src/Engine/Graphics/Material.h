// The colours with which a renderer draws.
#pragma once

#include "Engine/Core/Math.h"

#include <string_view>

namespace Engine {

struct Material {
    Color color;
    // Light of its own: it shows the art as painted, however dark the colour is.
    Color emission = Color::Grey(0);

    // The properties are "_Color" and "_EmissionColor"; any other throws.
    void SetColor(std::string_view property, Color value);
    // What the art is multiplied by.
    Color Tint() const;
};

} // namespace Engine
