// Reveals the text of its object one character at a time, in game time.
#include "Engine/Text/Typewriter.h"

#include "Engine/Assets/Fields.h"
#include "Engine/Core/Time.h"
#include "Engine/Text/Text.h"

namespace Engine {

// Shows the characters of the Text on the same object one after another by raising its count of
// visible characters. Play() hides them all and sets the time for the first, Update() reveals
// those whose time has come, and Complete() ends the run and shows everything. The characters of a
// pause go through the rich text parser, so tags among them are not taken as characters.
void Typewriter::Pause::DeclareFields(Fields& fields)
{
    std::string text;
    fields.Required("characters", text);
    fields.Required("delay", delay);
    for (const RichCharacter& character : ParseRichText(text).characters) {
        characters += character.code;
    }
}

void Typewriter::DeclareFields(Fields& fields)
{
    fields("delay", _delay);
    fields("pauses", _pauses);
}

void Typewriter::Play()
{
    if (!_isPlaying && !GetText().Characters().empty()) {
        GetText().SetVisibleCharacters(0);
        _nextAt = Time::Now() + _delay;
        _isPlaying = true;
    }
}

void Typewriter::Complete()
{
    // Outside a run this does nothing, so a visible count set by other code stays.
    if (std::exchange(_isPlaying, false)) {
        GetText().SetVisibleCharacters(Text::ALL_CHARACTERS);
    }
}

void Typewriter::Update()
{
    while (_isPlaying && Time::Now() + Time::TOLERANCE >= _nextAt) {
        Text& text = GetText();
        const int shown = text.VisibleCharacters();
        const auto count = std::ssize(text.Characters());
        // A change of language can shorten the text under way.
        if (shown >= count) {
            Complete();
            return;
        }

        const char32_t character = text.Characters()[static_cast<std::size_t>(shown)].code;
        text.SetVisibleCharacters(shown + 1);
        // Counting from the planned time rather than from now keeps the pace in slow frames:
        // planned for 1.0 with a delay of 0.1, an update at 1.25 reveals three characters.
        _nextAt += DelayAfter(character);
        if (shown + 1 == count) {
            Complete();
        }
        _characterRendered.Fire(static_cast<char16_t>(character));
    }
}

Text& Typewriter::GetText() const
{
    Text* text = Object().GetComponent<Text>();
    if (!text) {
        throw std::logic_error("The typewriter on " + Object().Name() + " has no Text beside it");
    }
    return *text;
}

float Typewriter::DelayAfter(char32_t character) const
{
    // The first pause that lists the character wins, so their order matters.
    for (const Pause& pause : _pauses) {
        if (pause.characters.find(character) != std::u32string::npos) {
            return pause.delay;
        }
    }
    return _delay;
}

} // namespace Engine
