// Binds buttons to the campaign manager's prompts, and lays out a card to ask about.
#pragma once

#include "Game/Developer/CampaignManager.h"

namespace Quillmoor {

struct BaseCardConfig;
class SceneLoader;

class CampaignPanel final : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void Inject(Container& container, SessionService& sessionService, SceneLoader& sceneLoader);

private:
    void Start() override;

    Container* _container = nullptr;
    SessionService* _sessionService = nullptr;
    SceneLoader* _sceneLoader = nullptr;
    Ref<CampaignManager> _manager;
    Ref<Button> _storyButton;
    Ref<Button> _cardButton;
    Ref<Button> _settingsButton;
    const BaseCardConfig* _card = nullptr;
    Ref<SceneObject> _cardPlace;
};

} // namespace Quillmoor
