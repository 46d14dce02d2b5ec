// The states of an animator, and the parameters that move it between them.
#pragma once

#include "Engine/Animation/AnimatorKey.h"
#include "Engine/Assets/Asset.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class AnimationClip;
class FieldValue;

class AnimatorController : public Asset {
public:
    // Triggers and booleans are numbers too: 0 or 1.
    struct Parameter {
        AnimatorKey key;
        float initial = 0;
        bool isTrigger = false;
    };

    struct Condition {
        std::size_t parameter = 0;
        bool wantsAbove = true;
        float threshold = 0.5f;
    };

    struct Transition {
        std::size_t to = 0;
        std::vector<Condition> conditions;
        bool waitsForEnd = false; // Until the clip has played through; always so without conditions.
        float fade = 0.1f;
        bool canRestart = true; // Whether it may leave the very state that it leads to.
    };

    struct State {
        std::string name;
        const AnimationClip* clip = nullptr; // None: the rest pose.
        std::optional<std::size_t> offset;   // The parameter that shifts a loop by a share of its length.
        std::vector<Transition> transitions; // In order of precedence; those from any state come first.
    };

    // While its conditions hold, its clip has the last word on the objects that it animates, whatever state plays,
    // on that state's clock.
    struct Overlay {
        const AnimationClip* clip = nullptr;
        std::vector<Condition> conditions;
        float fade = 0.1f; // As it comes and as it goes.
    };

    void DeclareFields(Fields& fields) override;

    const std::vector<Parameter>& Parameters() const { return _parameters; }
    // An animator starts in the first.
    const std::vector<State>& States() const { return _states; }
    // In order of precedence: a later one takes over from an earlier.
    const std::vector<Overlay>& Overlays() const { return _overlays; }
    std::optional<std::size_t> FindParameter(AnimatorKey key) const;
    // Raises a ContentError at `place` when there is none of that name.
    std::size_t StateNamed(std::string_view name, const FieldValue& place) const;

private:
    std::size_t ParameterNamed(std::string_view name, const FieldValue& place) const;
    void ReadParameters(Fields& fields);
    void ReadTransitions(const FieldValue& list, State& state) const;
    void ReadOverlays(const FieldValue& list);
    std::vector<Condition> ReadConditions(const FieldValue& list) const;
    Condition ReadCondition(const FieldValue& value) const;
    bool NamesTrigger(const std::vector<Condition>& conditions) const;

    std::vector<Parameter> _parameters;
    std::vector<State> _states;
    std::vector<Overlay> _overlays;
};

} // namespace Engine
