// The yardstick for a frame, in bare OpenGL: one full-screen and 84 card-sized blended quads of a mipmapped texture.
#pragma once

namespace Quillmoor::Bench {

// Needs a current OpenGL ES 3 context for as long as it lives.
class ReferenceScene {
public:
    static constexpr int WIDTH = 1280;
    static constexpr int HEIGHT = 720;

    ReferenceScene();
    ReferenceScene(const ReferenceScene&) = delete;
    ReferenceScene& operator=(const ReferenceScene&) = delete;
    ~ReferenceScene();

    // Into the bound framebuffer, in one call.
    void Draw() const;

private:
    unsigned _program = 0;
    unsigned _texture = 0;
    unsigned _vertexArray = 0;
    unsigned _vertexBuffer = 0;
};

} // namespace Quillmoor::Bench
