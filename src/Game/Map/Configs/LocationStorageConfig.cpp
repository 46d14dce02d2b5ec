// The fields of the table of chapters.
#include "Game/Map/Configs/LocationStorageConfig.h"

#include "Game/Audio/SoundLibraries.h"
#include "Game/Map/World/LocationMap.h"

namespace Quillmoor {

// Reads the chapters and the layouts nested in them, and reports an empty list at either level,
// because the index getters clamp into these lists and need at least one element to land on.
void LocationStorageConfig::LocationVariants::DeclareFields(Fields& fields)
{
    fields("variants", _variants);
    fields.Optional("music", Music);
    if (_variants.empty()) {
        fields.Fail("variants", "a chapter needs a layout");
    }
}

void LocationStorageConfig::DeclareFields(Fields& fields)
{
    fields("locations", _locations);
    if (_locations.empty()) {
        fields.Fail("locations", "there must be a chapter");
    }
}

} // namespace Quillmoor
