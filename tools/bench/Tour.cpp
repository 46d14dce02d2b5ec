// Moves between scenes through the session, as the menu, the map and the stage do.
#include "Tour.h"

#include "Engine/Assets/Content.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/Platform.h"
#include "Game/Adventure/Core/CardsFieldHolder.h"
#include "Game/Adventure/Services/CardOpenService.h"
#include "Game/Cards/Configs/CardConfigs.h"
#include "Game/Core/Economy/Inventory.h"
#include "Game/Core/LocationGenerator.h"
#include "Game/Core/SessionService.h"
#include "Game/Map/Configs/PointConfigs.h"

#include <array>

namespace Quillmoor::Bench {
namespace {

constexpr const char* MENU = "Menu Scene";
constexpr const char* MAP = "Map Scene";
// Shops are entered through the same scene as stages.
constexpr const char* STAGE = "Dungeon";
// AwaitScene gives up after this many frames.
constexpr int MAX_LOADING_FRAMES = 10;
constexpr float OPENING_SECONDS = 3;

// One row for each chapter, in order, with the stage before the shop. A missing row would leave
// null pointers behind.
constexpr std::array<std::array<const char*, 2>, Tour::CHAPTERS> POINTS{{
    {"points/edge/patrol", "points/edge/shop"},
    {"points/brambles/hard_1", "points/brambles/shop"},
    {"points/marsh/hard_1", "points/marsh/shop"},
    {"points/lab/hard_1", "points/lab/shop"},
    {"points/deepwood/hard_1", "points/deepwood/shop"},
}};

// The place in this list is the cell on the desk: the thorn is at index 1 and lies in cell 1.
constexpr std::array FULL_DESK{"leaky_cell", "thorn",      "scrolls", "spring_coil", "rowan",      "sludge",
                               "nine_volt",  "leaf_cloak", "mint",    "rust_can",    "fume_cloud", "old_gate"};
constexpr std::array FULL_HAND{"flint_axe", "sling", "honeycomb", "oak_bark", "twig"};

// Writes the configuration of a point whose deck puts a given card on each cell. Doubled braces
// stand for single ones in the result, so the first entry reads {cardConfig: cards/leaky_cell,
// indexOnDesk: 0}, with the comma included.
std::string FullStage()
{
    std::string cards;
    for (std::size_t cell = 0; cell < FULL_DESK.size(); ++cell) {
        cards += fmt::format("{{cardConfig: cards/{}, indexOnDesk: {}}},", FULL_DESK[cell], cell);
    }
    return fmt::format("{{type: Configs/Game/AdventurePointConfig, field: templates/fields/brambles, "
                       "decks: [{{type: Configs/Game/PredefinedAdventurePointDeckConfig, cards: [{}]}}]}}",
                       cards);
}

} // namespace

// Leaves the game in the menu, with the random numbers seeded alike for each tour so that
// measurements can be compared.
Tour::Tour(Platform& platform)
    : _platform(platform)
    , _app(platform)
{
    Random::Seed(1);
    AwaitScene(MENU);
}

void Tour::StartRun(int chapter)
{
    _app.Step(); // The application listens to a scene from its second frame on.
    _app.Resolve<SessionService>().StartNewGame();
    // Between the start of the game and the wait for the map, so that the map is built for the
    // wanted chapter.
    SetChapter(chapter);
    AwaitScene(MAP);
}

void Tour::EnterPoint(const std::string& point)
{
    _app.Step();
    _app.Resolve<SessionService>().FinishMapState(&_app.GetWorld().GetContent().Load<BaseLocationPointConfig>(point));
    AwaitScene(STAGE);
}

// Leaves the stage as a failed adventure, which needs no play. The chapter may differ from the one
// being left.
void Tour::ReturnToMap(int chapter)
{
    _app.Step();
    _app.Resolve<SessionService>().FinishAdventureStateFailed();
    SetChapter(chapter);
    AwaitScene(MAP);
}

void Tour::ReturnToMenu()
{
    _app.Step();
    _app.Resolve<SessionService>().FinishSession();
    AwaitScene(MENU);
}

// Expects a run to have been started. The hand and the point must be in place before the point is
// entered, since the stage is set up from them.
void Tour::EnterFullStage()
{
    Content& content = _app.GetWorld().GetContent();
    std::vector<InventoryItem> hand;
    hand.reserve(std::size(FULL_HAND));
    // Made a std::string here so that the path can be joined with + below.
    for (const std::string card : FULL_HAND) {
        hand.push_back(std::make_shared<CardInventoryItem>(&content.Load<BaseCardConfig>("cards/" + card)));
    }
    _app.Resolve<InventoryService>().SetCards(hand);
    content.Define("full_stage", FullStage());
    EnterPoint("full_stage");
    // Gives the stage its three seconds before the cards are looked up on the desk.
    Settle();

    Container& stage = _app.GetWorld().ActiveScene().Services();
    for (const Ref<BaseCard>& card : stage.Resolve<CardsFieldHolder>().CurrentField().Desk->Container().GetCards()) {
        // The opening is started and not waited for, so all cards open together; the call of
        // Settle after the loop gives them time.
        stage.Resolve<CardOpenService>().OpenCard(*card).Forget();
    }
    Settle();
}

// Calls the function four times: in the stage, on the map, in the shop and on the map again. A
// chapter outside the table throws.
void Tour::VisitChapter(int chapter, const std::function<void()>& stay)
{
    for (const char* point : POINTS.at(static_cast<std::size_t>(chapter))) {
        EnterPoint(point);
        stay();
        ReturnToMap(chapter);
        stay();
    }
}

void Tour::ShowFrame()
{
    _app.Step();
    if (!_platform.IsVisible()) {
        _app.Draw();
    }
}

// Divides the same three seconds among the frames to be drawn: with 45 glimpses, each follows a
// fifteenth of a second of steps. More glimpses therefore mean more drawing, not a longer wait.
void Tour::Settle(int glimpses)
{
    for (int glimpse = 0; glimpse < glimpses; ++glimpse) {
        Pass(OPENING_SECONDS / static_cast<float>(glimpses));
        ShowFrame();
    }
}

// Returns at once if the scene is already active. Otherwise it shows up to ten frames, and throws
// if the name still differs after the last.
void Tour::AwaitScene(const std::string& name)
{
    for (int frame = 0; _app.GetWorld().ActiveScene().Name() != name; ++frame) {
        if (frame == MAX_LOADING_FRAMES) {
            throw std::runtime_error(name + " does not load");
        }
        ShowFrame();
    }
}

// Steps without drawing, as many times as fit. The clock is read before each step, so the last one
// may run a little past the end.
void Tour::Pass(float seconds)
{
    for (const double end = Time::RealNow() + seconds; Time::RealNow() < end;) {
        _app.Step();
    }
}

// In time for a map that has been asked for but is not built yet.
void Tour::SetChapter(int chapter)
{
    _app.Resolve<SessionService>().SessionNavigator().SetupData(_app.Resolve<LocationGenerator>().Generate(chapter));
}

} // namespace Quillmoor::Bench
