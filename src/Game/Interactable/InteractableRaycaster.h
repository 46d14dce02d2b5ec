// Answers what lies under a screen point: something to pick, something with a hint, or a point of a level plane.
#pragma once

#include "Engine/Physics/Physics.h"
#include "Game/Common.h"

namespace Engine {
class UserInterface;
}

namespace Quillmoor {

class InteractableRaycaster final : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void Inject(const UserInterface& userInterface) { _userInterface = &userInterface; }

    // These give the T on the nearest object hit, and none while the pointer is over the interface.
    template <class T>
    T* RaycastInteractable(Vec3 screenPosition, Vec3& worldPosition) const
    {
        return RaycastInternal<T>(screenPosition, _interactableLayerMask, worldPosition);
    }

    template <class T>
    T* RaycastInteractable(Vec3 screenPosition) const
    {
        Vec3 worldPosition{0};
        return RaycastInteractable<T>(screenPosition, worldPosition);
    }

    template <class T>
    T* RaycastHints(Vec3 screenPosition) const
    {
        Vec3 worldPosition{0};
        return RaycastInternal<T>(screenPosition, _hintsLayerMask, worldPosition);
    }

    // Where the ray meets the plane y = -planeHeight; zero if it never does.
    Vec3 RaycastPlane(Vec3 screenPosition, float planeHeight) const;

private:
    template <class T>
    T* RaycastInternal(Vec3 screenPosition, LayerMask layerMask, Vec3& worldPosition) const
    {
        const std::optional<RaycastHit> hit = Cast(screenPosition, layerMask);
        worldPosition = hit ? hit->point : Vec3(0);
        return hit ? hit->collider->Object().GetComponent<T>() : nullptr;
    }

    std::optional<RaycastHit> Cast(Vec3 screenPosition, LayerMask layerMask) const;

    const UserInterface* _userInterface = nullptr;
    LayerMask _interactableLayerMask;
    LayerMask _hintsLayerMask;
};

} // namespace Quillmoor
