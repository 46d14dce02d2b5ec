// What decks, shops and killed enemies draw from the seeded generator.
#include "Engine/Assets/Content.h"
#include "Game/Adventure/Desk/CardDesk.h"
#include "Game/Adventure/Desk/CardPriceTag.h"
#include "Game/Adventure/Services/ShopCardsDealer.h"
#include "Game/Adventure/Services/SpawnCardAfterDeathService.h"
#include "Game/Cards/Configs/CardConfigs.h"
#include "Game/Core/Economy/LockedCardsService.h"
#include "Game/Map/Configs/DeckConfigs.h"
#include "Game/Map/Configs/PointConfigs.h"
#include "Support/StageTest.h"
#include "Support/WorldTest.h"

#include <fmt/core.h>

#include <set>

using namespace Quillmoor;

namespace {

// Checks what the seeded generator deals: deck contents and the cells they lie in, shop offers,
// and the drops of killed enemies. The fixture turns short YAML with card names in angle brackets
// into content, generates from it and counts cards by their config. Fixed rules are compared
// exactly, while weights are checked as shares over many draws, with a tolerance of several
// standard deviations. Which cards are locked is state of the shared LockedCardsService, so a test
// calls Lock before it draws.
class Draws : public StageTest {
protected:
    // Cards in angle brackets stand for their content names.
    std::string Fill(std::string yaml)
    {
        for (std::size_t open = 0; (open = yaml.find('<')) != std::string::npos;) {
            const std::size_t length = yaml.find('>', open) - open;
            yaml.replace(open, length + 1, NameOf(yaml.substr(open + 1, length - 1)));
        }
        return yaml;
    }

    template <class T>
    const T& Load(const std::string& yaml)
    {
        return content.Load<T>(Define(Fill(yaml)));
    }

    // Supplies the type and the passage card; fields has to bring at least minMaxCardsCount. The
    // lower bound of such a range is included and the upper one is not.
    const BaseAdventurePointDeckConfig& RandomDeck(const std::string& fields)
    {
        return Load<BaseAdventurePointDeckConfig>(
            "{type: Configs/Game/DefaultAdventurePointDeckConfig, passageCard: <gate>, " + fields + "}");
    }

    // Builds a throwaway desk of width columns and height rows, since the generator takes its
    // cells from a desk prototype. Doubled braces are literal ones to fmt.
    std::vector<GeneratedCardData> Generate(const BaseAdventurePointDeckConfig& deck, int width = 4, int height = 3)
    {
        const std::string desk = Define(fmt::format(
            "components: [CardDesk: {{cells: ., dealPoint: .}}, CardDeskCells: {{dimension: [{}, {}], offset: 1}}]",
            width, height));
        return deck.GenerateCards(Get<LockedCardsService>(), LoadTemplate<CardDesk>(desk).Prototype());
    }

    int Count(const std::vector<GeneratedCardData>& cards, const std::string& card)
    {
        // Compares config pointers, so a card counts only if it comes from the very same content
        // object.
        return static_cast<int>(std::ranges::count(cards, ConfigOf(card), &GeneratedCardData::CardConfig));
    }

    void Lock(std::initializer_list<std::string> cards)
    {
        std::vector<const BaseCardConfig*> configs;
        for (const std::string& card : cards) {
            configs.push_back(ConfigOf(card));
        }
        Get<LockedCardsService>().Setup(configs);
    }
};

// heal2 carries nearly all the weight: if its lock were ignored, it would crowd out the other two
// and the counts would fall short.
const std::string TABLES =
    "mandatoryCards: [<gold1>, <gold2>], enemiesCards: [{cardConfig: <foe1/1>, probabilityWeight: 1}], "
    "deckCards: [{cardConfig: <heal1>, probabilityWeight: 1}, {cardConfig: <heal2>, probabilityWeight: 50}, "
    "{cardConfig: <heal3>, probabilityWeight: 3}]";

} // namespace

