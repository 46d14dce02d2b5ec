// A label that counts a stage's decks, and what brings it into the stages.
#pragma once

#include "Engine/Text/Text.h"
#include "Game/Common.h"

namespace Engine {
class World;
}

namespace Quillmoor {

class AdventureNavigationService;

class TESTNavigationUI final : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void Inject(AdventureNavigationService& navigation) { _navigation = &navigation; }

private:
    void Start() override;
    void Refresh() const;

    AdventureNavigationService* _navigation = nullptr;
    Ref<Text> _navigationTextMesh;
};

// Outlives its scene and adds the counter to every stage that has decks, so the stage that players get holds none.
class DeckCounterSpawner final : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void Inject(World& world) { _world = &world; }

private:
    void Awake() override { Object().SurviveSceneLoads(); }
    void Update() override;

    World* _world = nullptr;
    Template<TESTNavigationUI> _counterTemplate;
    Ref<SceneObject> _seenRoot;
};

} // namespace Quillmoor
