// The eye on the scene. It looks along its object's +Z.
#pragma once

#include "Engine/Scene/Component.h"

#include <optional>

namespace Engine {

class Screen;

// Whatever the shape of the screen, a frame of the given size, standing at the focus distance, is wholly in view.
class Camera : public Component {
public:
    // The camera enabled last. Main throws if there is none.
    static Camera& Main();
    static Camera* FindMain();

    void DeclareFields(Fields& fields) override;

    bool IsOrthographic() const { return _orthographic; }
    void SetOrthographic(bool isOrthographic) { _orthographic = isOrthographic; }
    Mat4 ProjectionMatrix() const;
    // Takes the place of the camera's own projection until it is reset.
    void SetProjectionMatrix(const Mat4& matrix) { _customProjection = matrix; }
    void ResetProjectionMatrix() { _customProjection.reset(); }
    Mat4 ViewProjection() const;

    // Screen pixels from the bottom left; z is the distance ahead of the camera.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Ray ScreenPointToRay(Vec2 screen) const;
    Vec2 ScreenSize() const;

    // What lies further along this direction is drawn first.
    Vec3 SortAxis() const;
    Color ClearColor() const { return _clearColor; }
    // Whether it sees the -Z side of the object, which is the face of a sprite.
    bool SeesFrontOf(const SceneObject& object) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Mat4 ViewMatrix() const;

    bool _orthographic = false;
    Vec2 _frame{24.6f, 13.84f};
    float _focusDistance = 30;
    std::optional<Vec3> _sortAxis;
    Color _clearColor = Color::Grey(0);
    std::optional<Mat4> _customProjection;
};

// Keeps its object turned as the main camera is, so that flat art faces the player.
class Billboard : public Component {
private:
    void Start() override { LateUpdate(); }
    void LateUpdate() override;
};

} // namespace Engine
