/*
 * Checks a capsule's ray casts, bounds and template loading against distances worked out by hand.
 * The fixture puts one upright capsule ten units down z, and most tests cast rays along +z from
 * near the origin, so an expected distance is 10 minus the capsule's half depth at that offset.
 */
#include <gtest/gtest.h>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "support/EngineFixture.h"

namespace {

class CapsuleColliderTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        physics = eng::Physics::Install(*runtime);
        auto* object = eng::GameObject::Create("capsule");
        object->transform().SetPosition({0, 0, 10});
        capsule = object->AddComponent<eng::CapsuleCollider>();
        capsule->radius = 0.5f;
        capsule->height = 3.0f;  // the inner segment runs from y -1 to 1
    }
    std::optional<float> Cast(glm::vec3 origin, glm::vec3 dir = {0, 0, 1}, float max = 50) const {
        // The direction is normalized, so the returned distance and max are in world units; a zero
        // vector has no direction and must not be passed.
        return capsule->Raycast({origin, glm::normalize(dir)}, max);
    }
    eng::Physics* physics = nullptr;
    eng::CapsuleCollider* capsule = nullptr;
};

TEST_F(CapsuleColliderTest, RayEntersTheSideOrTheRoundEndsAndMissesOutside) {
    struct Case {
        glm::vec3 origin;
        std::optional<float> expected;
    };
    // At y 1.25 the ray is 0.25 above the upper end's centre, so the half depth is sqrt(0.25 -
    // 0.0625) = 0.4330127. The tip is at y 1.5, so 1.6 misses, as does x 0.6 against radius 0.5.
    for (const Case& c : {Case{{0, 0, 0}, 9.5f}, Case{{0, 1.0f, 0}, 9.5f}, Case{{0, 1.25f, 0}, 10.0f - 0.4330127f},
                          Case{{0, 1.6f, 0}, std::nullopt}, Case{{0.6f, 0, 0}, std::nullopt}}) {
        auto t = Cast(c.origin);
        // Stops the test on a mismatch, so that expected is known to hold a value when t does.
        ASSERT_EQ(t.has_value(), c.expected.has_value()) << c.origin.y;
        if (t) EXPECT_NEAR(*t, *c.expected, 1e-3f) << c.origin.y;
    }
    // Along its own axis from below: the lower end sphere.
    auto up = Cast({0, -5, 10}, {0, 1, 0});
    ASSERT_TRUE(up);
    EXPECT_NEAR(*up, 3.5f, 1e-3f);
    EXPECT_FALSE(Cast({0, 0, 0}, {0, 0, 1}, 9.0f)) << "beyond the distance";
    EXPECT_FALSE(Cast({0, 0, 10})) << "starts inside";
}

TEST_F(CapsuleColliderTest, ScaleAndAxisFollowTheObjectAndPhysicsFindsIt) {
    capsule->direction = 0;
    capsule->transform().SetLocalScale(glm::vec3(2.0f));
    // Lying along x, twice as big: it reaches x 3 and has radius 1.
    auto side = Cast({1.5f, 0, 0});
    ASSERT_TRUE(side);
    // Doubled, the radius is 1 and the centre stays at z 10, hence 10 - 1 = 9.
    EXPECT_NEAR(*side, 9.0f, 1e-3f);
    EXPECT_FALSE(Cast({0, 1.2f, 0}));
    EXPECT_FALSE(Cast({3.1f, 0, 0}));
    eng::Bounds b = capsule->WorldBounds();
    EXPECT_NEAR(b.min.x, -3.0f, 1e-4f);
    EXPECT_NEAR(b.max.y, 1.0f, 1e-4f);
    // No frame has run since the scale and direction changed, so the world query must see the new
    // shape at once.
    auto hit = physics->Raycast({{1.5f, 0, 0}, {0, 0, 1}}, 50);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, capsule);
}

TEST_F(CapsuleColliderTest, TemplateReadsTheCapsule) {
    auto* object = eng::Prefab::Instantiate(nlohmann::json::parse(
        R"({"name":"egg","components":[{"type":"CapsuleCollider","radius":0.3,"height":1.2,"direction":2,"enabled":false}]})"));
    ASSERT_NE(object, nullptr);
    auto* c = object->GetComponent<eng::CapsuleCollider>();
    ASSERT_NE(c, nullptr);
    EXPECT_FLOAT_EQ(c->radius, 0.3f);
    EXPECT_FLOAT_EQ(c->height, 1.2f);
    EXPECT_EQ(c->direction, 2);
    EXPECT_FALSE(c->enabled());
}

}  // namespace
