// The places where a hosting web portal would be told that play runs or pauses, or that an advert may be shown.
#pragma once

namespace Quillmoor {

class WebService {
public:
    bool IsGameplayStarted() const { return _isGameplayStarted; }

    void GameplayStart() { _isGameplayStarted = true; }
    void GameplayStop() { _isGameplayStarted = false; }
    void ShowMidgameAd() {}

private:
    bool _isGameplayStarted = false;
};

} // namespace Quillmoor
