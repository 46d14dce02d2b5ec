// A stage fixture that sits through scripts: it clicks through every line, and notes who spoke it.
#pragma once

#include "Engine/Assets/Content.h"
#include "Engine/Core/Log.h"
#include "Engine/Graphics/Renderer.h"
#include "Game/Adventure/Core/DialogueConfig.h"
#include "Game/Cards/Model/ObjectLayers.h"
#include "Game/Localization/TextLocalizator.h"
#include "Game/Scenario/BlackScenarioTint.h"
#include "Support/StageTest.h"

#include <fmt/format.h>

#include <sstream>

class ScriptTest : public StageTest {
protected:
    // Decks are written as in a board, but all are dealt face down. Each runs the script.
    void EnterScript(const std::string& script, const std::string& decks, const std::string& board = "| | hp10")
    {
        const std::string deckStart =
            "\n  - type: Configs/Game/PredefinedAdventurePointDeckConfig\n    scenarioConfig: " + script +
            "\n    cards:";
        std::string point = "type: Configs/Game/AdventurePointConfig\nfield: templates/fields/edge\ndecks:" + deckStart;
        std::istringstream words(decks);
        int cell = 0;
        for (std::string word; words >> word; ++cell) {
            if (word == ";") {
                point += deckStart;
                cell = -1;
            } else if (word != ".") {
                point += fmt::format("\n      - {{cardConfig: {}, indexOnDesk: {}}}", NameOf(word), cell);
            }
        }
        EnterPoint(point, board);
    }

    // Lets the script run until it has been quiet for so long. Gives the place of each line's speaker.
    std::string Watch(float quietSeconds = 3)
    {
        std::string speakers;
        for (float quiet = 0; quiet < quietSeconds; quiet += 0.1f) {
            Pass(0.1f);
            if (IsSpeaking()) {
                EXPECT_TRUE(IsDimmed());
                speakers += Raised();
                FinishLine();
                quiet = 0;
            }
        }
        return speakers;
    }

    // What Watch gives for one of the game's dialogues with this cast.
    std::string Lines(const std::string& dialogue, const std::vector<std::string>& cast)
    {
        std::string speakers;
        for (const auto& frame : content.Load<Quillmoor::DialogueConfig>("dialogue/" + dialogue).DialogueFrames) {
            if (frame.Type >= Quillmoor::DialogueFrameType::Actor_01) {
                speakers += cast.at(static_cast<std::size_t>(frame.Type)) + " ";
            }
        }
        return speakers;
    }

    // Makes the moves, sitting through what follows each.
    std::string PlayAndWatch(const std::string& moves)
    {
        std::string speakers;
        std::istringstream words(moves);
        for (std::string move; words >> move;) {
            Play(move);
            speakers += Watch();
        }
        return speakers;
    }

    void FinishLine()
    {
        Pass(0.05f);
        const bool isRevealing = Line().TextMesh().VisibleCharacters() < std::ssize(Line().TextMesh().Characters());
        for (int clicks = isRevealing ? 2 : 1; clicks > 0; --clicks) {
            pointer.Click(Engine::Vec2(5, 5));
        }
    }

    // The places of the cards that are drawn above the tint, each followed by a space.
    std::string Raised()
    {
        std::string places;
        const auto note = [&](const Quillmoor::BaseCard* card, const std::string& place) {
            const auto* drawn = card ? card->Object().GetComponentInChildren<Engine::Sortable>() : nullptr;
            if (drawn && drawn->Object().Layer() == Quillmoor::ObjectLayers::OnTop) {
                places += place + " ";
            }
        };
        for (int cell = 0; Field().Desk && cell < Field().Desk->Cells().CellsCount(); ++cell) {
            note(Field().Desk->Container().GetCard(cell), fmt::format("d{}", cell));
        }
        for (const auto& card : Field().Hand->Container().Cards()) {
            note(card.Get(), "hand");
        }
        for (const auto& card : Field().Functional->GetCards()) {
            note(card.Get(), "fixture");
        }
        note(&Hero(), "hero");
        return places;
    }

    bool IsSpeaking() { return pointer.Find("Speech Box").IsActive(); }
    bool IsDimmed() { return Get<Quillmoor::BlackScenarioTint>().Object().IsActive(); }
    Quillmoor::TextLocalizator& Line() { return pointer.Get<Quillmoor::TextLocalizator>("Speech Box/Line"); }

    // The key of the tutorial's text, or nothing while it is hidden.
    std::string Caption()
    {
        auto& caption = pointer.Get<Quillmoor::TextLocalizator>("Tutorial Screen/Caption");
        return caption.Object().IsActive() ? caption.GetLocalizedString().key : "";
    }
};
