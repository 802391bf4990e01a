#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/render/SdlPlatform.h"
#include "engine/render3d/Camera.h"
#include "engine/render3d/DirectionalLight.h"
#include "engine/render3d/MeshRenderer.h"
#include "engine/render3d/Render3D.h"
#include "engine/scene/GameObject.h"
#include "support/EngineFixture.h"

namespace {

// The 3D pass on SDL's software renderer, read back pixel by pixel.
class SoftwareSceneTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        platform = eng::SdlPlatform::Create(true, {300, 200});
        if (!platform) GTEST_SKIP() << "no software renderer";
        eng::Render3D::Install(*runtime, platform->renderer());
        auto* cam = eng::GameObject::Create("Camera");
        camera = cam->AddComponent<eng::Camera>();
        camera->fieldOfView = 40;
        cam->transform().SetPosition({0, 0, -10});
        auto* light = eng::GameObject::Create("Directional Light");
        light->transform().SetEulerAngles({30, 20, 0});
        light->AddComponent<eng::DirectionalLight>();
    }
    void Put(const char* model, glm::vec3 pos, glm::vec3 size, eng::Color color) {
        auto* o = eng::GameObject::Create(model);
        o->transform().SetPosition(pos);
        o->transform().SetLocalScale(size);
        o->AddComponent<eng::MeshRenderer>(model, color);
    }
    // The channel that stands out in a small square around a point.
    char Dominant(int x, int y) {
        SDL_Rect r{x - 2, y - 2, 5, 5};
        uint32_t px[25];
        SDL_RenderReadPixels(platform->renderer()->sdl(), &r, SDL_PIXELFORMAT_ABGR8888, px, 5 * 4);
        int sum[3] = {0, 0, 0};
        for (uint32_t p : px) {
            for (int c = 0; c < 3; ++c) sum[c] += static_cast<int>((p >> (8 * c)) & 0xff);
        }
        if (sum[0] + sum[1] + sum[2] < 25 * 40) return 'k';
        int best = sum[0] >= sum[1] && sum[0] >= sum[2] ? 0 : sum[1] >= sum[2] ? 1 : 2;
        return "rgb"[best];
    }
    std::unique_ptr<eng::SdlPlatform> platform;
    eng::Camera* camera = nullptr;
};

TEST_F(SoftwareSceneTest, BoxAndSphereShowTheirColoursInTheirRegions) {
    Put("Box", {-2, 0, 0}, glm::vec3(2.0f), {0.9f, 0.1f, 0.1f, 1});
    Put("Sphere", {2, 0, 0}, glm::vec3(2.0f), {0.1f, 0.2f, 0.9f, 1});
    runtime->Get<eng::Render3D>()->RenderFrame(eng::Color::Black());
    EXPECT_EQ(Dominant(150 - 75, 100), 'r');  // the box, left of centre
    EXPECT_EQ(Dominant(150 + 75, 100), 'b');  // the sphere, right
    EXPECT_EQ(Dominant(150, 100), 'k');       // the gap between them
    EXPECT_EQ(Dominant(10, 10), 'k');
    EXPECT_EQ(Dominant(150 + 75, 20), 'k');  // above the sphere
}

TEST_F(SoftwareSceneTest, NearerShapeCoversTheFarther) {
    Put("Box", {0, 0, 5}, glm::vec3(5.0f), {0.9f, 0.1f, 0.1f, 1});    // far, large
    Put("Sphere", {0, 0, -2}, glm::vec3(1.5f), {0.1f, 0.9f, 0.1f, 1});  // near, small, added last
    Put("Box", {0, -0.5f, 1}, glm::vec3(1.0f), {0.1f, 0.1f, 0.9f, 1});  // between, behind the sphere
    runtime->Get<eng::Render3D>()->RenderFrame(eng::Color::Black());
    EXPECT_EQ(Dominant(150, 100), 'g');
    EXPECT_EQ(Dominant(150 + 36, 100), 'r');  // the far box around the sphere
    EXPECT_EQ(Dominant(150, 118), 'g');       // the middle box stays hidden
}

TEST_F(SoftwareSceneTest, BeltOnAWideFloorStaysOnTop) {
    // Seen from above at a slant, the floor's big top triangles reach nearer and farther than the belt.
    camera->transform().SetPosition({0, 8.5f, -6.5f});
    camera->transform().SetEulerAngles({48, 0, 0});
    Put("Box", {0, -0.1f, 0}, {4, 0.2f, 2.2f}, {0.9f, 0.1f, 0.1f, 1});
    Put("Box", {0.4f, 0.04f, 0.1f}, {3, 0.08f, 0.5f}, {0.1f, 0.9f, 0.1f, 1});
    runtime->Get<eng::Render3D>()->RenderFrame(eng::Color::Black());
    for (float x : {-1.0f, 0.4f, 1.8f}) {
        glm::vec3 s = camera->WorldToScreenPoint({x, 0.08f, 0.1f});
        EXPECT_EQ(Dominant(static_cast<int>(s.x), 200 - static_cast<int>(s.y)), 'g') << x;
    }
    glm::vec3 s = camera->WorldToScreenPoint({0, 0, -0.8f});
    EXPECT_EQ(Dominant(static_cast<int>(s.x), 200 - static_cast<int>(s.y)), 'r');
}

}  // namespace
