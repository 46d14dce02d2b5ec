// The table of the definition and component types that content may name.
#include "App/Types/Types.h"

namespace Quillmoor {

Engine::TypeRegistry AllTypes()
{
    Engine::TypeRegistry types;
    AddEngineTypes(types);
    AddInterfaceTypes(types);
    AddAudioTypes(types);
    AddCreatureTypes(types);
    AddCoreTypes(types);
    AddMenuTypes(types);
    AddCardTypes(types);
    AddStageTypes(types);
    AddHintTypes(types);
    AddMapTypes(types);
    AddScenarioTypes(types);
    AddDeveloperTypes(types);
    return types;
}

} // namespace Quillmoor
