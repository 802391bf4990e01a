/*
 * Drives a walking figure through simulated time and checks where it stands and which way it
 * faces. The fixture builds one figure with one agent at 2 units and 90 degrees per second, and
 * the expected numbers follow from those two rates. Seconds advances the engine in steps of 0.05,
 * and positions are read between such runs. Within a test the figure is not put back, so each walk
 * begins where the last one ended.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/GameObject.h"
#include "support/EngineFixture.h"

namespace {

class NavMeshAgentTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        figure = eng::GameObject::Create("figure");
        agent = figure->AddComponent<eng::NavMeshAgent>();
        agent->speed = 2;
        agent->angularSpeed = 90;
    }
    float Yaw() const {
        eng::Vec3 f = figure->transform().forward();
        // Zero is along +z and positive angles lean towards +x, so a figure facing -x reads -90.
        return glm::degrees(std::atan2(f.x, f.z));
    }
    float Distance(const eng::Vec3& p) const { return glm::length(figure->transform().position() - p); }
    eng::GameObject* figure = nullptr;
    eng::NavMeshAgent* agent = nullptr;
};

TEST_F(NavMeshAgentTest, WalksAtItsSpeedAndStopsOnTheDestination) {
    struct Case {
        eng::Vec3 target;
        float seconds;  // time to arrive at speed 2
    };
    // The times count from the previous target: 4 units from the origin take 2 s, then 6 units
    // take 3 s, then 5 units take 2.5 s.
    for (Case c : {Case{{4, 0, 0}, 2}, Case{{4, 0, 6}, 3}, Case{{-1, 0, 6}, 2.5f}}) {
        eng::Vec3 start = figure->transform().position();
        agent->SetDestination(c.target);
        Seconds(c.seconds - 0.5f, 0.05);
        // Half a second before arrival at speed 2 leaves 1 unit to go.
        EXPECT_NEAR(Distance(c.target), 1.0f, 0.02f) << c.target.x;
        EXPECT_GT(Distance(start), 0.5f);
        Seconds(1.0, 0.05);  // no overshoot: it waits on the spot
        EXPECT_LT(Distance(c.target), 1e-4f) << c.target.x;
    }
    // Keeps its own height: targets above or below the plane are walked to in x and z.
    agent->SetDestination({-1, 5, 10});
    Seconds(3, 0.05);
    EXPECT_FLOAT_EQ(figure->transform().position().y, 0);
    EXPECT_NEAR(figure->transform().position().z, 10, 1e-4f);
}

TEST_F(NavMeshAgentTest, TurnsNoFasterThanItsAngularSpeed) {
    // Slow enough that the figure hardly leaves the origin, so the direction to the target stays
    // at -90 degrees while it turns.
    agent->speed = 0.001f;
    agent->SetDestination({-10, 0, 0});  // 90 degrees to the left
    Seconds(0.5, 0.05);
    EXPECT_NEAR(Yaw(), -45, 0.5f);
    Seconds(1.0, 0.05);
    EXPECT_NEAR(Yaw(), -90, 0.5f);  // and no further
    agent->angularSpeed = 0;  // a tween owns the rotation
    agent->SetDestination({10, 0, 0});
    Seconds(1.0, 0.05);
    EXPECT_NEAR(Yaw(), -90, 0.5f);
}

TEST_F(NavMeshAgentTest, StoppingKeepsTheDestinationAndWarpDropsIt) {
    agent->SetDestination({0, 0, 10});
    Seconds(1, 0.05);
    agent->isStopped = true;
    eng::Vec3 held = figure->transform().position();
    Seconds(1, 0.05);
    EXPECT_EQ(figure->transform().position(), held);
    EXPECT_EQ(agent->destination(), (eng::Vec3{0, 0, 10}));
    agent->isStopped = false;
    Seconds(5, 0.05);
    EXPECT_LT(Distance({0, 0, 10}), 1e-4f);
    agent->SetDestination({0, 0, 20});
    agent->Warp({3, 0, 3});
    EXPECT_EQ(figure->transform().position(), (eng::Vec3{3, 0, 3}));
    EXPECT_FALSE(agent->hasDestination());
    Seconds(1, 0.05);
    EXPECT_EQ(figure->transform().position(), (eng::Vec3{3, 0, 3}));
    // An inactive figure does not walk.
    agent->SetDestination({3, 0, 10});
    figure->SetActive(false);
    Seconds(1, 0.05);
    EXPECT_EQ(figure->transform().position(), (eng::Vec3{3, 0, 3}));
}

}  // namespace
