/*
 * Builds the JSON text of a state reply. WriteStateObject makes the root object, hands a
 * StateWriter on it to a callback and dumps the result as text. Object, List and AppendObject
 * repeat that pattern one level down, with a child value and a writer of its own. The key filter
 * goes to the root writer only, so it picks among top-level keys and leaves nested ones alone.
 */
#include "app/automation/state_writer.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "game/core/value.h"

namespace app {

using nlohmann::ordered_json;

// A null filter skips nothing, but an empty list skips every key. With a filter of just
// "tutorial", the key "testPanel" is not found and is skipped.
bool StateWriter::Skips(std::string_view key) const {
    return onlyKeys_ && std::find(onlyKeys_->begin(), onlyKeys_->end(), key) == onlyKeys_->end();
}

void StateWriter::Set(std::string_view key, bool value) {
    if (Skips(key)) return;
    (*node_)[std::string(key)] = value;
}
void StateWriter::Set(std::string_view key, int value) {
    if (Skips(key)) return;
    (*node_)[std::string(key)] = value;
}
void StateWriter::Set(std::string_view key, std::int64_t value) {
    if (Skips(key)) return;
    (*node_)[std::string(key)] = value;
}
void StateWriter::Set(std::string_view key, double value) {
    if (Skips(key)) return;
    (*node_)[std::string(key)] = value;
}
void StateWriter::Set(std::string_view key, std::string_view value) {
    if (Skips(key)) return;
    (*node_)[std::string(key)] = value;
}
void StateWriter::Set(std::string_view key, const game::Value& value) {
    if (Skips(key)) return;
    (*node_)[std::string(key)] = {
        {"m", value.coreValue}, {"e", value.coreExponent}, {"text", value.ValueString()}};
}
void StateWriter::Set(std::string_view key, const std::vector<int>& values) {
    if (Skips(key)) return;
    (*node_)[std::string(key)] = values;
}
void StateWriter::Set(std::string_view key, const std::vector<std::string>& values) {
    if (Skips(key)) return;
    (*node_)[std::string(key)] = values;
}
void StateWriter::SetNull(std::string_view key) {
    if (Skips(key)) return;
    (*node_)[std::string(key)] = nullptr;
}

void StateWriter::Object(std::string_view key, const Fill& fill) {
    if (Skips(key)) return;
    // Starts as an explicit object, so a `fill` that sets nothing gives {} and not null.
    ordered_json child = ordered_json::object();
    // The writer points at the local `child`, so `fill` must not keep it for later use.
    StateWriter writer(child);
    fill(writer);
    (*node_)[std::string(key)] = std::move(child);
}

void StateWriter::List(std::string_view key, const Fill& fill) {
    if (Skips(key)) return;
    ordered_json child = ordered_json::array();
    StateWriter writer(child);
    fill(writer);
    (*node_)[std::string(key)] = std::move(child);
}

void StateWriter::AppendObject(const Fill& fill) {
    ordered_json child = ordered_json::object();
    StateWriter writer(child);
    fill(writer);
    // The JSON library throws if the node is an object, so this call belongs inside the `fill` of
    // a List.
    node_->push_back(std::move(child));
}

std::string WriteStateObject(const StateWriter::Fill& fill, const std::vector<std::string>* onlyKeys) {
    ordered_json state = ordered_json::object();
    StateWriter writer(state, onlyKeys);
    fill(writer);
    // Texts the game shows may hold bytes that are not UTF-8; they are replaced, not refused.
    return state.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace app
