// The geometry that the hand and the shop row share: a row centred on its object, bent along Z.
#pragma once

#include "Game/Adventure/Desk/CardPointTransform.h"
#include "Game/Common.h"

namespace Quillmoor {

class CardsRowLayout : public Component {
public:
    void DeclareFields(Fields& fields) override;

    Vec3 GetPosition(int index, int count) const;

protected:
    // In slots, from the middle of the row.
    static float StepsFromCenter(int index, int count) { return static_cast<float>(2 * index - count + 1) / 2; }

    Vec2 _offset{0}; // Between neighbours along X; the bend along Z.
    float _rotationStep = 0;
};

class PlayerHandLayout : public CardsRowLayout {
public:
    // Degrees about Y.
    float GetRotation(int index, int count) const;
    CardPointTransform GetPointTrasform(int index, int count) const;
};

// Offers are not turned.
class ShopCardsLayout : public CardsRowLayout {
public:
    void DeclareFields(Fields& fields) override;

    CardPointTransform GetPointTrasform(int index, int count) const;
    CardPointTransform GetPriceTagPointTrasform(int index, int count) const;

private:
    Vec3 _priceTagOffset{0};
};

} // namespace Quillmoor
