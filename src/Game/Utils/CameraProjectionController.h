// Blends the main camera between its perspective and its orthographic projection.
#pragma once

#include "Engine/Scene/Component.h"

class CameraProjectionController : public Engine::Component {
public:
    void DeclareFields(Engine::Fields& fields) override;

private:
    void Start() override;
    void Update() override;

    float _blend = 0; // 0 is perspective, 1 orthographic.
    Engine::Mat4 _perspectiveMatrix{1};
    Engine::Mat4 _orthoMatrix{1};
    Engine::Vec2 _screenSize{0}; // That the two were made for.
};
