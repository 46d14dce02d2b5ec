// Breaks a copy of the shipped content, and expects each fault to be named with its file.
#include "Check/ContentCheck.h"

#include "Engine/Core/Log.h"
#include "Engine/Platform/Files.h"
#include "Game/Cards/Configs/CardConfigs.h"
#include "Game/Cards/Configs/CardsStorageConfig.h"
#include "Run/Batch.h"

#include <gmock/gmock.h>

#include <regex>

namespace Quillmoor::Playtest {
namespace {

namespace fs = std::filesystem;

// Deliberate edits to a private copy of the content show what CheckContent reports. A Fault names
// a file, the text to change and the message to expect; Break makes the edit, and ExpectFound
// makes a group of edits before it checks the whole folder once. Extra problems do not fail a
// test, since the expected ones merely have to be among those reported. Two tests also call Break
// directly, to prepare a fault that needs several edits or to play the broken content.
struct Fault {
    const char* file;
    const char* pattern; // Its first match is replaced.
    const char* replacement;
    const char* problem = ""; // Matches the whole line.
};

class ContentCheckTest : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so edits do not carry over from one test to
    // the next. The copy includes subfolders, as the faults reach into decks, points, maps and
    // others.
    ContentCheckTest() { fs::copy(FindFolders().content, folders.content, fs::copy_options::recursive); }

    // Fails if the text is unchanged, so a pattern that no longer fits the shipped file is noticed
    // here and not taken for a fault that the check missed. The assertion leaves just this
    // function: the caller goes on with its other faults.
    void Break(const Fault& fault) const
    {
        const fs::path file = folders.content / fault.file;
        const std::string text = ReadFile(file);
        // In the replacement, $& stands for the whole match and $1 for the first group. Replacing
        // "\ncards:\n" with "$&" and a new line thus inserts a card at the top of the list, and
        // "$&$&" doubles what was matched.
        const std::string broken = std::regex_replace(text, std::regex(fault.pattern), fault.replacement,
                                                      std::regex_constants::format_first_only);
        ASSERT_NE(broken, text) << fault.file << " has no " << fault.pattern;
        ReplaceFile(file, broken);
    }

    // Loading is slow, so faults that do not hide one another are made together.
    void ExpectFound(const std::vector<Fault>& faults) const
    {
        // The edits are made in the order of the list, so a later fault for the same file works on
        // text that has already been changed.
        std::ranges::for_each(faults, [this](const Fault& fault) { Break(fault); });
        const std::vector<std::string> problems = CheckContent(folders);
        for (const Fault& fault : faults) {
            // The pattern must cover the whole message, hence the ".*" at the ends. It is read by
            // GoogleTest's regex engine and not by std::regex, so the messages use [0-9] where the
            // file patterns use \d.
            EXPECT_THAT(problems, testing::Contains(testing::MatchesRegex(fault.problem)));
        }
    }

