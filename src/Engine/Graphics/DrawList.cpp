// Walks the hierarchy and sorts what it finds.
#include "Engine/Graphics/DrawList.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Scene/World.h"

#include <cmath>
#include <span>
#include <tuple>

namespace Engine {
namespace {

// Things in one plane must tie, whatever rounding their transforms have been through.
constexpr float DEPTH_STEPS_PER_UNIT = 1000;

} // namespace

// Refills the one list in hierarchy order and then sorts it. The result is a reference to that
// list, so it holds only until the next call. The sort axis must be set before collecting, because
// Nearness reads it.
const std::vector<DrawList::Item>& DrawList::Build(const World& world, const Camera& camera)
{
    _sortAxis = camera.SortAxis();
    _items.clear();
    for (const auto& scene : world.Scenes()) {
        Collect(scene->Root(), camera);
    }
    // The sequence is unique, so no two items tie and an unstable sort still gives the same order
    // each frame.
    std::ranges::sort(_items, {}, [](const Item& item) {
        return std::tuple(item.renderer->Object().Layer(), item.order, item.nearness, item.sequence);
    });
    return _items;
}

void DrawList::Collect(const SceneObject& object, const Camera& camera)
{
    // Leaving here skips the children too, as does a group that is hidden from this camera.
    if (!object.IsActive()) {
        return;
    }
    const SortingGroup* group = object.GetComponent<SortingGroup>();
    if (group != nullptr && !group->IsShownTo(camera)) {
        return;
    }

    // Items from this index on belong to this object and its descendants, which is the stretch
    // that Merge rearranges.
    const std::size_t first = _items.size();
    for (const auto& component : object.Components()) {
        if (auto* renderer = dynamic_cast<Renderer*>(component.get());
            renderer != nullptr && renderer->IsShownTo(camera)) {
            _items.push_back({renderer, renderer->Order(), Nearness(object), _items.size()});
        }
    }
    for (const auto& child : object.Children()) {
        Collect(*child, camera);
    }
    if (group != nullptr) {
        Merge(first, *group);
    }
}

// Settles the order among the group's items, which from then on differ only in their sequence.
void DrawList::Merge(std::size_t first, const SortingGroup& group)
{
    const std::span<Item> members = std::span(_items).subspan(first);
    std::ranges::sort(members, {}, [](const Item& item) { return std::pair(item.order, item.sequence); });
    const float nearness = Nearness(group.Object());
    for (Item& item : members) {
        // Members of orders 2 and 0 with sequences 7 and 8, in a group of order 5, both get order
        // 5; the one that had 0 now has sequence 7 and comes first. Inner groups are merged before
        // outer ones, so their members stay together.
        item = {item.renderer, group.Order(), nearness, first++};
    }
}

float DrawList::Nearness(const SceneObject& object) const
{
    // Negated so that what lies further along the axis sorts first. Distances of 2.0001 and 2.0004
    // both become -2000 and tie.
    const float nearness = -std::round(glm::dot(object.Position(), _sortAxis) * DEPTH_STEPS_PER_UNIT);
    // A NaN would compare as neither less nor greater than anything, which breaks the ordering
    // that the sort depends on.
    return std::isnan(nearness) ? 0 : nearness;
}

} // namespace Engine
