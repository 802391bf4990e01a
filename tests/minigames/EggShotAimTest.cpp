#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "minigames/eggshot/EggShotAim.h"

namespace {

constexpr float kG = -9.81f;

void ExpectNear(glm::vec3 a, glm::vec3 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-3f) << what;
}

TEST(EggShotAimTest, LaunchVelocityOfAWorkedArc) {
    // Rise 1 from (0, 1, 0) and fall to (0, 0, 12): t1 = sqrt(2/9.81), t2 = sqrt(4/9.81).
    glm::vec3 v = EggShotAim::GetTargetForce({0, 1, 0}, {0, 0, 12}, 1, kG);
    ExpectNear(v, {0, 4.4294f, 11.0461f}, "forward");
    glm::vec3 back = EggShotAim::GetTargetForce({0, 1, 12}, {0, 0, 0}, 1, kG);
    EXPECT_NEAR(back.z, -11.0461f, 1e-3f);
}

// A drag moves the landing z and the height inside their ranges: no drag lands 8 short at
// height 1, left sends it farther (at most 16 beyond the target), down raises it (at most 6).
TEST(EggShotAimTest, DragIsClampedToTheAimRange) {
    struct Case {
        glm::vec2 drag;
        float endZ, height;
        const char* what;
    };
    glm::vec3 fire{0, 1, 0}, target{0, 0, 30};
    for (Case c : std::vector<Case>{{{0, 0}, 22, 1, "no drag"},
                                    {{0, 200}, 22, 1, "up 200: height 1 - 5 kept at 1"},
                                    {{-200, 0}, 27, 1, "left 200: 5 farther"},
                                    {{200, 0}, 22, 1, "right: never shorter"},
                                    {{-5000, 0}, 46, 1, "far left: 16 beyond"},
                                    {{0, -120}, 22, 4, "down 120: height 4"},
                                    {{0, -5000}, 22, 6, "far down: height 6"}}) {
        glm::vec3 expected = EggShotAim::GetTargetForce(fire, {target.x, target.y, c.endZ}, c.height, kG);
        ExpectNear(EggShotAim::GetForce(c.drag, fire, target, kG), expected, c.what);
    }
}

TEST(EggShotAimTest, FlightPathPeaksAtTheAimedHeight) {
    glm::vec3 s{2, 1, 0};
    glm::vec3 v = EggShotAim::GetTargetForce(s, {2, 0, 12}, 4, kG);
    float t = 0;
    std::vector<glm::vec3> path = EggShotAim::GetForcePath(s, v, kG, t);
    ASSERT_EQ(path.size(), 4u);
    ExpectNear(path[0], s, "start");
    EXPECT_NEAR(path[1].y, 5, 1e-3f);
    EXPECT_NEAR(path[2].y, 1, 1e-4f);
    EXPECT_NEAR(path[3].y, 0, 1e-6f);
    // The arc runs the full 3D distance along z in rise + fall time; eggs take 3/4 of it.
    float t1 = std::sqrt(8 / 9.81f), t2 = std::sqrt(10 / 9.81f);
    EXPECT_NEAR(path[3].z, glm::length(glm::vec3(0, 1, -12)), 1e-3f);
    EXPECT_NEAR(t, (t1 + t2) * 0.75f, 1e-4f);
    EXPECT_FLOAT_EQ(path[3].x, 2);
}

TEST(EggShotAimTest, BreakPathHopsAwayFromTheExplosion) {
    std::vector<glm::vec3> path = EggShotAim::GetBreakPath({1, 1, 0}, {0, 3, 0}, 5);
    std::vector<glm::vec3> expected;
    float dx = 5 / std::sqrt(5.0f);  // |(1, -2, 0)| = sqrt 5, only x and z move
    for (auto [k, y] : std::vector<std::pair<float, float>>{{0, 1}, {1, 2}, {2, 0}, {2.5f, 0.5f}, {3, 0}}) {
        expected.push_back({1 + k * dx, y, 0});
    }
    ASSERT_EQ(path.size(), expected.size());
    for (size_t i = 0; i < path.size(); ++i) ExpectNear(path[i], expected[i], "hop");
    std::vector<glm::vec3> still = EggShotAim::GetBreakPath({1, 1, 1}, {1, 1, 1}, 5);
    ExpectNear(still[4], {1, 0, 1}, "no direction");
}

}  // namespace
