// Cost of currency arithmetic, ordering and display against plain doubles doing the same work.
// Inputs come from pools of in-game-like amounts so nothing folds to a constant; every result is
// passed to DoNotOptimize.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "game/core/value.h"

namespace {

using game::Value;

constexpr std::size_t kPoolSize = 1024;  // a power of two, so the index wraps with a mask
constexpr std::size_t kMask = kPoolSize - 1;

// Amounts spread log-uniformly from 1 to 10^digits: balances, prices and lap incomes.
std::vector<double> Amounts(uint32_t seed, double digits) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> exponent(0.0, digits);
    std::vector<double> amounts(kPoolSize);
    for (double& a : amounts) a = std::pow(10.0, exponent(random));
    return amounts;
}

std::vector<Value> Values(const std::vector<double>& amounts) {
    return std::vector<Value>(amounts.begin(), amounts.end());
}

// Both operands in the same row of the suffix table, as when a lap's income meets a balance of
// similar size: mantissas 1,000 to 1,000,000 at exponent 9.
std::vector<Value> SameRow(uint32_t seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> mantissa(1'000.0, 1'000'000.0);
    std::vector<Value> values(kPoolSize);
    for (Value& v : values) v = Value(mantissa(random), 9);
    return values;
}

// Factors such as price growth per purchase and boost multipliers.
std::vector<double> Factors(uint32_t seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> factor(1.01, 2.0);
    std::vector<double> factors(kPoolSize);
    for (double& f : factors) f = factor(random);
    return factors;
}

struct Pools {
    std::vector<double> leftAmounts = Amounts(1, 15);
    std::vector<double> rightAmounts = Amounts(2, 15);
    std::vector<Value> left = Values(leftAmounts);
    std::vector<Value> right = Values(rightAmounts);
    std::vector<Value> sameRowLeft = SameRow(3);
    std::vector<Value> sameRowRight = SameRow(4);
    std::vector<double> factors = Factors(5);
    std::vector<Value> factorValues = Values(factors);
};

const Pools& pools() {
    static const Pools p;
    return p;
}

// The second operand walks the pool in another order, so pairs keep changing.
inline std::size_t Other(std::size_t i) {
    return (i * 7 + 3) & kMask;
}

template <class T, class Op>
void RunPairs(benchmark::State& state, const std::vector<T>& a, const std::vector<T>& b, Op op) {
    std::size_t i = 0;
    for (auto _ : state) {
        auto result = op(a[i], b[Other(i)]);
        benchmark::DoNotOptimize(result);
        i = (i + 1) & kMask;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_ValueAdd(benchmark::State& s) {
    RunPairs(s, pools().left, pools().right, [](Value a, Value b) { return a + b; });
}
void BM_ValueAddSameRow(benchmark::State& s) {
    RunPairs(s, pools().sameRowLeft, pools().sameRowRight, [](Value a, Value b) { return a + b; });
}
void BM_DoubleAdd(benchmark::State& s) {
    RunPairs(s, pools().leftAmounts, pools().rightAmounts, [](double a, double b) { return a + b; });
}

void BM_ValueSubtract(benchmark::State& s) {
    RunPairs(s, pools().left, pools().right, [](Value a, Value b) { return a - b; });
}
void BM_ValueSubtractSameRow(benchmark::State& s) {
    RunPairs(s, pools().sameRowLeft, pools().sameRowRight, [](Value a, Value b) { return a - b; });
}
void BM_DoubleSubtract(benchmark::State& s) {
    RunPairs(s, pools().leftAmounts, pools().rightAmounts, [](double a, double b) { return a - b; });
}

void BM_ValueMultiply(benchmark::State& s) {
    RunPairs(s, pools().left, pools().factorValues, [](Value a, Value b) { return a * b; });
}
void BM_ValueMultiplyLarge(benchmark::State& s) {
    RunPairs(s, pools().left, pools().right, [](Value a, Value b) { return a * b; });
}
void BM_DoubleMultiply(benchmark::State& s) {
    RunPairs(s, pools().leftAmounts, pools().factors, [](double a, double b) { return a * b; });
}

void BM_ValueDivide(benchmark::State& s) {
    RunPairs(s, pools().left, pools().right, [](Value a, Value b) { return a / b; });
}
void BM_DoubleDivide(benchmark::State& s) {
    RunPairs(s, pools().leftAmounts, pools().rightAmounts, [](double a, double b) { return a / b; });
}

void BM_ValueLess(benchmark::State& s) {
    RunPairs(s, pools().left, pools().right, [](Value a, Value b) { return a < b; });
}
void BM_ValueLessSameRow(benchmark::State& s) {
    RunPairs(s, pools().sameRowLeft, pools().sameRowRight, [](Value a, Value b) { return a < b; });
}
void BM_DoubleLess(benchmark::State& s) {
    RunPairs(s, pools().leftAmounts, pools().rightAmounts, [](double a, double b) { return a < b; });
}

void BM_ValueString(benchmark::State& state) {
    const auto& values = pools().left;
    std::size_t i = 0;
    for (auto _ : state) {
        std::string text = values[i].ValueString();
        benchmark::DoNotOptimize(text.data());
        benchmark::ClobberMemory();
        i = (i + 1) & kMask;
    }
    state.SetItemsProcessed(state.iterations());
}

// The plain-double counterpart: the rounded amount as digits in a string, without grouping.
void BM_DoubleToString(benchmark::State& state) {
    const auto& amounts = pools().leftAmounts;
    std::size_t i = 0;
    for (auto _ : state) {
        char digits[32];
        auto end =
            std::to_chars(digits, digits + sizeof digits, std::round(amounts[i]), std::chars_format::fixed)
                .ptr;
        std::string text(digits, end);
        benchmark::DoNotOptimize(text.data());
        benchmark::ClobberMemory();
        i = (i + 1) & kMask;
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_ValueAdd);
BENCHMARK(BM_ValueAddSameRow);
BENCHMARK(BM_DoubleAdd);
BENCHMARK(BM_ValueSubtract);
BENCHMARK(BM_ValueSubtractSameRow);
BENCHMARK(BM_DoubleSubtract);
BENCHMARK(BM_ValueMultiply);
BENCHMARK(BM_ValueMultiplyLarge);
BENCHMARK(BM_DoubleMultiply);
BENCHMARK(BM_ValueDivide);
BENCHMARK(BM_DoubleDivide);
BENCHMARK(BM_ValueLess);
BENCHMARK(BM_ValueLessSameRow);
BENCHMARK(BM_DoubleLess);
BENCHMARK(BM_ValueString);
BENCHMARK(BM_DoubleToString);

}  // namespace
