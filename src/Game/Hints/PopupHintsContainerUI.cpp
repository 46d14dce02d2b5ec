// Chooses the side on which a hint opens, and fades the refusal text.
#include "Game/Hints/PopupHintsContainerUI.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Game/Hints/CardPopupHintUI.h"
#include "Game/Localization/TextLocalizator.h"

namespace Quillmoor {
namespace {

// Within this share of the screen's height from its top or bottom, the panel grows away from that edge.
constexpr float EDGE_SHARE = 0.25f;

// Gives 0 near the bottom, so the panel reaches up from its anchor, and 1 near the top, so it
// reaches down. A share of 0.1 gives 0, 0.9 gives 1, and anything from 0.25 to 0.75, both
// included, gives 0.5.
float VerticalPivot(float heightShare)
{
    if (heightShare < EDGE_SHARE) {
        return 0;
    }
    return heightShare > 1 - EDGE_SHARE ? 1 : 0.5f;
}

} // namespace

void PopupCardResolveHintUI::DeclareFields(Fields& fields)
{
    fields("textMeshLocalizator", _textMeshLocalizator);
    fields("canvasGroup", _canvasGroup);
    fields("fadeDelay", _fadeDelay);
    fields("fadeDuration", _fadeDuration);
}

void PopupCardResolveHintUI::Awake()
{
    _canvasGroup->SetAlpha(0);
}

void PopupCardResolveHintUI::Show(const LocalizedString& text)
{
    _textMeshLocalizator->SetLocalizedString(text);
    // A fade still running from the previous text would go on lowering the alpha that the next
    // line restores.
    _animation.Stop();
    _canvasGroup->SetAlpha(1);
    _animation = Tweens::Alpha(*_canvasGroup, 1, 0,
                               {.duration = _fadeDuration, .ease = Ease::InCubic, .startDelay = _fadeDelay});
}

void PopupHintsContainerUI::DeclareFields(Fields& fields)
{
    fields("cardHint", _cardHint);
    fields("cardResolverHint", _cardResolverHint);
}

void PopupHintsContainerUI::ShowCardHint(const LocalizedString& title, const LocalizedString& description,
                                         CardHintElements hints, Vec3 worldPos, Vec2 size)
{
    const Camera& camera = Camera::Main();
    const Vec2 share = Vec2(camera.WorldToScreenPoint(worldPos)) / camera.ScreenSize();
    // The panel opens towards the wider side of the screen. At a share of 0.7 the anchor moves
    // left by size.x, and pivot 1 puts the panel's right edge there; at exactly 0.5 it opens to
    // the right.
    const bool opensLeft = share.x > 0.5f;
    const Vec3 anchor = worldPos + RIGHT * (opensLeft ? -size.x : size.x);
    const Vec2 pivot(opensLeft ? 1 : 0, VerticalPivot(share.y));
    // The sideways offset is in world units, so the moved anchor has to be projected anew.
    _cardHint->Show(title, description, hints, camera.WorldToScreenPoint(anchor), pivot);
}

void PopupHintsContainerUI::HideCardHint()
{
    if (_cardHint) {
        _cardHint->Hide();
    }
}

} // namespace Quillmoor
