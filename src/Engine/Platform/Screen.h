// The size of the picture, in pixels.
#pragma once

#include "Engine/Core/Math.h"

#include <algorithm>

namespace Engine {

class Screen {
public:
    int Width() const { return _width; }
    int Height() const { return _height; }
    Vec2 Size() const { return {_width, _height}; }

    // For the platform. The size is never zero, so it is always safe to divide by.
    void Resize(int width, int height)
    {
        _width = std::max(width, 1);
        _height = std::max(height, 1);
    }

private:
    int _width = 1280;
    int _height = 720;
};

} // namespace Engine
