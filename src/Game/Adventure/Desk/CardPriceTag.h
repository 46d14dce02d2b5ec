// An offer of the shop, and the tag that shows its price.
#pragma once

#include "Game/Common.h"

namespace Engine {
class RectTransform;
class Text;
} // namespace Engine

namespace Quillmoor {

struct BaseCardConfig;

struct ShopCardData {
    const BaseCardConfig* CardConfig = nullptr;
    int Price = 0;
    bool IsLocked = false; // When it was drawn: buying it brings a new card into the game.
};

class CardPriceTag : public Component {
public:
    void DeclareFields(Fields& fields) override;

    CardPriceTag& Setup(const ShopCardData& data);
    void SetAvailable(bool isAvailable);

    ShopCardData Data;

private:
    Ref<RectTransform> _layout;
    Ref<Text> _priceTextMesh;
    Color _availableTextColor;
    Color _nonAvailableTextColor;
    Ref<SceneObject> _newItem;
};

class CardPriceTagFactory : public Component {
public:
    void DeclareFields(Fields& fields) override;

    CardPriceTag& Create(const ShopCardData& data) const { return _priceTagTemplate.Instantiate().Setup(data); }

private:
    Template<CardPriceTag> _priceTagTemplate;
};

} // namespace Quillmoor
