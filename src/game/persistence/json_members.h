#pragma once
// Typed, bounded reading of the members of a saved JSON record: every wrong type or out-of-range value
// throws SaveFileError naming the member's path ("parkingSpotsData[3].carData.carLevel"). Include only
// from the few .cpp files that read records: it brings in the whole JSON library.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace game::json_members {

using Json = nlohmann::ordered_json;

// Throws SaveFileError for text that is not JSON, or whose top level is not an object.
Json ParseObject(std::string_view text);

// Dumps with broken UTF-8 in texts replaced, so any record can be written.
std::string Dump(const Json& document, int indent);

[[noreturn]] void Fail(const std::string& path, const std::string& what);

bool AsBool(const Json& value, const std::string& path);
std::int32_t AsInt32(const Json& value, const std::string& path,
                     std::int32_t min = std::numeric_limits<std::int32_t>::min(),
                     std::int32_t max = std::numeric_limits<std::int32_t>::max());
std::int64_t AsInt64(const Json& value, const std::string& path);
// JSON has no NaN or infinity: a writer puts null there, and null leaves the field as it is.
void ReadNumber(const Json& value, const std::string& path, double& field);
void ReadNumber(const Json& value, const std::string& path, float& field);
// null reads as the empty text.
std::string AsString(const Json& value, const std::string& path);

// The members of one object, read when present and left at their defaults when missing.
class ObjectReader {
  public:
    // Throws unless `value` is an object.
    ObjectReader(const Json& value, std::string path);

    // The member, or null when the object has none.
    const Json* Find(const char* name) const;
    std::string PathOf(const char* name) const { return path_.empty() ? name : path_ + "." + name; }

    void Read(const char* name, bool& field) const;
    void Read(const char* name, std::int32_t& field,
              std::int32_t min = std::numeric_limits<std::int32_t>::min(),
              std::int32_t max = std::numeric_limits<std::int32_t>::max()) const;
    void Read(const char* name, std::int64_t& field) const;
    void Read(const char* name, double& field) const;
    void Read(const char* name, float& field) const;
    void Read(const char* name, std::string& field) const;

    // An array of at most `maxEntries`; `readEntry(entryValue, entryPath)` returns one entry. A missing
    // or null list reads as empty.
    template <class T, class ReadEntry>
    void ReadList(const char* name, std::vector<T>& list, std::size_t maxEntries, ReadEntry readEntry) const {
        list.clear();
        const Json* member = Find(name);
        if (member == nullptr || member->is_null()) return;
        const std::string path = PathOf(name);
        if (!member->is_array()) Fail(path, "is not a list");
        if (member->size() > maxEntries) {
            Fail(path, "has " + std::to_string(member->size()) + " entries, more than " +
                           std::to_string(maxEntries));
        }
        list.reserve(member->size());
        for (std::size_t i = 0; i < member->size(); ++i) {
            list.push_back(readEntry((*member)[i], path + "[" + std::to_string(i) + "]"));
        }
    }

  private:
    const Json& object_;
    std::string path_;
};

// JSON for a float that prints as its shortest form (0.1, not 0.10000000149011612) and reads back to it.
Json FloatJson(float value);

}  // namespace game::json_members
