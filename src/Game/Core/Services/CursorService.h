// Sets the hardware cursor for the rest of the application, and removes itself.
#pragma once

#include "Game/Common.h"

namespace Engine {
class IDisplay;
class Pointer;
class Sprite;
} // namespace Engine

namespace Quillmoor {

class CursorService final : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void Inject(IDisplay& display, const Pointer& pointer);

private:
    void Awake() override;
    void LateUpdate() override;

    IDisplay* _display = nullptr;
    const Pointer* _pointer = nullptr;
    const Sprite* _cursor = nullptr;
    Vec2 _cursorHotSpot{0};
    bool _showUICursor = false;
    Ref<SceneObject> _imageCursor;
};

} // namespace Quillmoor
