// Loads the settings: whatever is stored, the ones in force afterwards are on offer, and are what is written back.
#include "Fuzzing.h"
#include "Game/Core/Settings/SettingsSaverLoader.h"

namespace Quillmoor::Fuzz {
namespace {

// Writes one input to the preferences under the settings key, has the loader read it and steps the
// game before judging the outcome. The checks then look at the same settings from three sides: the
// selections in the containers, the volumes in force and the data read back from storage. A check
// that fails aborts the process through Require, so the order of the checks decides which promise
// is reported.
void Try(RunningGame& game, std::string_view record)
{
    const std::string key = SaveStorage::GetSettingsPath();
    auto& store = game.Service<Preferences>();
    store.SetString(key, record);
    game.Service<SettingsSaverLoader>().Load();
    game.Step();

    const auto& settings = game.Service<SettingsService>();
    Require(settings.GetResolutionsContainer().HasSelection() && settings.GetDisplayModeContainer().HasSelection() &&
                settings.GetMaxFPSContainer().HasSelection() && settings.GetLocalesContainer().HasSelection(),
            "every choice is one that the settings screen offers");
    const SettingsData& data = settings.CurrentData();
    for (const float volume : {data.SoundVolume, data.MusicVolume, data.DialoguesVolume, data.NarratorVolume}) {
        Require(volume >= 0 && volume <= 1, "every volume is within its slider");
    }

    // An optional that is still empty after the call is unequal to any SettingsData, so a record
    // that cannot be read back fails the comparison as well.
    std::optional<SettingsData> stored;
    game.Service<SaveStorage>().TryLoadSettingsData(stored);
    Require(stored == data, "the store holds the settings in force");
    Require(Log::ErrorCount() == 0, "no error is logged");
}

} // namespace
} // namespace Quillmoor::Fuzz

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    static Quillmoor::Fuzz::RunningGame game;
    Quillmoor::Fuzz::Try(game, {data, size});
    return 0;
}
