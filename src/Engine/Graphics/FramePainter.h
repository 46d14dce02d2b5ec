// Paints one frame: the world through the main camera, its post-processing, and then whatever goes on top.
#pragma once

#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/PostProcessor.h"
#include "Engine/Graphics/QuadBatch.h"

namespace Engine {

// Needs a current OpenGL context, and paints into the bound framebuffer.
class FramePainter {
public:
    // Leaves the batch in its screen view, for the canvas.
    void PaintWorld(const World& world, Vec2Int screenSize, int qualityLevel);
    QuadBatch& Batch() { return _batch; }
    void Finish() { _batch.Flush(); }

    // Of the last frame.
    int DrawCalls() const { return _batch.DrawCalls() + _postDrawCalls; }

private:
    QuadBatch _batch;
    DrawList _drawList;
    PostProcessor _postProcessor;
    int _postDrawCalls = 0;
};

} // namespace Engine
