/*
 * Checks that pooled and template-made particle bursts show, fade and end on time. Pool tests
 * spawn effects by preset name, advance the clock and watch objects go back to the free count for
 * reuse. What is on screen is judged by building a frame from the camera and counting its
 * triangles, with a null renderer installed.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/particles/ParticleBurst.h"
#include "engine/particles/ParticlePool.h"
#include "engine/render/NullRenderer.h"
#include "engine/render3d/Camera.h"
#include "engine/render3d/Render3D.h"
#include "engine/render3d/TriangleList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "support/EngineFixture.h"

namespace {

class ParticleTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eng::Render3D::Install(*runtime, std::make_shared<eng::NullRenderer>());
        camera = eng::GameObject::Create("Camera")->AddComponent<eng::Camera>();
        camera->transform().SetPosition({0, 0, -5});
    }
    int Triangles() {
        // A fresh list per call, so counts from earlier frames don't add up.
        eng::TriangleList list;
        runtime->Get<eng::Render3D>()->BuildFrame(*camera, list);
        return list.triangleCount();
    }
    eng::Camera* camera = nullptr;
};

TEST_F(ParticleTest, BurstReturnsToItsPoolAfterItsTime) {
    auto& pool = eng::ParticlePool::Current();
    eng::GameObject* fx = pool.Spawn("fx_SmokeBox", {0, 0.5f, 0}, 1.0f);
    ASSERT_NE(fx, nullptr);
    EXPECT_TRUE(fx->activeInHierarchy());
    EXPECT_EQ(fx->transform().position(), glm::vec3(0, 0.5f, 0));
    Seconds(0.5);
    EXPECT_TRUE(fx->activeSelf());
    EXPECT_GT(Triangles(), 0);  // puffs on screen
    EXPECT_EQ(pool.freeCount("fx_SmokeBox"), 0);

    // A second one while the first shows: a new object.
    eng::GameObject* other = pool.Spawn("fx_SmokeBox", {1, 0, 0}, 1.0f);
    EXPECT_NE(other, fx);
    // The clock is now at 1.05: the first burst is past its 1.0 second, while the second, spawned
    // at 0.5, has run 0.55 and is still out.
    Seconds(0.55);
    EXPECT_FALSE(fx->activeSelf());
    EXPECT_EQ(pool.freeCount("fx_SmokeBox"), 1);
    Seconds(0.5);
    EXPECT_EQ(pool.freeCount("fx_SmokeBox"), 2);
    EXPECT_EQ(Triangles(), 0);

    // Reused, not made again; other presets get their own.
    EXPECT_EQ(pool.Spawn("fx_SmokeBox", {0, 0, 0}, 1.0f), fx);
    EXPECT_NE(pool.Spawn("fx_goldenCoinMake", {0, 0, 0}, 1.0f), nullptr);
    // The size counts objects in use as well as free ones: two for fx_SmokeBox and one for
    // fx_goldenCoinMake.
    EXPECT_EQ(pool.size(), 3);
}

TEST_F(ParticleTest, UnknownPresetIsAnErrorAndNothing) {
    // Must exist before the spawn to catch the error it logs.
    eng::LogCapture log;
    EXPECT_EQ(eng::ParticlePool::Current().Spawn("fx_Nope", {0, 0, 0}), nullptr);
    EXPECT_TRUE(log.Contains("no effect \"fx_Nope\""));
}

TEST_F(ParticleTest, TemplateBurstPlaysWhenShownAndFades) {
    auto tree = nlohmann::json::parse(R"({"name": "FX_money", "active": false,
        "components": [{"type": "ParticleBurst", "preset": "FX_money", "duration": 2}]})");
    eng::GameObject* fx = eng::Prefab::Instantiate(tree);
    ASSERT_NE(fx, nullptr);
    auto* burst = fx->GetComponent<eng::ParticleBurst>();
    EXPECT_FALSE(burst->isPlaying());
    // The template starts inactive, so activation is what starts the burst; particles are live at
    // once, before any frame runs.
    fx->SetActive(true);
    EXPECT_TRUE(burst->isPlaying());
    EXPECT_GT(burst->liveCount(), 0);
    Seconds(1.0);  // past the preset's lifetime, still within its shown time
    EXPECT_TRUE(burst->isPlaying());
    EXPECT_EQ(Triangles(), 0);
    // 2.1 seconds in all, past the duration of 2; playing ends with the duration, not when the
    // last particle dies.
    Seconds(1.1);
    EXPECT_FALSE(burst->isPlaying());
}

}  // namespace
