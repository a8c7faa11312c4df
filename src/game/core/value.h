#pragma once
// The big number behind every amount of currency: a double mantissa and a decimal exponent kept on
// multiples of three, so an amount can be shown as a short number with a named suffix (5,000M).
//
// Display choices on the desktop:
// - Thousands are grouped with a comma unless a language setting picks another separator through
//   Value::SetGroupSeparator (any UTF-8 text up to four bytes, such as "." or a no-break space;
//   empty switches grouping off). The separator lives in value.cpp and nowhere else.
// - Rounding is halves away from zero, judged on the stored double: 12.5 shows as 13, 0.125 as
//   0.13 in the two-decimal form. An amount that rounds to zero never shows a minus sign.
// - An amount whose exponent has no suffix row (312 or more, or negative) shows its grouped
//   mantissa, "e" and the exponent ("5,000e312") instead of reading past the suffix table.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "game/core/value_scaling.h"

namespace game {

class Value {
  public:
    double coreValue = 0.0;
    int64_t coreExponent = 0;

    Value() = default;
    // Whole numbers, ints and floats become amounts through this conversion everywhere in the game.
    Value(double amount);
    // Both fields exactly as given, without normalising: a saved pair comes back as it was written.
    explicit Value(double mantissa, int64_t exponent) : coreValue(mantissa), coreExponent(exponent) {}

    // The step counter that bounds every scaling loop. Setting it to 100 or more logs
    // "Safety triggered!" once per setting.
    static int safety() { return _safety; }
    static void SetSafety(int steps) {
        _safety = steps;
        if (steps >= value_scaling::kSafetyCap) [[unlikely]]
            LogSafetyTriggered();
    }

    // Reading aligns the exponent first and returns the mantissa (not the whole amount); writing
    // keeps the exponent and normalises the new mantissa.
    double value();
    void value(double mantissa);

    void Regenerate();
    void SetValue(Value v);
    void AddValue(Value v);
    void SubtractValue(Value v);
    void MultiplyValue(Value v);
    void DivideValue(Value v);

    std::string ValueString() const;
    std::string ValueStringDecimal() const;

    // Field equality; unlike ==, a NaN mantissa equals itself so a Value can be a hash key.
    bool Equals(const Value& other) const;
    std::size_t GetHashCode() const noexcept;

    float ToFloat() const;
    int32_t ToInt() const;
    int64_t ToLong() const;

    static void SetGroupSeparator(std::string_view separator);
    static std::string_view GroupSeparator();

    friend Value operator+(Value left, Value right) {
        left.AddValue(right);
        return left;
    }
    friend Value operator-(Value left, Value right) {
        left.SubtractValue(right);
        return left;
    }
    friend Value operator*(Value left, Value right) {
        left.MultiplyValue(right);
        return left;
    }
    friend Value operator/(Value left, Value right) {
        left.DivideValue(right);
        return left;
    }

    // == and != compare the stored fields. < and > compare amounts in scientific form, so the two
    // forms of one million, (1,000, 3) and (1,000,000, 0), are neither equal nor ordered.
    friend bool operator==(Value left, Value right) {
        return left.coreValue == right.coreValue && left.coreExponent == right.coreExponent;
    }
    friend bool operator!=(Value left, Value right) { return !(left == right); }
    friend bool operator<(Value left, Value right) {
        if (left.coreExponent == right.coreExponent) return left.coreValue < right.coreValue;
        return ScientificOrder(left, right, true);
    }
    friend bool operator>(Value left, Value right) {
        if (left.coreExponent == right.coreExponent) return left.coreValue > right.coreValue;
        return ScientificOrder(left, right, false);
    }
    friend bool operator<=(Value left, Value right) { return left < right || left == right; }
    friend bool operator>=(Value left, Value right) { return left > right || left == right; }

  private:
    static void LogSafetyTriggered();
    // Scientific form for the ordering: mantissa below 10, the exponent taking the steps.
    static void ToScientific(Value& v);
    static bool ScientificOrder(Value& left, Value& right, bool less);
    static bool ScientificOrderByDividing(Value& left, Value& right, bool less);

