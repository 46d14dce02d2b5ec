// What all renderers share.
#include "Engine/Graphics/Renderer.h"

#include "Engine/Assets/Fields.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/QuadBatch.h"

namespace Engine {

// Declares what renderers load and decides whether one can be seen, first by its state and facing,
// then by projecting its bounds through the main camera.
void Sortable::DeclareFields(Fields& fields)
{
    fields("order", _order);
    fields("twoSided", _twoSided);
}

bool Sortable::IsShownTo(const Camera& camera) const
{
    return IsActiveAndEnabled() && (_twoSided || camera.SeesFrontOf(Object()));
}

void Renderer::DeclareFields(Fields& fields)
{
    Sortable::DeclareFields(fields);
    // Goes to the material held now, so a shared one changes for each renderer that holds it.
    fields("color", _material->color);
    fields("emission", _material->emission);
}

bool Renderer::IsVisible() const
{
    const Camera* camera = Camera::FindMain();
    return camera != nullptr && IsShownTo(*camera) &&
           ProjectQuad(camera->ViewProjection() * Object().LocalToWorld(), CornersOf(LocalBounds())).has_value();
}

} // namespace Engine
