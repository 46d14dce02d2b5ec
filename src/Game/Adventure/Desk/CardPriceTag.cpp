// The tag that shows an offer's price.
#include "Game/Adventure/Desk/CardPriceTag.h"

#include "Engine/Text/Text.h"
#include "Engine/UI/RectTransform.h"

#include <string>

namespace Quillmoor {

// Fills a tag in two steps: Setup stores the offer and shows its price, and SetAvailable only
// picks the colour of that price. The factory runs Setup on each new instance before handing it
// out, so the colour waits for a separate SetAvailable call.
void CardPriceTag::DeclareFields(Fields& fields)
{
    fields("layout", _layout);
    fields("priceTextMesh", _priceTextMesh);
    fields("availableTextColor", _availableTextColor);
    fields("nonAvailableTextColor", _nonAvailableTextColor);
    fields("newItem", _newItem);
}

CardPriceTag& CardPriceTag::Setup(const ShopCardData& data)
{
    Data = data;
    _priceTextMesh->SetText(std::to_string(data.Price));
    _newItem->SetActive(data.IsLocked);
    // Runs last because the layout has to fit the new text: a price of 5 is narrower than one of
    // 120.
    _layout->RebuildLayout();
    return *this;
}

void CardPriceTag::SetAvailable(bool isAvailable)
{
    _priceTextMesh->SetColor(isAvailable ? _availableTextColor : _nonAvailableTextColor);
}

void CardPriceTagFactory::DeclareFields(Fields& fields)
{
    fields("priceTagTemplate", _priceTagTemplate);
}

} // namespace Quillmoor
