// A card-pair rule: what happens when a card of one class meets a card of another, in either order.
#pragma once

#include "Game/Adventure/Interaction/IInteractableArea.h"
#include "Game/Adventure/Resolver/ResolveResult.h"
#include "Game/Common.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

namespace Quillmoor {

class IInteractablePairsResolver {
public:
    virtual ~IInteractablePairsResolver() = default;

    // How well the rule fits the pair; 0 when it does not apply.
    virtual int GetMatchWeight(const IInteractableArea& first, const IInteractableArea& second) const = 0;
    virtual ResolveResult IsInteractionPossible(IInteractableArea& first, IInteractableArea& second) const = 0;
    // Only after an Ok.
    virtual Task<> Resolve(IInteractableArea& first, IInteractableArea& second) = 0;
};

// The base that marks a rule which no stage starts with; a script adds it.
struct IgnoreInteractablePairsResolver {};

template <class TFirst, class TSecond>
class BaseInteractablePairResolver : public IInteractablePairsResolver {
public:
    int GetMatchWeight(const IInteractableArea& first, const IInteractableArea& second) const final
    {
        return std::max(GetWeight(first, second), GetWeight(second, first));
    }

    ResolveResult IsInteractionPossible(IInteractableArea& first, IInteractableArea& second) const final
    {
        if (GetMatchWeight(first, second) == 0) {
            return ResolveResult::Fail;
        }
        const auto [inFirstSlot, inSecondSlot] = Orient(first, second);
        return IsPossible(inFirstSlot, inSecondSlot);
    }

    Task<> Resolve(IInteractableArea& first, IInteractableArea& second) final
    {
        if (GetMatchWeight(first, second) == 0) {
            throw std::logic_error("");
        }
        const auto [inFirstSlot, inSecondSlot] = Orient(first, second);
        return Resolve(inFirstSlot, inSecondSlot);
    }

protected:
    virtual ResolveResult IsPossible(const TFirst& first, const TSecond& second) const = 0;
    virtual Task<> Resolve(TFirst& first, TSecond& second) = 0;

private:
    // The very class weighs more than one derived from it.
    template <class TCompared>
    static int GetMatchTypesWeight(const IInteractableArea& current)
    {
        if (typeid(current) == typeid(TCompared)) {
            return 2;
        }
        return dynamic_cast<const TCompared*>(&current) ? 1 : 0;
    }

    static int GetWeight(const IInteractableArea& first, const IInteractableArea& second)
    {
        return std::min(GetMatchTypesWeight<TFirst>(first), GetMatchTypesWeight<TSecond>(second));
    }

    // On a tie the second card takes the first slot.
    static std::pair<TFirst&, TSecond&> Orient(IInteractableArea& first, IInteractableArea& second)
    {
        if (GetWeight(first, second) > GetWeight(second, first)) {
            return {static_cast<TFirst&>(first), static_cast<TSecond&>(second)};
        }
        return {static_cast<TFirst&>(second), static_cast<TSecond&>(first)};
    }
};

} // namespace Quillmoor
