/*
 * Turns JSON text into a checked document and its values into C++ fields, reporting a value of the
 * wrong type or range as SaveFileError. ObjectReader looks a member up, builds its path and hands
 * both to the As and ReadNumber functions, which end in Fail when the value does not fit. The Read
 * overloads change a field only after its value has passed the checks, so a rejected value leaves
 * it as it was. Dump and FloatJson serve the writing side.
 */
#include "game/persistence/json_members.h"

#include <charconv>
#include <cmath>

#include "game/persistence/save_file_error.h"

namespace game::json_members {
namespace {

std::string Shown(const Json& value) {
    // Lists and objects are named, not printed: a deeply nested one would take the stack with it.
    if (value.is_array()) return "a list";
    if (value.is_object()) return "an object";
    // The replace handler matters because dump throws on broken UTF-8 by default, which would hide
    // the error being reported. A text of 50 characters is cut to 37 plus three dots, 40 in all.
    std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return text;
}

// A whole number as a double (3.0) is taken as that number; other writers print integers so.
bool IntegralDouble(const Json& value, double& number) {
    if (!value.is_number_float()) return false;
    number = value.get<double>();
    // Infinity equals its own truncation, so the finite test has to reject it.
    return std::isfinite(number) && std::trunc(number) == number;
}

}  // namespace

Json ParseObject(std::string_view text) {
    // With exceptions switched off, a syntax error comes back as a discarded value and can be
    // reported as SaveFileError instead of the library's own type.
    Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded()) throw SaveFileError("the text is not valid JSON");
    if (!document.is_object()) throw SaveFileError("the JSON text does not hold an object");
    return document;
}

std::string Dump(const Json& document, int indent) {
    return document.dump(indent, ' ', false, Json::error_handler_t::replace);
}

void Fail(const std::string& path, const std::string& what) {
    throw SaveFileError("the member \"" + path + "\" " + what);
}

bool AsBool(const Json& value, const std::string& path) {
    if (!value.is_boolean()) Fail(path, "is " + Shown(value) + ", not true or false");
    return value.get<bool>();
}

std::int32_t AsInt32(const Json& value, const std::string& path, std::int32_t min, std::int32_t max) {
    double whole = 0;
    bool inRange = false;
    // Unsigned values must be handled first, since is_number_integer is true for them too:
    // 18446744073709551615 read as int64 would turn into -1 and could pass the range test. A
    // negative max is ruled out before its cast to unsigned, where -1 would become a huge limit.
    if (value.is_number_unsigned()) {
        const std::uint64_t number = value.get<std::uint64_t>();
        inRange =
            max >= 0 && number <= static_cast<std::uint64_t>(max) && static_cast<std::int64_t>(number) >= min;
    } else if (value.is_number_integer()) {
        inRange = value.get<std::int64_t>() >= min && value.get<std::int64_t>() <= max;
    } else if (IntegralDouble(value, whole)) {
        inRange = whole >= min && whole <= max;
    } else {
        Fail(path, "is " + Shown(value) + ", not a whole number");
    }
    if (!inRange) {
        Fail(path, "is " + Shown(value) + ", outside " + std::to_string(min) + " to " + std::to_string(max));
    }
    // The range test has passed, so neither conversion can overflow: 3.0 gives 3.
    return value.is_number_float() ? static_cast<std::int32_t>(whole) : value.get<std::int32_t>();
}

std::int64_t AsInt64(const Json& value, const std::string& path) {
    if (value.is_number_unsigned()) {
        if (value.get<std::uint64_t>() >
            static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            Fail(path, "is " + Shown(value) + ", too large for a 64-bit number");
        }
        return static_cast<std::int64_t>(value.get<std::uint64_t>());
    }
    if (value.is_number_integer()) return value.get<std::int64_t>();
    double whole = 0;
    // 2^63 as a double is just out of range; everything below it converts exactly.
    if (IntegralDouble(value, whole) && whole >= -9.223372036854775808e18 &&
        whole < 9.223372036854775808e18) {
        return static_cast<std::int64_t>(whole);
    }
    Fail(path, "is " + Shown(value) + ", not a 64-bit whole number");
}

void ReadNumber(const Json& value, const std::string& path, double& field) {
    if (value.is_null()) return;
    if (!value.is_number()) Fail(path, "is " + Shown(value) + ", not a number");
    const double number = value.get<double>();
    if (!std::isfinite(number)) Fail(path, "is out of range");
    field = number;
}

void ReadNumber(const Json& value, const std::string& path, float& field) {
    // Starting from the present field lets null, which the double overload skips, write the same
    // value back.
    double number = field;
    ReadNumber(value, path, number);
    if (std::fabs(number) > std::numeric_limits<float>::max())
        Fail(path, "is " + Shown(value) + ", out of range");
    field = static_cast<float>(number);
}

std::string AsString(const Json& value, const std::string& path) {
    // Unlike a null number, a null text replaces the field's default.
    if (value.is_null()) return {};
    if (!value.is_string()) Fail(path, "is " + Shown(value) + ", not a text");
    return value.get<std::string>();
}

// Keeps a reference to `value`, so the document must outlive the reader.
ObjectReader::ObjectReader(const Json& value, std::string path) : object_(value), path_(std::move(path)) {
    if (!value.is_object()) Fail(path_, "is " + Shown(value) + ", not an object");
}

const Json* ObjectReader::Find(const char* name) const {
    const auto found = object_.find(name);
    return found == object_.end() ? nullptr : &*found;
}

void ObjectReader::Read(const char* name, bool& field) const {
    if (const Json* member = Find(name)) field = AsBool(*member, PathOf(name));
}

void ObjectReader::Read(const char* name, std::int32_t& field, std::int32_t min, std::int32_t max) const {
    if (const Json* member = Find(name)) field = AsInt32(*member, PathOf(name), min, max);
}

void ObjectReader::Read(const char* name, std::int64_t& field) const {
    if (const Json* member = Find(name)) field = AsInt64(*member, PathOf(name));
}

void ObjectReader::Read(const char* name, double& field) const {
    if (const Json* member = Find(name)) ReadNumber(*member, PathOf(name), field);
}

void ObjectReader::Read(const char* name, float& field) const {
    if (const Json* member = Find(name)) ReadNumber(*member, PathOf(name), field);
}

void ObjectReader::Read(const char* name, std::string& field) const {
    if (const Json* member = Find(name)) field = AsString(*member, PathOf(name));
}

Json FloatJson(float value) {
    if (!std::isfinite(value)) return value;  // written as null
    char text[32];
    // to_chars prints the fewest digits that identify the float, and parsing those as a double
    // picks the double nearest to that decimal, so a later dump shows the same short digits.
    const auto printed = std::to_chars(text, text + sizeof text, value);
    double shortest = value;
    std::from_chars(text, printed.ptr, shortest);
    return shortest;
}

}  // namespace game::json_members
