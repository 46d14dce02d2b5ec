// What the kinds of card share: a view of their own class and, for some, a voice.
#pragma once

#include "Game/Cards/Model/BaseCard.h"
#include "Game/Cards/Model/IDialogueCardActor.h"
#include "Game/Cards/View/CardViews.h"

namespace Quillmoor {

template <class TView, class TBase = BaseCard>
class CardKind : public TBase {
public:
    void DeclareFields(Fields& fields) override
    {
        TBase::DeclareFields(fields);
        fields("view", _view);
    }

    BaseCardView& View() const override { return *_view; }

protected:
    Ref<TView> _view;
};

template <class TView, class TBase = BaseCard>
class SpeakingCardKind : public CardKind<TView, TBase>, public IDialogueCardActor {
public:
    void SetOnTopRender(bool isOnTop) override { TBase::SetOnTopRender(isOnTop); }

    Vec3 DialogueWorldPosition() const override
    {
        constexpr Vec3 TOP_RIGHT_CORNER{1.1f, 0, 1.5f};
        return this->Object().Position() + TOP_RIGHT_CORNER * this->Object().LocalScale();
    }
};

} // namespace Quillmoor
