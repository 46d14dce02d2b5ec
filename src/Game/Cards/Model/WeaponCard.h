// A weapon's card, which wears out strike by strike.
#pragma once

#include "Game/Cards/Model/CardKind.h"
#include "Game/Cards/Model/CumulativePropertyInt.h"

namespace Quillmoor {

struct WeaponCardConfig;

class WeaponCard : public CardKind<WeaponCardView> {
public:
    BaseCard& Setup(const BaseCardConfig* config, bool isOpen, CardHolder cardHolder) override;

    int Damage() const;
    // A strike with it does not end the turn.
    bool NoDamageBack() const;

    const IReadOnlyCumulativePropertyInt& Durability() const { return _durability; }
    // Sets the maximum too.
    void SetDurability(int durability);
    void DecreaseDurability(int value);

private:
    const WeaponCardConfig* _weaponConfig = nullptr;
    CumulativePropertyInt _durability{0};
};

} // namespace Quillmoor
