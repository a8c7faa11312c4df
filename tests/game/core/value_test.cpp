/*
 * Checks a number type that holds an amount as a mantissa and a power-of-ten exponent, from
 * building it through arithmetic and ordering to integers and display text. Most tests run a table
 * of cases through one loop, while two plain reimplementations serve as references for large sets
 * of generated operands. The step counter behind Value::safety() is shared by all values, so it
 * has to be read right after the operation it belongs to. The digit separator is shared as well
 * and is put back after each display test. A LogCapture must be alive before the operation whose
 * log lines are counted.
 */
#include "game/core/value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

#include "support/log_capture.h"

namespace game {
namespace {

using testing_support::LogCapture;

// Logged when the step counter is set to 100 or more, so counting this line tells how often a
// scaling loop reached its cap.
constexpr const char* kSafetyLine = "Safety triggered!";
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Seventeen digits are enough to tell any two doubles apart, so a failure in the last bit shows up
// in the message. The fields are read directly because value() would realign the object.
std::string Fields(const Value& v) {
    std::ostringstream text;
    text.precision(17);
    text << "(" << v.coreValue << ", " << v.coreExponent << ")";
    return text.str();
}

// Exact field comparison: every scaling step is one fixed double operation, so results are exact.
void ExpectFields(const Value& actual, double mantissa, int64_t exponent) {
    EXPECT_EQ(actual.coreValue, mantissa) << Fields(actual);
    EXPECT_EQ(actual.coreExponent, exponent) << Fields(actual);
}

// ---- normal form -------------------------------------------------------------------------------

TEST(ValueNormalForm, BuildingFromADoubleGivesTheNormalForm) {
    // Above a million the mantissa is divided by 1,000 and the exponent raised by 3, one step each
    // time. 5,000,000,000 becomes 5,000,000 at 3, then 5,000 at 6, in two steps. 1,000,000,000
    // stops at 1,000,000 at 3, because the test is "more than" a million.
    struct Case {
        double amount;
        double mantissa;
        int64_t exponent;
        int steps;  // the step counter left behind
    };
    const Case cases[] = {
        {0, 0, 0, 0},
        {12.5, 12.5, 0, 0},
        {999.4, 999.4, 0, 0},
        {999'999.6, 999'999.6, 0, 0},  // rounding happens only in the text
        {1'000'000, 1'000'000, 0, 0},  // the boundary stays at exponent 0
        {1'000'001, 1'000.001, 3, 1},
        {5'000'000'000, 5'000, 6, 2},
        {1'000'000'000, 1'000'000, 3, 1},  // the upper end of a row, not 1,000 of the next
        {-150, -150, 0, 0},
        {-5'000'000'000, -5'000'000'000, 0, 0},  // negative amounts stay whole at exponent 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        Value v = c.amount;
        ExpectFields(v, c.mantissa, c.exponent);
        // Nothing that builds or changes a Value may come between the construction and this check,
        // or the counter would belong to that other work.
        EXPECT_EQ(Value::safety(), c.steps);
    }
}

// The integer 5,000,000,000 ends as 5,000 at 6, just as the same double does, so the source type
// makes no difference to the normal form.
TEST(ValueNormalForm, IntsAndFloatsConvertImplicitly) {
    Value fromInt = 50;
    Value fromFloat = 2.5f;
    Value fromLong = int64_t{5'000'000'000};
    ExpectFields(fromInt, 50, 0);
    ExpectFields(fromFloat, 2.5, 0);
    ExpectFields(fromLong, 5'000, 6);
    ExpectFields(Value{}, 0, 0);
}

// A mantissa below 1,000 borrows from the exponent in threes while at least 3 is left: 0.5 at 6
// becomes 500 at 3, then 500,000 at 0. A zero or negative mantissa never reaches 1,000, so it goes
// on down to exponent 0.
TEST(ValueNormalForm, WritingTheMantissaKeepsTheExponentAndNormalises) {
    struct Case {
        double mantissa;
        int64_t exponent;
        double expectedMantissa;
        int64_t expectedExponent;
    };
    const Case cases[] = {
        {0.5, 6, 500'000, 0},  // borrows twice, lands at exponent 0
        {1, 6, 1'000, 3},      // the other form of one million
        {999.9, 3, 999'900, 0},
        {1'500, 3, 1'500, 3},
        {1'000'000, 3, 1'000'000, 3},
        {1'000'000.5, 3, 1'000.0005, 6},
        {5, 4, 50'000, 0},       // off the grid of three: 5,000 at 1, then 50,000 at 0
        {7, -1, 0.7, 0},         // negative exponent: down to -3, then back up to 0
        {-5, 6, -5'000'000, 0},  // negative amounts borrow all the way down
        {0, 9, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Fields(Value(c.mantissa, c.exponent)));
        // The two-argument constructor stores its fields as given. That lets the test start from
        // an exponent off the grid and leaves the normalising to value().
        Value v(0, c.exponent);
        v.value(c.mantissa);
        ExpectFields(v, c.expectedMantissa, c.expectedExponent);
    }
}

// Regenerate only moves the exponent down to the grid, multiplying by ten per step: 5 at 5 becomes
// 50 at 4, then 500 at 3. It doesn't bring the mantissa into the range of the normal form.
TEST(ValueNormalForm, RegenerateAlignsTheExponentDownToAMultipleOfThree) {
    struct Case {
        double mantissa;
        int64_t exponent;
        double expectedMantissa;
        int64_t expectedExponent;
        int steps;
    };
    const Case cases[] = {
        {5, 6, 5, 6, 0},  // aligned: untouched, even though 5 at 6 is not in normal form
        {5, 4, 50, 3, 1},    {5, 5, 500, 3, 2},
        {5, -1, 500, -3, 2},  // integer % keeps the sign: -1 moves down, not up
        {5, -2, 50, -3, 1},  {5, -3, 5, -3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Fields(Value(c.mantissa, c.exponent)));
        Value v(c.mantissa, c.exponent);
        v.Regenerate();
        ExpectFields(v, c.expectedMantissa, c.expectedExponent);
        EXPECT_EQ(Value::safety(), c.steps);

        // A fresh object, since v is aligned by now. Reading through value() aligns as well and
        // writes the result back, so even a plain read can change both fields.
        Value read(c.mantissa, c.exponent);
        EXPECT_EQ(read.value(), c.expectedMantissa);  // the mantissa, not the amount
        ExpectFields(read, c.expectedMantissa, c.expectedExponent);
    }
}

// The old 123 is replaced, and 5 at 4 becomes 50 at 3. Full normalisation would have gone on to
// 50,000 at 0.
TEST(ValueNormalForm, SetValueCopiesBothFieldsAndAligns) {
    Value v = 123;
    v.SetValue(Value(5, 4));
    ExpectFields(v, 50, 3);
}

// ---- arithmetic --------------------------------------------------------------------------------

enum class Op { Add, Subtract, Multiply, Divide };

// Lets a table or a loop choose the operator. Each enumerator returns inside the switch, so the
// return at the end is reached only by a value outside the enum.
Value Apply(Op op, Value left, Value right) {
    switch (op) {
        case Op::Add:
            return left + right;
        case Op::Subtract:
            return left - right;
        case Op::Multiply:
            return left * right;
        case Op::Divide:
            return left / right;
    }
    return left;
}

// Expected values are what remains after normalising. 5,000M squared is 25,000,000 at 12, so it
// moves up to 25,000 at 15. Dividing 5,000 at 6 by 2,000 at 3 gives 2.5 at 3, which borrows down
// to 2,500 at 0. A divisor with a zero mantissa leaves the dividend's amount as it was.
TEST(ValueArithmetic, OperationsGiveTheNormalForm) {
    struct Case {
        const char* name;
        Value left;
        Op op;
        Value right;
        double mantissa;
        int64_t exponent;
    };
    const Case cases[] = {
        {"2 x 3", 2, Op::Multiply, Value(3, 0), 6, 0},
        {"3 x 2", Value(3, 0), Op::Multiply, 2, 6, 0},
        {"1,500 x 1,000 moves up a row", 1'500, Op::Multiply, 1'000, 1'500, 3},
        {"5,000M squared", Value(5'000, 6), Op::Multiply, Value(5'000, 6), 25'000, 15},
        {"times zero drops to exponent 0", Value(5'000, 6), Op::Multiply, 0, 0, 0},
        {"100 - 250 goes negative at exponent 0", 100, Op::Subtract, 250, -150, 0},
        {"equal rows, result falls below a thousand", Value(1'500, 3), Op::Subtract, Value(600, 3), 900'000,
         0},
        {"equal rows, result exactly a thousand", Value(1'500, 3), Op::Subtract, Value(500, 3), 1'000, 3},
        {"crossing to negative in a higher row", Value(1'500, 3), Op::Subtract, Value(2'000, 3), -500'000, 0},
        {"small minus big scales the subtrahend up", 1, Op::Subtract, Value(5'000, 6), -4'999'999'999, 0},
        {"equal exponents, sum crosses a million", 999'999, Op::Add, 2, 1'000.001, 3},
        {"equal exponents, sum exactly a million", 999'999, Op::Add, 1, 1'000'000, 0},
        {"higher row plus small", Value(1'000, 3), Op::Add, 1, 1'000.001, 3},
        {"small plus higher row", 1, Op::Add, Value(1'000, 3), 1'000.001, 3},
        {"two rows apart", Value(5'000, 6), Op::Add, Value(5'000, 0), 5'000.005, 6},
        {"negative plus positive", -150, Op::Add, 250, 100, 0},
        {"divide across rows", Value(5'000, 6), Op::Divide, Value(2'000, 3), 2'500, 0},
        {"divide to a fraction", Value(1, 3), Op::Divide, 4, 250, 0},
        {"divide by (0, 0) keeps the dividend", Value(5'000, 6), Op::Divide, Value(0, 0), 5'000, 6},
        {"divide by a zero mantissa at any exponent", 1'234, Op::Divide, Value(0, 9), 1'234, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Value left = c.left;
        Value right = c.right;
        Value result = Apply(c.op, left, right);
        ExpectFields(result, c.mantissa, c.exponent);
        // Operators work on a copy of the left operand.
        ExpectFields(left, c.left.coreValue, c.left.coreExponent);
        ExpectFields(right, c.right.coreValue, c.right.coreExponent);
    }
}

TEST(ValueArithmetic, InPlaceOperationsChangeOnlyTheReceiver) {
    Value balance = 1'000;
    Value price = 250;
    balance.SubtractValue(price);
    ExpectFields(balance, 750, 0);
    balance.AddValue(Value(1, 6));  // 1 at exponent 6 is scaled down on the way in
    ExpectFields(balance, 1'000.75, 3);
    balance.MultiplyValue(2);
    ExpectFields(balance, 2'001.5, 3);
    balance.DivideValue(Value(2'001.5, 3));
    ExpectFields(balance, 1, 0);
    ExpectFields(price, 250, 0);
}

// The arithmetic written out step by step, with every counter step written through the setter,
// as an independent reference: the real operations must give the same bits, the same counter and
// the same number of log lines.
class ReferenceArithmetic {
  public:
    // `counter` is where the step counter stands at the end, not the total of steps taken, since
    // it restarts within an operation. `logs` is a total over the whole operation.
    struct Result {
        double mantissa;
        int64_t exponent;
        int counter;
        int logs;
    };

    // Resets the counters and loads the left operand, so one object can serve any number of runs.
    // The fields are taken raw, which keeps operands that are off the grid or outside the normal
    // form as they are.
    Result Run(Op op, Value t, Value v) {
        counter_ = 0;
        logs_ = 0;
        m_ = t.coreValue;
        e_ = t.coreExponent;
        switch (op) {
            case Op::Add:
                Add(v);
                break;
            case Op::Subtract:
                Subtract(v);
                break;
            case Op::Multiply:
                m_ *= v.coreValue;
                e_ += v.coreExponent;
                Align();
                Normalise(m_);
                break;
            case Op::Divide:
                // With a zero divisor both fields stay put, but the steps below still run, so a
                // dividend that isn't in normal form comes out normalised.
                if (v.coreValue != 0) {
                    m_ /= v.coreValue;
                    e_ -= v.coreExponent;
                }
                Align();
                Normalise(m_);
                break;
        }
        return {m_, e_, counter_, logs_};
    }

  private:
    // Every write of 100 or more counts as a log line, and counter_ going back to 0 doesn't clear
    // logs_. An operation with two capped loops therefore reports two lines.
    void Set(int n) {
        counter_ = n;
        if (n >= 100) ++logs_;
    }
    void Step() { Set(counter_ + 1); }

    // The four loops run in a fixed order and share one budget of 100 steps: scale down, borrow
    // from the exponent, align to the grid, climb back to 0. Steps used early are missing later,
    // so a capped value can stop short of the normal form.
    void Normalise(double m) {
        m_ = m;
        Set(0);
        while (m_ > 1e6 && counter_ < 100) {
            m_ /= 1000;
            e_ += 3;
            Step();
        }
        if (m_ < 1000) {
            for (;;) {
                // Borrowing needs at least 3 in the exponent, so this loop can't take it below
                // zero. A rest of 1 or 2 is left for the alignment loop.
                if (e_ < 3 || counter_ >= 100) break;
                e_ -= 3;
                m_ *= 1000;
                Step();
                if (!(m_ < 1000)) break;
            }
        }
        // In C++ the remainder keeps the sign of the dividend, so -1 % 3 is -1 and the exponent
        // goes on down to -3 rather than up to 0.
        while (e_ % 3 != 0 && counter_ < 100) {
            e_ -= 1;
            m_ *= 10;
            Step();
        }
        // Climbs one power at a time, not three. If the budget runs out on the way, the exponent
        // can therefore be left off the grid.
        if (e_ < 0) {
            for (;;) {
                // Tested before the first step because the loops above may already have used up
                // the budget.
                if (counter_ >= 100) break;
                e_ += 1;
                m_ /= 10;
                Step();
                if (e_ >= 0) break;
            }
        }
    }
    // Needs no cap: the next multiple of three is at most two steps down. Setting the counter to 0
    // also means that whatever runs next starts from a known count.
    void Align() {
        Set(0);
        while (e_ % 3 != 0) {
            e_ -= 1;
            m_ *= 10;
            Step();
        }
    }
    // With unequal exponents the operand with the higher one is brought down to the other. For
    // 5,000 at 6 plus 5,000 at 0, six multiplications give 5,000,000,000, and the sum
    // 5,000,005,000 normalises to 5,000.005 at 6.
    void Add(Value v) {
        if (e_ == v.coreExponent) {
            Normalise(m_ + v.coreValue);
        } else {
            Value t(m_, e_);
            Value lo = t.coreExponent < v.coreExponent ? t : v;
            Value hi = t.coreExponent < v.coreExponent ? v : t;
            Set(0);
            // k is the exponent that holds after the multiplication about to be made, which is why
            // it starts one below hi's. Starting at hi's own exponent would put the sum one power
            // too high.
            int64_t k = hi.coreExponent - 1;
            for (;;) {
                hi.coreValue *= 10;
                Step();
                if (k <= lo.coreExponent || counter_ >= 100) break;
                --k;
            }
            // After a capped loop k is hi's exponent minus 100 and may still lie above lo's. The
            // lower mantissa is then added without being scaled.
            e_ = k;
            Normalise(lo.coreValue + hi.coreValue);
        }
        // These steps aren't counted, so an addition leaves the counter at 0 however long its
        // scaling took. The loop has work to do only if the normalisation above stopped off the
        // grid.
        Set(0);
        while (e_ % 3 != 0 && counter_ < 100) {
            e_ -= 1;
            m_ *= 10;
        }
    }
    // Unlike Add, this scales only the subtrahend, up or down to the receiver's exponent. 1 at 0
    // minus 5,000 at 6 multiplies six times to 5,000,000,000 and leaves -4,999,999,999. If the cap
    // is hit, the partly scaled mantissa is subtracted as it stands.
    void Subtract(Value v) {
        double a = v.coreValue;
        int64_t x = v.coreExponent;
        if (x < e_) {
            Set(0);
            while (x < e_ && counter_ < 100) {
                Step();
                ++x;
                a /= 10;
            }
        }
        if (x > e_) {
            Set(0);
            while (x > e_ && counter_ < 100) {
                Step();
                --x;
                a *= 10;
            }
        }
        m_ -= a;
        Align();
        Normalise(m_);
    }

    double m_ = 0;
    int64_t e_ = 0;
    int counter_ = 0;
    int logs_ = 0;
};

// Comparing bytes tells 0.0 from -0.0, which == would not. NaNs match whatever their bits, because
// only the fact that the result is NaN matters.
bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b));
}

// The fixed seed repeats the same operands on every run with the same standard library, so a
// failing pair can be met again. Bit equality ties the real code to this order of divisions and
// multiplications: a single division by 1e6 may round differently from two by 1,000.
TEST(ValueArithmetic, AgreesBitForBitWithTheStepByStepReference) {
    std::mt19937_64 random(20240611);
    std::uniform_real_distribution<double> digits(0.0, 40.0);
    std::uniform_int_distribution<int> pick(0, 9);
    // Wide enough for two drawn exponents to lie more than 100 apart, which takes additions and
    // subtractions into the step cap.
    std::uniform_int_distribution<int64_t> anyExponent(-120, 420);
    const double awkward[] = {
        0,     -0.0, 0.5, 999.9999999999999, 1000, 1'000'000, 1'000'000.0000000001, -1, -1'000'000, 1e-300,
        1e300, kInf, kNaN};
    // On average one draw in ten is an awkward mantissa, one a wide mantissa of either sign at any
    // exponent, one a plain negative amount and seven normal positive amounts. The first two use
    // the two-argument constructor and so skip normalisation.
    auto draw = [&]() -> Value {
        switch (pick(random)) {
            case 0:
                return Value(awkward[random() % std::size(awkward)], anyExponent(random));
            case 1:
                return Value(std::pow(10.0, digits(random)) * (random() % 2 ? 1 : -1), anyExponent(random));
            case 2:
                return -std::pow(10.0, digits(random) / 4);
            default:
                return std::pow(10.0, digits(random));  // normal form, the everyday case
        }
    };
    ReferenceArithmetic reference;
    LogCapture log;
    for (int i = 0; i < 50'000; ++i) {
        Value a = draw();
        Value b = draw();
        for (Op op : {Op::Add, Op::Subtract, Op::Multiply, Op::Divide}) {
            ReferenceArithmetic::Result expected = reference.Run(op, a, b);
            log.Clear();
            // No operation leaves -1 behind, so a counter that was never written would be noticed.
            // Being below 100, the value logs nothing itself. The log is cleared after the draws
            // and the reference run, which leaves only lines from the real operation.
            Value::SetSafety(-1);
            Value actual = Apply(op, a, b);
            ASSERT_TRUE(SameBits(actual.coreValue, expected.mantissa) &&
                        actual.coreExponent == expected.exponent)
                << "op " << static_cast<int>(op) << " on " << Fields(a) << ", " << Fields(b) << ": got "
                << Fields(actual) << ", step by step " << Fields(Value(expected.mantissa, expected.exponent));
            ASSERT_EQ(Value::safety(), expected.counter) << Fields(a) << ", " << Fields(b);
            ASSERT_EQ(log.Count(kSafetyLine), expected.logs) << Fields(a) << ", " << Fields(b);
        }
    }
}

// ---- step counter ------------------------------------------------------------------------------

TEST(ValueSafety, SettingTheCounterLogsOnlyFromOneHundred) {
    struct Case {
        int steps;
        int lines;
    };
    const Case cases[] = {{0, 0}, {99, 0}, {100, 1}, {250, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        // Created anew for each row, so a row's count doesn't include lines from the rows before.
        LogCapture log;
        Value::SetSafety(c.steps);
        EXPECT_EQ(Value::safety(), c.steps);
        EXPECT_EQ(log.Count(kSafetyLine), c.lines);
        EXPECT_EQ(log.CountAt(engine::LogLevel::Error), c.lines);
    }
    // The counter outlives the test, so the 250 of the last row is not left standing.
    Value::SetSafety(0);
}

// For 300 apart, a hundred multiplications give 1e100 at 200. Thirty-two divisions by 1,000 bring
// that to 10,000 at 296, and two alignment steps to 1,000,000 at 294.
TEST(ValueSafety, AdditionAlignmentStopsAfterOneHundredSteps) {
    struct Case {
        const char* name;
        Value big;
        Value small;
        int lines;
        double mantissa;  // compared to 12 significant digits: the 100 multiplications round
        int64_t exponent;
    };
    const Case cases[] = {
        // 99 steps align fully; the sum carries the small addend.
        {"99 apart", Value(1'000, 99), Value(1, 0), 0, 1'000, 99},
        // The 100th step sets the counter to 100 and logs, even though the alignment is complete.
        {"100 apart", Value(1, 100), Value(1, 0), 1, 10'000, 96},
        // Past 100 the larger mantissa is scaled only 100 times and the exponent is set to
        // hi - 100; the amount still comes out right because the small addend vanishes anyway.
        {"102 apart", Value(1'000, 102), Value(1, 0), 1, 1'000'000, 99},
        {"300 apart", Value(1, 300), Value(1, 0), 1, 1'000'000, 294},
    };
    for (const Case& c : cases) {
        // Addition picks the operand to scale by its exponent, not its position, so both orders
        // must give the same fields and the same log count.
        for (bool bigFirst : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (bigFirst ? ", big + small" : ", small + big"));
            LogCapture log;
            Value sum = bigFirst ? c.big + c.small : c.small + c.big;
            EXPECT_EQ(log.Count(kSafetyLine), c.lines);
            EXPECT_EQ(sum.coreExponent, c.exponent) << Fields(sum);
            // Compares the ratio with 1, because an absolute tolerance would mean something
            // different for each size of mantissa.
            EXPECT_NEAR(sum.coreValue / c.mantissa, 1.0, 1e-12) << Fields(sum);
        }
    }
}

// The cap affects the two directions differently. A larger subtrahend stops at 1e100, which
// decides the result. A smaller one is divided down to 1e-100 and vanishes beside 1, so 1 at 300
// simply normalises to 1,000 at 297.
TEST(ValueSafety, SubtractionAlignmentStopsAfterOneHundredSteps) {
    {
        // The subtrahend is scaled up only 100 times: the result is bounded, not the true amount.
        LogCapture log;
        Value result = Value(1, 0) - Value(1, 300);
        EXPECT_EQ(log.Count(kSafetyLine), 1);
        EXPECT_EQ(result.coreExponent, 0);
        EXPECT_NEAR(result.coreValue / -1e100, 1.0, 1e-12) << Fields(result);
    }
    {
        LogCapture log;
        Value result = Value(1, 300) - Value(1, 0);
        EXPECT_EQ(log.Count(kSafetyLine), 1);
        ExpectFields(result, 1'000, 297);
    }
    {
        LogCapture log;
        Value result = Value(1, 99) - Value(1, 0);  // 99 steps: no log
        EXPECT_EQ(log.Count(kSafetyLine), 0);
        ExpectFields(result, 1'000, 96);
    }
}

// In the first part the two alignment steps turn 1 into 100, and 98 divisions by ten then leave
// 1e-96. In the second, a hundred divisions by 1,000 leave 1e7 at 300, still above a million,
// where one more would have given 10,000 at 303.
TEST(ValueSafety, OneNormalisationSharesOneCounterAcrossItsSteps) {
    {
        // Two steps align -400 down to -402; only 98 are left to climb back, so it stops at -304.
        LogCapture log;
        Value tiny(0, -400);
        tiny.value(1);
        EXPECT_EQ(log.Count(kSafetyLine), 1);
        EXPECT_EQ(tiny.coreExponent, -304);
        EXPECT_NEAR(tiny.coreValue / 1e-96, 1.0, 1e-12) << Fields(tiny);
    }
    {
        // 1e307 needs 101 divisions by a thousand to reach the normal form.
        LogCapture log;
        Value huge = 1e307;
        EXPECT_EQ(log.Count(kSafetyLine), 1);
        EXPECT_EQ(huge.coreExponent, 300);
        EXPECT_NEAR(huge.coreValue / 1e7, 1.0, 1e-12) << Fields(huge);
    }
}

// Runs addition, subtraction, multiplication, comparison and display on a balance that grows by
// about 1.7 times a lap, to roughly 1e48 after 200 laps. Subtracting 2 from that takes fewer than
// 50 scaling steps, well below the cap.
TEST(ValueSafety, OrdinaryOperationsNeverLog) {
    LogCapture log;
    Value balance = 100;
    for (int lap = 0; lap < 200; ++lap) {
        balance = balance * 1.7 + Value(3, 3) - 2;
        (void)(balance < Value(1, 300));
        (void)balance.ValueString();
    }
    EXPECT_EQ(log.Count(kSafetyLine), 0);
    // Makes sure the balance really climbed into high rows, without which the absence of log lines
    // would prove little.
    EXPECT_GT(balance.coreExponent, 30);
}

// ---- ordering ----------------------------------------------------------------------------------

TEST(ValueOrdering, ComparisonTable) {
    struct Case {
        const char* name;
        Value a;
        Value b;
        bool eq, lt, gt;
    };
    const Case cases[] = {
        {"identical", Value(5'000, 6), Value(5'000, 6), true, false, false},
        {"same row, smaller mantissa", Value(4'999, 6), Value(5'000, 6), false, true, false},
        {"rows apart", Value(1'000, 3), Value(999'999, 0), false, false, true},
        {"just above a million", Value(1'000.001, 3), Value(1'000'000, 0), false, false, true},
        // The two forms of one million: unequal fields, same scientific form.
        {"1,000K vs 1,000,000", Value(1'000, 3), Value(1'000'000, 0), false, false, false},
        {"negative vs zero", -150, 0, false, true, false},
        {"negative vs higher row", -150, Value(1'000, 3), false, true, false},
        // Negative mantissas are not scaled either: -1 at 3 (-1,000) ranks above -5 at 0.
        {"negatives are never scaled", Value(-1, 3), Value(-5, 0), false, false, true},
        // A mantissa below one is not scaled up: 0.5 at 3 (500) ranks above 600 at 0.
        {"mantissa below one", Value(0.5, 3), Value(600, 0), false, false, true},
        {"equal exponents compare raw mantissas", Value(5, 3), Value(50, 3), false, true, false},
        {"zero at different exponents", Value(0, 3), Value(0, 0), false, false, true},
    };
    for (const Case& c : cases) {
        // Swapping the operands exchanges the expected < and > but leaves equality alone, so each
        // row checks both directions.
        for (bool swapped : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (swapped ? " (swapped)" : ""));
            Value a = swapped ? c.b : c.a;
            Value b = swapped ? c.a : c.b;
            bool lt = swapped ? c.gt : c.lt;
            bool gt = swapped ? c.lt : c.gt;
            EXPECT_EQ(a == b, c.eq);
            EXPECT_EQ(a != b, !c.eq);
            EXPECT_EQ(a < b, lt);
            EXPECT_EQ(a > b, gt);
            // Both <= and >= mean "less or greater, or equal fields". For the two forms of one
            // million all of ==, <, >, <= and >= are false, so a caller can't take !(a < b) to
            // mean a >= b.
            EXPECT_EQ(a <= b, lt || c.eq);
            EXPECT_EQ(a >= b, gt || c.eq);
        }
    }
}

// Plain numbers are brought to normal form before comparing. 5,000,000,000 becomes 5,000 at 6, the
// same fields as the left side, so > is false, while 4,999,999,999 lands just below it in the same
// row.
TEST(ValueOrdering, MixesWithPlainNumbers) {
    Value price = 100;
    EXPECT_TRUE(price <= 100);
    EXPECT_TRUE(50 < price);
    EXPECT_TRUE(Value(5'000, 6) > 4'999'999'999.0);
    EXPECT_FALSE(Value(5'000, 6) > 5'000'000'000.0);
}

// The scientific-form steps, written out plainly, as an independent reference for the ordering.
struct ReferenceOrder {
    bool lt, gt;
    int stepsAfter;  // the counter after the comparison: the steps of the right operand
};

// Takes copies, since the scaling changes its operands. For 1,000 at 3 against 999,999 at 0, the
// left side takes three steps to 1 at 6 and the right side five to 9.99999 at 5, so the left is
// greater and the count left behind is 5.
ReferenceOrder Reference(Value a, Value b) {
    // Equal exponents compare directly and leave the counter alone (-1 marks "untouched").
    if (a.coreExponent == b.coreExponent) return {a.coreValue<b.coreValue, a.coreValue> b.coreValue, -1};
    int steps = 0;
    auto scientific = [&steps](Value& v) {
        // Restarting here for each operand is what leaves the right one's steps behind, so a must
        // be scaled before b.
        steps = 0;
        // Zero, negative and NaN mantissas fail this test at once and keep their exponent, and so
        // does a positive mantissa below 10.
        while (v.coreValue >= 10 && steps < 100) {
            v.coreValue /= 10;
            v.coreExponent += 1;
            ++steps;
        }
    };
    scientific(a);
    scientific(b);
    if (a.coreExponent != b.coreExponent)
        return {a.coreExponent<b.coreExponent, a.coreExponent> b.coreExponent, steps};
    return {a.coreValue<b.coreValue, a.coreValue> b.coreValue, steps};
}

// Pairs every mantissa with every other and with all 25 exponent pairs. The long lists matter
// because repeated division by ten rounds at each step, so a shortcut that merely compares with a
// power of ten could choose a different exponent.
TEST(ValueOrdering, AgreesWithStepByStepScientificFormNearPowersOfTen) {
    // Mantissas right at and one or two units in the last place around each power of ten, where
    // repeated division by ten can round across a boundary.
    std::vector<double> mantissas = {0, -1, 0.5, 1, 9.999999999999998};
    for (double power = 10; power <= 1e25; power *= 10) {
        double p = power;
        // Steps back three doubles so that the seven pushed below have the power itself in the
        // middle, with three neighbours on each side.
        for (int i = 0; i < 3; ++i) p = std::nextafter(p, 0.0);
        for (int i = 0; i < 7; ++i, p = std::nextafter(p, kInf)) mantissas.push_back(p);
    }
    const int64_t exponents[] = {0, 1, 3, 6, 24};
    int compared = 0;
    for (double ma : mantissas) {
        for (double mb : mantissas) {
            for (int64_t ea : exponents) {
                for (int64_t eb : exponents) {
                    Value a(ma, ea), b(mb, eb);
                    ReferenceOrder expected = Reference(a, b);
                    // Matches the -1 the reference returns for equal exponents, so the check below
                    // also shows that a direct comparison leaves the counter untouched.
                    Value::SetSafety(-1);
                    bool lt = a < b;
                    // Read between the two comparisons, since > may write the counter again.
                    ASSERT_EQ(Value::safety(), expected.stepsAfter) << Fields(a) << " < " << Fields(b);
                    bool gt = a > b;
                    ASSERT_EQ(lt, expected.lt) << Fields(a) << " < " << Fields(b);
                    ASSERT_EQ(gt, expected.gt) << Fields(a) << " > " << Fields(b);
                    ++compared;
                }
            }
        }
    }
    // Guards against the lists shrinking unnoticed. As they stand they give over 700,000 pairs.
    EXPECT_GT(compared, 100'000);
}

// Mantissas run from 0.01 to just under 1e9, so up to eight divisions are needed. Exponents are
// drawn singly rather than in threes, because the ordering has to work on values that aren't in
// normal form.
TEST(ValueOrdering, AgreesWithStepByStepScientificFormOnEverydayAmounts) {
    // Mantissas of every size up to beyond the six steps that are counted without dividing, at
    // exponents near each other so that many pairs land in the same power of ten.
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> digits(-2.0, 9.0);
    std::uniform_int_distribution<int64_t> exponent(0, 12);
    auto draw = [&] {
        // About one mantissa in eight is made negative, to mix operands that are never scaled with
        // ones that are.
        double mantissa = std::pow(10.0, digits(random)) * (random() % 8 == 0 ? -1 : 1);
        return Value(mantissa, exponent(random));
    };
    for (int i = 0; i < 200'000; ++i) {
        Value a = draw(), b = draw();
        ReferenceOrder expected = Reference(a, b);
        Value::SetSafety(-1);
        bool lt = a < b;
        ASSERT_EQ(Value::safety(), expected.stepsAfter) << Fields(a) << " < " << Fields(b);
        bool gt = a > b;
        ASSERT_EQ(lt, expected.lt) << Fields(a) << " < " << Fields(b);
        ASSERT_EQ(gt, expected.gt) << Fields(a) << " > " << Fields(b);
    }
}

// The left mantissa is still far above 10 when the cap stops it, yet the answer comes out right
// because exponent 100 beats 3. The right operand needs no steps, so there is a single log line.
TEST(ValueOrdering, AMantissaThatNeedsOneHundredStepsLogs) {
    LogCapture log;
    EXPECT_TRUE(Value(1e150, 0) > Value(1, 3));  // capped at 100 divisions: still 10^50 at 100
    EXPECT_EQ(log.Count(kSafetyLine), 1);
}

// ---- identity ----------------------------------------------------------------------------------

TEST(ValueIdentity, EqualsAndHashFollowTheFields) {
    EXPECT_TRUE(Value(5'000, 6).Equals(Value(5'000, 6)));
    EXPECT_FALSE(Value(1'000, 3).Equals(Value(1'000'000, 0)));
    EXPECT_FALSE(Value(5, 3).Equals(Value(5, 6)));

    // A NaN mantissa equals itself here (unlike ==), and both zeros are one key.
    EXPECT_TRUE(Value(kNaN, 0).Equals(Value(kNaN, 0)));
    EXPECT_FALSE(Value(kNaN, 0) == Value(kNaN, 0));
    EXPECT_TRUE(Value(0.0, 3).Equals(Value(-0.0, 3)));
    EXPECT_EQ(Value(0.0, 3).GetHashCode(), Value(-0.0, 3).GetHashCode());
    EXPECT_EQ(std::hash<Value>{}(Value(5'000, 6)), Value(5'000, 6).GetHashCode());
    // Unequal values may share a hash in general. This pair shows that the exponent takes part in
    // it.
    EXPECT_NE(Value(5'000, 6).GetHashCode(), Value(5'000, 3).GetHashCode());

    // The first and third entries have the same fields and collapse into one, while the second
    // form of a million stays separate.
    std::unordered_set<Value> seen = {Value(1'000, 3), Value(1'000'000, 0), Value(1'000, 3)};
    EXPECT_EQ(seen.size(), 2u);
}

// ---- conversions -------------------------------------------------------------------------------

TEST(ValueConversion, ToIntWrapsTheProductOfClampedTruncations) {
    struct Case {
        Value v;
        int32_t expected;
    };
    const Case cases[] = {
        {Value(1'234, 0), 1'234},
        {Value(-1'234.9, 0), -1'234},  // toward zero
        {Value(1'000'000, 3), 1'000'000'000},
        {Value(3'000, 6), -1'294'967'296},  // 3e9 wraps
        {Value(5'000, 6), 705'032'704},     // 5e9 wraps
        {Value(5, 12), 2'147'483'643},      // 10^12 clamps to INT32_MAX, then 5 x that wraps
        {Value(3e9, 0), 2'147'483'647},     // the mantissa clamps
        {Value(-3e9, 0), -2'147'483'647 - 1},
        {Value(5, -3), 0},  // 10^-3 truncates to 0
        {Value(kNaN, 0), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Fields(c.v));
        EXPECT_EQ(c.v.ToInt(), c.expected);
    }
}

// Unlike ToInt, an amount that doesn't fit ends at the nearest limit instead of wrapping.
// 1,000,000 at 12 is 1e18 and still fits, while at 15 it is 1e21 and gives the maximum. NaN
// becomes 0.
TEST(ValueConversion, ToLongTruncatesAndClamps) {
    struct Case {
        Value v;
        int64_t expected;
    };
    const Case cases[] = {
        {Value(5'000, 6), 5'000'000'000},
        {Value(1'234.9, 0), 1'234},
        {Value(-1'234.9, 0), -1'234},
        {Value(1'000'000, 12), 1'000'000'000'000'000'000},
        {Value(1'000'000, 15), std::numeric_limits<int64_t>::max()},
        {Value(-1e20, 0), std::numeric_limits<int64_t>::min()},
        {Value(1, 400), std::numeric_limits<int64_t>::max()},
        {Value(kNaN, 0), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Fields(c.v));
        EXPECT_EQ(c.v.ToLong(), c.expected);
    }
}

// 10^300 is beyond the range of a float, so the result is infinity and not the largest finite
// float.
TEST(ValueConversion, ToFloatMultipliesInSinglePrecision) {
    EXPECT_EQ(Value(5'000, 6).ToFloat(), 5e9f);
    EXPECT_EQ(Value(1'234.5, 0).ToFloat(), 1'234.5f);
    EXPECT_EQ(Value(1, 300).ToFloat(), std::numeric_limits<float>::infinity());
}

// ---- display -----------------------------------------------------------------------------------

class ValueDisplay : public ::testing::Test {
  protected:
    void TearDown() override { Value::SetGroupSeparator(","); }
};

// The two texts differ only at exponent 0 with a mantissa below 100, where the decimal form shows
// two places. That limit is applied before rounding, so 99.999 gives "100.00" but 100 gives "100".
// A value can also show less than it holds: 1,000,001 is stored as 1,000.001 at 3 and reads
// "1,000K".
TEST_F(ValueDisplay, ShortAndDecimalForms) {
    struct Case {
        Value v;
        const char* text;
        const char* decimal;
    };
    const Case cases[] = {
        {Value(5'000, 6), "5,000M", "5,000M"},
        {Value(1'234.5, 3), "1,235K", "1,235K"},
        {Value(12.5, 0), "13", "12.50"},
        {Value(0, 0), "0", "0.00"},
        {1'000'000, "1,000,000", "1,000,000"},
        {1'000'001, "1,000K", "1,000K"},
        {5'000'000'000, "5,000M", "5,000M"},
        {999'999.6, "1,000,000", "1,000,000"},
        {Value(1, 6) * 1, "1,000K", "1,000K"},
        {Value(100) - 250, "-150", "-150.00"},
        {-1'500, "-1,500", "-1500.00"},  // below 100 at exponent 0: two decimals, no grouping
        {-1'499.5, "-1,500", "-1499.50"},
        {Value(-1e20, 0), "-100,000,000,000,000,000,000", "-100000000000000000000.00"},
        {99.999, "100", "100.00"},
        {100, "100", "100"},
        {Value(0, 6), "0M", "0M"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Fields(c.v));
        EXPECT_EQ(c.v.ValueString(), c.text);
        EXPECT_EQ(c.v.ValueStringDecimal(), c.decimal);
    }
}

// Rounding can't be done by adding 0.5 and truncating: for 0.49999999999999994 that sum rounds to
// 1.0 in a double and would show "1". The sign is dropped only when the digits shown are all zero,
// so -0.4 reads "0" in the short form but "-0.40" with decimals.
TEST_F(ValueDisplay, HalvesRoundAwayFromZero) {
    struct Case {
        double mantissa;
        const char* text;
        const char* decimal;
    };
    const Case cases[] = {
        {0.5, "1", "0.50"},
        {1.5, "2", "1.50"},
        {2.5, "3", "2.50"},
        {-2.5, "-3", "-2.50"},
        {0.49999999999999994, "0", "0.50"},
        {-0.4, "0", "-0.40"},  // rounds to zero: no minus sign on a zero
        {-0.004, "0", "0.00"},
        {-0.0, "0", "0.00"},
        {0.125, "0", "0.13"},  // exact ties in the second decimal
        {0.375, "0", "0.38"},
        {2.625, "3", "2.63"},
        {-0.125, "0", "-0.13"},
        {99.875, "100", "99.88"},
        {1.005, "1", "1.00"},  // the stored double is just below 1.005
        {0.994, "1", "0.99"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mantissa);
        Value v(c.mantissa, 0);
        EXPECT_EQ(v.ValueString(), c.text);
        EXPECT_EQ(v.ValueStringDecimal(), c.decimal);
    }
}

// Rounding has to come before grouping because it can add a digit: 9,999.5 becomes 10,000 and
// 999,999.5 becomes 1,000,000. The raw constructor keeps mantissas such as 1,000,000 at exponent
// 3, so the widest groups can be shown.
TEST_F(ValueDisplay, GroupsFourToSevenDigitMantissas) {
    struct Case {
        double mantissa;
        const char* text;
    };
    const Case cases[] = {
        {999, "999K"},
        {1'000, "1,000K"},
        {9'999.4, "9,999K"},
        {9'999.5, "10,000K"},
        {12'345, "12,345K"},
        {123'456, "123,456K"},
        {999'999.5, "1,000,000K"},
        {1'000'000, "1,000,000K"},
        {-123'456'789, "-123,456,789K"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mantissa);
        EXPECT_EQ(Value(c.mantissa, 3).ValueString(), c.text);
    }
}

// The suffix row is the exponent divided by three: 311 gives 103, the last row, and 312 gives 104,
// which has none. Negative exponents need a check of their own, since -1 / 3 is 0 in C++ and would
// pick the empty suffix. Infinity keeps its suffix, and NaN is shown by name.
TEST_F(ValueDisplay, BeyondTheSuffixTableShowsTheExponent) {
    struct Case {
        Value v;
        const char* text;
    };
    const Case cases[] = {
        {Value(1'000'000, 309), "1,000,000Ducn"},
        {Value(5, 311), "5Ducn"},  // 311 / 3 is still the last row
        {Value(5'000, 312), "5,000e312"},
        {Value(1'234.5, 900), "1,235e900"},
        {Value(5, -1), "5e-1"},
        {Value(-2, -3), "-2e-3"},
        {Value(kInf, 0), "inf"},
        {Value(-kInf, 3), "-infK"},
        {Value(kNaN, 0), "NaN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Fields(c.v));
        EXPECT_EQ(c.v.ValueString(), c.text);
        EXPECT_EQ(c.v.ValueStringDecimal(), c.text);
    }
    // A value that ran into the step cap still shows: 1e-96 at -304.
    LogCapture log;
    Value tiny(0, -400);
    tiny.value(1);
    // 1e-96 rounds to 0, and the negative exponent is printed as it stands, off the grid of three.
    EXPECT_EQ(tiny.ValueString(), "0e-304");
}

// 1,234,567 has two places for a separator, so one that was written only once, or only its first
// byte, would show. An empty separator is allowed and joins the digits.
TEST_F(ValueDisplay, SeparatorCanBeChangedForALanguage) {
    struct Case {
        const char* separator;
        const char* text;
    };
    const Case cases[] = {
        {".", "1.234.567K"},
        {"\u00a0", "1\u00a0234\u00a0567K"},  // a no-break space is two bytes
        {"", "1234567K"},
        {",", "1,234,567K"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.separator);
        Value::SetGroupSeparator(c.separator);
        EXPECT_EQ(Value::GroupSeparator(), c.separator);
        EXPECT_EQ(Value(1'234'567, 3).ValueString(), c.text);
    }
}

TEST_F(ValueDisplay, OverlongSeparatorIsRefusedAndTheOldOneKept) {
    LogCapture log;
    // Set first so that the kept separator differs from the default comma. A fall back to the
    // default would otherwise pass.
    Value::SetGroupSeparator(".");
    Value::SetGroupSeparator("-----");
    EXPECT_EQ(Value::GroupSeparator(), ".");
    EXPECT_EQ(log.CountAt(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Mentions("-----"));
}

// ---- suffix table ------------------------------------------------------------------------------

TEST(ValueSuffixTable, EveryRowNamesItsPowerOfAThousand) {
    const auto& rows = Exponent::Exponents();
    ASSERT_EQ(rows.size(), 104u);
    EXPECT_EQ(Exponent::ExponentMax, 309);

    // The abbreviations as the game shows them, case included.
    std::istringstream list(
        "K, M, B, T, Qt, Qn, Sx, Sp, Oc, No, Dc, Und, Dud, Trd, Qtd, Qnd, Sxd, Spd, Ocd, Nod, Vig, Unv, Duv, "
        "Trv, Qtv, Qnv, Sxv, Spv, Ocv, Nov, Trg, Unt, Dut, Trt, Qtt, Qnt, Sxt, Spt, Oct, Nvt, Qug, Unq, Duq, "
        "Trq, Qtq, Qnq, Sxq, Spq, Ocq, Nvq, Qng, Unu, Duu, Tru, Qtu, Qnu, Sxu, Spu, Ocu, Nvu, Sxg, Uns, Dus, "
        "Trs, Qts, Qns, Sxs, Sps, Ocs, Nvs, Seg, Unp, Dup, Trp, Qtp, Qnp, Sxp, Spp, Ocp, Nvp, Ocg, Uno, Duo, "
        "Tro, Qto, Qno, Sxo, Spo, Oco, Nvo, Nog, Unn, Dun, Trn, Qtn, Qnn, Sxn, Spn, Ocn, Nvn, Cen, Uncn, "
        "Ducn");
    // Row 0, below a thousand, has an empty abbreviation that the list above can't carry, so it is
    // put in first to keep the indexes in step.
    std::vector<std::string> abbreviations = {""};
    // std::ws skips the blank after each comma, which would otherwise become part of the next
    // abbreviation. After the last item the stream is at its end, and the next read fails and
    // stops the loop.
    for (std::string item; std::getline(list >> std::ws, item, ',');) abbreviations.push_back(item);
    ASSERT_EQ(abbreviations.size(), 104u);

    std::unordered_set<std::string> names;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].digits, static_cast<int32_t>(3 * i));
        EXPECT_EQ(rows[i].abbr, abbreviations[i]);
        // The first two rows, the empty name and "Thousand", don't end in "illion".
        if (i >= 2) {
            EXPECT_TRUE(rows[i].name.ends_with("illion")) << rows[i].name;
        }
        names.insert(rows[i].name);
    }
    // A set drops repeats, so 104 entries mean that no two rows share a name, the empty one of row
    // 0 included.
    EXPECT_EQ(names.size(), 104u);
    EXPECT_EQ(rows[0].abbr, "");
    EXPECT_EQ(rows[0].name, "");
}

// A name's Latin number is one less than its row, because row 1 is "Thousand": the twentieth,
// Vigintillion, is row 21 and the hundredth, Centillion, is row 101.
TEST(ValueSuffixTable, ShortScaleNames) {
    struct Case {
        int row;
        const char* name;
    };
    const Case cases[] = {
        {1, "Thousand"},
        {2, "Million"},
        {3, "Billion"},
        {4, "Trillion"},
        {5, "Quadrillion"},
        {6, "Quintillion"},
        {7, "Sextillion"},
        {8, "Septillion"},
        {9, "Octillion"},
        {10, "Nonillion"},
        {11, "Decillion"},
        {12, "Undecillion"},
        {13, "Duodecillion"},
        {14, "Tredecillion"},
        {15, "Quattuordecillion"},
        {16, "Quindecillion"},
        {17, "Sexdecillion"},
        {18, "Septendecillion"},
        {19, "Octodecillion"},
        {20, "Novemdecillion"},
        {21, "Vigintillion"},
        {22, "Unvigintillion"},
        {24, "Trevigintillion"},
        {30, "Novemvigintillion"},
        {31, "Trigintillion"},
        {41, "Quadragintillion"},
        {46, "Quinquadragintillion"},
        {51, "Quinquagintillion"},
        {61, "Sexagintillion"},
        {71, "Septuagintillion"},
        {78, "Septenseptuagintillion"},
        {81, "Octogintillion"},
        {89, "Octooctogintillion"},
        {91, "Nonagintillion"},
        {100, "Novemnonagintillion"},
        {101, "Centillion"},
        {102, "Uncentillion"},
        {103, "Duocentillion"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(Exponent::Exponents()[static_cast<std::size_t>(c.row)].name, c.name);
    }
}

// The exponent is divided by three and the rest dropped, so 5 finds the row of 3 and 308 the row
// of 306. The row's `digits` therefore needn't equal the exponent asked for.
TEST(ValueSuffixTable, GetExponentLooksUpTheRowOfAnExponent) {
    struct Case {
        int64_t exponent;
        const char* abbr;
        int32_t digits;
    };
    const Case cases[] = {
        {0, "", 0},      {3, "K", 3},       {5, "K", 3},        {12, "T", 12},      {33, "Dc", 33},
        {63, "Vig", 63}, {303, "Cen", 303}, {308, "Uncn", 306}, {309, "Ducn", 309},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exponent);
        const ExponentName& row = Exponent::GetExponent(c.exponent);
        EXPECT_EQ(row.abbr, c.abbr);
        EXPECT_EQ(row.digits, c.digits);
    }
}

// The lookup ends at exactly 309, although display text still uses the last suffix for 311. The
// message is compared to its last character, and the large exponent shows that it is printed in
// full 64-bit width.
TEST(ValueSuffixTable, GetExponentOutOfRangeNamesTheExponent) {
    struct Case {
        int64_t exponent;
        const char* message;
    };
    const Case cases[] = {
        {310, "Trying to access out-of-bounds exponent name! (Exponent = 310"},
        {-1, "Trying to access out-of-bounds exponent name! (Exponent = -1"},
        {1'000'000'000'000, "Trying to access out-of-bounds exponent name! (Exponent = 1000000000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exponent);
        try {
            Exponent::GetExponent(c.exponent);
            // Reached only if the call returns, so a lookup that stops throwing fails the test
            // instead of passing unseen.
            ADD_FAILURE() << "no error";
        } catch (const std::out_of_range& error) {
            EXPECT_STREQ(error.what(), c.message);
            // Catching the standard type shows that callers who know only std::out_of_range still
            // get the error. The cast then checks for the game's own type, which carries the
            // exponent, and the assertion must come before the pointer is used.
            auto* typed = dynamic_cast<const ExponentOutOfRange*>(&error);
            ASSERT_NE(typed, nullptr);
            EXPECT_EQ(typed->exponent(), c.exponent);
        }
    }
}

}  // namespace
}  // namespace game
