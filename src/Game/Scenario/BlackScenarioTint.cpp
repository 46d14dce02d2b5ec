// Shows, hides and fades the veil over the field.
#include "Game/Scenario/BlackScenarioTint.h"

#include "Engine/Graphics/Renderer.h"
#include "Engine/Tween/Tweens.h"

namespace Quillmoor {
namespace {

// The shade is grey 0 or 1 at both ends of FadeIn and FadeOut, so only the alpha moves there,
// while TransitTo blends from the renderer's current colour. The methods that bring the veil up
// activate its object first. FadeOut does not: it expects a veil that is already showing, and
// hides it when the tween completes.
Color Opaque(bool isBlackColor)
{
    return Color::Grey(isBlackColor ? 0 : 1);
}

Color Clear(bool isBlackColor)
{
    // Keeps the grey of the opaque end, so a white fade does not darken as it thins.
    return Opaque(isBlackColor).WithAlpha(0);
}

} // namespace

void BlackScenarioTint::DeclareFields(Fields& fields)
{
    fields("dialogueTintColor", _dialogueTintColor);
    fields("renderer", _renderer);
}

void BlackScenarioTint::ShowDialogueTint()
{
    Object().SetActive(true);
    _renderer->SetColor(_dialogueTintColor);
}

Tween BlackScenarioTint::FadeIn(float duration, bool isBlackColor)
{
    Object().SetActive(true);
    return Fade(Clear(isBlackColor), Opaque(isBlackColor), duration);
}

Tween BlackScenarioTint::TransitTo(float duration, bool isBlackColor)
{
    Object().SetActive(true);
    return Fade(_renderer->GetColor(), Opaque(isBlackColor), duration);
}

Tween BlackScenarioTint::FadeOut(float duration, bool isBlackColor)
{
    return Fade(Opaque(isBlackColor), Clear(isBlackColor), duration).OnComplete([this] { Hide(); });
}

Tween BlackScenarioTint::Fade(Color from, Color to, float duration)
{
    // At once, so that no frame shows the colour that it was left with.
    _renderer->SetColor(from);
    return Tweens::Custom(*this, from, to, {duration}, [this](Color color) { _renderer->SetColor(color); });
}

} // namespace Quillmoor
