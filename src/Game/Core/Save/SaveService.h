// Starts, continues and saves the one run.
#pragma once

namespace Quillmoor {

class SaveStorage;
class SessionService;

class SaveService {
public:
    SaveService(SessionService& sessionService, SaveStorage& saveStorage);

    void StartNewGame();
    bool CanContinueGame() const;
    // A record that cannot be read or played is logged and left as it is, and nothing else happens.
    void ContinueGame();
    void SaveGame();

private:
    static constexpr int SLOT = 0;

    SessionService& _sessionService;
    SaveStorage& _saveStorage;
};

} // namespace Quillmoor
