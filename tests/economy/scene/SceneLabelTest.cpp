/*
 * Checks that a scene label keeps its interface panel over a 3D anchor. The fixture builds a
 * camera, an anchor and a label with one panel; the tests change something, run a frame and
 * compare the panel's place with one worked out anew from the camera and canvas. Hiding behind the
 * near plane and the loss of the panel are covered too.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "economy/scene/SceneLabel.h"
#include "engine/render3d/Camera.h"
#include "support/UiFixture.h"

namespace {

// A label on an anchor in front of its own camera, on the null renderer's screen.
class SceneLabelTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        runtime->SetDrawing(false);
        auto* eye = eng::GameObject::Create("Eye");
        eye->transform().SetPosition({0, 0, -10});
        camera = eye->AddComponent<eng::Camera>();
        anchor = eng::GameObject::Create("Anchor");
        anchor->transform().SetPosition({1, 2, 0});
        label = anchor->AddComponent<SceneLabel>();
        label->camera = camera;
        panel = label->Build("Badge", {120, 60});
        // The first frame places the panel, so the tests start from a settled label.
        Frames(1);
    }
    // Where a label made afresh would put the panel.
    glm::vec2 Expected() const {
        // The anchor's world point goes to the screen and from there into the canvas that holds
        // the panel; the depth is dropped.
        glm::vec3 screen = camera->WorldToScreenPoint(anchor->transform().position());
        auto* canvas = panel->parent()->GetComponent<eng::Canvas>();
        return canvas->ScreenToCanvas({screen.x, screen.y});
    }
    glm::vec2 Placed() const { return panel->GetComponent<eng::RectTransform>()->anchoredPosition(); }

    eng::Camera* camera = nullptr;
    eng::GameObject* anchor = nullptr;
    SceneLabel* label = nullptr;
    // Placed and Expected read this pointer, so a test that builds a new panel has to store it
    // here.
    eng::GameObject* panel = nullptr;
};

TEST_F(SceneLabelTest, APanelFollowsWhateverChangedItsView) {
    struct Case {
        std::string name;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"nothing", [] {}},
        {"anchor moved", [this] { anchor->transform().SetPosition({-2, 1, 3}); }},
        {"camera moved", [this] { camera->transform().SetPosition({1, -1, -12}); }},
        {"field of view", [this] { camera->fieldOfView = 40; }},
        {"screen size", [this] { renderer->SetOutputSize({1080, 1920}); }},
        {"panel moved away", [this] { panel->transform().SetLocalPosition({300, 300, 0}); }},
    };
    // Changes are not undone, so they add up: the field of view changes with the anchor already at
    // (-2, 1, 3).
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        Frames(1);
        EXPECT_TRUE(panel->activeSelf());
        const glm::vec2 want = Expected();
        EXPECT_FLOAT_EQ(Placed().x, want.x);
        EXPECT_FLOAT_EQ(Placed().y, want.y);
        Frames(2);  // and stays there
        // An exact match, unlike the one above: idle frames must not shift the panel at all.
        EXPECT_EQ(Placed(), want);
    }
}

TEST_F(SceneLabelTest, APanelShownAgainWithoutAMoveStandsWhereItsAnchorWentWhileHidden) {
    anchor->transform().SetPosition({0, 0, -9});  // 1 unit in front of the camera
    camera->nearClipPlane = 2;
    Frames(1);
    EXPECT_FALSE(panel->activeSelf());
    camera->nearClipPlane = 0.1f;
    // The anchor has not moved since the panel was hidden, so showing it must itself bring a fresh
    // placement.
    Frames(1);
    ASSERT_TRUE(panel->activeSelf());
    EXPECT_EQ(Placed(), Expected());
}

TEST_F(SceneLabelTest, APanelDestroyedElsewhereIsLetGoAndAPanelBuiltAfterIsFollowed) {
    eng::GameObject::Destroy(panel);
    Frames(2);  // freed at the end of the first
    EXPECT_EQ(label->panel(), nullptr);
    panel = label->Build("Badge", {120, 60});
    anchor->transform().SetPosition({-1, 1, 2});
    Frames(1);
    ASSERT_TRUE(panel->activeSelf());
    EXPECT_EQ(Placed(), Expected());
}

}  // namespace
