// Sets the hardware cursor.
#include "Game/Core/Services/CursorService.h"

#include "Engine/Graphics/Sprite.h"
#include "Engine/Platform/Display.h"
#include "Engine/Platform/Pointer.h"

namespace Quillmoor {

// Hands the configured sprite and hot spot to the display once, on waking, and then destroys the
// scene object that carries the component. Inject must have run before Awake, because Awake goes
// straight through the stored display pointer.
void CursorService::DeclareFields(Fields& fields)
{
    fields("cursor", _cursor);
    fields("cursorHotSpot", _cursorHotSpot);
    fields("showUiCursor", _showUICursor);
    fields.Optional("imageCursor", _imageCursor);
}

void CursorService::Inject(IDisplay& display, const Pointer& pointer)
{
    _display = &display;
    _pointer = &pointer;
}

void CursorService::Awake()
{
    _display->SetCursor(*_cursor, _cursorHotSpot);
    Object().Destroy();
}

void CursorService::LateUpdate()
{
    if (_imageCursor) {
        _imageCursor->SetPosition({_pointer->Position(), 0});
    }
}

} // namespace Quillmoor
