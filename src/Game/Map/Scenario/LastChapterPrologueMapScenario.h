// The map script that marks the end of the story with a message box, before the endless last chapter.
#pragma once

#include "Game/Map/Scenario/MapScenario.h"
#include "Game/Menu/PrologueMessageBoxUI.h"

namespace Quillmoor {

// Pairs a configuration, which carries the message box template, with the script built from it.
// BuildScenario hands the configuration itself to the script, and the container supplies the
// services. The script overrides only MapInitialized, so it does not delay the pawn once a point
// is chosen.
class AnalyticService;
class IGameUI;
class IInputService;
class LinkFollowService;
class MapService;
class SessionService;

class LastChapterPrologueMapScenarioConfig : public BaseMapScenarioConfig {
public:
    Template<PrologueMessageBoxUI> FinishedPrologueMessageBox;

    void DeclareFields(Fields& fields) override;
    std::unique_ptr<IMapScenario> BuildScenario(Container& container) const override;
};

class LastChapterPrologueMapScenario : public BaseMapScenario {
public:
    LastChapterPrologueMapScenario(const LastChapterPrologueMapScenarioConfig& config, SessionService& sessionService,
                                   MapService& mapService, IGameUI& gameUI, IInputService& inputService,
                                   LinkFollowService& linkFollowService, AnalyticService& analyticService);

    Task<> MapInitialized() override;

private:
    void OnAnswer(PrologueMessageBoxUI& box, PrologueMessageBoxUI::Result result);

    // Kept by reference and not copied, so the configuration has to outlive the script.
    const LastChapterPrologueMapScenarioConfig& _config;
    SessionService& _sessionService;
    MapService& _mapService;
    IGameUI& _gameUI;
    IInputService& _inputService;
    LinkFollowService& _linkFollowService;
    AnalyticService& _analyticService;
    // Shared by the waiting coroutine and OnAnswer; it is a member because the answer arrives in a
    // separate call.
    bool _shouldContinue = false;
};

} // namespace Quillmoor
