// The run's gold, which the player knows as scrolls.
#pragma once

#include "Engine/Events/Stream.h"
#include "Game/Utils/SaturatingMath.h"

namespace Quillmoor {

class Wallet {
public:
    const Engine::Observable<int>& Gold() const { return _gold; }
    bool HasEnough(int amount) const { return _gold.Value() >= amount; }

    void Add(int goldAmount) { _gold.SetValue(SaturatingAdd(_gold.Value(), goldAmount)); }
    // Has no floor: ask HasEnough first.
    void Withdraw(int goldAmount) { _gold.SetValue(SaturatingSubtract(_gold.Value(), goldAmount)); }
    void SetAmount(int amount) { _gold.SetValue(amount); }

private:
    Engine::Observable<int> _gold{15};
};

} // namespace Quillmoor
