// The table of chapters: the map layouts and the music of each.
#pragma once

#include "Game/Common.h"
#include "Game/Utils/Clamped.h"

#include <vector>

namespace Quillmoor {

class LocationMap;
class LocationMusicLibrary;

class LocationStorageConfig final : public Asset {
public:
    class LocationVariants {
    public:
        void DeclareFields(Fields& fields);

        const Template<LocationMap>& GetLocation(int index) const { return ClampedAt(_variants, index); }
        int Count() const { return static_cast<int>(_variants.size()); }

        const LocationMusicLibrary* Music = nullptr; // None: the default music.

    private:
        std::vector<Template<LocationMap>> _variants;
    };

    void DeclareFields(Fields& fields) override;

    // The last chapter repeats without end.
    const LocationVariants& GetLocationVariants(int index) const { return ClampedAt(_locations, index); }
    int LocationCount() const { return static_cast<int>(_locations.size()); }

private:
    std::vector<LocationVariants> _locations;
};

} // namespace Quillmoor
