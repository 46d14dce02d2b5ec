// The earlier campaign interface's prompts and their texts.
#include "Game/Developer/CampaignManager.h"

#include "Engine/Core/Log.h"
#include "Game/Cards/Configs/CardConfigs.h"
#include "Game/Cards/Model/BaseCard.h"

namespace Quillmoor {

namespace {

// Spawns prompts from templates and hands each its texts and the action to run on accept. Story
// and settings prompts get a fresh instance on every call, while the inspection prompt is kept and
// set up again. SetupCampaign claims the static instance and OnDestroy gives it up. The Chapter 1
// variant also schedules StartCampaign, which writes a log line.
constexpr const char* ACCEPT_TEXT = "Okay";
constexpr float START_DELAY = 0.15f;

} // namespace

void CampaignManager::DeclareFields(Fields& fields)
{
    fields("oneButtonPromptTemplate", _oneButtonPromptTemplate);
    fields("settings", _settings);
}

void CampaignManager::SetupCampaign()
{
    // The first manager stays the instance. A later one destroys its own object, and a repeated
    // call on the instance itself changes nothing.
    if (!_instance) {
        _instance = this;
    } else if (_instance != this) {
        Object().Destroy();
    }
}

void CampaignManager::ShowOneButtonPrompt(Action onAccept, const std::string& info, const std::string& title,
                                          const std::string& acceptText)
{
    _oneButtonPromptTemplate.Instantiate({.parent = &Object()})
        .SetUpPrompt(std::move(onAccept), info, title, acceptText);
}

void CampaignManager::DisplayStoryPrompt()
{
    ShowOneButtonPrompt([this] { StartCampaign(); }, "Chapter 1 \n Act 1",
                        "Even death is afraid  \n of what you hunt. \n \n Tred with care.", ACCEPT_TEXT);
}

void CampaignManager::DisplayCardInfoPrompt(const BaseCard& card, Action onClose)
{
    ShowInspectionPrompt(std::move(onClose), "Infor for \n " + card.Object().Name(),
                         "Info using " + card.Config()->Name());
}

void CampaignManager::SpawnSettingsPrompt(Action onAccept)
{
    // SettingsPrompt ignores these texts, the accept label included: its SetDisplay binds the
    // volume sliders instead.
    _settings.Instantiate({.parent = &Object(), .container = _container})
        .SetUpPrompt(std::move(onAccept), "", "", ACCEPT_TEXT);
}

void CampaignManager::ShowInspectionPrompt(Action onAccept, const std::string& info, const std::string& title)
{
    // The reference is empty before the first use and after the prompt has destroyed itself. A
    // prompt that is still closing is set up again here, and that cancels its destruction.
    if (!cardInspectionPrompt) {
        cardInspectionPrompt = _oneButtonPromptTemplate.Instantiate({.parent = &Object()});
    }
    cardInspectionPrompt->SetUpPrompt(std::move(onAccept), info, title, ACCEPT_TEXT);
}

void CampaignManager::OnDestroy()
{
    // A duplicate that SetupCampaign destroyed ends up here too, and must not clear the pointer to
    // the manager that remains.
    if (_instance == this) {
        _instance = nullptr;
    }
}

void CampaignManagerChapter1::StartCampaign()
{
    Log::Info("<color=green> START CAMPAIGN </color>");
}

void CampaignManagerChapter1::SetupCampaign()
{
    CampaignManager::SetupCampaign();
    StartSoon().Forget();
}

Task<> CampaignManagerChapter1::StartSoon()
{
    co_await Delay(START_DELAY);
    StartCampaign();
}

} // namespace Quillmoor
