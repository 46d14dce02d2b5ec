// The panel that explains a card: its name, its description and its hint lines.
#pragma once

#include "Game/Hints/Hints.h"

namespace Engine {
class Image;
class RectTransform;
} // namespace Engine

namespace Quillmoor {

class TextLocalizator;

class CardPopupHintElementUI : public Component {
public:
    void DeclareFields(Fields& fields) override;

    void Show(const CardHintElement& hint);
    void Hide() { Object().SetActive(false); }

private:
    Ref<Image> _icon;
    Ref<TextLocalizator> _textLocalizator;
};

class CardPopupHintUI : public Component {
public:
    struct HintElementData {
        Ref<CardPopupHintElementUI> Element;
        Ref<SceneObject> Separator;

        void DeclareFields(Fields& fields);
    };

    void DeclareFields(Fields& fields) override;

    // Hints beyond the panel's slots are left out.
    void Show(const LocalizedString& title, const LocalizedString& description, CardHintElements hints,
              Vec2 screenPoint, Vec2 pivot);
    void Hide() { Object().SetActive(false); }

private:
    Ref<RectTransform> _rectTransform;
    Ref<TextLocalizator> _titleLocalizator;
    Ref<TextLocalizator> _descriptionLocalizator;
    std::vector<Ref<SceneObject>> _titleSeparationGroup;
    std::vector<Ref<SceneObject>> _descriptionSeparationGroup;
    std::vector<HintElementData> _hintElements;
    float _topStrip = 0; // The share of the screen's height, from its top, that the panel keeps out of.
};

} // namespace Quillmoor