    // Must stay above folders, whose initialiser asks it for the data folder.
    VirtualPlatform folderKeeper;
    // Just the content is a copy. The baked folder is the shipped one, so a test must not write to
    // it.
    Folders folders{folderKeeper.DataFolder() / "content", FindFolders().baked};
};

TEST_F(ContentCheckTest, NamesWhatCannotBeLoaded)
{
    ExpectFound({{"cards/twig.yaml", "^", "sharpness: 3\n", "cards/twig.yaml:1: sharpness: .*"}});
}

TEST_F(ContentCheckTest, FindsFaultsInCardsDecksShopsAndTexts)
{
    // clang-format off
    ExpectFound({
        {"config/stats.yaml", R"(middleStats:\s+health: \{current: \d+)", "middleStats:\n  health: {current: 0", "config/stats.yaml:[0-9]+: middleStats: health must.*"},
        {"config/stats.yaml", R"(toxicity: \{current: 0)", "toxicity: {current: 99", ".*initialStats: toxicity must start below.*"},
        {"config/start_cards.yaml", R"(count: \d)", "count: 6", "config/start_cards.yaml.*more cards than the hand holds"},
        {"config/card_list.yaml", "cards/thorn", "cards/twig", "config/card_list.yaml.*cards/thorn is not in the list"},
        {"config/card_animations.yaml", R"([\s\S]*?(type: .*\n)([\s\S]*)cardsHandAlignDuration.*)", "$1cardsHandAlignDuration: 0.8\n$2", "config/card_animations.yaml:2: cardsHandAlignDuration: .*"},
        {"cards/magnet.yaml", R"(maxHealth: \d+)", "maxHealth: 0", "cards/magnet.yaml:[0-9]+: maxHealth: .*"},
        {"cards/fume_cloud.yaml", "destroyDelay: .*", "destroyDelay: 0.6", "cards/fume_cloud.yaml.*within 0.5 s"},
        {"templates/ui/tutorial_pointer.yaml", "fadeOutDuration: .*", "fadeOutDuration: 0.25", "templates/ui/tutorial_pointer.yaml:[0-9]+: fadeOutDuration.*"},
        {"decks/edge/first_steps.yaml", "cards/old_gate", "cards/scroll", "decks/edge/first_steps.yaml.*no way out"},
        {"decks/edge/rabbits_gift.yaml", "\ncards:\n", "$&  - {cardConfig: cards/old_gate, indexOnDesk: 12}\n", "decks/edge/rabbits_gift.yaml.*exactly one passage"},
        {"decks/marsh/boss_1.yaml", "\ncards:\n", "$&  - {cardConfig: cards/mint, indexOnDesk: -1}\n", "decks/marsh/boss_1.yaml.*cell -1 is off the desk"},
        {"decks/marsh/boss_2.yaml", R"(  - \{cardConfig.*\n)", "$&$&", "decks/marsh/boss_2.yaml.*is used twice"},
        {"decks/marsh/dump.yaml", "minMaxCardsCount: .*", "minMaxCardsCount: [9, 14]", "decks/marsh/dump.yaml.*does not fit the desk"},
        {"decks/marsh/dump.yaml", "minMaxEnemiesCount: .*", "minMaxEnemiesCount: [2, 2]", "decks/marsh/dump.yaml.*minMaxEnemiesCount.*"},
        {"decks/marsh/dump.yaml", "probabilityWeight: [^}]*", "probabilityWeight: 0", "decks/marsh/dump.yaml.*must be positive"},
        {"decks/marsh/fog.yaml", "passageCard: .*", "passageCard: cards/mint", "decks/marsh/fog.yaml.*must be a passage"},
        {"templates/fields/parts/stage.yaml", R"(data:\s+- \{card: Discard.*)", "data: []", "points/.*needs a discard card"},
        {"templates/fields/shop.yaml", "card: Shopkeeper", "card: Sell", "points/edge/shop.yaml.*the shopkeeper"},
        {"points/marsh/shop.yaml", R"(itemsCount: \d+)", "itemsCount: 40", "points/marsh/shop.yaml.*more than the stock"},
        {"points/lab/shop.yaml", R"(lockedItemsCount: \d+)", "lockedItemsCount: 9", "points/lab/shop.yaml.*lockedItemsCount.*"},
        {"points/edge/shop.yaml", "cardConfig: cards/\\w+", "cardConfig: cards/scroll", "points/edge/shop.yaml.*cannot be carried"},
        {"dialogue/berries.yaml", "Actor_01", "Actor_02", "dialogue/berries.yaml.*supplies no Actor_02"},
        {"dialogue/doc.yaml", R"(string: story[\w.]+)", "string: story.nothing", "dialogue/doc.yaml:[0-9]+: story.nothing: there is no such text"},
        {"dialogue/gloating.yaml", R"(string: story[\w.]+)", "string: story.berries.1", "locale/en/story.po.*story.gloating.*nothing uses this text"},
        {"locale/de/map.po", R"((msgid "map.tip.first_point"\nmsgstr "))", "$1<b>", ".*locale/de/map.po.*map.tip.first_point.*"},
        {"locale/locales.yaml", R"(  - \{code: ru.*\n)", "$&  - {code: fr, name: Français}\n", ".*locale/locales.yaml: it lists the languages \\(de en es fr ru\\), but the folders are \\(de en es ru\\)"},
    });
    // clang-format on
}

