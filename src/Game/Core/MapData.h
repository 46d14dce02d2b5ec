// Where the hero stands, on which map.
#pragma once

#include "Game/Utils/SaturatingMath.h"

#include <utility>
#include <vector>

namespace Quillmoor {

struct MapData {
    int LocationIndex = 0;           // The chapter. It keeps counting past the table of chapters.
    int LocationVariantIndex = 0;    // Which of the chapter's layouts.
    int PointIndex = 0;              // -1 at the entry.
    std::vector<int> PointsVariants; // For each point, which of its configurations.
    int PointPathIndex = 0;          // How many points have been reached in this chapter.

    bool operator==(const MapData&) const = default;
};

class SessionNavigator {
public:
    const MapData& Data() const { return _data; }
    int LocationIndex() const { return _data.LocationIndex; }
    int PointIndex() const { return _data.PointIndex; }

    void SetupData(MapData data) { _data = std::move(data); }

    void MoveOnPoint(int pointIndex)
    {
        _data.PointIndex = pointIndex;
        _data.PointPathIndex = SaturatingAdd(_data.PointPathIndex, 1);
    }

private:
    MapData _data;
};

} // namespace Quillmoor
