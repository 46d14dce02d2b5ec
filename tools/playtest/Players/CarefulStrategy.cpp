// Plays to win: the route. Stages and shops have files of their own.
#include "Players/CarefulStrategy.h"

#include "Players/ShopTactics.h"
#include "Players/StageTactics.h"

#include <map>

namespace Quillmoor::Playtest {
namespace {

constexpr int GOLD_WORTH_A_SHOP = 4;
// Enough to vary the choice between routes that look alike.
constexpr float WHIM = 0.5f;

// What a player comes to expect of each marker, in health points.
float Promise(Marker marker, int gold)
{
    switch (marker) {
    case Marker::Shop:
        return gold >= GOLD_WORTH_A_SHOP ? 6 : 1;
    case Marker::Treasure:
        return 3;
    case Marker::Skirmish:
        return -1;
    case Marker::Fight:
        return -4;
    case Marker::Hard:
        return -8;
    default:
        return 0;
    }
}

// Of the best route from this point to the end. A route is never longer than the map has points.
float RoutePromise(const MapSight& map, int index, std::size_t stepsLeft)
{
    const MapSight::Point& point = map.points.at(static_cast<std::size_t>(index));
    std::optional<float> onward;
    for (const int next : stepsLeft > 0 ? point.next : std::vector<int>()) {
        onward = std::max(onward, std::optional(RoutePromise(map, next, stepsLeft - 1)));
    }
    return Promise(point.marker, map.gold) + onward.value_or(0);
}

} // namespace

std::optional<Move> CarefulStrategy::ChooseMove(const Board& board)
{
    return board.isShop ? ChooseShopMove(board) : ChooseStageMove(board, _dice);
}

int CarefulStrategy::ChoosePoint(const MapSight& map)
{
    std::map<float, int> byPromise;
    for (const int index : map.offered) {
        byPromise[RoutePromise(map, index, map.points.size()) + _dice.Between(0.0f, WHIM)] = index;
    }
    return byPromise.rbegin()->second;
}

} // namespace Quillmoor::Playtest
