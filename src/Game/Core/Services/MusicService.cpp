// Decides what music plays.
#include "Game/Core/Services/MusicService.h"

#include "Engine/Core/Random.h"
#include "Game/Adventure/Desk/CardsField.h"
#include "Game/Audio/Sounds.h"
#include "Game/Cards/Model/EnemyCard.h"
#include "Game/Core/SessionService.h"
#include "Game/Map/Configs/LocationStorageConfig.h"

namespace Quillmoor {

namespace {

// Loops one clip at a time on the main channel for each scene, and plays the danger music on the
// second. The chapter's own library supplies the map, stage, shop and danger clips, picked at
// random. _isDanger links the two channels: it stops the danger music from being started twice and
// tells DisableDanger whether there is anything to end.
constexpr int DANGEROUS_ENEMIES = 2;
constexpr float CROSS_FADE_DURATION = 1;

void Loop(const AudioClip* clip, int channel = MusicService::MAIN_CHANNEL)
{
    Audio().PlayMusic(clip, channel, true);
}

} // namespace

MusicService::MusicService(const SessionService& sessionService, const LocationStorageConfig& locationStorageConfig)
    : _sessionService(sessionService)
    , _locationStorageConfig(locationStorageConfig)
{
}

void MusicService::PlayMainMenu()
{
    Loop(Audio().Musics().MainMenu);
}

void MusicService::PlayMap()
{
    Loop(Random::Pick(ChapterMusic().Map));
}

void MusicService::PlayGame()
{
    Loop(Random::Pick(ChapterMusic().Game));
    _isDanger = false;
}

void MusicService::PlayShop()
{
    Loop(Random::Pick(ChapterMusic().Shop));
    _isDanger = false;
}

void MusicService::PlayDeath()
{
    Loop(Audio().Musics().Death);
}

void MusicService::PlayDanger()
{
    Loop(Random::Pick(ChapterMusic().Danger), SECOND_CHANNEL);
    _isDanger = true;
}

void MusicService::DisableDanger()
{
    // ObserveDangerState comes here whenever no enemy is open; without this test each such call
    // would resume the main channel again.
    if (_isDanger) {
        Audio().ResumeMusicChannel(MAIN_CHANNEL, CROSS_FADE_DURATION);
        _isDanger = false;
    }
}

void MusicService::ObserveDangerState(const CardsField& field)
{
    if (!field.Desk) {
        return;
    }
    const auto openEnemies = std::ranges::count_if(field.Desk->Container().GetCards(), [](const Ref<BaseCard>& card) {
        return card->IsOpen() && dynamic_cast<const EnemyCard*>(card.Get());
    });
    // From calm, one open enemy changes nothing and two start the danger music. When the count
    // then falls from 2 to 1, neither branch runs and the music goes on; at 0 it ends.
    if (openEnemies == 0) {
        DisableDanger();
    } else if (!_isDanger && openEnemies >= DANGEROUS_ENEMIES) {
        PlayDanger();
    }
}

void MusicService::PauseAll()
{
    Audio().PauseAllMusic();
}

const LocationMusicLibrary& MusicService::ChapterMusic() const
{
    const int chapter = _sessionService.SessionNavigator().LocationIndex();
    const LocationMusicLibrary* own = _locationStorageConfig.GetLocationVariants(chapter).Music;
    // The default library replaces the chapter's as a whole, not list by list.
    return own ? *own : *Audio().Musics().DefaultLocationMusic;
}

} // namespace Quillmoor
