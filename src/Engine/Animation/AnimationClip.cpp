// Reading and sampling keyframes.
#include "Engine/Animation/AnimationClip.h"

#include "Engine/Assets/Fields.h"

#include <array>
#include <cmath>
#include <span>

namespace Engine {

namespace {

// Reads clips from content and gives a track's value at a time. ReadKeys checks and converts one
// property's keys, ObjectTracks makes a track for each property that an object lists, and the clip
// gathers them into one flat list. Sampling then relies on what reading has ensured: at least one
// key, with times that strictly rise.
constexpr std::array<std::pair<std::string_view, AnimatedProperty>, 6> PROPERTIES{{
    {"position", AnimatedProperty::Position},
    {"rotation", AnimatedProperty::Rotation},
    {"scale", AnimatedProperty::Scale},
    {"color", AnimatedProperty::Color},
    {"alpha", AnimatedProperty::Alpha},
    {"active", AnimatedProperty::Active},
}};

template <class T>
T Read(const FieldValue& value)
{
    T result{};
    ReadField(value, result);
    return result;
}

// None when the property does not take that many values.
std::optional<Vec3> ReadValue(std::span<const FieldValue> values, AnimatedProperty property)
{
    using enum AnimatedProperty;
    const auto number = [&](std::size_t index) { return Read<float>(values[index]); };
    if (values.size() == 3 && (property == Position || property == Rotation || property == Scale)) {
        return Vec3(number(0), number(1), number(2));
    }
    // A missing z is neutral: 0 for an added position, 1 for a multiplied scale.
    if (values.size() == 2 && (property == Position || property == Scale)) {
        return Vec3(number(0), number(1), property == Scale ? 1 : 0);
    }
    if (values.size() != 1 || property == Position) {
        return std::nullopt;
    }
    if (property == Color) {
        const auto color = Read<Engine::Color>(values[0]);
        return Vec3(color.r, color.g, color.b);
    }
    if (property == Active) {
        return Vec3(Read<bool>(values[0]) ? 1 : 0);
    }
    // A lone rotation turns about z; a lone scale or alpha fills all three components.
    return property == Rotation ? Vec3(0, 0, number(0)) : Vec3(number(0));
}

std::vector<AnimationTrack::Key> ReadKeys(const FieldValue& list, AnimatedProperty property)
{
    std::vector<AnimationTrack::Key> keys;
    for (const FieldValue& key : list.Items()) {
        const std::vector<FieldValue> items = key.Items();
        // The first item is the time. An empty key is caught before subspan(1), which needs at
        // least one item.
        const std::optional<Vec3> value =
            items.empty() ? std::nullopt : ReadValue(std::span(items).subspan(1), property);
        if (!value) {
            key.Fail("a key has the wrong number of values");
        }
        const auto time = Read<float>(items[0]);
        // Equal times fail too, so 0, 0.5, 0.5 is refused; Sample divides by the gap between two
        // keys.
        if (time < 0 || (!keys.empty() && time <= keys.back().time)) {
            key.Fail("the keys' times must rise from 0");
        }
        keys.push_back({time, *value});
    }
    if (keys.empty()) {
        list.Fail("expected at least one key");
    }
    return keys;
}

// One entry under `tracks`, which may animate several properties of its object.
struct ObjectTracks {
    void DeclareFields(Fields& fields)
    {
        AnimationTrack track;
        fields.Required("object", track.object);
        fields("ease", track.ease);
        for (const auto& [key, property] : PROPERTIES) {
            // The track is copied into the list, so its object and ease carry over to the next
            // property.
            if (const std::optional<FieldValue> keys = fields.Take(key, false)) {
                track.property = property;
                track.keys = ReadKeys(*keys, property);
                tracks.push_back(track);
            }
        }
    }

    std::vector<AnimationTrack> tracks;
};

} // namespace

Vec3 AnimationTrack::Sample(float time) const
{
    // Finds the first key after the time, so a key exactly at the time already counts as reached.
    const auto next = std::ranges::find_if(keys, [time](const Key& key) { return key.time > time; });
    if (next == keys.begin()) {
        return next->value;
    }
    const Key& last = *(next - 1);
    // The end is tested before next is read. Active holds each key's value until the next one.
    if (next == keys.end() || property == AnimatedProperty::Active || last.value == next->value) {
        return last.value;
    }
    // With keys at 1 and 3, a time of 1.5 gives the ease 0.25.
    return Lerp(last.value, next->value, Evaluate(ease, (time - last.time) / (next->time - last.time)));
}

void AnimationClip::DeclareFields(Fields& fields)
{
    std::vector<ObjectTracks> objects;
    fields("loop", _isLoop);
    fields("tracks", objects);
    for (ObjectTracks& object : objects) {
        for (AnimationTrack& track : object.tracks) {
            _length = std::max(_length, track.keys.back().time);
            _tracks.push_back(std::move(track));
        }
    }
}

Vec3 AnimationClip::Sample(const AnimationTrack& track, double time) const
{
    // A lone key at 0 has no period to divide by. With a period of 1.5, time 4 becomes 4 - 2 * 1.5
    // = 1.
    if (const double period = track.keys.back().time; _isLoop && period > 0) {
        time -= std::floor(time / period) * period;
    }
    return track.Sample(static_cast<float>(time));
}

} // namespace Engine
