// Strict reading of content into fields.
#include "Engine/Assets/Fields.h"

#include "Engine/Assets/Content.h"
#include "Engine/Scene/World.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Engine {

namespace {

// Turns parsed content into typed values, and refuses what does not fit with a ContentError that
// names the place and the key. A FieldValue wraps one Data node with its key and the object that
// names resolve from; Nested hands that context on to list items and map members. Fields covers
// one map: Take marks the entries it finds, a ReadField overload converts the value, and
// RefuseUnknownKeys then reports the first entry nobody took, so it must run after all fields are
// declared. Vectors and rotations share ReadVector, which reads each component with the overload
// for its type.
template <class Vector>
void ReadVector(const FieldValue& value, Vector& field)
{
    const std::vector<Data::Entry>& items = value.Get().entries;
    if (!value.IsScalar() && (value.Get().kind != Data::Kind::List || std::ssize(items) != Vector::length())) {
        value.Fail("expected a list of " + std::to_string(Vector::length()) + " numbers");
    }
    for (int i = 0; i < Vector::length(); ++i) {
        // A scalar is read again for each component, so `2` gives a Vec3 of (2, 2, 2). List items
        // keep the vector's key, so a bad one is reported under it.
        ReadField(value.IsScalar() ? value : value.Nested(items[i].value, value.Key()), field[i]);
    }
}

} // namespace

const std::string& FieldValue::Text() const
{
    if (!IsScalar()) {
        Fail("expected a text or a name");
    }
    return _data->text;
}

double FieldValue::Number() const
{
    if (!_data->number) {
        Fail("expected a number");
    }
    return *_data->number;
}

std::vector<FieldValue> FieldValue::Items() const
{
    if (_data->kind != Data::Kind::List) {
        Fail("expected a list");
    }
    std::vector<FieldValue> items;
    items.reserve(_data->entries.size());
    for (const Data::Entry& entry : _data->entries) {
        items.push_back(Nested(entry.value, _key));
    }
    return items;
}

std::vector<FieldValue> FieldValue::Members() const
{
    if (_data->kind != Data::Kind::Map) {
        Fail("expected keys with values");
    }
    std::vector<FieldValue> members;
    for (const Data::Entry& entry : _data->entries) {
        // The key is a view into this map's entry, so the map must outlive the members.
        members.push_back(Nested(entry.value, entry.key));
    }
    return members;
}

const Asset& FieldValue::GetAsset() const
{
    return World::Current().GetContent().Load(*this);
}

SceneObject& FieldValue::GetObject() const
{
    const std::string& path = Text();
    if (!_owner) {
        Fail("a definition cannot refer to a scene object");
    }
    if (path == ".") {
        return *_owner;
    }
    // Walks outward from the owner, so the nearest match wins. The walk ends after `_root` has
    // been tried, which keeps a template from reaching objects outside itself.
    for (SceneObject* from = _owner; from; from = from == _root ? nullptr : from->Parent()) {
        if (SceneObject* found = from->Find(path)) {
            return *found;
        }
        if (from->Name() == path) {
            return *from;
        }
    }
    Fail("there is no object named " + path);
}

void FieldValue::Fail(std::string_view problem) const
{
    throw ContentError(_data->location, _key, problem);
}

Fields::Fields(const FieldValue& value)
    : _value(value)
    , _taken(value.Get().entries.size())
{
    // A null passes like a map without keys: plain fields keep their defaults, while a required
    // one still fails in Take.
    if (!value.IsNull() && value.Get().kind != Data::Kind::Map) {
        value.Fail("expected keys with values");
    }
}

std::optional<FieldValue> Fields::Take(std::string_view key, bool isRequired)
{
    const std::vector<Data::Entry>& entries = _value.Get().entries;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].key == key) {
            // Marked before the null test: `key: ~` is a known key, yet counts as not given, so
            // the default stays or a required field fails.
            _taken[i] = true;
            if (entries[i].value->kind != Data::Kind::Null) {
                return _value.Nested(entries[i].value, entries[i].key);
            }
        }
    }
    if (isRequired) {
        Fail(key, "this must be given");
    }
    return std::nullopt;
}

void Fields::Fail(std::string_view key, std::string_view problem) const
{
    // Points at the value if the key is there, and otherwise at the map that lacks it.
    const DataPtr value = _value.Get().Find(key);
    throw ContentError(value ? value->location : Location(), key, problem);
}

void Fields::RefuseUnknownKeys() const
{
    for (std::size_t i = 0; i < _taken.size(); ++i) {
        if (const Data::Entry& entry = _value.Get().entries[i]; !_taken[i]) {
            // Uses the line of the key itself, since the value may start further down.
            throw ContentError({Location().file, entry.line}, entry.key, "unknown key");
        }
    }
}

void ReadField(const FieldValue& value, bool& field)
{
    if (value.Get().text != "true" && value.Get().text != "false") {
        value.Fail("expected true or false");
    }
    field = value.Text() == "true";
}

void ReadField(const FieldValue& value, int& field)
{
    const double number = value.Number();
    // 3.0 passes and 2.5 does not. The range must be checked before the cast, which is undefined
    // for a number that int cannot hold; NaN fails the first comparison and infinity the second.
    if (number != std::floor(number) || std::abs(number) > std::numeric_limits<int>::max()) {
        value.Fail("expected a whole number");
    }
    field = static_cast<int>(number);
}

void ReadField(const FieldValue& value, float& field)
{
    field = static_cast<float>(value.Number());
}

void ReadField(const FieldValue& value, std::string& field)
{
    field = value.Text();
}

void ReadField(const FieldValue& value, Vec2& field)
{
    ReadVector(value, field);
}

void ReadField(const FieldValue& value, Vec3& field)
{
    ReadVector(value, field);
}

void ReadField(const FieldValue& value, Vec4& field)
{
    ReadVector(value, field);
}

void ReadField(const FieldValue& value, Vec2Int& field)
{
    ReadVector(value, field);
}

void ReadField(const FieldValue& value, Quat& field)
{
    Vec3 degrees{0};
    // Goes through ReadVector, so a single 90 means (90, 90, 90).
    ReadVector(value, degrees);
    field = Euler(degrees);
}

void ReadField(const FieldValue& value, Color& field)
{
    const std::string& text = value.Get().text;
    const char* end = text.data() + text.size();
    std::uint32_t rgba = 0;
    // The length is checked first, so that `text[0]` and `&text[1]` exist. Parsing must reach the
    // end: "#12345g" stops at the g and is refused. Eight digits at most always fit into 32 bits.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
        std::from_chars(&text[1], end, rgba, 16).ptr != end) {
        value.Fail(R"(expected a colour such as "#e0702e" or "#e0702e80")");
    }
    if (text.size() == 7) {
        // Without alpha the colour is opaque: 0xe0702e becomes 0xe0702eff, so both forms have red
        // in the top byte.
        rgba = rgba << 8 | 0xFF;
    }
    // For 0xe0702eff, a shift of 24 leaves 0xe0, which is 224 / 255, about 0.88.
    const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xFF) / 255; };
    field = {channel(24), channel(16), channel(8), channel(0)};
}

void ReadField(const FieldValue& value, Curve& field)
{
    ReadField(value, field.keys);
    // Equal times are allowed, and so is an empty list.
    if (!std::ranges::is_sorted(field.keys, {}, [](Vec2 key) { return key.x; })) {
        value.Fail("the keys of a curve go in ascending time");
    }
}

} // namespace Engine
