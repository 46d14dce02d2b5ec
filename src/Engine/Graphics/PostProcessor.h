// Applies post-processing effects to what is drawn between Begin and End.
#pragma once

#include "Engine/Graphics/Gl.h"
#include "Engine/Graphics/Volume.h"

namespace Engine {

// Shaders and the intermediate picture are made only when an effect first needs them.
class PostProcessor {
public:
    // Redirects drawing to an intermediate picture, if the effects need to read one.
    void Begin(const PostEffects& effects, Vec2Int screenSize);
    // Gives the number of draw calls that it took.
    int End(int qualityLevel);

private:
    void DrawLens(int qualityLevel);
    void DrawVignette();

    Vignette _vignette;
    float _aberration = 0;
    float _blur = 0;
    float _distortion = 0;

    int _screenFramebuffer = 0;
    std::optional<Gl::Framebuffer> _picture;
    std::optional<Gl::Program> _lensProgram;
    std::optional<Gl::Program> _vignetteProgram;
};

} // namespace Engine
