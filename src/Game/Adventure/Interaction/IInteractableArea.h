// Marks what the card-pair rules can pair.
#pragma once

namespace Quillmoor {

class IInteractableArea {
public:
    virtual ~IInteractableArea() = default;
};

} // namespace Quillmoor
