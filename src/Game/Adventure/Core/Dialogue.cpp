// Dialogues and monologues: cards speak in turn above the dimmed board.
#include "Game/Adventure/Core/Dialogue.h"

#include "Engine/Injection/Container.h"
#include "Game/Cards/Model/IDialogueCardActor.h"
#include "Game/Scenario/BlackScenarioTint.h"
#include "Game/Scenario/DialogueScreenUI.h"

#include <fmt/core.h>

#include <stdexcept>

namespace Quillmoor {

// Dialogue and Monologue play their lines one after another, each awaiting Speak, which dims the
// board, raises the speaker and waits for the screen. DialogueFactory checks the arguments and
// lets the container add the tint and the screen. The config and the actors are not owned, so they
// must last until the run ends.
Speech::Speech(BlackScenarioTint& blackTint, DialogueScreenUI& dialogueScreen)
    : _blackTint(blackTint)
    , _dialogueScreen(dialogueScreen)
{
}

Task<> Speech::Speak(IDialogueCardActor& actor, LocalizedString text)
{
    _blackTint.ShowDialogueTint();
    actor.SetOnTopRender(true);
    co_await _dialogueScreen.Show(std::move(text), actor.VoiceConfig(), actor.DialogueWorldPosition());
    actor.SetOnTopRender(false);
    // The tint goes after every line, not just the last, so a callback between two lines runs
    // without the tint shown by Speak.
    _blackTint.Hide();
}

Dialogue::Dialogue(const DialogueConfig& config, DialogueActors actors, DialogueCallbacks callbacks,
                   BlackScenarioTint& blackTint, DialogueScreenUI& dialogueScreen)
    : Speech(blackTint, dialogueScreen)
    , _config(config)
    , _actors(std::move(actors))
    , _callbacks(std::move(callbacks))
{
}

// Walks the frames as Execute does, counting callbacks in the same way; a change to one needs the
// same change in the other. Frames Actor_02, Callback, Callback need a second actor that is not
// null and two callbacks.
bool Dialogue::IsFullyCast() const
{
    const auto has = [](const auto& list, std::size_t index) { return index < list.size() && list[index]; };
    std::size_t callbackIndex = 0;
    return std::ranges::all_of(_config.DialogueFrames, [&](const DialogueFrame& frame) {
        if (frame.Type == DialogueFrameType::Callback) {
            return has(_callbacks, callbackIndex++);
        }
        return frame.Type == DialogueFrameType::Narrator || has(_actors, static_cast<std::size_t>(frame.Type));
    });
}

Task<> Dialogue::Execute(CancellationToken token)
{
    std::size_t callbackIndex = 0;
    for (const DialogueFrame& frame : _config.DialogueFrames) {
        // Cancelling does not cut off a line in progress, as the token is looked at only between
        // frames. A callback receives the token and can react sooner.
        if (token.IsCancelled()) {
            break;
        }
        if (frame.Type == DialogueFrameType::Callback) {
            // Callbacks are used up in order: the first Callback frame takes index 0, the second
            // index 1.
            co_await CallbackAt(callbackIndex++)(token);
        } else if (frame.Type != DialogueFrameType::Narrator) {
            co_await Speak(ActorFor(frame.Type), frame.String);
        }
    }
}

const DialogueCallback& Dialogue::CallbackAt(std::size_t index) const
{
    if (index >= _callbacks.size()) {
        throw std::out_of_range("Callback dialogue index is out of range");
    }
    // An empty std::function would throw std::bad_function_call when called; this names the cause
    // instead.
    if (!_callbacks[index]) {
        throw std::logic_error("Dialogue callback cannot be null");
    }
    return _callbacks[index];
}

IDialogueCardActor& Dialogue::ActorFor(DialogueFrameType type) const
{
    // An index beyond the cast makes at() throw std::out_of_range, so only a null entry is left to
    // test.
    IDialogueCardActor* actor = _actors.at(static_cast<std::size_t>(type));
    if (!actor) {
        throw std::logic_error(fmt::format("Dialogue actor {0} is null", EnumName(type)));
    }
    return *actor;
}

Monologue::Monologue(IDialogueCardActor& actor, std::vector<LocalizedString> phrases, BlackScenarioTint& blackTint,
                     DialogueScreenUI& dialogueScreen)
    : Speech(blackTint, dialogueScreen)
    , _actor(actor)
    , _phrases(std::move(phrases))
{
}

Task<> Monologue::Execute(CancellationToken token)
{
    for (const LocalizedString& phrase : _phrases) {
        if (token.IsCancelled()) {
            break;
        }
        // Speak takes its text by value, so the phrase is copied and the list stays whole for
        // another run.
        co_await Speak(_actor, phrase);
    }
}

DialogueFactory::DialogueFactory(Container& container)
    : _container(container)
{
}

std::unique_ptr<Dialogue> DialogueFactory::Create(const DialogueConfig* config, std::optional<DialogueActors> actors,
                                                  DialogueCallbacks callbacks) const
{
    if (!config) {
        // The gap is where its name would stand.
        throw std::invalid_argument("Dialog config  cannot be null");
    }
    // Only a missing list is refused. An empty cast passes and fails later, at the first frame
    // that needs an actor.
    if (!actors) {
        throw std::invalid_argument("Actors array cannot be null");
    }
    return _container.Create<Dialogue>(*config, std::move(*actors), std::move(callbacks));
}

std::unique_ptr<Monologue> DialogueFactory::CreateMonologue(IDialogueCardActor* actor,
                                                            std::optional<std::vector<LocalizedString>> phrases) const
{
    if (!actor) {
        throw std::invalid_argument("Actor cannot be null");
    }
    if (!phrases) {
        throw std::invalid_argument("Phrases cannot be null");
    }
    return _container.Create<Monologue>(*actor, std::move(*phrases));
}

} // namespace Quillmoor
