// Each dialogue against the actors and callbacks that its script supplies.
#include "Check/Checks.h"
#include "Game/Adventure/Core/DialogueConfig.h"
#include "Game/Scenario/Scripts/PrologueScenarios.h"
#include "Game/Scenario/Scripts/TalkingScenarios.h"
#include "Game/Scenario/Scripts/Tutorial01.h"
#include "Game/Scenario/Scripts/Tutorial02.h"
#include "Game/Scenario/Scripts/Tutorial03.h"

#include <fmt/format.h>

namespace Quillmoor::Playtest {
namespace {

// Holds every scripted dialogue to what its script can serve: how many actors may speak and how
// many Callback frames it answers. CheckDialogues goes through the scripts by type and hands each
// dialogue to CheckDialogue with a Cast. The defaults stand for two actors and no callback, so a
// call names only what differs. When a script gains an actor or a callback, its entry here has to
// change with it.
struct Cast {
    // Frame types are compared with this as numbers: 2 admits types 0 and 1, and type 2 is
    // reported.
    int actors = 2;
    int callbacks = 0;
};

void CheckDialogue(Findings& findings, const DialogueConfig* dialogue, Cast cast = {})
{
    // A dialogue that is not set is passed over, not reported, so callers need not test for null.
    if (!dialogue) {
        return;
    }
    constexpr const char* KEY = "dialogueFrames";
    for (const auto& [type, text] : dialogue->DialogueFrames) {
        const int actor = static_cast<int>(type);
        findings.Require(actor < cast.actors, *dialogue, KEY, "its script supplies no " + EnumName(type));
        // Types below 0 have no speaker: they pass the actor test whatever the cast, and may go
        // without a text.
        findings.Require(actor < 0 || !text.IsEmpty(), *dialogue, KEY, "a spoken frame needs a text");
    }
    const auto callbacks =
        std::ranges::count(dialogue->DialogueFrames, DialogueFrameType::Callback, &DialogueFrame::Type);
    // The number must match exactly, since too few is as wrong as too many: with one callback
    // expected, both 0 and 2 are reported.
    findings.Require(callbacks == cast.callbacks, *dialogue, KEY,
                     fmt::format("its script supplies {} Callback frames, not {}", cast.callbacks, callbacks));
}

} // namespace

void CheckDialogues(Findings& findings)
{
    for (const auto* script : findings.Definitions<Tutorial01_ScenarioConfig>()) {
        CheckDialogue(findings, script->FoxHealDialogue, {.actors = 1});
    }
    for (const auto* script : findings.Definitions<Tutorial02_ScenarioConfig>()) {
        CheckDialogue(findings, script->EnemiesFirstMeetDialogue);
        CheckDialogue(findings, script->FirstDamageDialogue);
    }
    for (const auto* script : findings.Definitions<Tutorial03_ScenarioConfig>()) {
        CheckDialogue(findings, script->BatteriesMeetDialogue, {.actors = 3});
        CheckDialogue(findings, script->BatteriesKilledDialogue);
        CheckDialogue(findings, script->RabbitArcherDialogue, {.callbacks = 1});
    }
    // This script is asked only for a phrase to pick from; an empty list is the one thing
    // reported.
    for (const auto* script : findings.Definitions<Tutorial04_ScenarioConfig>()) {
        findings.Require(!script->EnemyRandomPhrases.empty(), *script, "enemyRandomPhrases", "there must be a phrase");
    }
    for (const auto* script : findings.Definitions<Shop_ScenarioConfig>()) {
        CheckDialogue(findings, script->FirstDialogue);
    }
    for (const auto* script : findings.Definitions<BossOddScientist_ScenarioConfig>()) {
        CheckDialogue(findings, script->FinalDialogueConfig);
        // The deck index plays no part in the check; each dialogue is held to the default cast.
        for (const auto& [deckIndex, dialogue] : script->Dialogues) {
            CheckDialogue(findings, dialogue);
        }
    }
    for (const auto* script : findings.Definitions<PrologueTutorialWithDoc_ScenarioConfig>()) {
        CheckDialogue(findings, script->Dialogue);
    }
    for (const auto* script : findings.Definitions<PrologueFinal_ScenarioConfig>()) {
        CheckDialogue(findings, script->Dialogue, {.callbacks = 2});
    }
}

} // namespace Quillmoor::Playtest
