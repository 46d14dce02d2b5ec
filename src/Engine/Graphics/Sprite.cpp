// Finds sprites and reads their levels.
#include "Engine/Graphics/Sprite.h"

#include "Engine/Assets/Fields.h"
#include "Engine/Scene/World.h"

#include <cmath>

namespace Engine {

// Finds sprites by name and reads their art in two steps: records when a name is first looked up,
// pixels only when a level is asked for. The library keeps each Sprite with its file and record,
// which is all that ReadLevel needs later.
Sprite::Sprite(std::filesystem::path file, SpriteRecord record)
    : _file(std::move(file))
    , _record(std::move(record))
{
}

Rect Sprite::AreaOfSize(Vec2 size) const
{
    // The pivot keeps its share of the size: 50 of 200 art units, drawn 2 wide, spans -0.5 to 1.5.
    const Vec2 min = -Pivot() / Size() * size;
    return {min, min + size};
}

std::size_t Sprite::LevelFor(float density) const
{
    std::size_t level = 0;
    // With densities 4, 2 and 1, asking for 1.5 gives level 1, and asking for 5 stays at level 0.
    while (level + 1 < _record.levels.size() && DensityOf(level + 1) >= density) {
        ++level;
    }
    return level;
}

float Sprite::DensityOf(std::size_t level) const
{
    return std::ldexp(_record.measures.density, -static_cast<int>(level));
}

Bitmap Sprite::ReadLevel(std::size_t level) const
{
    return SpriteFile::ReadLevel(_file, _record.levels.at(level));
}

SpriteLibrary::SpriteLibrary(std::filesystem::path folder)
    : _folder(std::move(folder))
{
}

const Sprite* SpriteLibrary::Find(const std::string& name)
{
    // "menu/moon" may be a file of its own or the part "moon" of the file "menu".
    for (const std::string& file : {name, name.substr(0, name.rfind('/'))}) {
        if (!_sprites.contains(name)) {
            ReadFile(file);
        }
    }
    const auto found = _sprites.find(name);
    return found != _sprites.end() ? &found->second : nullptr;
}

void SpriteLibrary::ReadFile(const std::string& name)
{
    const std::filesystem::path file = _folder / (name + SpriteFile::EXTENSION);
    if (std::filesystem::is_regular_file(file)) {
        for (const SpriteRecord& record : SpriteFile::ReadRecords(file)) {
            // Keeps entries that exist, so pointers already handed out by Find stay good.
            _sprites.try_emplace(record.part.empty() ? name : name + "/" + record.part, file, record);
        }
    }
}

void ReadField(const FieldValue& value, const Sprite*& field)
{
    field = World::Current().Services().Resolve<SpriteLibrary>().Find(value.Text());
    if (field == nullptr) {
        value.Fail("there is no sprite named " + value.Text());
    }
}

} // namespace Engine
