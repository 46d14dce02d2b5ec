// A card's face content and its highlight outline.
#include "Game/Cards/View/BaseCardView.h"

#include "Engine/Graphics/Renderer.h"
#include "Engine/Tween/Tweens.h"

namespace Quillmoor {

// Hides and shows a card's content by scaling it, and its outline by switching the outline's
// object on and off. The content object stays active at scale 0, and the two tweens aim at the
// same end scales that SetContent sets at once.
void BaseCardView::DeclareFields(Fields& fields)
{
    fields("cardStroke", _cardStroke);
    fields("content", _content);
    fields("availableColor", _availableColor);
    fields("selectionColor", _selectionColor);
}

void BaseCardView::SetContent(bool isActive)
{
    _content->SetLocalScale(isActive ? 1.0f : 0.0f);
}

Tween BaseCardView::GetOpenContentTween(float duration)
{
    return Tweens::Scale(*_content, 1.0f, {duration});
}

Tween BaseCardView::GetCloseContentTween(float duration)
{
    return Tweens::Scale(*_content, 0.0f, {duration});
}

void BaseCardView::Highlight(bool isChoosen)
{
    _cardStroke->Object().SetActive(true);
    // Being chosen wins over being merely available.
    _cardStroke->SetColor(isChoosen ? _selectionColor : _availableColor);
}

void BaseCardView::Unhighlight()
{
    _cardStroke->Object().SetActive(false);
}

} // namespace Quillmoor
