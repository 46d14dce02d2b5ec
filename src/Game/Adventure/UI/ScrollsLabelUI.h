// Shows the player's gold, and jumps when it changes.
#pragma once

#include "Engine/Text/Text.h"
#include "Game/Common.h"
#include "Game/Core/Economy/Wallet.h"

namespace Quillmoor {

class ScrollsLabelUI final : public Component {
public:
    void DeclareFields(Fields& fields) override { fields("goldTextMesh", _goldTextMesh); }
    void Inject(const Wallet& wallet) { _wallet = &wallet; }

private:
    void Start() override;
    void ShowGold(int gold);

    const Wallet* _wallet = nullptr;
    Ref<Text> _goldTextMesh;
    bool _wasSetted = false;
    Tween _punch;
};

} // namespace Quillmoor
