// The seeded random source: the same seed replays the same run, and ranges keep to their bounds.
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

using engine::Random;

namespace {

// Interleaves the three kinds of draw, 150 values in all. Ints and floats widen to double without
// loss, so comparing two results is exact.
std::vector<double> Draws(Random& random) {
    std::vector<double> draws;
    for (int i = 0; i < 50; ++i) {
        draws.push_back(random.Range(0, 1000));
        draws.push_back(random.Range(-2.5f, 2.5f));
        draws.push_back(random.Value());
    }
    return draws;
}

TEST(RandomTest, TheSameSeedReplaysTheSameDraws) {
    Random a(1234);
    Random b(1234);
    Random other(1235);
    const std::vector<double> first = Draws(a);
    EXPECT_EQ(first, Draws(b));
    EXPECT_NE(first, Draws(other));
    a.Seed(1234);
    EXPECT_EQ(Draws(a), first) << "reseeding starts the sequence over";
}

TEST(RandomTest, TheBitSourceIsTheStandardOne) {
    // The standard fixes the 10000th output of a default-seeded 64-bit Mersenne Twister.
    Random random(5489);
    // Throws away 9999 outputs, so the next one is the 10000th.
    for (int i = 1; i < 10000; ++i) random.NextBits();
    EXPECT_EQ(random.NextBits(), 9981545732273789042ull);
}

TEST(RandomTest, RangesAreMappedHereNotByTheLibrary) {
    // Replays must not depend on the standard library's distributions: the mapping is fixed.
    Random random(99);
    // A twin with the same seed, stepped by hand. Each draw below must use up exactly one
    // NextBits, or the two fall out of step.
    Random bits(99);
    for (int i = 0; i < 100; ++i) {
        // 30 is the span 20 - (-10): a remainder of 29 gives 19, so the upper bound is never
        // drawn.
        EXPECT_EQ(random.Range(-10, 20), -10 + static_cast<int>(bits.NextBits() % 30));
        // The top 24 bits over 2^24 - 1: all ones give exactly 1, so the upper end can be reached.
        EXPECT_EQ(random.Value(),
                  static_cast<float>(static_cast<double>(bits.NextBits() >> 40) / 16777215.0));
    }
}

TEST(RandomTest, IntegerRangesStayInBoundsAndReachEveryValue) {
    struct Case {
        int min, maxExclusive;
    };
    // The spans are 1, 6, 6, 2, 3 and 2^32 - 1; the last does not fit in an int.
    const std::vector<Case> cases = {
        {0, 1}, {0, 6}, {-3, 3}, {INT_MAX - 2, INT_MAX}, {INT_MIN, INT_MIN + 3}, {INT_MIN, INT_MAX}};
    Random random(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.maxExclusive));
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int value = random.Range(c.min, c.maxExclusive);
            ASSERT_GE(value, c.min);
            ASSERT_LT(value, c.maxExclusive);
            seen.insert(value);
        }
        // Widened before subtracting, since the last case would overflow int. Only the small spans
        // can be covered in full by 2000 draws.
        const std::int64_t span = std::int64_t{c.maxExclusive} - c.min;
        if (span <= 6) {
            EXPECT_EQ(static_cast<std::int64_t>(seen.size()), span);
        }
    }
}

TEST(RandomTest, FloatRangesIncludeBothEnds) {
    Random random(11);
    for (int i = 0; i < 5000; ++i) {
        const float value = random.Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        const float ranged = random.Range(0.1f, 0.3f);
        ASSERT_GE(ranged, 0.1f);
        ASSERT_LE(ranged, 0.3f);
    }
    // Ends of a tiny range are hit, and rounding never steps past them.
    std::set<float> seen;
    // No float lies between these two bounds, so both must turn up and nothing else.
    for (int i = 0; i < 1000; ++i) seen.insert(random.Range(1.0f, std::nextafter(1.0f, 2.0f)));
    EXPECT_EQ(seen, (std::set<float>{1.0f, std::nextafter(1.0f, 2.0f)}));
}

TEST(RandomTest, EmptyRangesAnswerTheirMinimum) {
    Random random(3);
    EXPECT_EQ(random.Range(5, 5), 5);
    // With the bounds reversed the first argument is still the answer, though it is the larger
    // one.
    EXPECT_EQ(random.Range(5, -5), 5);
    EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
    EXPECT_EQ(random.Range(2.5f, -1.0f), 2.5f);
}

TEST(RandomTest, TheSharedInstanceReseedsLikeAnyOther) {
    // Seeded first, so draws made earlier in the same process cannot change the result.
    Random::Shared().Seed(42);
    Random fresh(42);
    EXPECT_EQ(Draws(Random::Shared()), Draws(fresh));
}

}  // namespace