TEST_F(Draws, ADeckIsFilledWithThePassageThenMandatoryCardsThenEnemiesThenTheRest)
{
    Lock({"heal2", "foe1/1"});
    struct Case {
        int size, enemies;
        std::array<int, 4> expected; // The first and second mandatory card, enemies, the rest.
    };
    // A range of [n, n + 1] leaves only n, which makes the outcome certain. Size 4 holds the gate,
    // both golds and just one of the two enemies asked for; size 8 holds the gate, two golds, two
    // enemies and three others. The enemies come although foe1/1 is locked.
    for (const auto& [size, enemies, expected] :
         {Case{1, 2, {0, 0, 0, 0}}, Case{2, 2, {1, 0, 0, 0}}, Case{4, 2, {1, 1, 1, 0}}, Case{8, 2, {1, 1, 2, 3}}}) {
        const auto cards =
            Generate(RandomDeck(fmt::format("minMaxCardsCount: [{}, {}], minMaxEnemiesCount: [{}, {}], {}", size,
                                            size + 1, enemies, enemies + 1, TABLES)));
        EXPECT_EQ(std::ssize(cards), size);
        EXPECT_EQ(Count(cards, "gate"), 1);
        EXPECT_EQ((std::array{Count(cards, "gold1"), Count(cards, "gold2"), Count(cards, "foe1/1"),
                              Count(cards, "heal1") + Count(cards, "heal3")}),
                  expected)
            << size;
    }

    Lock({"heal1", "heal2", "heal3"});
    // With every filler locked, the deck stops at the gate and the two mandatory cards, short of
    // the nine asked for, rather than failing.
    EXPECT_EQ(Generate(RandomDeck("minMaxCardsCount: [9, 10], " + TABLES)).size(), 3u);
    EXPECT_RAISES(Generate(RandomDeck("minMaxCardsCount: [0, 1]")), "Cards count should be more than zero");
}

TEST_F(Draws, ADeckFollowsItsRangesAndWeightsAndGrowsAsOneGroup)
{
    Lock({"heal2"});
    const auto& deck = RandomDeck("minMaxCardsCount: [10, 13], " + TABLES);
    std::set<std::size_t> sizes;
    std::set<int> gateCells;
    int light = 0;
    int heavy = 0;
    for (int i = 0; i < 200; ++i) {
        const auto cards = Generate(deck);
        sizes.insert(cards.size());
        light += Count(cards, "heal1");
        heavy += Count(cards, "heal3");
        gateCells.insert(std::ranges::find(cards, ConfigOf("gate"), &GeneratedCardData::CardConfig)->Index);

        std::set<int> used;
        for (const auto& [config, cell] : cards) {
            const auto touches = [cell](int other) {
                return std::abs(cell % 4 - other % 4) + std::abs(cell / 4 - other / 4) == 1;
            };
            // Cards come in the order in which the group grew: the first lies in cell 5, the
            // middle of a 4x3 desk, and each later one shares an edge with one already laid.
            ASSERT_TRUE(used.empty() ? cell == 5 : std::ranges::any_of(used, touches));
            ASSERT_TRUE(used.insert(cell).second);
        }
    }
    EXPECT_EQ(sizes, (std::set<std::size_t>{10, 11, 12}));
    // The gate turns up in all twelve cells, so being put into the deck first does not tie it to
    // the first cell.
    EXPECT_EQ(gateCells.size(), 12u);
    // heal1 and heal3 weigh 1 and 3, so heal1's share is 1 / 4. Each deck has 7 to 9 such cards,
    // about 1600 over the loop.
    EXPECT_NEAR(light / static_cast<double>(light + heavy), 0.25, 0.04);
}

TEST_F(Draws, TheFirstCardLiesInTheMiddleAndTheLastMustFit)
{
    const auto& single = RandomDeck("minMaxCardsCount: [1, 2]");
    // The columns match half the width rounded half to even, less one: 5 gives 2.5, 2 and then 1,
    // while 7 gives 3.5, 4 and then 3. Plain integer division would miss some of them. Adding the
    // width moves to the middle of the three rows.
    for (const auto& [width, column] :
         std::map<int, int>{{2, 0}, {3, 1}, {4, 1}, {5, 1}, {6, 2}, {7, 3}, {9, 3}, {10, 4}}) {
        EXPECT_EQ(Generate(single, width, 3).at(0).Index, width + column) << width;
    }
    // A 5x3 desk has 15 cells: a full one is allowed, and one card more is an error rather than a
    // shorter deck.
    EXPECT_EQ(Generate(RandomDeck("minMaxCardsCount: [15, 16], " + TABLES), 5, 3).size(), 15u);
    EXPECT_THROW(Generate(RandomDeck("minMaxCardsCount: [16, 17], " + TABLES), 5, 3), std::logic_error);
}

TEST_F(Draws, AFixedDeckLeavesLockedCardsOutOnlyWhenAsked)
{
    Lock({"heal1"});
    for (const bool checks : {false, true}) {
        const auto cards = Generate(Load<BaseAdventurePointDeckConfig>(
            fmt::format("{{type: Configs/Game/PredefinedAdventurePointDeckConfig, checkLockedCards: {}, cards: "
                        "[{{cardConfig: <heal1>, indexOnDesk: 7}}, {{cardConfig: <heal2>, indexOnDesk: 2}}]}}",
                        checks)));
        EXPECT_EQ(Count(cards, "heal1"), checks ? 0 : 1);
        // heal2 stays last and keeps its own cell 2, whether or not heal1 before it is dropped.
        EXPECT_EQ(cards.back().Index, 2);
    }
}

