// Starts the social network's SDK with the application.
#pragma once

#include "Engine/Injection/Container.h"

#include <functional>

namespace Quillmoor {

// Hides the SDK behind an interface, so that FacebookService depends only on asking for the state,
// starting and activating. The service keeps a reference to the SDK it is given, which must
// outlive it.
class ISocialSdk {
public:
    virtual ~ISocialSdk() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Init(std::function<void()> onComplete, std::function<void(bool isGameShown)> onShowOrHide) = 0;
    virtual void ActivateApp() = 0;
};

// Writes to the log and sends nothing anywhere.
class LoggingSocialSdk final : public ISocialSdk {
public:
    bool IsInitialized() const override { return _isInitialized; }
    void Init(std::function<void()> onComplete, std::function<void(bool)> onShowOrHide) override;
    void ActivateApp() override;

private:
    bool _isInitialized = false;
};

class FacebookService final : public Engine::IInitializable {
public:
    explicit FacebookService(ISocialSdk& sdk)
        : _sdk(sdk)
    {
    }

    void Initialize() override;

private:
    // Completion alone does not mean success, so this asks the SDK for its state before activating
    // the app.
    void InitCallback();

    ISocialSdk& _sdk;
};

} // namespace Quillmoor
