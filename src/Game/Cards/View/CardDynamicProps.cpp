// The decorations of a card that follow the run's flags.
#include "Game/Cards/View/CardDynamicProps.h"

#include "Game/Core/Economy/DynamicDataService.h"

namespace Quillmoor {

void CardDynamicProps::DeclareFields(Fields& fields)
{
    fields("resonator", _resonator);
}

void CardDynamicProps::UpdateProps()
{
    _resonator->SetActive(_dynamicDataService && _dynamicDataService->Get(DynamicDataKey::HasResonator, 0) > 0);
}

} // namespace Quillmoor
