// Reads a controller, resolving its names to indices.
#include "Engine/Animation/AnimatorController.h"

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Assets/Fields.h"

#include <sstream>

namespace Engine {

// Turns a controller's content into vectors of parameters, states and overlays, in which names
// have become indices. The order of reading matters: offsets and conditions look up parameters, so
// those come first, and transitions look up states, so they wait until the loop over the states is
// done. Overlays need only the parameters and come last. The lookups report a missing name at the
// value that gave it, so a mistake in content ends the reading with its place in the file.
void AnimatorController::DeclareFields(Fields& fields)
{
    ReadParameters(fields);

    // Transitions may lead to later states, so they are read once every state has its name.
    std::vector<std::optional<FieldValue>> transitions;
    for (const FieldValue& item : fields.Take("states", true)->Items()) {
        // The reference holds only until the next emplace_back may move the vector, so it is not
        // kept beyond this round.
        State& state = _states.emplace_back();
        Fields stateFields(item);
        stateFields.Required("name", state.name);
        stateFields.Optional("clip", state.clip);
        if (const std::optional<FieldValue> offset = stateFields.Take("offset", false)) {
            state.offset = ParameterNamed(offset->Text(), *offset);
        }
        // Pushed even when the state has no transitions, so that transitions[i] stays the list of
        // _states[i].
        transitions.push_back(stateFields.Take("transitions", false));
        stateFields.RefuseUnknownKeys();
    }
    if (_states.empty()) {
        fields.Fail("states", "expected at least one state");
    }

    // The shared list is read anew for each state, ahead of the state's own, which gives it
    // precedence. With one transition here and two in a state, that state ends up with three, the
    // shared one at index 0.
    const std::optional<FieldValue> anyState = fields.Take("anyState", false);
    for (std::size_t i = 0; i < _states.size(); ++i) {
        for (const std::optional<FieldValue>& list : {anyState, transitions[i]}) {
            if (list) {
                ReadTransitions(*list, _states[i]);
            }
        }
    }
    if (const std::optional<FieldValue> overlays = fields.Take("overlays", false)) {
        ReadOverlays(*overlays);
    }
}

std::optional<std::size_t> AnimatorController::FindParameter(AnimatorKey key) const
{
    const auto found = std::ranges::find(_parameters, key, &Parameter::key);
    // Without a match this is empty rather than an error, unlike in ParameterNamed. The index is
    // the distance from the start, so the order of _parameters must not change once indices have
    // been handed out.
    return found == _parameters.end() ? std::nullopt : std::optional<std::size_t>(found - _parameters.begin());
}

// Compares the names in order, so the first state of a given name is the one found. It sees only
// states already read.
std::size_t AnimatorController::StateNamed(std::string_view name, const FieldValue& place) const
{
    const auto found = std::ranges::find(_states, name, &State::name);
    if (found == _states.end()) {
        place.Fail("there is no state " + std::string(name));
    }
    return static_cast<std::size_t>(found - _states.begin());
}

std::size_t AnimatorController::ParameterNamed(std::string_view name, const FieldValue& place) const
{
    // Parameters keep no text, only keys, so the name is hashed the same way and the hashes are
    // compared.
    const std::optional<std::size_t> found = FindParameter(AnimatorKey(name));
    if (!found) {
        place.Fail("there is no parameter " + std::string(name));
    }
    return *found;
}

// Indices run through triggers, then booleans, then floats. Two triggers, one boolean and one
// float get 0 and 1, 2, and 3.
void AnimatorController::ReadParameters(Fields& fields)
{
    std::vector<std::string> triggers;
    fields("triggers", triggers);
    for (const std::string& name : triggers) {
        // A trigger starts at 0, not set. It has no initial value in content, which is why
        // triggers are a plain list of names while the other two are maps.
        _parameters.push_back({AnimatorKey(name), 0, true});
    }
    if (const std::optional<FieldValue> booleans = fields.Take("booleans", false)) {
        for (const FieldValue& member : booleans->Members()) {
            bool initial = false;
            ReadField(member, initial);
            _parameters.push_back({AnimatorKey(member.Key()), initial ? 1.0f : 0.0f});
        }
    }
    if (const std::optional<FieldValue> floats = fields.Take("floats", false)) {
        for (const FieldValue& member : floats->Members()) {
            _parameters.push_back({AnimatorKey(member.Key()), static_cast<float>(member.Number())});
        }
    }
}

// Appends to the state, so calling it twice joins the lists in the order of the calls.
void AnimatorController::ReadTransitions(const FieldValue& list, State& state) const
{
    for (const FieldValue& item : list.Items()) {
        Transition& transition = state.transitions.emplace_back();
        Fields fields(item);
        const FieldValue to = *fields.Take("to", true);
        transition.to = StateNamed(to.Text(), to);
        if (const std::optional<FieldValue> conditions = fields.Take("when", false)) {
            transition.conditions = ReadConditions(*conditions);
        }
        fields("atEnd", transition.waitsForEnd);
        fields("fade", transition.fade);
        fields.RefuseUnknownKeys();
        // Must follow the reading of both "when" and "atEnd". A transition with no conditions
        // waits for the end even if content says "atEnd: false", since nothing else would hold it
        // back.
        transition.waitsForEnd = transition.waitsForEnd || transition.conditions.empty();

        // A boolean or a float goes on holding, and would start its state afresh in every frame.
        transition.canRestart = transition.waitsForEnd || NamesTrigger(transition.conditions);
    }
}

void AnimatorController::ReadOverlays(const FieldValue& list)
{
    for (const FieldValue& item : list.Items()) {
        Overlay& overlay = _overlays.emplace_back();
        Fields fields(item);
        fields.Required("clip", overlay.clip);
        // Kept as a value of its own so that the failure below can point at the conditions.
        const FieldValue conditions = *fields.Take("when", true);
        overlay.conditions = ReadConditions(conditions);
        fields("fade", overlay.fade);
        fields.RefuseUnknownKeys();

        // Nothing takes a trigger from an overlay, which would then hold until a transition did.
        if (NamesTrigger(overlay.conditions)) {
            conditions.Fail("an overlay holds while its conditions do, and cannot wait for a trigger");
        }
    }
}

bool AnimatorController::NamesTrigger(const std::vector<Condition>& conditions) const
{
    // One trigger among several conditions is enough, and "not Name" counts as well.
    return std::ranges::any_of(conditions, [this](Condition c) { return _parameters[c.parameter].isTrigger; });
}

std::vector<AnimatorController::Condition> AnimatorController::ReadConditions(const FieldValue& list) const
{
    std::vector<Condition> conditions;
    for (const FieldValue& condition : list.Items()) {
        conditions.push_back(ReadCondition(condition));
    }
    return conditions;
}

// "Name", "not Name", "Name < 0.5" or "Name > 0.5".
AnimatorController::Condition AnimatorController::ReadCondition(const FieldValue& value) const
{
    // "Speed > 0.7" gives first "Speed", second ">" and a threshold of 0.7. "Grounded" alone
    // leaves second empty.
    std::istringstream words(value.Text());
    std::string first;
    std::string second;
    words >> first >> second;

    Condition condition;
    // An unknown name fails here, before the form of the condition is judged.
    condition.parameter = ParameterNamed(first == "not" ? second : first, value);
    // "not Grounded" and "Speed < 0.5" want the value below the threshold; the other forms want it
    // above.
    condition.wantsAbove = first != "not" && second != "<";
    // The number is read only after "<" or ">". Otherwise the threshold keeps its default of 0.5,
    // which lies between the 0 and 1 of booleans and triggers.
    const bool isComparison = (second == "<" || second == ">") && words >> condition.threshold;
    // The text must also be used up: "Speed > 0.7 x" leaves a word over and fails, as does "Speed
    // = 1", whose second word fits no form.
    if (!(isComparison || first == "not" || second.empty()) || !words.eof()) {
        value.Fail("cannot read the condition " + value.Text());
    }
    return condition;
}

} // namespace Engine
