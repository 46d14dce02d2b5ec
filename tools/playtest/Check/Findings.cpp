// Finds the line that a problem belongs to.
#include "Check/Findings.h"

#include "Engine/Assets/ObjectBuilder.h"

namespace Quillmoor::Playtest {
namespace {

// The first value under this key, at any depth, that stands on `fromLine` or below.
const Data::Entry* FindEntry(const Data& data, std::string_view key, int fromLine = 0)
{
    for (const Data::Entry& entry : data.entries) {
        if (entry.key == key && entry.line >= fromLine) {
            return &entry;
        }
        if (const Data::Entry* nested = FindEntry(*entry.value, key, fromLine)) {
            return nested;
        }
    }
    return nullptr;
}

} // namespace

DataPtr FindAuthored(const SceneObject& object, std::string_view key)
{
    const DataPtr components = ObjectBuilder::SourceOf(object)->Find("components");
    const Data::Entry* entry = components ? FindEntry(*components, key) : nullptr;
    return entry && entry->value->kind != Data::Kind::Null ? entry->value : nullptr;
}

bool Findings::Require(bool condition, const Asset& asset, std::string_view key, std::string_view problem)
{
    if (!condition) {
        SourceLocation location = asset.Location();
        const DataPtr file = Data::ParseFile(_world.GetContent().Folder() / *location.file, *location.file);
        if (const Data::Entry* entry = FindEntry(*file, key, location.line)) {
            location.line = entry->line;
        }
        Add(location, key, problem);
    }
    return condition;
}

bool Findings::Require(bool condition, const SceneObject& object, std::string_view key, std::string_view problem)
{
    if (!condition) {
        // An object made from a template is best known by where it was given its name.
        const DataPtr& node = ObjectBuilder::SourceOf(object);
        const DataPtr value = key == "name" ? node->Find(key) : FindAuthored(object, key);
        Add((value ? value : node)->location, key, problem);
    }
    return condition;
}

void Findings::Add(const SourceLocation& location, std::string_view key, std::string_view problem)
{
    const std::string line = ContentError(location, key, problem).what();
    if (std::ranges::count(_problems, line) == 0) {
        _problems.push_back(line);
    }
}

} // namespace Quillmoor::Playtest
