// Starts, continues and saves the one run.
#include "Game/Core/Save/SaveService.h"

#include "Engine/Core/Log.h"
#include "Game/Core/Save/SaveStorage.h"
#include "Game/Core/SessionService.h"

namespace Quillmoor {

// Passes the run between the session and one storage slot. Continuing has two gates: the storage
// must be able to read the record, then the session must find no fault in it, and only then is it
// loaded.
SaveService::SaveService(SessionService& sessionService, SaveStorage& saveStorage)
    : _sessionService(sessionService)
    , _saveStorage(saveStorage)
{
}

void SaveService::StartNewGame()
{
    _sessionService.StartNewGame();
}

bool SaveService::CanContinueGame() const
{
    // This asks only whether the slot exists, so ContinueGame may still turn the run down.
    return _saveStorage.HasSlot(SLOT);
}

void SaveService::ContinueGame()
{
    SaveData data;
    if (!_saveStorage.TryLoadSlotData(SLOT, data)) {
        // The storage has already logged the reason.
        return;
    }
    if (const std::optional<std::string> fault = _sessionService.FindFault(data)) {
        Log::Warning("The saved run could not be read: {}", *fault);
        return;
    }
    _sessionService.LoadGame(data);
}

void SaveService::SaveGame()
{
    _saveStorage.TrySaveSlotData(_sessionService.GetSaveData(), SLOT);
}

} // namespace Quillmoor
