/*
 * Converts a moment between platform::DateTime, a 64-bit tick count and the JSON text a record
 * stores. Text goes through json_members for parsing and type checks, then through a trial
 * conversion that tests the range. MomentOf chains both readings and substitutes the caller's
 * default for empty text.
 */
#include "game/persistence/json_date_time.h"

#include <stdexcept>

#include "game/persistence/json_members.h"
#include "game/persistence/save_file_error.h"

namespace game {

JsonDateTime::JsonDateTime(platform::DateTime dateTime) {
    const auto converted = dateTime.ToJsonDateTimeValue();
    if (!converted) throw std::out_of_range("a time stamp cannot lie before 1601");
    value = *converted;
}

JsonDateTime::operator platform::DateTime() const {
    const auto converted = platform::DateTime::FromJsonDateTimeValue(value);
    if (!converted)
        throw std::out_of_range("the time stamp " + std::to_string(value) + " lies outside 1601 to 9999");
    return *converted;
}

std::string JsonDateTime::ToJsonText() const {
    json_members::Json document = json_members::Json::object();
    document["value"] = value;
    return document.dump();
}

JsonDateTime JsonDateTime::FromJsonText(std::string_view text) {
    const json_members::Json document = json_members::ParseObject(text);
    JsonDateTime stamp;
    json_members::ObjectReader(document, {}).Read("value", stamp.value);
    // Testing the range while parsing makes a bad stamp surface as SaveFileError; left to the
    // conversion operator, the same number would throw std::out_of_range later.
    if (!platform::DateTime::FromJsonDateTimeValue(stamp.value)) {
        throw SaveFileError("the time stamp " + std::to_string(stamp.value) + " lies outside 1601 to 9999");
    }
    return stamp;
}

platform::DateTime JsonDateTime::MomentOf(std::string_view text, platform::DateTime whenEmpty) {
    if (text.empty()) return whenEmpty;
    return static_cast<platform::DateTime>(FromJsonText(text));
}

}  // namespace game
