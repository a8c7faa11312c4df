#pragma once
// The challenge state's file form: one JSON object per record, one key per field in the order the
// records declare them, nested records as objects, enumerations as numbers and the two times as
// signed 64-bit numbers in the packed form.
#include <string>
#include <string_view>

namespace game {

class ChallengeSaveData;

// Indented JSON.
std::string ToJsonText(const ChallengeSaveData& data);
// Throws SaveFileError, naming the member, for a text that is no challenge state.
void FromJsonText(std::string_view text, ChallengeSaveData& data);

}  // namespace game
