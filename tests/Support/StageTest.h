// A fixture that starts the real game on the virtual platform, enters a stage or a shop and plays by pointer.
//
// A board is written "desk | hand | hero", as in "?heal3 . foe2/3 | sword3x2 | hp7 armor2 tox1 $4".
//   desk  cell by cell, four to a row; "." is an empty cell and "?" a face-down card; ";" starts the next deck.
//         In a shop, the offers with their prices: "heal3@2".
//   cards heal3 armor3 detox3 gold3 trap3 empty npc gate; #gate is locked. sword3x2 has 3 damage and 2 uses, and
//         a bow draws no strike. foe2/3 has 2 damage and 3 health; foe2/3~1 is toxic, and foe2/3>heal3 and
//         foe2/3>?heal3 leave a card. These are the tests' own, whatever the balance; "cards/thorn" is the game's.
//   hero  health of 10, armor, toxicity of 5, gold; what is left out is 0.
// A place is d5 (a cell), h0 (in the hand), o0 (an offer), hero, discard, sell or exit. A move is a place to tap, or
// "h0>d5" to drag.
#pragma once

#include "App/App.h"
#include "Game/Adventure/Core/CardsFieldHolder.h"
#include "Game/Adventure/StateMachine/AdventureStateMachine.h"
#include "Support/Gestures.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

class StageTest : public testing::Test {
protected:
    // The menu and the map are empty scenes here; everything else is the game's own.
    explicit StageTest(Engine::VirtualPlatformOptions options = {});

    // Each leaves the stage before it, if any, and returns when the cards have been dealt. A stage's first deck
    // lies as written; the later ones are dealt face down.
    void EnterStage(const std::string& board);
    void EnterShop(const std::string& board);
    // Any point, by name or as YAML, with the hand and hero of a board such as "| heal3 | hp7".
    void EnterPoint(const std::string& point, const std::string& board = "| | hp10");

    // Makes the moves, each when the one before it is over. What a script does in its turn hook is not waited for.
    void Play(const std::string& moves);
    void FinishMove();
    void Pass(float seconds);
    // Raises an error after a minute of game time.
    void StepUntil(const std::function<bool()>& condition);

    // As it lies now, without what enemies hide.
    std::string Board();
    // The key of the refusal that is on screen, or nothing.
    std::string Refusal();
    bool IsInStage();
    Quillmoor::AdventureState State();

    Quillmoor::CardsField& Field() { return Get<Quillmoor::CardsFieldHolder>().CurrentField(); }
    Quillmoor::HeroCard& Hero() { return Get<Quillmoor::CardsFieldHolder>().Hero(); }
    Quillmoor::BaseCard& CardAt(const std::string& place);
    static Engine::Vec2 PointOf(const Quillmoor::BaseCard& card);
    Engine::Vec2 PointOf(const std::string& place) { return PointOf(CardAt(place)); }
    // Whether the main camera draws the part of a card so named, and has it in view.
    bool IsDrawn(const Quillmoor::BaseCard& card, std::string_view part);

    // The content name and the definition of a card in the notation.
    std::string NameOf(const std::string& card);
    const Quillmoor::BaseCardConfig* ConfigOf(const std::string& card);
    // Gives a definition a name of its own.
    std::string Define(const std::string& yaml);

    // A service of the stage or of the application.
    template <class T>
    T& Get()
    {
        return app.GetWorld().ActiveScene().Services().Resolve<T>();
    }

    Engine::VirtualPlatform platform;
    Quillmoor::App app{platform};
    Engine::Content& content = app.GetWorld().GetContent();
    Gestures pointer{platform, app};

private:
    void AwaitScene(const std::string& name);
    std::string CardYaml(const std::string& card);

    std::map<std::string, std::string> _cardNames;
    int _definitions = 0;
};

class PhoneStageTest : public StageTest {
protected:
    PhoneStageTest()
        : StageTest({.isPhone = true})
    {
        pointer.isTouch = true;
    }
};
