// The player who waits for its turn.
#include "Players/Player.h"

#include "Driver/Widgets.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/UserInterface.h"
#include "Game/Cards/Model/BaseCard.h"
#include "Game/Core/Economy/Wallet.h"
#include "Game/Core/SessionService.h"
#include "Game/Map/Services/MapService.h"
#include "Game/Scenario/DialogueScreenUI.h"

namespace Quillmoor::Playtest {
namespace {

// In seconds. They also let things come to rest, for the aim and for a screenshot.
constexpr float GLANCE = 0.1f;
// READ_WINDOW, READ_LINE and READ_MAP pass before the answer to a window, a line or the map.
constexpr float READ_WINDOW = 0.5f;
constexpr float READ_LINE = 0.3f;
constexpr float READ_MAP = 1;
constexpr float THINK = 0.2f;
constexpr float THINK_IN_SCRIPT = 0.5f;
// The most that WaitForSpentCard waits for one card.
constexpr float LONGEST_LINGERING = 3;

// In the order in which to look for them: each is the way on from its screen.
constexpr std::string_view WAYS_ON[] = {Widgets::APPLY, Widgets::RESUME,   Widgets::OK,
                                        Widgets::EXIT,  Widgets::CONTINUE, Widgets::NEW_GAME};

// The strategy is given indexes instead of map points, so its answer can go straight back to
// GetPoint.
std::vector<int> IndexesOf(const std::vector<Ref<MapPoint>>& points, const MapService& map)
{
    std::vector<int> indexes;
    for (const Ref<MapPoint>& point : points) {
        indexes.push_back(map.GetPointIndex(point.Get()));
    }
    return indexes;
}

// Tells the kind of a point by the sprite that it shows: the first child whose sprite is one of
// the five decides, and a point with none of them is Other.
Marker MarkerOf(const MapPoint& point, SpriteLibrary& sprites)
{
    static const std::map<std::string, Marker> MARKERS{{"map/treasure", Marker::Treasure},
                                                       {"map/shop", Marker::Shop},
                                                       {"map/skirmish", Marker::Skirmish},
                                                       {"map/fight", Marker::Fight},
                                                       {"map/hard", Marker::Hard}};
    for (const SpriteRenderer* picture : point.Object().GetComponentsInChildren<SpriteRenderer>()) {
        for (const auto& [name, marker] : MARKERS) {
            if (picture->GetSprite() == sprites.Find(name)) {
                return marker;
            }
        }
    }
    return Marker::Other;
}

// A point can still be away from its resting place. The slack spares an exact comparison of
// floats.
bool HasLanded(const MapPoint& point)
{
    constexpr float SLACK = 0.01f;
    return glm::distance(point.Object().Position(), point.RestingPosition()) < SLACK;
}

} // namespace

PatientPlayer::PatientPlayer(GameDriver& driver, std::unique_ptr<IStrategy> strategy)
    : _driver(driver)
    , _gestures(driver)
    , _strategy(std::move(strategy))
{
}

// A false from TryToAct means that nothing was done, so the wait here makes sure that frames pass
// before the next try.
void PatientPlayer::Act()
{
    if (!TryToAct()) {
        _driver.Wait(GLANCE);
    }
}

// The order matters: windows are answered before speech, and speech before the map or the desk. At
// most one of these is dealt with in each call.
bool PatientPlayer::TryToAct()
{
    if (AnswerInterface()) {
        return true;
    }
    if (_driver.Speech()) {
        _driver.Wait(READ_LINE);
        return _gestures.Click(Widgets::SKIP);
    }
    return _driver.AwaitsPoint() ? ChoosePoint() : _driver.AwaitsMove() && MakeMove();
}

bool PatientPlayer::AnswerInterface()
{
    // An open dropdown is dealt with before any button. The tap goes to the corner of the screen,
    // and the widgets are looked at afresh in the next call.
    for (const PointerTarget* target : UserInterface::Current().Dispatcher().Targets()) {
        if (const auto* dropdown = dynamic_cast<const Dropdown*>(target); dropdown && dropdown->IsOpen()) {
            _gestures.TapAt(Vec2(1));
            return true;
        }
    }
    const std::vector<PointerTarget*> widgets = _gestures.WidgetsInReach();
    // The order of WAYS_ON decides, not that of the widgets. With both Resume and Exit in reach,
    // Resume is clicked.
    for (const std::string_view name : WAYS_ON) {
        if (std::ranges::any_of(widgets, [name](const auto* widget) { return widget->Object().Name() == name; })) {
            _driver.Wait(READ_WINDOW);
            _gestures.Click(name);
            return true;
        }
    }
    return false;
}

bool PatientPlayer::ChoosePoint()
{
    const MapService& map = _driver.Service<MapService>();
    const MapSight sight = LookAtMap();
    // While any offered point is still moving, a tap could miss it. Returning false makes Act wait
    // a tenth of a second and look again.
    if (!std::ranges::all_of(sight.offered, [&map](int index) { return HasLanded(map.GetPoint(index)); })) {
        return false;
    }
    const Ref<MapPoint> point = map.GetPoint(_strategy->ChoosePoint(sight));
    _driver.Wait(READ_MAP);
    return _gestures.Tap(point);
}

MapSight PatientPlayer::LookAtMap() const
{
    const MapService& map = _driver.Service<MapService>();
    MapSight sight;
    // Points are added in the map's own order, so that the indexes in each list of ways, in
    // offered and in the strategy's answer all fit sight.points.
    for (int index = 0; index < map.PointsCount(); ++index) {
        sight.points.push_back({MarkerOf(map.GetPoint(index), _driver.Service<SpriteLibrary>()),
                                IndexesOf(map.GetAvailablePointsForMove(index), map)});
    }
    const int standsOn = _driver.Service<SessionService>().SessionNavigator().PointIndex();
    sight.offered = IndexesOf(map.GetAvailablePointsForMove(standsOn), map);
    sight.gold = _driver.Service<Wallet>().Gold().Value();
    return sight;
}

bool PatientPlayer::MakeMove()
{
    _driver.Wait(_driver.CurrentVisit()->Script() ? THINK_IN_SCRIPT : THINK);
    // Frames have passed during the wait, and the turn may have gone with them. The board is read
    // only after this check, so the strategy decides on the present state.
    if (!_driver.AwaitsMove()) {
        return false;
    }
    const std::optional<Move> move = _strategy->ChooseMove(_driver.CurrentVisit()->ReadBoard().Concealed());
    // Without a move, or when the gesture fails, there is no spent card to wait for, and Act tries
    // again after a glance.
    if (!move || !_gestures.Make(*move)) {
        return false;
    }
    WaitForSpentCard(move->card);
    return true;
}

// A sprung trap or an empty card stays a moment after its move. The next move begins on a desk at rest.
void PatientPlayer::WaitForSpentCard(int id)
{
    // The move may have ended the visit or removed the card. In both cases facts stays empty and
    // there is nothing to wait for.
    Visit* visit = _driver.CurrentVisit();
    const std::optional<CardFacts> facts = visit ? visit->ReadBoard().FindCard(id) : std::nullopt;
    if (!facts || (facts->kind != Kind::Trap && facts->kind != Kind::Empty)) {
        return;
    }
    const Ref<BaseCard> card = visit->CardOf(id);
    const double giveUp = _driver.Seconds() + LONGEST_LINGERING;
    // Steps frame by frame until the card is gone or leaving play. The time limit keeps a card
    // that never leaves from holding up the player for good.
    while (card && !card->IsLeavingPlay() && _driver.Seconds() < giveUp) {
        _driver.Step();
    }
}

} // namespace Quillmoor::Playtest
