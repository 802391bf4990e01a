/*
 * Checks the easing functions behind tweens. A table of points pins each curve's shape, and two
 * further tests check what holds for whole groups of curves: the end points, and the symmetry of
 * the in-out kind.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

namespace {

using eng::Ease;

// One row of the table: at time t, from 0 to 1, the curve must give the expected value.
struct EasePoint {
    Ease ease;
    float t;
    float expected;
};

class EaseAtKeyPoints : public ::testing::TestWithParam<EasePoint> {};

TEST_P(EaseAtKeyPoints, MatchesTheCurve) {
    auto p = GetParam();
    // The expected values are rounded to about six decimals, so the match is near and not exact.
    EXPECT_NEAR(eng::Evaluate(p.ease, p.t), p.expected, 1e-4f);
}

// In and Out rows at 0.5 mirror each other and add up to 1, as 0.292893 and 0.707107 do. InOutQuad
// is sampled in both halves: 2 * 0.25 * 0.25 = 0.125, and 1 - 0.125 = 0.875. Back and elastic
// curves leave the range from 0 to 1 on purpose.
INSTANTIATE_TEST_SUITE_P(Curves, EaseAtKeyPoints,
                         ::testing::Values(EasePoint{Ease::Linear, 0.25f, 0.25f},
                                           EasePoint{Ease::InSine, 0.5f, 0.292893f},
                                           EasePoint{Ease::OutSine, 0.5f, 0.707107f},
                                           EasePoint{Ease::InOutSine, 0.25f, 0.146447f},
                                           EasePoint{Ease::InQuad, 0.5f, 0.25f},
                                           EasePoint{Ease::OutQuad, 0.5f, 0.75f},
                                           EasePoint{Ease::InOutQuad, 0.25f, 0.125f},
                                           EasePoint{Ease::InOutQuad, 0.75f, 0.875f},
                                           EasePoint{Ease::InCubic, 0.5f, 0.125f},
                                           EasePoint{Ease::OutCubic, 0.5f, 0.875f},
                                           EasePoint{Ease::InOutCubic, 0.25f, 0.0625f},
                                           EasePoint{Ease::InBack, 0.5f, -0.087698f},
                                           EasePoint{Ease::OutBack, 0.5f, 1.087698f},
                                           EasePoint{Ease::InOutBack, 0.25f, -0.099682f},
                                           EasePoint{Ease::OutBounce, 0.5f, 0.765625f},
                                           EasePoint{Ease::InBounce, 0.5f, 0.234375f},
                                           EasePoint{Ease::InOutBounce, 0.75f, 0.882813f},
                                           EasePoint{Ease::InElastic, 0.5f, -0.015625f},
                                           EasePoint{Ease::OutElastic, 0.5f, 1.015625f},
                                           EasePoint{Ease::InOutElastic, 0.25f, -0.0078125f}));

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Walks the enum by number, so it covers just the values from Linear to InOutElastic; a curve
    // added outside that range would be missed.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutElastic); ++e) {
        auto ease = static_cast<Ease>(e);
        EXPECT_FLOAT_EQ(eng::Evaluate(ease, 0), 0) << e;
        EXPECT_FLOAT_EQ(eng::Evaluate(ease, 1), 1) << e;
        EXPECT_FLOAT_EQ(eng::Evaluate(ease, 1.5f), 1) << e;  // clamped past the end
    }
}

TEST(Ease, InOutCurvesAreSymmetricAroundTheMiddle) {
    for (Ease ease : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutBack, Ease::InOutBounce,
                      Ease::InOutElastic}) {
        EXPECT_NEAR(eng::Evaluate(ease, 0.5f), 0.5f, 1e-4f);
        // Times equally far from the middle must add up to 1. For InOutQuad, 0.3 gives 0.18 and
        // 0.7 gives 0.82.
        EXPECT_NEAR(eng::Evaluate(ease, 0.3f) + eng::Evaluate(ease, 0.7f), 1.0f, 1e-4f);
    }
}

}  // namespace
