// An overlay for checking the texts: it switches the language on a key, or by itself every few seconds.
#pragma once

#include "Engine/Localization/Locale.h"
#include "Game/Common.h"

namespace Engine {
class Keyboard;
class Localization;
class UserInterface;
} // namespace Engine

namespace Quillmoor {

class LocalizationController final : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void Inject(Localization& localization, const Keyboard& keyboard, UserInterface& userInterface);

    const std::string& LabelText() const { return _labelText; }

private:
    // Before Start, because the boot scene gives way within its first frame.
    void Awake() override { Object().SurviveSceneLoads(); }
    void Start() override { StartAsync().Forget(); }
    void Update() override;

    Task<> StartAsync();
    void SwitchLocale(int offset);
    void LocalizationChanged(const Locale& locale);
    void RefreshLabelText();

    Localization* _localization = nullptr;
    const Keyboard* _keyboard = nullptr;
    UserInterface* _userInterface = nullptr;
    float _switchDelay = 2;
    bool _executeFromStart = false;
    bool _showFromStart = false;

    std::vector<Locale> _locales;
    int _localeIndex = 0;
    float _time = 0;
    bool _isExecuted = false;
    bool _isShowed = false;
    std::string _labelText;
};

} // namespace Quillmoor
