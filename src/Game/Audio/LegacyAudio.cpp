// What remains of the earlier campaign interface's sound.
#include "Game/Audio/LegacyAudio.h"

#include "Engine/Assets/Fields.h"
#include "Engine/Async/Waits.h"

namespace Quillmoor {

using namespace Engine;

// Reads the clips of an interface sound library, and the settings of a level music component that
// waits but plays nothing. Every clip in both is read as optional. Start launches the wait and
// returns without awaiting it.
void AudioLibraryUI::DeclareFields(Fields& fields)
{
    fields.Optional("alarmIncomingWave", _alarmIncomingWave);
    fields.Optional("basicClick", _basicClick);
    fields.Optional("basicClickBack", _basicClickBack);
    fields.Optional("basicClickNext", _basicClickNext);
    fields.Optional("hudExpanding", _hudExpanding);
    fields.Optional("rejectedClick", _rejectedClick);
    fields.Optional("gameSpeedSettingsSlow", _gameSpeedSettingsSlow);
    fields.Optional("gameSpeedSettingsNormal", _gameSpeedSettingsNormal);
    fields.Optional("gameSpeedSettingsFast", _gameSpeedSettingsFast);
}

void LevelMusicController::DeclareFields(Fields& fields)
{
    fields("musicStartTime", musicStartTime);
    fields("typeOfLevelMusic", typeOfLevelMusic);
    fields("levelMusicNumber", levelMusicNumber);
    fields.Optional("musicClip", musicClip);
}

void LevelMusicController::Start()
{
    // Start returns no task, so nobody can await this one; Forget lets it run by itself.
    WaitForMusicStart().Forget();
}

Task<> LevelMusicController::WaitForMusicStart()
{
    // The task ends with this wait, so musicStartTime decides only how long it lives.
    co_await Delay(musicStartTime);
}

} // namespace Quillmoor