// Sending a route back to Patrol instead of on to Finale closes it into a ring. The last row edits
// a message box, but the message names the map script that needs its Ok button: the check follows
// references between files, so the file at fault and the file named may differ.
TEST_F(ContentCheckTest, FindsFaultsInMaps)
{
    // clang-format off
    ExpectFound({
        {"maps/brambles_1.yaml", R"(, to: \[.*\]\})", "}", "maps/brambles_1.yaml:[0-9]+: name: Doc ends a route.*"},
        {"maps/edge_1.yaml", R"(\{point: Finale\})", "{point: Patrol}", "maps/edge_1.yaml.*Patrol lies on a route that runs in a ring"},
        {"maps/marsh_1.yaml", R"(    position: \[[-\d.]+)", "    position: [14", "maps/marsh_1.yaml.*off the screen as seen from Entry"},
        {"maps/brambles_2.yaml", "\n  script:", "\n  firstPoints: [Finale]$&", "maps/brambles_2.yaml:[0-9]+: enterPlaceConnections: .*"},
        {"maps/deepwood_1.yaml", R"(configs: \[)", "$&points/edge/tutorial, ", "maps/deepwood_1.yaml.*counts on a new hero.*"},
        {"maps/scripts/first_steps.yaml", "narration/map_1", "music/menu", "maps/scripts/first_steps.yaml.*under 6 s"},
        {"templates/ui/end_box.yaml", "result: Ok", "result: Exit", "maps/scripts/prologue_end.yaml.*needs an Ok button"},
    });
    // clang-format on
}

// Here single values are valid and the trouble lies in how they combine. A hero who starts with
// current health equal to the maximum breaks a lesson that needs a wounded one, and five twigs at
// the start fill the hand before the first fight. Such faults are named with the deck that can no
// longer be played, although stats.yaml or start_cards.yaml was edited. Several rows touch
// first_steps.yaml and first_fight.yaml, so a new row for these decks must not hide the message of
// another.
TEST_F(ContentCheckTest, FindsScriptedStagesThatWouldTrapThePlayer)
{
    // clang-format off
    ExpectFound({
        {"config/stats.yaml", R"(health: \{current: \d+, max: (\d+))", "health: {current: $1, max: $1", "decks/edge/first_steps.yaml.*below full health.*"},
        {"config/start_cards.yaml", R"(groups: \[\])", "groups: [{count: 5, cards: [{cardConfig: cards/twig}]}]", "decks/edge/first_fight.yaml.*full hand"},
        {"decks/edge/first_steps.yaml", "cards/rowan", "cards/mint", "decks/edge/first_steps.yaml.*needs a heal card"},
        {"cards/leaky_cell.yaml", R"(maxHealth: \d+)", "maxHealth: 9", "decks/edge/first_fight.yaml.*one strike.*"},
        {"cards/button_cell.yaml", R"(damage: \d+)", "damage: 30", "decks/edge/first_fight.yaml.*may not survive.*"},
        {"decks/edge/first_steps.yaml", "\ncards:\n", "$&  - {cardConfig: cards/button_cell, indexOnDesk: 0}\n", "decks/edge/first_fight.yaml.*earlier deck of the point may hurt.*"},
        {"maps/edge_1.yaml", R"(to: \[\{point: Shop\}\])", "to: [{point: Shop}, {point: Tutorial}]", "maps/edge_1.yaml.*points/edge/tutorial counts on a new hero.*"},
        {"decks/edge/ambush.yaml", "cards/scroll", "cards/acid_puddle", "decks/edge/ambush.yaml.*no passage and no trap"},
        // No single weapon comes near this, but a hand of bows does.
        {"cards/power_cell.yaml", R"(maxHealth: \d+)", "maxHealth: 30", "cards/power_cell.yaml.*best possible hand.*"},
        {"dialogue/archer.yaml", R"(  - \{type: Callback\}\n)", "", "dialogue/archer.yaml.*1 Callback frames, not 0"},
        {"templates/story/rabbit_messages.yaml", "delayCurve: .*", "delayCurve: [[0, 1], [1, 0]]", "templates/story/rabbit_messages.yaml.*delayCurve.*"},
        {"templates/story/rabbit_messages.yaml", "effectDuration: .*", "effectDuration: 1", "templates/story/rabbit_messages.yaml.*effectDuration.*"},
        {"scenarios/taunts.yaml", R"(enemyRandomPhrases:( \[.*|(\n  - .*)+))", "enemyRandomPhrases: []", "scenarios/taunts.yaml.*there must be a phrase"},
        {"decks/marsh/boss_1.yaml", "cards/old_gate", "cards/scientist_beaten", "decks/marsh/boss_1.yaml.*neither dealt nor dropped.*"},
        {"decks/marsh/boss_beaten.yaml", "scenarios/scientist", "scenarios/resonator", "points/marsh/finale.yaml.*later deck of its own.*"},
        {"decks/brambles/doc.yaml", "\ncards:\n", "$&  - {cardConfig: cards/cobweb, indexOnDesk: 0}\n", "decks/brambles/doc.yaml.*cards/cobweb cannot be taken.*"},
        {"points/brambles/doc.yaml", "decks:\n", "$&  - decks/marsh/boss_2\n", "points/brambles/doc.yaml.*must not share a point"},
        {"decks/lab/last_room.yaml", R"(indexOnDesk: \d+)", "indexOnDesk: 1", "decks/lab/last_room.yaml.*cell 1 must be free.*"},
        {"scenarios/homecoming.yaml", R"(  - \{cardConfig.*\n)", "$&$&", "scenarios/homecoming.yaml.*is taken.*"},
        {"decks/edge/patrol_exit.yaml", "scenarioConfig: .*|deckType: .*\n(?!scenarioConfig)", "scenarioConfig: scenarios/first_fight\n", "decks/edge/patrol_exit.yaml.*needs a predefined deck"},
    });
    // clang-format on
}

