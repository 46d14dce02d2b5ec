// A piece of baked art. Its measures are known without a GPU; its pixels are read when it is first drawn.
#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Graphics/SpriteFile.h"

#include <map>

namespace Engine {

class FieldValue;

// Measures are in art units (those of the SVG), with y up. Components hold a `const Sprite*`.
class Sprite {
public:
    static constexpr float UNITS_PER_WORLD_UNIT = 100;

    Sprite(std::filesystem::path file, SpriteRecord record);

    Vec2 Size() const { return {_record.measures.width, _record.measures.height}; }
    // From the bottom left corner.
    Vec2 Pivot() const { return {_record.measures.pivotX, _record.measures.pivotY}; }
    // What it covers when it is given this size and its pivot lies on the origin.
    Rect AreaOfSize(Vec2 size) const;
    // The same at its natural size in the world.
    Rect WorldArea() const { return AreaOfSize(Size() / UNITS_PER_WORLD_UNIT); }

    const SpriteRecord& Record() const { return _record; }
    // The smallest level with at least so many pixels for each art unit, or else the largest.
    std::size_t LevelFor(float density) const;
    float DensityOf(std::size_t level) const;
    Bitmap ReadLevel(std::size_t level) const;

private:
    std::filesystem::path _file;
    SpriteRecord _record;
};

// The baked art, by name: "menu/moon", or "creatures/wren/head" for a part of a sheet.
class SpriteLibrary {
public:
    explicit SpriteLibrary(std::filesystem::path folder);

    // None if there is no such sprite.
    const Sprite* Find(const std::string& name);

private:
    void ReadFile(const std::string& name);

    std::filesystem::path _folder;
    std::map<std::string, Sprite> _sprites;
};

void ReadField(const FieldValue& value, const Sprite*& field);

} // namespace Engine
