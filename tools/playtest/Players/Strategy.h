// The decisions of a player. A strategy is shown what the screen shows, and has no way to the game itself.
#pragma once

#include "Driver/Gestures.h"

namespace Quillmoor::Playtest {

// What a point's picture promises.
enum class Marker { Other, Treasure, Shop, Skirmish, Fight, Hard };

struct MapSight {
    struct Point {
        Marker marker = Marker::Other;
        std::vector<int> next;
    };

    std::vector<Point> points;
    std::vector<int> offered;
    int gold = 0;
};

class IStrategy {
public:
    virtual ~IStrategy() = default;

    // None to wait and look again.
    virtual std::optional<Move> ChooseMove(const Board& board) = 0;
    // One of the offered points.
    virtual int ChoosePoint(const MapSight& map) = 0;
};

} // namespace Quillmoor::Playtest
