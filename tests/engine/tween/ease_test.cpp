// Every ease starts at 0, ends at 1 and passes its standard value halfway.
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct EaseCase {
    Ease ease;
    float half;  // the standard curve's value at t = 0.5
};

class EaseTest : public ::testing::TestWithParam<EaseCase> {};

// Runs once for each case in the list below. In and Out of a family mirror each other, so their
// midpoints add up to 1: InQuad gives 0.5 squared = 0.25 and OutQuad 1 - 0.25 = 0.75.
TEST_P(EaseTest, EndsAndMidpoint) {
    const EaseCase& c = GetParam();
    // The ends are compared exactly, so a finished tween can land on its target with no rounding
    // left over. The midpoint gets a tolerance because the listed values are rounded decimals.
    EXPECT_EQ(EaseValue(c.ease, 0), 0.0f);
    EXPECT_EQ(EaseValue(c.ease, 1), 1.0f);
    EXPECT_NEAR(EaseValue(c.ease, 0.5f), c.half, 1e-4f);
}

// It is the input time that is clamped, not the result. Inside the range a curve may leave 0 to 1,
// as InBack does with about -0.088 at its midpoint and OutBack with about 1.088.
TEST_P(EaseTest, OutsideTheRangeClampsToTheEnds) {
    EXPECT_EQ(EaseValue(GetParam().ease, -0.5f), 0.0f);
    EXPECT_EQ(EaseValue(GetParam().ease, 1.5f), 1.0f);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    AllEases, EaseTest,
    ::testing::Values(
        EaseCase{Ease::Linear, 0.5f},
        EaseCase{Ease::InSine, 0.292893f},     EaseCase{Ease::OutSine, 0.707107f},   EaseCase{Ease::InOutSine, 0.5f},
        EaseCase{Ease::InQuad, 0.25f},         EaseCase{Ease::OutQuad, 0.75f},       EaseCase{Ease::InOutQuad, 0.5f},
        EaseCase{Ease::InCubic, 0.125f},       EaseCase{Ease::OutCubic, 0.875f},     EaseCase{Ease::InOutCubic, 0.5f},
        EaseCase{Ease::InQuart, 0.0625f},      EaseCase{Ease::OutQuart, 0.9375f},    EaseCase{Ease::InOutQuart, 0.5f},
        EaseCase{Ease::InQuint, 0.03125f},     EaseCase{Ease::OutQuint, 0.96875f},   EaseCase{Ease::InOutQuint, 0.5f},
        EaseCase{Ease::InExpo, 0.03125f},      EaseCase{Ease::OutExpo, 0.96875f},    EaseCase{Ease::InOutExpo, 0.5f},
        EaseCase{Ease::InCirc, 0.133975f},     EaseCase{Ease::OutCirc, 0.866025f},   EaseCase{Ease::InOutCirc, 0.5f},
        EaseCase{Ease::InBack, -0.0876975f},   EaseCase{Ease::OutBack, 1.0876975f},  EaseCase{Ease::InOutBack, 0.5f},
        EaseCase{Ease::InElastic, -0.015625f}, EaseCase{Ease::OutElastic, 1.015625f},
        EaseCase{Ease::InOutElastic, 0.5f},
        EaseCase{Ease::InBounce, 0.234375f},   EaseCase{Ease::OutBounce, 0.765625f}, EaseCase{Ease::InOutBounce, 0.5f}),
    [](const ::testing::TestParamInfo<EaseCase>& info) { return std::string(EaseName(info.param.ease)); });
// clang-format on

// The quarter points tell In from Out in the families whose midpoint is 0.5 for both halves.
TEST(EaseShapeTest, InOutCurvesAreSlowAtBothEnds) {
    // Each of these is the In curve squeezed into the first half and the Out curve into the
    // second. InOutQuad gives 0.125 at a quarter and 0.875 at three quarters; a straight line
    // would give 0.25 and 0.75 and fail both comparisons.
    for (Ease ease : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutQuint,
                      Ease::InOutExpo, Ease::InOutCirc}) {
        // One test covers all seven curves, so a failure has to say which one it was.
        SCOPED_TRACE(EaseName(ease));
        EXPECT_LT(EaseValue(ease, 0.25f), 0.25f);
        EXPECT_GT(EaseValue(ease, 0.75f), 0.75f);
        EXPECT_NEAR(EaseValue(ease, 0.25f) + EaseValue(ease, 0.75f), 1.0f, 1e-5f) << "symmetric halves";
    }
}

}  // namespace
