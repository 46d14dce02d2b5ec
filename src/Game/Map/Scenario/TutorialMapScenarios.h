// The two map scripts that point the player to a chapter's first point.
#pragma once

#include "Engine/Localization/LocalizedString.h"
#include "Game/Map/Scenario/MapScenario.h"

namespace Engine {
class AudioClip;
}

namespace Quillmoor {

class MapService;
class MapTutorialScreenUI;
class SessionService;

class TutorialMapScenarioConfig : public BaseMapScenarioConfig {
public:
    const AudioClip* NarratorClip_01 = nullptr;
    LocalizedString Narrator_01;
    LocalizedString Tips_01;
    const AudioClip* NarratorClip_02 = nullptr;
    LocalizedString Narrator_02;

    void DeclareFields(Fields& fields) override;
    std::unique_ptr<IMapScenario> BuildScenario(Container& container) const override;
};

class TutorialPrologueMapScenarioConfig : public BaseMapScenarioConfig {
public:
    LocalizedString Tips_01;

    void DeclareFields(Fields& fields) override;
    std::unique_ptr<IMapScenario> BuildScenario(Container& container) const override;
};

// Shows the pointer and a tip at the entry, and takes them away when the player has chosen.
class PointingMapScenario : public BaseMapScenario {
public:
    Task<> PathNodeSelected() override;

protected:
    PointingMapScenario(MapTutorialScreenUI& tutorScreen, SessionService& sessionService, MapService& mapService);

    int PointIndex() const;
    bool IsAtEntry() const;
    void PointAtFirstPoint(const LocalizedString& tip);

    MapTutorialScreenUI& _tutorScreen;

private:
    SessionService& _sessionService;
    MapService& _mapService;
};

// Opens the story with the narrator, who speaks again after the first stage.
class TutorialMapScenario : public PointingMapScenario {
public:
    TutorialMapScenario(const TutorialMapScenarioConfig& config, MapTutorialScreenUI& tutorScreen,
                        SessionService& sessionService, MapService& mapService);

    Task<> MapInitialized() override;

private:
    void Narrate(const AudioClip* clip, const LocalizedString& text);

    const TutorialMapScenarioConfig& _config;
};

class TutorialPrologueMapScenario : public PointingMapScenario {
public:
    TutorialPrologueMapScenario(const TutorialPrologueMapScenarioConfig& config, MapTutorialScreenUI& tutorScreen,
                                SessionService& sessionService, MapService& mapService);

    Task<> MapInitialized() override;

private:
    const TutorialPrologueMapScenarioConfig& _config;
};

} // namespace Quillmoor
