#include "game/core/value.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "engine/core/log.h"

namespace game {
using namespace value_scaling;

namespace {

// The thousands separator of the display, as UTF-8 bytes.
struct Separator {
    char bytes[4];
    std::size_t size;
};
Separator g_separator = {{','}, 1};

// Room for every digit of the largest double, its separators, a sign and a suffix.
constexpr std::size_t kTextCapacity = 1024;

// Writes |rounded| (a whole number) as plain digits. Beyond 64 bits the shortest digits that read
// back as the same double are used, so a huge amount shows 1 and zeros, not binary noise.
char* WriteWholeDigits(char* out, char* end, double rounded) {
    if (rounded < 9.2e18) return std::to_chars(out, end, static_cast<uint64_t>(rounded)).ptr;
    return std::to_chars(out, end, rounded, std::chars_format::fixed).ptr;
}

// Puts the group separator between every three digits of [begin, end), counted from the right,
// moving the digits up in place; returns the new end.
char* GroupDigits(char* begin, char* end) {
    auto count = static_cast<std::size_t>(end - begin);
    if (count <= 3 || g_separator.size == 0) return end;
    std::size_t separators = (count - 1) / 3;
    char* grouped = end + separators * g_separator.size;
    char* to = grouped;
    for (std::size_t i = 0; i < separators; ++i) {
        to -= 3;
        end -= 3;
        std::memmove(to, end, 3);
        to -= g_separator.size;
        std::memcpy(to, g_separator.bytes, g_separator.size);
    }
    return grouped;
}

// The mantissa rounded half away from zero, grouped, with its sign; out has kTextCapacity room.
char* WriteRoundedMantissa(char* out, double mantissa) {
    if (std::isnan(mantissa)) {
        std::memcpy(out, "NaN", 3);
        return out + 3;
    }
    double rounded = std::round(std::fabs(mantissa));
    if (std::signbit(mantissa) && rounded != 0) *out++ = '-';
    if (std::isinf(rounded)) {
        std::memcpy(out, "inf", 3);
        return out + 3;
    }
    return GroupDigits(out, WriteWholeDigits(out, out + kTextCapacity / 2, rounded));
}

// Two decimals, halves away from zero. std::to_chars rounds exact ties to even; with two decimals
// the only exact ties are odd eighths (x.125, x.375, x.625, x.875), which are finished by hand.
char* WriteTwoDecimals(char* out, char* end, double mantissa) {
    double magnitude = std::fabs(mantissa);
    double eighths = magnitude * 8;
    bool tie = eighths == std::floor(eighths) && std::fmod(eighths, 2.0) == 1.0;
    if (tie) {
        static constexpr const char* kAwayFromZero[] = {"13", "38", "63", "88"};
        double whole = std::floor(magnitude);
        int eighth = static_cast<int>(eighths - whole * 8);  // 1, 3, 5 or 7
        if (std::signbit(mantissa)) *out++ = '-';
        out = std::to_chars(out, end, static_cast<uint64_t>(whole)).ptr;
        *out++ = '.';
        std::memcpy(out, kAwayFromZero[eighth / 2], 2);
        return out + 2;
    }
    char* start = out;
    if (magnitude >= 9007199254740992.0 && std::isfinite(magnitude)) {
        // No fraction is left at this size; write the digits as the whole-number display does.
        if (std::signbit(mantissa)) *out++ = '-';
        out = WriteWholeDigits(out, end, magnitude);
        std::memcpy(out, ".00", 3);
        return out + 3;
    }
    out = std::to_chars(out, end, mantissa, std::chars_format::fixed, 2).ptr;
    // -0.004 rounds to zero: show 0.00, not -0.00.
    if (*start == '-' && std::all_of(start + 1, out, [](char c) { return c == '0' || c == '.'; })) {
        std::memmove(start, start + 1, static_cast<std::size_t>(out - start - 1));
        --out;
    }
    return out;
}

const ExponentName* SuffixRow(int64_t exponent) {
    if (exponent < 0 || exponent / 3 >= static_cast<int64_t>(Exponent::Rows)) return nullptr;
    return &Exponent::Exponents()[static_cast<std::size_t>(exponent / 3)];
}

int32_t TruncateToInt32(double x) {
    if (std::isnan(x)) return 0;
    if (x >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (x <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(x);
}

int64_t TruncateToInt64(double x) {
    constexpr double kTwoTo63 = 9223372036854775808.0;
    if (std::isnan(x)) return 0;
    if (x >= kTwoTo63) return std::numeric_limits<int64_t>::max();
    if (x < -kTwoTo63) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(x);
}

}  // namespace

// ---- step counter ------------------------------------------------------------------------------

// Every scaling loop counts its steps in a local and hands the count to the shared counter when it
// ends (SetSafety). A loop always ends at the step that reaches the cap, so this line is written at
// the same moment as if each step had written the counter.
void Value::LogSafetyTriggered() {
    engine::Log::Error("Safety triggered!");
}

// ---- construction and normal form --------------------------------------------------------------

Value::Value(double amount) {
    value(amount);
}

double Value::value() {
    Regenerate();
    return coreValue;
}

void Value::value(double mantissa) {
    int64_t exponent = coreExponent;
    int steps = ScaleToNormalForm(mantissa, exponent);
    coreValue = mantissa;
    coreExponent = exponent;
    SetSafety(steps);
}

void Value::Regenerate() {
    SetSafety(AlignToThree(coreValue, coreExponent));
}

void Value::SetValue(Value v) {
    coreValue = v.coreValue;
    coreExponent = v.coreExponent;
    Regenerate();
}

// ---- arithmetic --------------------------------------------------------------------------------

void Value::SubtractValue(Value v) {
    double subtrahend = v.coreValue;
    int64_t subtrahendExponent = v.coreExponent;
    if (subtrahendExponent < coreExponent) {
        int steps = 0;
        while (subtrahendExponent < coreExponent && steps < kSafetyCap) {
            ++steps;
            ++subtrahendExponent;
            subtrahend /= 10;
        }
        SetSafety(steps);
    }
    if (subtrahendExponent > coreExponent) {
        int steps = 0;
        while (subtrahendExponent > coreExponent && steps < kSafetyCap) {
            ++steps;
            --subtrahendExponent;
            subtrahend *= 10;
        }
        SetSafety(steps);
    }
    // No clamping at zero: spending more than the balance shows as a negative amount.
    double mantissa = coreValue - subtrahend;
    int64_t exponent = coreExponent;
    SetSafety(AlignToThree(mantissa, exponent));
    SetSafety(ScaleToNormalForm<true>(mantissa, exponent));
    coreValue = mantissa;
    coreExponent = exponent;
}

void Value::DivideValue(Value v) {
    double mantissa = coreValue;
    int64_t exponent = coreExponent;
    // A zero divisor leaves the amount as it is: a price or rate of nothing must not wipe a balance.
    if (v.coreValue != 0) {
        mantissa /= v.coreValue;
        exponent -= v.coreExponent;
    }
    SetSafety(AlignToThree(mantissa, exponent));
    SetSafety(ScaleToNormalForm<true>(mantissa, exponent));
    coreValue = mantissa;
    coreExponent = exponent;
}

// ---- ordering ----------------------------------------------------------------------------------

void Value::ToScientific(Value& v) {
    double mantissa = v.coreValue;
    int64_t exponent = v.coreExponent;
    int steps = 0;
    while (mantissa >= 10 && steps < kSafetyCap) {
        mantissa /= 10;
        exponent += 1;
        ++steps;
    }
    v.coreValue = mantissa;
    v.coreExponent = exponent;
    SetSafety(steps);
}

bool Value::ScientificOrderByDividing(Value& left, Value& right, bool less) {
    ToScientific(left);
    ToScientific(right);
    if (left.coreExponent != right.coreExponent) {
        return less ? left.coreExponent < right.coreExponent : left.coreExponent > right.coreExponent;
    }
    return less ? left.coreValue < right.coreValue : left.coreValue > right.coreValue;
}

// ---- identity and conversions ------------------------------------------------------------------

bool Value::Equals(const Value& other) const {
    if (coreExponent != other.coreExponent) return false;
    return coreValue == other.coreValue || (std::isnan(coreValue) && std::isnan(other.coreValue));
}

std::size_t Value::GetHashCode() const noexcept {
    // Equal values hash alike: +0 and -0 fold together, as do all NaNs.
    double mantissa = coreValue == 0 ? 0.0 : coreValue;
    if (std::isnan(mantissa)) mantissa = std::numeric_limits<double>::quiet_NaN();
    uint64_t h =
        std::bit_cast<uint64_t>(mantissa) ^ (static_cast<uint64_t>(coreExponent) * 0x9E3779B97F4A7C15ull);
    h ^= h >> 30;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 27;
    h *= 0x94D049BB133111EBull;
    h ^= h >> 31;
    return static_cast<std::size_t>(h);
}

float Value::ToFloat() const {
    return static_cast<float>(coreValue) *
           static_cast<float>(std::pow(10.0, static_cast<double>(coreExponent)));
}

int32_t Value::ToInt() const {
    // Two's-complement wrap of the product, as 32-bit game counters expect.
    auto mantissa = static_cast<uint32_t>(TruncateToInt32(coreValue));
    auto scale = static_cast<uint32_t>(TruncateToInt32(std::pow(10.0, static_cast<double>(coreExponent))));
    return static_cast<int32_t>(mantissa * scale);
}

int64_t Value::ToLong() const {
    return TruncateToInt64(coreValue * std::pow(10.0, static_cast<double>(coreExponent)));
}

// ---- display -----------------------------------------------------------------------------------

std::string Value::ValueString() const {
    char text[kTextCapacity];
    char* end = text + sizeof text;
    char* out = WriteRoundedMantissa(text, coreValue);
    if (const ExponentName* row = SuffixRow(coreExponent)) {
        std::memcpy(out, row->abbr.data(), row->abbr.size());
        out += row->abbr.size();
    } else {
        *out++ = 'e';
        out = std::to_chars(out, end, coreExponent).ptr;
    }
    return std::string(text, out);
}

std::string Value::ValueStringDecimal() const {
    if (!(coreValue < 100 && coreExponent == 0)) return ValueString();
    char text[kTextCapacity];
    char* out = WriteTwoDecimals(text, text + sizeof text, coreValue);
    return std::string(text, out);
}

void Value::SetGroupSeparator(std::string_view separator) {
    if (separator.size() > sizeof g_separator.bytes) {
        engine::Log::Warning("Thousands separator longer than four bytes ignored: " + std::string(separator));
        return;
    }
    std::memcpy(g_separator.bytes, separator.data(), separator.size());
    g_separator.size = separator.size();
}

std::string_view Value::GroupSeparator() {
    return {g_separator.bytes, g_separator.size};
}

// ---- suffix table ------------------------------------------------------------------------------

namespace {

constexpr std::array<const char*, Exponent::Rows> kAbbreviations = {
    "",    "K",    "M",    "B",   "T",   "Qt",  "Qn",  "Sx",  "Sp",  "Oc",  "No",  // rows 1-10
    "Dc",  "Und",  "Dud",  "Trd", "Qtd", "Qnd", "Sxd", "Spd", "Ocd", "Nod",        // rows 11-20
    "Vig", "Unv",  "Duv",  "Trv", "Qtv", "Qnv", "Sxv", "Spv", "Ocv", "Nov",        // rows 21-30
    "Trg", "Unt",  "Dut",  "Trt", "Qtt", "Qnt", "Sxt", "Spt", "Oct", "Nvt",        // rows 31-40
    "Qug", "Unq",  "Duq",  "Trq", "Qtq", "Qnq", "Sxq", "Spq", "Ocq", "Nvq",        // rows 41-50
    "Qng", "Unu",  "Duu",  "Tru", "Qtu", "Qnu", "Sxu", "Spu", "Ocu", "Nvu",        // rows 51-60
    "Sxg", "Uns",  "Dus",  "Trs", "Qts", "Qns", "Sxs", "Sps", "Ocs", "Nvs",        // rows 61-70
    "Seg", "Unp",  "Dup",  "Trp", "Qtp", "Qnp", "Sxp", "Spp", "Ocp", "Nvp",        // rows 71-80
    "Ocg", "Uno",  "Duo",  "Tro", "Qto", "Qno", "Sxo", "Spo", "Oco", "Nvo",        // rows 81-90
    "Nog", "Unn",  "Dun",  "Trn", "Qtn", "Qnn", "Sxn", "Spn", "Ocn", "Nvn",        // rows 91-100
    "Cen", "Uncn", "Ducn",                                                         // rows 101-103
};

// Short-scale names: 10^(3n + 3) is the n-illion. From n = 10 on the name is the Latin units
// prefix and the tens stem: Un + vigint + illion, Duo + cent + illion.
std::string ShortScaleName(std::size_t row) {
    static constexpr const char* kFirst[] = {"",           "Thousand",    "Million",     "Billion",
                                             "Trillion",   "Quadrillion", "Quintillion", "Sextillion",
                                             "Septillion", "Octillion",   "Nonillion"};
    static constexpr const char* kUnits[] = {"",     "Un",  "Duo",    "Tre",  "Quattuor",
                                             "Quin", "Sex", "Septen", "Octo", "Novem"};
    static constexpr const char* kTens[] = {"",           "dec",         "vigint",   "trigint",
                                            "quadragint", "quinquagint", "sexagint", "septuagint",
                                            "octogint",   "nonagint",    "cent"};
    if (row < std::size(kFirst)) return kFirst[row];
    std::size_t n = row - 1;
    std::string name = std::string(kUnits[n % 10]) + kTens[n / 10] + "illion";
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

}  // namespace

const std::array<ExponentName, Exponent::Rows>& Exponent::Exponents() {
    static const std::array<ExponentName, Rows> rows = [] {
        std::array<ExponentName, Rows> built;
        for (std::size_t i = 0; i < Rows; ++i) {
            built[i] = ExponentName(static_cast<int32_t>(3 * i), kAbbreviations[i], ShortScaleName(i));
        }
        return built;
    }();
    return rows;
}

const ExponentName& Exponent::GetExponent(int64_t exponent) {
    if (exponent < 0 || exponent > ExponentMax) throw ExponentOutOfRange(exponent);
    return Exponents()[static_cast<std::size_t>(exponent / 3)];
}

ExponentOutOfRange::ExponentOutOfRange(int64_t exponent)
    : std::out_of_range("Trying to access out-of-bounds exponent name! (Exponent = " +
                        std::to_string(exponent)),
      exponent_(exponent) {}

}  // namespace game
