/*
 * Compares seeded draws with a standard-library reference and checks that an empty range uses up
 * no draw.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/core/Random.h"

// Seeded outcomes depend on the draws matching the standard distribution bit for bit.
TEST(RandomTest, FloatDrawsMatchTheStandardDistribution) {
    struct Case {
        uint64_t seed;
        float min, max;
    };
    for (const Case& c : {Case{1, 0, 1}, Case{12345, 0, 1}, Case{987654321, -3.5f, 20}, Case{42, 0.25f, 0.5f}}) {
        eng::Random random(c.seed);
        std::mt19937_64 reference(c.seed);
        std::uniform_real_distribution<double> dist(0.0, 1.0);
        for (int i = 0; i < 20000; ++i) {
            // The product and sum are computed in double and rounded to float once at the end;
            // rounding earlier could change the last bit, which the exact comparison would catch.
            float expected = static_cast<float>(c.min + (c.max - c.min) * dist(reference));
            ASSERT_EQ(random.Range(c.min, c.max), expected) << "seed " << c.seed << " draw " << i;
        }
    }
}

TEST(RandomTest, EmptyRangesReturnTheirMinimumWithoutDrawing) {
    eng::Random random(7), untouched(7);
    EXPECT_EQ(random.Range(3.0f, 3.0f), 3.0f);
    EXPECT_EQ(random.Range(5, 5), 5);
    // Both generators share a seed, so a draw made by either Range call would leave them out of
    // step here.
    EXPECT_EQ(random.Value(), untouched.Value());
}
