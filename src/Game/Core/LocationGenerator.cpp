// Rolls a chapter's map.
#include "Game/Core/LocationGenerator.h"

#include "Engine/Core/Random.h"
#include "Game/Map/Configs/LocationStorageConfig.h"
#include "Game/Map/World/LocationMap.h"

namespace Quillmoor {

// Rolls a random position at a chapter's entry, and tells whether a given position could have come
// from such a roll. Both take their limits from CountConfigs, so they agree for as long as the
// configured layouts stay the same. The layout has to be rolled before the points, because the
// number of points and the choices at each depend on it.
MapData LocationGenerator::Generate(int locationIndex) const
{
    MapData data{.LocationIndex = locationIndex, .PointIndex = -1};
    data.LocationVariantIndex = Random::Range(0, _locationStorageConfig.GetLocationVariants(locationIndex).Count());
    for (const int configs : CountConfigs(locationIndex, data.LocationVariantIndex)) {
        data.PointsVariants.push_back(Random::Range(0, configs));
    }
    return data;
}

bool LocationGenerator::Fits(const MapData& data) const
{
    const auto isBelow = [](int index, int count) { return index >= 0 && index < count; };
    // The table answers any chapter past the last with the last one, but none before the first.
    if (data.LocationIndex < 0 ||
        !isBelow(data.LocationVariantIndex, _locationStorageConfig.GetLocationVariants(data.LocationIndex).Count())) {
        return false;
    }
    // The variant is known to be in range by now, which matters because CountConfigs looks the
    // layout up by it.
    const std::vector<int> configs = CountConfigs(data.LocationIndex, data.LocationVariantIndex);
    // With three points, PointIndex may be -1 to 2. The signed size keeps -1 from turning into a
    // huge unsigned number. The comparison also fails when the lengths differ, so there must be
    // exactly one choice per point.
    return data.PointIndex >= -1 && data.PointIndex < std::ssize(configs) &&
           std::ranges::equal(data.PointsVariants, configs, isBelow);
}

std::vector<int> LocationGenerator::CountConfigs(int locationIndex, int variantIndex) const
{
    const LocationMap& layout =
        _locationStorageConfig.GetLocationVariants(locationIndex).GetLocation(variantIndex).Prototype();
    std::vector<int> counts;
    for (const Ref<MapPoint>& point : layout.PointsContainer->Points) {
        counts.push_back(static_cast<int>(point->Configs.size()));
    }
    return counts;
}

} // namespace Quillmoor
