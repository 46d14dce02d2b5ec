// Dialogues and monologues: cards speak in turn above the dimmed board. Each must outlive its run.
#pragma once

#include "Game/Adventure/Core/DialogueConfig.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Quillmoor {

class BlackScenarioTint;
class DialogueScreenUI;
class IDialogueCardActor;

// Lets a script act in the middle of a conversation.
using DialogueCallback = std::function<Task<>(CancellationToken)>;
using DialogueActors = std::vector<IDialogueCardActor*>;
using DialogueCallbacks = std::vector<DialogueCallback>;

class Speech {
protected:
    Speech(BlackScenarioTint& blackTint, DialogueScreenUI& dialogueScreen);

    // Ends when the player has clicked through the line.
    Task<> Speak(IDialogueCardActor& actor, LocalizedString text);

private:
    BlackScenarioTint& _blackTint;
    DialogueScreenUI& _dialogueScreen;
};

class Dialogue : Speech {
public:
    Dialogue(const DialogueConfig& config, DialogueActors actors, DialogueCallbacks callbacks,
             BlackScenarioTint& blackTint, DialogueScreenUI& dialogueScreen);

    // Whether it has every actor and callback that its frames ask for, and so can run without an error.
    bool IsFullyCast() const;
    // Cancelling ends it quietly before the next frame.
    Task<> Execute(CancellationToken token = {});

private:
    const DialogueCallback& CallbackAt(std::size_t index) const;
    IDialogueCardActor& ActorFor(DialogueFrameType type) const;

    const DialogueConfig& _config;
    DialogueActors _actors;
    DialogueCallbacks _callbacks;
};

class Monologue : Speech {
public:
    Monologue(IDialogueCardActor& actor, std::vector<LocalizedString> phrases, BlackScenarioTint& blackTint,
              DialogueScreenUI& dialogueScreen);

    Task<> Execute(CancellationToken token = {});

private:
    IDialogueCardActor& _actor;
    std::vector<LocalizedString> _phrases;
};

// Raises std::invalid_argument for anything missing but the callbacks.
class DialogueFactory {
public:
    explicit DialogueFactory(Container& container);

    std::unique_ptr<Dialogue> Create(const DialogueConfig* config, std::optional<DialogueActors> actors,
                                     DialogueCallbacks callbacks = {}) const;
    std::unique_ptr<Monologue> CreateMonologue(IDialogueCardActor* actor,
                                               std::optional<std::vector<LocalizedString>> phrases) const;

private:
    Container& _container;
};

} // namespace Quillmoor