// Both rows move one enemy to another cell, from 6 to 7 and from 6 to 11, and leave the number of
// enemies alone. What breaks is their being neighbours.
TEST_F(ContentCheckTest, FindsLessonEnemiesThatDoNotWakeTogether)
{
    // clang-format off
    ExpectFound({
        {"decks/edge/first_fight.yaml", "button_cell, indexOnDesk: 6", "button_cell, indexOnDesk: 7", "decks/edge/first_fight.yaml.*exactly two enemies, side by side"},
        {"decks/edge/ambush.yaml", "power_cell, indexOnDesk: 6", "power_cell, indexOnDesk: 11", "decks/edge/ambush.yaml.*two or more enemies, all connected"},
    });
    // clang-format on
}

// The fault takes three edits: an enemy that has a toxic trap, a hero who starts with toxicity 4,
// and a second enemy with 6 health. The message is expected for the deck of the fight, which is
// not edited itself.
TEST_F(ContentCheckTest, FindsAFirstEnemyWhoseTrapWouldPoisonTheLessonToDeath)
{
    // Matching "$" replaces nothing; it adds the ability to what the card already has.
    Break({"cards/leaky_cell.yaml", "$",
           "\nabilityData: {type: ToxicEnemyAbilityData, toxicTrapCardConfig: cards/fume_cloud}\n"});
    // Called directly and not through ExpectFound, because no message is expected for this edit by
    // itself.
    Break({"config/stats.yaml", R"(toxicity: \{current: 0)", "toxicity: {current: 4"});
    ExpectFound({{"cards/button_cell.yaml", R"(maxHealth: \d+)", "maxHealth: 6",
                  "decks/edge/first_fight.yaml.*may not survive.*"}});
}

// Plays the fault that the table above reports as "no way out". With the gate replaced by a scroll
// the stage cannot be left, and the batch must notice this and count the run as stuck.
TEST_F(ContentCheckTest, ADeckThatTrapsThePlayerEndsItsRunAsStuck)
{
    Break({"decks/edge/first_steps.yaml", "cards/old_gate", "cards/scroll"});
    // Has a name so that it lives to the end of the test and spans the batch; a temporary would be
    // gone before the batch starts.
    const Log::Capture lacks;
    const Report report = PlayBatch({.folders = folders});
    EXPECT_EQ(report.stuck, 1);
    EXPECT_FALSE(report.IsClean());
    // A stuck run must be given up within three minutes of game time.
    EXPECT_LT(report.gameSeconds, 180);
}

// Saved runs name cards by their places. A new card goes at the end of the list, and may be added here.
TEST(CardListTest, TheCarriedCardsKeepTheirPlaces)
{
    const GameDriver driver;
    // Counts along with the names, from twig at 0 to spring_water at 14. A card inserted in the
    // middle would shift those behind it, and an old save would then bring back other cards:
    // CardID 4 has to remain quill_blade and 13 mint.
    int id = 0;
    for (const std::string name :
         {"twig", "thorn", "flint_axe", "oak_club", "quill_blade", "sling", "carrot_bow", "rowan", "honeycomb",
          "acorn_pie", "leaf_cloak", "oak_bark", "snail_shell", "mint", "spring_water"}) {
        EXPECT_EQ(driver.Service<CardsStorageConfig>().GetCard(id++)->Name(), "cards/" + name);
    }
}

} // namespace
} // namespace Quillmoor::Playtest
