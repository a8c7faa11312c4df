#include "game/rewards/challenges/active_challenge.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "game/ui/translation.h"

namespace game {
namespace {

void ReplaceAll(std::string& text, const std::string& placeholder, const std::string& with) {
    for (size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + with.size()))
        text.replace(at, placeholder.size(), with);
}

}  // namespace

ActiveChallenge::ActiveChallenge(Challenge challenge_, bool coolDownActive_, platform::DateTime resetTime_,
                                 std::int32_t challengeID_, bool completed_, bool collected_)
    : coolDownActive(coolDownActive_),
      challenge(std::move(challenge_)),
      challengeID(challengeID_),
      completed(completed_),
      collected(collected_) {
    SetResetTime(resetTime_);
}

std::string ActiveChallenge::FillIn(const std::string& text) const {
    std::string filled = text;
    ReplaceAll(filled, "{X}", GeneralNumberText(finalChallengeGoal));
    if (challenge.hasSecondValue) ReplaceAll(filled, "{Y}", GeneralNumberText(finalSecondValue));
    return filled;
}

std::string ActiveChallenge::GetChallengeName() const {
    return FillIn(challenge.challengeName);
}

std::string ActiveChallenge::GetChallengeDescription() const {
    // Translated before the goal is filled in: the English text, markers and all, is the key.
    return FillIn(Translation::Translate(challenge.challengeDescription));
}

std::string GeneralNumberText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // The shortest text that reads back as the same number; plain digits in the everyday range,
    // an exponent beyond it ("1E+15"), as a general number format writes it.
    const double magnitude = std::fabs(value);
    const bool plain = magnitude == 0 || (magnitude >= 1e-5 && magnitude < 1e15);
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value,
                                   plain ? std::chars_format::fixed : std::chars_format::scientific);
    std::string text(buffer, ec == std::errc() ? end : buffer);
    if (plain) return text;
    // "1e+15" -> "1E+15", with at least two exponent digits as written there ("1E+15", "1E-05").
    const size_t e = text.find('e');
    if (e == std::string::npos) return text;
    std::string mantissa = text.substr(0, e);
    char sign = text[e + 1];
    std::string digits = text.substr(e + 2);
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return mantissa + "E" + sign + digits;
}

}  // namespace game
