// The decorations of a card that follow the run's flags.
#pragma once

#include "Game/Common.h"

namespace Quillmoor {

class DynamicDataService;

class CardDynamicProps : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void Inject(DynamicDataService& dynamicDataService) { _dynamicDataService = &dynamicDataService; }

    void UpdateProps();

private:
    void Awake() override { UpdateProps(); }

    DynamicDataService* _dynamicDataService = nullptr;
    Ref<SceneObject> _resonator;
};

} // namespace Quillmoor
