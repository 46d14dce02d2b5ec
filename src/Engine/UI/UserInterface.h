// The canvases of all scenes: their input, layout and drawing. One of the engine's services.
#pragma once

#include "Engine/Scene/Ref.h"
#include "Engine/UI/PointerDispatcher.h"
#include "Engine/UI/RectTransform.h"

#include <string>
#include <vector>

namespace Engine {

class Canvas;
class QuadBatch;
class Screen;
class TextPainter;

class UserInterface {
public:
    UserInterface(const Screen& screen, const Pointer& pointer, TextPainter& painter);

    static UserInterface& Current();

    // Whether a widget or a PointerBlocker lies under the pointer.
    bool IsPointerOverInterface() const;

    Vec2 ScreenSize() const;
    // Screen pixels for each canvas unit.
    float CanvasScale() const;

    // Shows a line of text over everything, in this frame only. The area is in screen pixels, from the bottom left.
    void Label(const Rect& area, std::string text, Color color);

    // For the runtime: before the world's step, after it, and after the scene has been drawn.
    void BeginFrame();
    void EndFrame();
    void Draw(QuadBatch& batch);

    // For the engine's own use.
    void Add(Canvas& canvas);
    void Remove(Canvas& canvas) { std::erase(_canvases, &canvas); }
    // From the bottom up.
    const std::vector<Canvas*>& Canvases() const { return _canvases; }
    PointerDispatcher& Dispatcher() { return _dispatcher; }
    void QueueLayout(RectTransform& root) { _queuedLayouts.emplace_back(root); }

private:
    struct FrameLabel {
        Rect area;
        std::string text;
        Color color;
    };

    void DrawLabel(QuadBatch& batch, const FrameLabel& label);

    const Screen& _screen;
    const Pointer& _pointer;
    TextPainter& _painter;
    PointerDispatcher _dispatcher;
    std::vector<Canvas*> _canvases;
    std::vector<Ref<RectTransform>> _queuedLayouts;
    std::vector<FrameLabel> _labels;
    Vec2 _laidOutFor;
};

} // namespace Engine