TEST_F(Draws, AShopMixesUnlockedAndLockedOffersWithoutRepeats)
{
    EnterShop("heal1@1 | | hp5");
    // Prices equal the number in the card's name, so that an offer can be traced back to its card.
    const auto select = [this](int count, int lockedCount) {
        std::string items;
        for (int i = 1; i <= 5; ++i) {
            items += fmt::format("{{cardConfig: <heal{0}>, price: {0}, weight: {0}}},", i);
        }
        return Get<ShopCardsDealer>().SelectCards(Load<ShopPointConfig>(
            fmt::format("{{type: Configs/Game/ShopPointConfig, field: templates/fields/shop, itemsCount: {}, "
                        "lockedItemsCount: {}, shopItemsConfig: {{type: Configs/Game/ShopItemsConfig, items: [{}]}}}}",
                        count, lockedCount, items)));
    };
    // Writes the offers as letters, u for unlocked and L for locked, in the order they are
    // returned, and checks each against the lock service on the way.
    const auto pattern = [&](int count, int lockedCount) {
        std::string kinds;
        std::set<const BaseCardConfig*> seen;
        for (const ShopCardData& offer : select(count, lockedCount)) {
            kinds += offer.IsLocked ? 'L' : 'u';
            EXPECT_EQ(offer.IsLocked, Get<LockedCardsService>().IsLocked(offer.CardConfig));
            EXPECT_EQ(offer.CardConfig, ConfigOf(fmt::format("heal{}", offer.Price)));
            EXPECT_TRUE(seen.insert(offer.CardConfig).second);
        }
        return kinds;
    };

    Lock({});
    EXPECT_EQ(pattern(3, 2), "uuu");
    Lock({"heal1", "heal4"});
    EXPECT_EQ(pattern(3, 1), "uuL");
    // A shortage on one side is made up from the other. Three locked offers are wanted but only
    // two exist, so one unlocked card joins them; below, five unlocked are wanted but three exist,
    // so two locked ones fill in.
    EXPECT_EQ(pattern(3, 3), "uLL");
    EXPECT_EQ(pattern(5, 0), "uuuLL");
    Lock({"heal1", "heal2", "heal3", "heal4"});
    EXPECT_EQ(pattern(3, 1), "uLL");
    // All five items may be asked for, and all offers may be locked, as the patterns above show;
    // only one more is refused.
    EXPECT_RAISES(select(6, 0), "Count should be less than items length");
    EXPECT_RAISES(select(2, 3), "Locked cards count should be less than items count");

    int heavyFirst = 0;
    for (int i = 0; i < 1000; ++i) {
        // Both entries are drawn each time, so only their order varies. The heavy one has price 1
        // and the light one 0, which makes the sum of first prices the number of times the heavy
        // one led: 4 / 5 of 1000.
        heavyFirst += ShopCardsDealer::RandomCards({{nullptr, 0, 1}, {nullptr, 1, 4}}, 2, false).at(0).Price;
    }
    EXPECT_NEAR(heavyFirst, 800, 50);
}

TEST_F(Draws, LockedDropsKeepTheirShareAndNeverFall)
{
    EnterStage("gate | | hp5");
    const auto& enemy =
        Load<EnemyCardConfig>("{type: Configs/Cards/EnemyCardConfig, cardName: cards.twig.name, cardTemplate: "
                              "templates/cards/enemy, damage: 1, maxHealth: 1, voiceConfig: dialogue/voices/slime, "
                              "cardsSpawnsAfterDeath: [{config: <heal1>, weight: 3}, {config: <heal2>, weight: 1}]}");
    for (const bool isLocked : {false, true}) {
        isLocked ? Lock({"heal1"}) : Lock({});
        std::map<const BaseCardConfig*, int> drops;
        for (int i = 0; i < 1000; ++i) {
            ++drops[Get<SpawnCardAfterDeathService>().ChooseCardToSpawn(enemy)];
        }
        // Checked before the lookups below, since operator[] would add a missing key to the map.
        EXPECT_EQ(drops.size(), 2u);
        // A locked heal1 keeps its 3 / 4 as draws that yield nothing; heal2 stays at 1 / 4 instead
        // of taking over the share.
        EXPECT_NEAR(drops[isLocked ? nullptr : ConfigOf("heal1")], 750, 50);
        EXPECT_NEAR(drops[ConfigOf("heal2")], 250, 50);
    }
}
