// Builds the progress strip and moves its frame along.
#include "Game/Adventure/UI/ProgressNavigatorUI.h"

#include "Engine/Graphics/Sprite.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Image.h"
#include "Game/Map/Configs/DeckConfigs.h"
#include "Game/Map/Configs/PointConfigs.h"

namespace Quillmoor {
namespace {

// Setup fills the strip in deck order, waits for the layout and then puts a frame on the current
// item. NavigateNext marks that item as passed, advances the shared index _currentDeck and swings
// the frame to the next one. Setup has to come first, because NavigateNext works on the items it
// makes.
constexpr int LAYOUT_FRAMES = 2;
constexpr float PASSED_SCALE = 2;
constexpr float PASSED_DURATION = 1;
constexpr float SWING_ANGLE = -15;
constexpr float SWING_DURATION = 0.5f;

} // namespace

void ProgressNavigatorItemUI::IconData::DeclareFields(Fields& fields)
{
    fields.Required("deckType", DeckType);
    fields("icon", Icon);
}

void ProgressNavigatorItemUI::DeclareFields(Fields& fields)
{
    fields("icon", _icon);
    fields("passedSprite", _passedSprite);
    fields("iconsData", _iconsData);
}

// The first entry with this deck type gives the icon; with no such entry the item keeps the sprite
// its template came with. Returns itself so that the strip can store it in the same expression.
ProgressNavigatorItemUI& ProgressNavigatorItemUI::Setup(AdventureDeckType deckType)
{
    if (const auto data = std::ranges::find(_iconsData, deckType, &IconData::DeckType); data != _iconsData.end()) {
        _icon->SetSprite(data->Icon);
    }
    return *this;
}

Tween ProgressNavigatorItemUI::PlayPassed()
{
    _icon->SetSprite(_passedSprite);
    // Starts at twice the size and shrinks to 1 over a second; OutBack overshoots, so it dips a
    // little below 1 before it settles.
    return Tweens::Scale(*_icon, PASSED_SCALE, 1.0f, {PASSED_DURATION, Ease::OutBack});
}

void ProgressNavigatorUI::DeclareFields(Fields& fields)
{
    fields("container", _container);
    fields("dotsTemplate", _dotsTemplate);
    fields("itemTemplate", _itemTemplate);
    fields("frameTemplate", _frameTemplate);
}

Task<> ProgressNavigatorUI::Setup(const AdventurePointConfig& pointConfig)
{
    Object().SetActive(true);
    const Placement inStrip{.parent = _container.Get()};
    for (int i = 0; i < pointConfig.DecksCount(); ++i) {
        // Dots go before each item but the first, so 3 decks give 3 items and 2 dots.
        if (i > 0) {
            _dotsTemplate.Instantiate(inStrip);
        }
        _items.emplace_back(_itemTemplate.Instantiate(inStrip).Setup(pointConfig.GetDeckConfig(i).DeckType));
    }

    // The frame copies an item's position, which is right only once the layout has placed the new
    // children.
    co_await DelayFrames(LAYOUT_FRAMES);
    // Reads the index after the wait, since NavigateNext may have moved it meanwhile. With no
    // decks, or all of them passed, no frame is made.
    if (_currentDeck < _items.size()) {
        _frame = _frameTemplate.Instantiate(inStrip);
        _frame->SetPosition(_items[_currentDeck]->Object().Position());
    }
}

void ProgressNavigatorUI::NavigateNext()
{
    // Throws std::out_of_range before there are items, or when called again after the last deck.
    _items.at(_currentDeck)->PlayPassed();
    ++_currentDeck;
    // The item is ticked off and the index moved even without a frame, so Setup can still place
    // the frame on the right item later.
    if (_currentDeck >= _items.size() || !_frame) {
        return;
    }

    const Quat tilted = Euler(0, 0, SWING_ANGLE);
    Tweens::Rotation(*_frame, tilted, {SWING_DURATION});
    // Begins as the first tilt ends: the frame leans to -15 degrees for 0.5 seconds, then springs
    // upright while it travels during the next 0.5. The start is given as tilted because the frame
    // has not yet leaned when this tween is made.
    Tweens::Rotation(*_frame, tilted, NO_ROTATION,
                     {.duration = SWING_DURATION, .ease = Ease::OutElastic, .startDelay = SWING_DURATION});
    // Within the strip rather than on the screen, so that it still arrives if the window is resized meanwhile.
    Tweens::Custom(*_frame, _frame->LocalPosition(), _items[_currentDeck]->Object().LocalPosition(),
                   {.duration = SWING_DURATION, .ease = Ease::OutBack, .startDelay = SWING_DURATION},
                   [this](Vec3 position) { _frame->SetLocalPosition(position); });
}

} // namespace Quillmoor
