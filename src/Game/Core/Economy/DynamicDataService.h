// Integer flags that last through stages, deaths and saves.
#pragma once

#include <algorithm>
#include <map>
#include <vector>

namespace Quillmoor {

enum class DynamicDataKey { HasResonator };

// A dictionary that is stored as two parallel lists.
template <class Key, class Value>
struct ListBackedDictionary {
    struct Lists {
        std::vector<Key> keyData;
        std::vector<Value> valueData;
    };

    Lists ToLists() const
    {
        Lists lists;
        for (const auto& [key, value] : Entries) {
            lists.keyData.push_back(key);
            lists.valueData.push_back(value);
        }
        return lists;
    }

    // What has no partner is dropped; of a repeated key the later value counts.
    static ListBackedDictionary FromLists(const Lists& lists)
    {
        ListBackedDictionary dictionary;
        for (std::size_t i = 0; i < std::min(lists.keyData.size(), lists.valueData.size()); ++i) {
            dictionary.Entries[lists.keyData[i]] = lists.valueData[i];
        }
        return dictionary;
    }

    std::map<Key, Value> Entries;
};

using DynamicDataDictionary = ListBackedDictionary<int, int>;

struct DynamicSaveData {
    DynamicDataDictionary Values;
};

class DynamicDataService {
public:
    int Get(DynamicDataKey key, int defaultValue) const
    {
        const auto found = _data.Values.Entries.find(static_cast<int>(key));
        return found == _data.Values.Entries.end() ? defaultValue : found->second;
    }

    void Set(DynamicDataKey key, int value) { _data.Values.Entries[static_cast<int>(key)] = value; }
    void Remove(DynamicDataKey key) { _data.Values.Entries.erase(static_cast<int>(key)); }
    void Clear() { _data.Values.Entries.clear(); }

    void SetupSaveData(DynamicSaveData data) { _data = std::move(data); }
    const DynamicSaveData& GetSaveData() const { return _data; }

private:
    DynamicSaveData _data;
};

} // namespace Quillmoor
