// The strip that shows a stage's decks in order, with a frame around the one being played.
#pragma once

#include "Game/Common.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Quillmoor {

class AdventurePointConfig;
enum class AdventureDeckType;

class ProgressNavigatorItemUI : public Component {
public:
    struct IconData {
        AdventureDeckType DeckType{};
        const Sprite* Icon = nullptr;

        void DeclareFields(Fields& fields);
    };

    void DeclareFields(Fields& fields) override;

    ProgressNavigatorItemUI& Setup(AdventureDeckType deckType);
    Tween PlayPassed();

private:
    Ref<Image> _icon;
    const Sprite* _passedSprite = nullptr;
    std::vector<IconData> _iconsData;
};

class ProgressNavigatorUI : public Component {
public:
    void DeclareFields(Fields& fields) override;

    Task<> Setup(const AdventurePointConfig& pointConfig);
    // Ticks the current deck off, and swings the frame over to the next if there is one.
    void NavigateNext();

private:
    Ref<SceneObject> _container;
    Template<> _dotsTemplate;
    Template<ProgressNavigatorItemUI> _itemTemplate;
    Template<> _frameTemplate;

    std::vector<Ref<ProgressNavigatorItemUI>> _items;
    std::size_t _currentDeck = 0;
    Ref<SceneObject> _frame;
};

} // namespace Quillmoor
