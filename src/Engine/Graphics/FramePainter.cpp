// The steps of a frame's drawing.
#include "Engine/Graphics/FramePainter.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Renderer.h"

#include <epoxy/gl.h>

namespace Engine {

// Runs a frame's steps in an order that matters. Begin comes before the clear, since it may bind
// another framebuffer, which is then the one to be cleared. The world's quads are only queued by
// Draw, so they are flushed before End reads the picture. Without a camera the screen is still
// cleared, and no world is drawn.
void FramePainter::PaintWorld(const World& world, Vec2Int screenSize, int qualityLevel)
{
    const Camera* camera = Camera::FindMain();
    Volume* volume = camera != nullptr ? camera->Object().GetComponent<Volume>() : nullptr;
    _postProcessor.Begin(volume != nullptr && volume->IsEnabled() ? volume->Effects() : PostEffects(), screenSize);
    _batch.BeginFrame(screenSize);

    const Color clear = camera != nullptr ? camera->ClearColor() : Color::Grey(0);
    glViewport(0, 0, screenSize.x, screenSize.y);
    glClearColor(clear.r, clear.g, clear.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    if (camera != nullptr) {
        _batch.SetView(camera->ViewProjection());
        for (const DrawList::Item& item : _drawList.Build(world, *camera)) {
            _batch.SetTransform(item.renderer->Object().LocalToWorld());
            item.renderer->Draw(_batch, *camera);
        }
        _batch.Flush();
    }
    _postDrawCalls = _postProcessor.End(qualityLevel);
    _batch.SetScreenView();
}

} // namespace Engine
