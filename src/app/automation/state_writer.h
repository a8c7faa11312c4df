#pragma once
// What a protocol section writes its part of `state` through: keys in the order they are set,
// nested objects and lists. It keeps the JSON library out of the sections, so each one stays a
// quick file to build; currency amounts are written in one form everywhere.
#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace game {
class Value;
}

namespace app {

class StateWriter {
  public:
    using Fill = std::function<void(StateWriter&)>;

    // Writes into `node`: an object (Set, Object, List) or a list (AppendObject). With `onlyKeys`
    // every other key of `node` is passed over (an Object or List left out is not filled at all).
    explicit StateWriter(nlohmann::ordered_json& node, const std::vector<std::string>* onlyKeys = nullptr)
        : node_(&node), onlyKeys_(onlyKeys) {}

    void Set(std::string_view key, bool value);
    void Set(std::string_view key, int value);
    void Set(std::string_view key, std::int64_t value);
    void Set(std::string_view key, double value);
    void Set(std::string_view key, std::string_view value);
    void Set(std::string_view key, const char* value) { Set(key, std::string_view(value)); }
    // {"m": mantissa, "e": exponent, "text": as the player sees it}
    void Set(std::string_view key, const game::Value& value);
    void Set(std::string_view key, const std::vector<int>& values);
    void Set(std::string_view key, const std::vector<std::string>& values);
    void SetNull(std::string_view key);
    // A nested object or list under `key`, as `fill` writes it.
    void Object(std::string_view key, const Fill& fill);
    void List(std::string_view key, const Fill& fill);
    // In a list: one more object at its end.
    void AppendObject(const Fill& fill);

  private:
    bool Skips(std::string_view key) const;

    nlohmann::ordered_json* node_;
    const std::vector<std::string>* onlyKeys_;
};

// One JSON object filled by `fill`, as one line; with `onlyKeys`, only those of its keys.
std::string WriteStateObject(const StateWriter::Fill& fill,
                             const std::vector<std::string>* onlyKeys = nullptr);

}  // namespace app
