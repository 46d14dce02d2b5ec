// Reveals the text of its object one character at a time, in game time.
#pragma once

#include "Engine/Events/Stream.h"
#include "Engine/Scene/Component.h"

#include <string>
#include <vector>

namespace Engine {

class Text;

class Typewriter : public Component {
public:
    void DeclareFields(Fields& fields) override;

    // Starts from the first character, unless a reveal is running.
    void Play();
    // Shows everything at once, and reports no more characters.
    void Complete();
    bool IsPlaying() const { return _isPlaying; }

    // Spaces and punctuation too.
    const Stream<char16_t>& CharacterRendered() const { return _characterRendered; }

private:
    // The wait that follows any of these characters.
    struct Pause {
        std::u32string characters;
        float delay = 0;

        void DeclareFields(Fields& fields);
    };

    void Update() override;
    void OnDisable() override { Complete(); }
    Text& GetText() const;
    float DelayAfter(char32_t character) const;

    float _delay = 0.1f;
    std::vector<Pause> _pauses;

    Subject<char16_t> _characterRendered;
    double _nextAt = 0;
    bool _isPlaying = false;
};

} // namespace Engine
