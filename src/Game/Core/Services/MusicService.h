// Decides what music plays.
#pragma once

namespace Quillmoor {

class CardsField;
class LocationStorageConfig;
class SessionService;
class LocationMusicLibrary;

class MusicService {
public:
    static constexpr int MAIN_CHANNEL = 0;
    static constexpr int SECOND_CHANNEL = 1;

    MusicService(const SessionService& sessionService, const LocationStorageConfig& locationStorageConfig);

    bool IsDanger() const { return _isDanger; }

    void PlayMainMenu();
    void PlayMap();
    void PlayGame();
    void PlayShop();
    void PlayDeath();
    void PlayDanger();
    void DisableDanger();
    // Danger begins with two open enemies and lasts until there are none.
    void ObserveDangerState(const CardsField& field);
    void PauseAll();

private:
    const LocationMusicLibrary& ChapterMusic() const;

    const SessionService& _sessionService;
    const LocationStorageConfig& _locationStorageConfig;
    bool _isDanger = false;
};

} // namespace Quillmoor
