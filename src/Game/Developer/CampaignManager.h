// What remains of the earlier campaign interface: it shows prompts. Nothing in the game's flow uses it.
#pragma once

#include "Game/Developer/OneButtonPrompt.h"

namespace Quillmoor {

class BaseCard;

class CampaignManager : public Component {
public:
    using Action = OneButtonPrompt::Action;

    // None before a manager is set up, and after it has been destroyed.
    static CampaignManager* Instance() { return _instance; }

    void DeclareFields(Fields& fields) override;
    void Inject(Container& container) { _container = &container; }

    virtual void StartCampaign() {}
    // Becomes the instance, or destroys its object if there is one already.
    virtual void SetupCampaign();
    virtual void ShowOneButtonPrompt(Action onAccept, const std::string& info, const std::string& title,
                                     const std::string& acceptText);
    virtual void DisplayStoryPrompt();
    virtual void DisplayCardInfoPrompt(const BaseCard& card, Action onClose);
    virtual void ShowSettingsPrompt() { SpawnSettingsPrompt(nullptr); }
    virtual void SpawnSettingsPrompt(Action onAccept);
    // Reuses its prompt for as long as that lives.
    void ShowInspectionPrompt(Action onAccept, const std::string& info, const std::string& title);

private:
    void OnDestroy() override;

    static inline CampaignManager* _instance = nullptr;

    Container* _container = nullptr;
    Template<OneButtonPrompt> _oneButtonPromptTemplate;
    Template<SettingsPrompt> _settings;
    Ref<OneButtonPrompt> cardInspectionPrompt;
};

class CampaignManagerChapter1 final : public CampaignManager {
public:
    void StartCampaign() override;
    void SetupCampaign() override;

private:
    void Start() override { SetupCampaign(); }
    Task<> StartSoon();
};

} // namespace Quillmoor
