// The stored forms of the saved run and of the settings.
#include "Game/Core/Save/Records.h"

#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <limits>
#include <stdexcept>

namespace Quillmoor {

namespace {

// Turns the saved run and the settings into ordered records and back. Each Describe lists a type's
// keys once and hands every field to a callback: the one from Write stores the field, the one from
// Read fills it, so both directions share one list. The general Write and Read choose at compile
// time between plain values, lists and described objects, while cards, written floats and read
// integers have overloads of their own. Reading starts from a default-built object, so an absent
// key leaves the default in place.
std::string BackingField(const std::string& name)
{
    return "<" + name + ">k__BackingField";
}

// Each Describe names a record's keys, in stored order, for both writing and reading.

void Describe(MapData& data, const auto& key)
{
    key("LocationIndex", data.LocationIndex);
    key("LocationVariantIndex", data.LocationVariantIndex);
    key("PointIndex", data.PointIndex);
    key("PointsVariants", data.PointsVariants);
    key("PointPathIndex", data.PointPathIndex);
}

void Describe(CharacterStatValue& data, const auto& key)
{
    // The wrapped name is the stored key, here <Current>k__BackingField and not Current.
    key(BackingField("Current"), data.Current);
    key(BackingField("Max"), data.Max);
}

void Describe(CharacterStatsData& data, const auto& key)
{
    key("Health", data.Health);
    key("Armor", data.Armor);
    key("Toxicity", data.Toxicity);
}

void Describe(InventorySaveData& data, const auto& key)
{
    key("Items", data.Items);
}

void Describe(LockedCardsSaveData& data, const auto& key)
{
    key("Cards", data.Cards);
}

void Describe(DynamicDataDictionary& data, const auto& key)
{
    // The dictionary is stored as two parallel lists. When reading, the two key calls fill the
    // lists, so the dictionary can be rebuilt only after them. When writing, the rebuild merely
    // touches the copy that Write holds.
    DynamicDataDictionary::Lists lists = data.ToLists();
    key("keyData", lists.keyData);
    key("valueData", lists.valueData);
    data = DynamicDataDictionary::FromLists(lists);
}

void Describe(DynamicSaveData& data, const auto& key)
{
    key("Values", data.Values);
}

void Describe(SaveData& data, const auto& key)
{
    key("Version", data.Version);
    key("Map", data.Map);
    key("CharacterStats", data.CharacterStats);
    key("Inventory", data.Inventory);
    key("LockedCards", data.LockedCards);
    key("Money", data.Money);
    key("Dynamic", data.Dynamic);
}

// The third argument is an older key, which is still read.
void Describe(SettingsData& data, const auto& key)
{
    key(BackingField("Width"), data.Width, "Width");
    key(BackingField("Height"), data.Height, "Height");
    key(BackingField("DisplayMode"), data.DisplayMode, "DisplayMode");
    key(BackingField("MaxFPS"), data.MaxFPS, "MaxFPS");
    key(BackingField("VSync"), data.VSync, "VSync");
    // The older names of the volumes do not match their fields, so they cannot be derived and are
    // spelled out.
    key(BackingField("SoundVolume"), data.SoundVolume, "Sounds");
    key(BackingField("MusicVolume"), data.MusicVolume, "Music");
    key(BackingField("DialoguesVolume"), data.DialoguesVolume, "Dialogues");
    key(BackingField("NarratorVolume"), data.NarratorVolume, "Narrator");
    key(BackingField("Lang"), data.Lang, "Lang");
}

// A type that is neither plain nor a list falls through to Describe, so a new kind of field needs
// a Describe, or a Write and Read of its own.
template <class T>
constexpr bool IS_PLAIN = std::is_arithmetic_v<T> || std::is_same_v<T, std::string>;
template <class T>
constexpr bool IS_LIST = false;
template <class T>
constexpr bool IS_LIST<std::vector<T>> = true;

// The shortest digits that read back as the same single-precision number: 0.8, not 0.800000011920929.
Record Write(float value)
{
    // The shortest form of a float fits well within 32 characters, so the error code of to_chars
    // is not looked at.
    std::array<char, 32> digits{};
    const char* end = std::to_chars(digits.begin(), digits.end(), value).ptr;
    double shortest = 0;
    std::from_chars(digits.begin(), end, shortest);
    // Read back through a double, those digits could round to a neighbour; the exact value never does.
    return static_cast<float>(shortest) == value ? shortest : static_cast<double>(value);
}

Record Write(const CardEntry& entry)
{
    // A braced list of key and value pairs becomes an object, here with one key.
    Record record = {{"CardID", entry->CardID}};
    // The presence of Durability is what marks a weapon in the stored form. Read looks for the key
    // and not its value, so a durability of 0 still gives a weapon.
    if (const auto* weapon = dynamic_cast<const WeaponCardSaveData*>(entry.get())) {
        record["Durability"] = weapon->Durability;
    }
    return record;
}

// The float and card overloads have to stand above this template. A float brings in no namespace
// to search, so an overload declared further down would not be found from in here, and floats
// would take the plain branch.
template <class T>
// NOLINTNEXTLINE(performance-unnecessary-value-param): Describe serves reading too, so it takes a mutable one.
Record Write(T value)
{
    if constexpr (IS_PLAIN<T>) {
        return value;
    } else if constexpr (IS_LIST<T>) {
        Record list = Record::array();
        for (const auto& item : value) {
            list.push_back(Write(item));
        }
        return list;
    } else {
        Record record = Record::object();
        // The unnamed last parameter takes the older key and ignores it, so only current keys are
        // written.
        Describe(value, [&record](const std::string& key, const auto& field, const char* = nullptr) {
            record[key] = Write(field);
        });
        return record;
    }
}

void Require(bool holds, const char* expected, const Record& record)
{
    if (!holds) {
        throw std::runtime_error(std::string("expected ") + expected + ", found " + record.type_name());
    }
}

void Read(const Record& record, int& value)
{
    // Anything but a number raises here already. A double holds each 32-bit integer exactly, so
    // the limits compare correctly and nothing wraps first: 2147483648 is refused. So is 5.0,
    // which is a number but not stored as an integer.
    const double number = record.get<double>();
    Require(record.is_number_integer() && number >= std::numeric_limits<int>::min() &&
                number <= std::numeric_limits<int>::max(),
            "a 32-bit integer", record);
    value = static_cast<int>(number);
}

void Read(const Record& record, CardEntry& entry)
{
    Require(record.is_object(), "a card entry", record);
    // Without a CardID the entry names card 0. A CardID that is present but null raises, unlike a
    // null in a described field.
    int cardID = 0;
    if (record.contains("CardID")) {
        Read(record["CardID"], cardID);
    }
    if (record.contains("Durability")) {
        int durability = 0;
        Read(record["Durability"], durability);
        entry = std::make_shared<WeaponCardSaveData>(cardID, durability);
    } else {
        entry = std::make_shared<CardSaveData>(cardID);
    }
}

template <class T>
void Read(const Record& record, T& value)
{
    if constexpr (IS_PLAIN<T>) {
        record.get_to(value);
    } else if constexpr (IS_LIST<T>) {
        Require(record.is_array(), "a list", record);
        for (const Record& item : record) {
            // The element is added first and filled in place, so a card starts as a null pointer
            // until Read replaces it. A null item in a list is not skipped; it raises.
            Read(item, value.emplace_back());
        }
    } else {
        Require(record.is_object(), "an object", record);
        Describe(value, [&record](const std::string& key, auto& field, const char* olderKey = nullptr) {
            // The older key counts only when the current one is absent. A record with both uses
            // the current one, and a current key holding null leaves the field alone without
            // falling back.
            const auto found = record.contains(key) || !olderKey ? record.find(key) : record.find(olderKey);
            if (found != record.end() && !found->is_null()) {
                Read(*found, field);
            }
        });
    }
}

} // namespace

Record ToRecord(const SaveData& data)
{
    return Write(data);
}

Record ToRecord(const SettingsData& data)
{
    return Write(data);
}

SaveData ReadSaveData(const Record& record)
{
    SaveData data;
    // Null is not an object, so a missing record raises here, where ReadSettingsData answers none.
    Read(record, data);
    return data;
}

std::optional<SettingsData> ReadSettingsData(const Record& record)
{
    if (record.is_null()) {
        return std::nullopt;
    }
    SettingsData data;
    Read(record, data);
    return data;
}

} // namespace Quillmoor
