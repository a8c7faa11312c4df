#pragma once
// A dictionary that the JSON form can carry: it is written as two parallel lists, {"keys": [...],
// "values": [...]}, in the order the pairs were added. Reading rebuilds the dictionary from the lists.
#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/persistence/save_file_error.h"

namespace game {

template <class K, class V>
class SerializableDictionary {
  public:
    using Entry = std::pair<K, V>;

    // Throws std::invalid_argument when the key is there already.
    void Add(K key, V value) {
        if (ContainsKey(key)) throw std::invalid_argument("An item with the same key has already been added");
        entries_.emplace_back(std::move(key), std::move(value));
    }
    // Adds the key with a default value when it is missing.
    V& operator[](const K& key) {
        if (V* found = Find(key)) return *found;
        entries_.emplace_back(key, V{});
        return entries_.back().second;
    }
    V* Find(const K& key) {
        auto found =
            std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
        return found == entries_.end() ? nullptr : &found->second;
    }
    const V* Find(const K& key) const { return const_cast<SerializableDictionary*>(this)->Find(key); }
    bool ContainsKey(const K& key) const { return Find(key) != nullptr; }
    bool Remove(const K& key) {
        auto found =
            std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
        if (found == entries_.end()) return false;
        entries_.erase(found);
        return true;
    }
    std::size_t Count() const { return entries_.size(); }
    void Clear() { entries_.clear(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    // Before writing: the lists take the pairs, in the dictionary's order.
    void OnBeforeSerialize() {
        keys.clear();
        values.clear();
        for (const auto& [key, value] : entries_) {
            keys.push_back(key);
            values.push_back(value);
        }
    }
    // After reading: the dictionary takes the pairs from the lists. Throws SaveFileError when the lists
    // differ in length or a key is listed twice.
    void OnAfterDeserialize() {
        entries_.clear();
        if (keys.size() != values.size()) {
            throw SaveFileError("there are " + std::to_string(keys.size()) + " keys and " +
                                std::to_string(values.size()) +
                                " values after deserialization. Make sure that both key and value types are "
                                "serializable.");
        }
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (ContainsKey(keys[i])) throw SaveFileError("An item with the same key has already been added");
            entries_.emplace_back(keys[i], values[i]);
        }
    }

    // The JSON form, for any nlohmann JSON type; the element types need their own conversions.
    template <class Json>
    friend void to_json(Json& json, const SerializableDictionary& dictionary) {
        SerializableDictionary copy = dictionary;
        copy.OnBeforeSerialize();
        json = Json::object();
        json["keys"] = copy.keys;
        json["values"] = copy.values;
    }
    template <class Json>
    friend void from_json(const Json& json, SerializableDictionary& dictionary) {
        dictionary.keys.clear();
        dictionary.values.clear();
        if (auto found = json.find("keys"); found != json.end() && !found->is_null())
            found->get_to(dictionary.keys);
        if (auto found = json.find("values"); found != json.end() && !found->is_null()) {
            found->get_to(dictionary.values);
        }
        dictionary.OnAfterDeserialize();
    }

  private:
    std::vector<Entry> entries_;
    // The two lists the file carries; filled only around writing and reading.
    std::vector<K> keys;
    std::vector<V> values;
};

}  // namespace game
