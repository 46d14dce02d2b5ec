// Starts the social network's SDK.
#include "Game/Core/Services/FacebookService.h"

#include "Engine/Core/Log.h"
#include "Game/Common.h"

namespace Quillmoor {

// Activates the app at once if the SDK already reports itself initialized; otherwise starts the
// SDK and leaves the activation to InitCallback.
void LoggingSocialSdk::Init(std::function<void()> onComplete, std::function<void(bool)>)
{
    // Set before the callback, since InitCallback asks IsInitialized again and would otherwise log
    // a failure.
    _isInitialized = true;
    onComplete();
}

void LoggingSocialSdk::ActivateApp()
{
    Log::Info("The app's activation goes only to this log");
}

void FacebookService::Initialize()
{
    if (_sdk.IsInitialized()) {
        _sdk.ActivateApp();
        Log::Info("Already initialized the Facebook SDK");
    } else {
        _sdk.Init([this] { InitCallback(); }, [](bool) {});
        // LoggingSocialSdk calls back inside Init, so with it the success line is logged before
        // this one.
        Log::Info("Start Initialized the Facebook SDK");
    }
}

void FacebookService::InitCallback()
{
    if (_sdk.IsInitialized()) {
        _sdk.ActivateApp();
        Log::Info("Success Facebook SDK");
    } else {
        Log::Warning("Failed to Initialize the Facebook SDK");
    }
}

} // namespace Quillmoor
