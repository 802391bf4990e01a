/*
 * Checks how the camera turns world points into screen pixels and back, with a null renderer that
 * supplies a 750 by 1334 screen. Tests place the camera and compare its answers with pixels worked
 * out by hand, or with the point they started from. Screen x and y count from the bottom left
 * corner, and z is the distance ahead of the camera in world units.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/render/NullRenderer.h"
#include "engine/render3d/Camera.h"
#include "engine/scene/GameObject.h"
#include "support/EngineFixture.h"

namespace {

class ProjectionTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        runtime->Set<eng::Renderer>(std::make_shared<eng::NullRenderer>(glm::ivec2(750, 1334)));
        camera = eng::GameObject::Create("Camera")->AddComponent<eng::Camera>();
        camera->fieldOfView = 40;
    }
    eng::Camera* camera = nullptr;
};

TEST_F(ProjectionTest, PointAheadIsAtTheScreenCentre) {
    camera->transform().SetPosition({1, 2, 3});
    glm::vec3 s = camera->WorldToScreenPoint({1, 2, 8});
    EXPECT_NEAR(s.x, 375, 1e-3);
    EXPECT_NEAR(s.y, 667, 1e-3);
    EXPECT_NEAR(s.z, 5, 1e-5);

    // Looking straight down, a point below is ahead.
    camera->transform().SetEulerAngles({90, 0, 0});
    s = camera->WorldToScreenPoint({1, -4, 3});
    EXPECT_NEAR(s.x, 375, 1e-3);
    EXPECT_NEAR(s.y, 667, 1e-3);
    EXPECT_NEAR(s.z, 6, 1e-5);
}

TEST_F(ProjectionTest, FieldOfViewSpansTheScreenHeight) {
    float half = std::tan(glm::radians(20.0f));
    // At half the field of view, 20 degrees, a point 10 ahead lies 10 * tan(20) = 3.64 up, which
    // is the top edge.
    glm::vec3 top = camera->WorldToScreenPoint({0, 10 * half, 10});
    glm::vec3 bottom = camera->WorldToScreenPoint({0, -10 * half, 10});
    EXPECT_NEAR(top.y, 1334, 1e-2);
    EXPECT_NEAR(bottom.y, 0, 1e-2);
    // The horizontal span follows the aspect ratio; +x is to the right.
    glm::vec3 right = camera->WorldToScreenPoint({10 * half * 750.0f / 1334.0f, 0, 10});
    EXPECT_NEAR(right.x, 750, 1e-2);
    camera->fieldOfView = 60;
    // At 60 degrees the same point moves towards the centre: 667 + 667 * tan(20) / tan(30) is
    // about 1087, under the 1234 asked for.
    EXPECT_LT(camera->WorldToScreenPoint({0, 10 * half, 10}).y, 1334 - 100);
}

TEST_F(ProjectionTest, ScreenAndWorldAtADepthRoundTrip) {
    camera->transform().SetPosition({0, 5, -3});
    camera->transform().SetEulerAngles({30, 20, 0});
    for (glm::vec3 screen : {glm::vec3(0, 0, 1), glm::vec3(375, 667, 10), glm::vec3(700, 100, 4.5f)}) {
        glm::vec3 world = camera->ScreenToWorldPoint(screen);
        glm::vec3 back = camera->WorldToScreenPoint(world);
        EXPECT_NEAR(back.x, screen.x, 1e-2);
        EXPECT_NEAR(back.y, screen.y, 1e-2);
        EXPECT_NEAR(back.z, screen.z, 1e-4);
    }
    eng::Ray ray = camera->ScreenPointToRay({375, 667});
    glm::vec3 forward = camera->transform().forward();
    EXPECT_NEAR(glm::dot(ray.direction, forward), 1.0f, 1e-5);
    // The ray starts on the near plane, not at the camera, so its origin is measured along
    // forward.
    EXPECT_NEAR(glm::dot(ray.origin - camera->transform().position(), forward), camera->nearClipPlane, 1e-5);
}

TEST_F(ProjectionTest, TargetTextureSetsThePixelSize) {
    eng::NullRenderer null;
    // The target's size replaces the screen's: the centre of 200 by 100 is (100, 50).
    camera->targetTexture = null.CreateTarget(200, 100);
    glm::vec3 s = camera->WorldToScreenPoint({0, 0, 5});
    EXPECT_NEAR(s.x, 100, 1e-3);
    EXPECT_NEAR(s.y, 50, 1e-3);
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
}

}  // namespace
