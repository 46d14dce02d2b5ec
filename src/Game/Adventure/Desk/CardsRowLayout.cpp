// The slots of the hand's fan and of the shop row.
#include "Game/Adventure/Desk/CardsRowLayout.h"

#include <cmath>

namespace Quillmoor {

void CardsRowLayout::DeclareFields(Fields& fields)
{
    fields.Required("offset", _offset);
    fields("rotationStep", _rotationStep);
}

Vec3 CardsRowLayout::GetPosition(int index, int count) const
{
    const float steps = StepsFromCenter(index, count);
    // A parabola, rounded down so that the middle pair of an even row lies on the centre line.
    const float bend = std::floor(steps * steps);
    return Object().Position() + Vec3(_offset.x * steps, 0, _offset.y * bend);
}

float PlayerHandLayout::GetRotation(int index, int count) const
{
    const float steps = StepsFromCenter(index, count);
    return _rotationStep * std::copysign(std::ceil(std::abs(steps)), steps);
}

CardPointTransform PlayerHandLayout::GetPointTrasform(int index, int count) const
{
    return {GetPosition(index, count), Euler(0, GetRotation(index, count), 0)};
}

void ShopCardsLayout::DeclareFields(Fields& fields)
{
    CardsRowLayout::DeclareFields(fields);
    fields("priceTagOffset", _priceTagOffset);
}

CardPointTransform ShopCardsLayout::GetPointTrasform(int index, int count) const
{
    return {GetPosition(index, count), NO_ROTATION};
}

CardPointTransform ShopCardsLayout::GetPriceTagPointTrasform(int index, int count) const
{
    return {GetPosition(index, count) + _priceTagOffset, NO_ROTATION};
}

} // namespace Quillmoor
