// Rolls a chapter's map: its layout, and what waits at each point.
#pragma once

#include "Game/Core/MapData.h"

namespace Quillmoor {

class LocationStorageConfig;

class LocationGenerator {
public:
    explicit LocationGenerator(const LocationStorageConfig& locationStorageConfig)
        : _locationStorageConfig(locationStorageConfig)
    {
    }

    MapData Generate(int locationIndex) const;
    // Whether a roll and a walk could have led to this position.
    bool Fits(const MapData& data) const;

private:
    std::vector<int> CountConfigs(int locationIndex, int variantIndex) const;

    const LocationStorageConfig& _locationStorageConfig;
};

} // namespace Quillmoor
