// Strict reading of content into the fields that a type declares.
//
//     void SettingsConfig::DeclareFields(Fields& fields)
//     {
//         BaseConfig::DeclareFields(fields);
//         fields("volume", Volume);
//     }
//
// A type becomes readable through an overload `void ReadField(const FieldValue&, T&)` beside it.
#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Assets/Data.h"
#include "Engine/Core/Curve.h"
#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Scene/Component.h"

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

// One value in content, with what is needed to resolve it and to complain about it.
class FieldValue {
public:
    // Object names are looked up from `owner`, never above `root`. Definitions have neither.
    FieldValue(DataPtr data, std::string_view key, SceneObject* owner = nullptr, const SceneObject* root = nullptr)
        : _data(std::move(data))
        , _key(key)
        , _owner(owner)
        , _root(root)
    {
    }

    const Data& Get() const { return *_data; }
    const DataPtr& Shared() const { return _data; }
    std::string_view Key() const { return _key; }
    bool IsNull() const { return _data->kind == Data::Kind::Null; }
    bool IsScalar() const { return _data->kind == Data::Kind::Scalar; }

    // These raise a ContentError when the value is something else.
    const std::string& Text() const;
    double Number() const;
    std::vector<FieldValue> Items() const;
    // A map's values, each with its key.
    std::vector<FieldValue> Members() const;
    const Asset& GetAsset() const;
    SceneObject& GetObject() const;

    [[noreturn]] void Fail(std::string_view problem) const;

    FieldValue Nested(DataPtr data, std::string_view key) const { return {std::move(data), key, _owner, _root}; }

private:
    DataPtr _data;
    std::string_view _key;
    SceneObject* _owner;
    const SceneObject* _root;
};

// Fields that refer to something. They must be given unless they are declared optional.
template <class T>
inline constexpr bool IS_REFERENCE_FIELD = std::is_pointer_v<T>;
template <class T>
inline constexpr bool IS_REFERENCE_FIELD<Ref<T>> = true;

class Fields {
public:
    explicit Fields(const FieldValue& value);

    // A value that content leaves out (or gives as ~) keeps its default; a reference must be given.
    template <class T>
    void operator()(std::string_view key, T& field)
    {
        if (const std::optional<FieldValue> value = Take(key, IS_REFERENCE_FIELD<T>)) {
            ReadField(*value, field);
        }
    }

    template <class T>
    void Optional(std::string_view key, T& field)
    {
        if (const std::optional<FieldValue> value = Take(key, false)) {
            ReadField(*value, field);
        }
    }

    template <class T>
    void Required(std::string_view key, T& field)
    {
        ReadField(*Take(key, true), field);
    }

    std::optional<FieldValue> Take(std::string_view key, bool isRequired);
    const SourceLocation& Location() const { return _value.Get().location; }
    // Refuses the value under `key`, which is of the right type but breaks a rule.
    [[noreturn]] void Fail(std::string_view key, std::string_view problem) const;
    void RefuseUnknownKeys() const;

private:
    FieldValue _value;
    std::vector<bool> _taken;
};

void ReadField(const FieldValue& value, bool& field);
void ReadField(const FieldValue& value, int& field);
void ReadField(const FieldValue& value, float& field);
void ReadField(const FieldValue& value, std::string& field);
// Vectors are lists; one number stands for all components.
void ReadField(const FieldValue& value, Vec2& field);
void ReadField(const FieldValue& value, Vec3& field);
void ReadField(const FieldValue& value, Vec4& field);
void ReadField(const FieldValue& value, Vec2Int& field);
// Euler angles.
void ReadField(const FieldValue& value, Quat& field);
// "#rrggbb" or "#rrggbbaa".
void ReadField(const FieldValue& value, Color& field);
// A list of [time, value].
void ReadField(const FieldValue& value, Curve& field);

template <class E>
    requires std::is_enum_v<E>
void ReadField(const FieldValue& value, E& field)
{
    const std::optional<E> named = EnumFromName<E>(value.Text());
    if (!named) {
        value.Fail(value.Text() + " is no " + TypeName(typeid(E)));
    }
    field = *named;
}

// A record: any type with a DeclareFields.
template <class T>
    requires requires(T& record, Fields& fields) { record.DeclareFields(fields); }
void ReadField(const FieldValue& value, T& field)
{
    Fields fields(value);
    field.DeclareFields(fields);
    fields.RefuseUnknownKeys();
}

// A definition, by name or inline. T may be an interface.
template <class T>
    requires std::is_polymorphic_v<T>
void ReadField(const FieldValue& value, const T*& field)
{
    field = dynamic_cast<const T*>(&value.GetAsset());
    if (!field) {
        value.Fail("expected a definition of the kind " + TypeName(typeid(T)));
    }
}

// An object of the same template or scene, or a component of that object.
template <class T>
void ReadField(const FieldValue& value, Ref<T>& field)
{
    if constexpr (std::is_same_v<T, SceneObject>) {
        field = value.GetObject();
    } else {
        field = value.GetObject().GetComponent<T>();
        if (!field) {
            value.Fail("the object " + value.Text() + " has no " + TypeName(typeid(T)));
        }
    }
}

template <class T>
void ReadField(const FieldValue& value, std::optional<T>& field)
{
    ReadField(value, field.emplace());
}

template <class T>
void ReadField(const FieldValue& value, std::vector<T>& field)
{
    field.clear();
    for (const FieldValue& item : value.Items()) {
        ReadField(item, field.emplace_back());
    }
}

} // namespace Engine
