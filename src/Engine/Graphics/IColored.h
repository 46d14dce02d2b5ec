// A component whose colour can be animated, in the world or on a canvas.
#pragma once

#include "Engine/Core/Math.h"

namespace Engine {

class IColored {
public:
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;

protected:
    ~IColored() = default;
};

} // namespace Engine
