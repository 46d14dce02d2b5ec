// A rule's answer to a pair of cards.
#pragma once

namespace Quillmoor {

// Every refusal but Fail has a hint to show.
enum class ResolveResult {
    Ok,
    Fail,
    HandIsFull,
    NotEnoughScrolls,
    PuttingOnLessArmor,
    ToxicityIsEmpty,
    HealthIsFull,
    NeedOpenAllCards,
};

} // namespace Quillmoor
