// Blends the main camera between its two projections.
#include "Game/Utils/CameraProjectionController.h"

#include "Engine/Assets/Fields.h"
#include "Engine/Graphics/Camera.h"

using namespace Engine;

namespace {

// Reads both projection matrices from the main camera and each frame sets a linear mix of them.
// Start captures them; Update applies the blend, and captures them again when the screen size
// changes.
Mat4 SwitchProjection(Camera& camera, bool isOrthographic)
{
    camera.SetOrthographic(isOrthographic);
    camera.ResetProjectionMatrix();
    return camera.ProjectionMatrix();
}

} // namespace

void CameraProjectionController::DeclareFields(Fields& fields)
{
    fields("blend", _blend);
}

void CameraProjectionController::Start()
{
    Camera& camera = Camera::Main();
    _orthoMatrix = SwitchProjection(camera, true);
    // Perspective comes second, so the camera is left in perspective mode.
    _perspectiveMatrix = SwitchProjection(camera, false);
    _screenSize = camera.ScreenSize();
}

void CameraProjectionController::Update()
{
    Camera& camera = Camera::Main();
    if (camera.ScreenSize() != _screenSize) {
        Start(); // The old matrices would stretch the picture.
    }
    // A blend of 0.25 gives three quarters perspective.
    camera.SetProjectionMatrix(_perspectiveMatrix + (_orthoMatrix - _perspectiveMatrix) * Clamp01(_blend));
}
