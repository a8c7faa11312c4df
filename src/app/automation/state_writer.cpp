#include "app/automation/state_writer.h"

#include <nlohmann/json.hpp>

#include "game/core/value.h"

namespace app {

using nlohmann::ordered_json;

void StateWriter::Set(std::string_view key, bool value) {
    (*node_)[std::string(key)] = value;
}
void StateWriter::Set(std::string_view key, int value) {
    (*node_)[std::string(key)] = value;
}
void StateWriter::Set(std::string_view key, std::int64_t value) {
    (*node_)[std::string(key)] = value;
}
void StateWriter::Set(std::string_view key, double value) {
    (*node_)[std::string(key)] = value;
}
void StateWriter::Set(std::string_view key, std::string_view value) {
    (*node_)[std::string(key)] = value;
}
void StateWriter::Set(std::string_view key, const game::Value& value) {
    (*node_)[std::string(key)] = {
        {"m", value.coreValue}, {"e", value.coreExponent}, {"text", value.ValueString()}};
}
void StateWriter::Set(std::string_view key, const std::vector<int>& values) {
    (*node_)[std::string(key)] = values;
}
void StateWriter::Set(std::string_view key, const std::vector<std::string>& values) {
    (*node_)[std::string(key)] = values;
}
void StateWriter::SetNull(std::string_view key) {
    (*node_)[std::string(key)] = nullptr;
}

void StateWriter::Object(std::string_view key, const Fill& fill) {
    ordered_json child = ordered_json::object();
    StateWriter writer(child);
    fill(writer);
    (*node_)[std::string(key)] = std::move(child);
}

void StateWriter::List(std::string_view key, const Fill& fill) {
    ordered_json child = ordered_json::array();
    StateWriter writer(child);
    fill(writer);
    (*node_)[std::string(key)] = std::move(child);
}

void StateWriter::AppendObject(const Fill& fill) {
    ordered_json child = ordered_json::object();
    StateWriter writer(child);
    fill(writer);
    node_->push_back(std::move(child));
}

std::string WriteStateObject(const StateWriter::Fill& fill) {
    ordered_json state = ordered_json::object();
    StateWriter writer(state);
    fill(writer);
    // Texts the game shows may hold bytes that are not UTF-8; they are replaced, not refused.
    return state.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace app
