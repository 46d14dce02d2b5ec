// The canvases of all scenes: their input, layout and drawing.
#include "Engine/UI/UserInterface.h"

#include "Engine/Core/Errors.h"
#include "Engine/Graphics/QuadBatch.h"
#include "Engine/Platform/Pointer.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Scene/World.h"
#include "Engine/Text/Font.h"
#include "Engine/Text/TextPainter.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/ScrollArea.h"

namespace Engine {
namespace {

// Carries the canvases through a frame: BeginFrame drops the old labels, lays out again after a
// change of screen size and dispatches the pointer, EndFrame rebuilds the queued layouts, and Draw
// paints each canvas's tree and then the labels. Canvases are kept as plain pointers in sort
// order, so each must be removed before it is destroyed.
constexpr float DRAG_DISTANCE = 10;      // In canvas units.
constexpr float LABEL_FONT_SHARE = 0.6f; // Of the label's height.

// An object's own graphics come before its children, which therefore cover it. Alpha multiplies on
// the way down: a group at 0.5 inside another at 0.5 draws at 0.25.
void DrawBranch(QuadBatch& batch, const SceneObject& object, float alpha)
{
    if (const auto* group = object.GetComponent<CanvasGroup>()) {
        alpha *= group->Alpha();
    }
    if (alpha <= 0) {
        return;
    }
    for (const auto& component : object.Components()) {
        if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && graphic->IsEnabled()) {
            graphic->DrawOnCanvas(batch, alpha);
        }
    }

    // The clip starts after the area's own graphics, so it binds only the children. One stored
    // answer decides both push and pop, which keeps them paired.
    const auto* scrollArea = object.GetComponent<ScrollArea>();
    const bool clips = scrollArea && scrollArea->CanScroll();
    if (clips) {
        batch.PushClip(scrollArea->GetRectTransform().ScreenRect());
    }
    for (const auto& child : object.Children()) {
        // A nested canvas is passed over because Draw starts a separate branch for each canvas in
        // its list.
        if (child->IsActiveSelf() && !child->GetComponent<Canvas>()) {
            DrawBranch(batch, *child, alpha);
        }
    }
    if (clips) {
        batch.PopClip();
    }
}

} // namespace

UserInterface::UserInterface(const Screen& screen, const Pointer& pointer, TextPainter& painter)
    : _screen(screen)
    , _pointer(pointer)
    , _painter(painter)
    , _laidOutFor(screen.Size())
{
}

UserInterface& UserInterface::Current()
{
    return World::Current().Services().Resolve<UserInterface>();
}

bool UserInterface::IsPointerOverInterface() const
{
    return _dispatcher.TargetAt(_pointer.Position()) != nullptr;
}

Vec2 UserInterface::ScreenSize() const
{
    return _screen.Size();
}

float UserInterface::CanvasScale() const
{
    const Vec2 scale = _screen.Size() / Canvas::REFERENCE_SIZE;
    // The smaller ratio lets the whole reference area fit: 1.5 and 1.2 give 1.2.
    return std::min(scale.x, scale.y);
}

void UserInterface::Label(const Rect& area, std::string text, Color color)
{
    _labels.push_back({area, std::move(text), color});
}

void UserInterface::BeginFrame()
{
    _labels.clear();
    // The exchange stores the new size while comparing the old one, so a resize causes one round
    // of layout.
    if (std::exchange(_laidOutFor, ScreenSize()) != ScreenSize()) {
        for (Canvas* canvas : _canvases) {
            RectTransform::LayOut(canvas->Object());
        }
    }
    Guarded([this] { _dispatcher.Dispatch(_pointer, DRAG_DISTANCE * CanvasScale()); });
}

void UserInterface::EndFrame()
{
    for (const Ref<RectTransform>& root : _queuedLayouts) {
        // A root may have gone since it was queued.
        if (root) {
            root->_isQueued = false;
            root->RebuildLayout();
        }
    }
    _queuedLayouts.clear();
}

void UserInterface::Draw(QuadBatch& batch)
{
    batch.SetScreenView();
    for (const Canvas* canvas : _canvases) {
        DrawBranch(batch, canvas->Object(), 1);
    }
    for (const FrameLabel& label : _labels) {
        DrawLabel(batch, label);
    }
}

void UserInterface::Add(Canvas& canvas)
{
    // Among equal orders the newcomer goes last and so is drawn on top: adding a 1 to 0, 1, 2 puts
    // it just before the 2. The search relies on the list staying sorted.
    _canvases.insert(std::ranges::upper_bound(_canvases, canvas.SortOrder(), {}, &Canvas::SortOrder), &canvas);
}

void UserInterface::DrawLabel(QuadBatch& batch, const FrameLabel& label)
{
    const TextLayout layout(label.text, TextSettings::Current().DefaultFont().Family());
    const TextFormat format{
        .fontSize = label.area.Size().y * LABEL_FONT_SHARE, .wrap = false, .align = HorizontalAlignment::Left};
    const ArrangedText text = layout.Arrange(format, label.area.Size());
    std::vector<Vec2> vertices;
    // Text is placed from the area's top left corner, hence the largest y.
    TextPainter::PlaceVertices(text, {label.area.min.x, label.area.max.y}, vertices);
    batch.SetTransform(Mat4(1));
    _painter.Paint(batch, {layout.Content(), text.glyphs, vertices, text.fontSize, label.color});
}

} // namespace Engine
