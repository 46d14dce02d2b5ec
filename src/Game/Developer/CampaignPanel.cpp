// The buttons of the prompts scene.
#include "Game/Developer/CampaignPanel.h"

#include "Game/Cards/Configs/CardConfigs.h"
#include "Game/Cards/Factories/CardFactory.h"
#include "Game/Core/Flow/SceneLoader.h"
#include "Game/Core/SessionService.h"

namespace Quillmoor {

void CampaignPanel::DeclareFields(Fields& fields)
{
    fields("manager", _manager);
    fields("storyButton", _storyButton);
    fields("cardButton", _cardButton);
    fields("settingsButton", _settingsButton);
    fields("card", _card);
    fields("cardPlace", _cardPlace);
}

void CampaignPanel::Inject(Container& container, SessionService& sessionService, SceneLoader& sceneLoader)
{
    _container = &container;
    _sessionService = &sessionService;
    _sceneLoader = &sceneLoader;
}

void CampaignPanel::Start()
{
    const Ref<BaseCard> card = CardFactory(*_container).Create(_card, true, CardHolder::Hand);
    card->SetPosition(_cardPlace->Position());

    Listen(_storyButton->Clicked(), [this] { _manager->DisplayStoryPrompt(); });
    Listen(_cardButton->Clicked(), [this, card] { _manager->DisplayCardInfoPrompt(*card, nullptr); });
    Listen(_settingsButton->Clicked(), [this] { _manager->ShowSettingsPrompt(); });
    // The application's flow has not started in this scene, so the way to the main menu is to start it.
    Listen(_sessionService->SessionFinished(),
           [this] { _sceneLoader->LoadScene(SceneLoader::SceneToken::Boot).Forget(); });
}

} // namespace Quillmoor
