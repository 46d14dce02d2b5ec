// The table of the definition and component types that content may name, one file for each area.
#pragma once

#include "Engine/Assets/TypeRegistry.h"

namespace Quillmoor {

Engine::TypeRegistry AllTypes();

void AddEngineTypes(Engine::TypeRegistry& types);
void AddInterfaceTypes(Engine::TypeRegistry& types);
void AddAudioTypes(Engine::TypeRegistry& types);
void AddCreatureTypes(Engine::TypeRegistry& types);
void AddCoreTypes(Engine::TypeRegistry& types);
void AddMenuTypes(Engine::TypeRegistry& types);
void AddCardTypes(Engine::TypeRegistry& types);
void AddStageTypes(Engine::TypeRegistry& types);
void AddHintTypes(Engine::TypeRegistry& types);
void AddMapTypes(Engine::TypeRegistry& types);
void AddScenarioTypes(Engine::TypeRegistry& types);
void AddDeveloperTypes(Engine::TypeRegistry& types);

} // namespace Quillmoor