    inline static int32_t _safety = 0;
};

// Adding, multiplying and ordering run every frame: they are inline, so the scaling loops stay in
// registers at the call and no call is paid per amount.

inline void Value::AddValue(Value v) {
    double mantissa;
    int64_t exponent;
    if (coreExponent == v.coreExponent) {
        mantissa = coreValue + v.coreValue;
        exponent = coreExponent;
    } else {
        const bool thisIsLower = coreExponent < v.coreExponent;
        const double loMantissa = thisIsLower ? coreValue : v.coreValue;
        const int64_t loExponent = thisIsLower ? coreExponent : v.coreExponent;
        double hiMantissa = thisIsLower ? v.coreValue : coreValue;
        int64_t k = (thisIsLower ? v.coreExponent : coreExponent) - 1;
        // Bring the larger operand down towards the smaller one's exponent. Past 100 steps it stops
        // part-way, so an addend too small to matter is added at the wrong scale and lost in
        // rounding, rather than the loop running on.
        int steps = 0;
        while (true) {
            hiMantissa *= 10;
            ++steps;
            if (k <= loExponent) break;
            if (steps >= value_scaling::kSafetyCap) break;
            --k;
        }
        SetSafety(steps);
        mantissa = loMantissa + hiMantissa;
        exponent = k;
    }
    SetSafety(value_scaling::ScaleToNormalForm(mantissa, exponent));
    // A capped normalisation can leave the exponent off the grid of three; put it back. The counter
    // is reset, and these at most two steps are not counted.
    SetSafety(0);
    while (exponent % 3 != 0) {
        --exponent;
        mantissa *= 10;
    }
    coreValue = mantissa;
    coreExponent = exponent;
}

inline void Value::MultiplyValue(Value v) {
    double mantissa = coreValue * v.coreValue;
    int64_t exponent = coreExponent + v.coreExponent;
    SetSafety(value_scaling::AlignToThree(mantissa, exponent));
    SetSafety(value_scaling::ScaleToNormalForm<true>(mantissa, exponent));
    coreValue = mantissa;
    coreExponent = exponent;
}

inline bool Value::ScientificOrder(Value& left, Value& right, bool less) {
    // Amounts in normal form take at most six steps, and seldom land in the same power of ten: the
    // steps are counted against thresholds, and the mantissas divided only when the exponents tie.
    int leftSteps = 0, rightSteps = 0;
    if (!value_scaling::CountScientificSteps(left.coreValue, leftSteps) ||
        !value_scaling::CountScientificSteps(right.coreValue, rightSteps))
        return ScientificOrderByDividing(left, right, less);
    _safety = rightSteps;  // the counter as the right operand's steps leave it (never the cap)
    int64_t leftExponent = left.coreExponent + leftSteps;
    int64_t rightExponent = right.coreExponent + rightSteps;
    if (leftExponent != rightExponent)
        return less ? leftExponent < rightExponent : leftExponent > rightExponent;
    double leftMantissa = value_scaling::DivideStepwise(left.coreValue, leftSteps);
    double rightMantissa = value_scaling::DivideStepwise(right.coreValue, rightSteps);
    return less ? leftMantissa < rightMantissa : leftMantissa > rightMantissa;
}

struct ExponentName {
    int32_t digits = 0;
    std::string abbr;
    std::string name;

    ExponentName() = default;
    ExponentName(int32_t digits_, std::string abbr_, std::string name_)
        : digits(digits_), abbr(std::move(abbr_)), name(std::move(name_)) {}
};

class ExponentOutOfRange : public std::out_of_range {
  public:
    explicit ExponentOutOfRange(int64_t exponent);
    int64_t exponent() const { return exponent_; }

  private:
    int64_t exponent_;
};

// The suffix table: row i names 10^(3 i), from "" up to "Ducn" (Duocentillion, 10^309).
class Exponent {
  public:
    static constexpr std::size_t Rows = 104;
    static constexpr int64_t ExponentMax = 309;

    // Built on first use and never changed.
    static const std::array<ExponentName, Rows>& Exponents();
    // Row exponent / 3; throws ExponentOutOfRange below 0 or above ExponentMax.
    static const ExponentName& GetExponent(int64_t exponent);
};

}  // namespace game

template <>
struct std::hash<game::Value> {
    std::size_t operator()(const game::Value& v) const noexcept { return v.GetHashCode(); }
};
