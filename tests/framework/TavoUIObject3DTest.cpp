/*
 * Tests interface elements that show a 3D model by rendering it in a scene of their own to a
 * texture. A view takes a scene and a model copy from the shared manager when it gets its model,
 * and gives both back when its object is hidden. The tests follow that exchange through the
 * manager's pools, then check texture size, rotation, render count, the placeholder and dragging
 * on single views. They work on the shipped game data, so the resource root must point to it
 * before a view is made.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/render3d/Render3D.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Prefab.h"
#include "framework/views/TavoUIObject3D.h"
#include "framework/views/TavoUIObject3DMgr.h"
#include "framework/views/TavoUIObject3DScene.h"
#include "support/UiFixture.h"

namespace {

// Interface elements over the shipped scene template and animal models.
class TavoUIObject3DTest : public UiFixture {
protected:
    // The resource root and the 3D components have to be in place before the first SetModel, which
    // loads the model by its path.
    void SetUp() override {
        UiFixture::SetUp();
        eng::Resources::Of(*runtime).SetRoot(GAME_DATA_DIR);
        eng::Render3D::RegisterComponents();
        canvas = MakeCanvas("Canvas");
    }
    // The folder is fixed to "Cow", so the default model is looked up as Prefab/Cow/Cow_4.
    TavoUIObject3D* View(const std::string& name, glm::vec2 size, const std::string& model = "Cow_4") {
        auto* view = MakeNode(name, canvas, size)->AddComponent<TavoUIObject3D>();
        view->SetModel("Cow", model);
        return view;
    }
    // Reads the turn back from the quaternion in degrees. The middle Euler angle comes from an
    // arcsine and stays within -90 to 90, so tests must keep their expected turns inside that
    // range.
    static float TurnedY(TavoUIObject3D* view) {
        return glm::degrees(glm::eulerAngles(view->scene()->targetContainer->transform().localRotation())).y;
    }
    eng::GameObject* canvas = nullptr;
};

TEST_F(TavoUIObject3DTest, ScenesArePooledAndLaidOutApart) {
    TavoUIObject3D* a = View("a", {200, 200});
    TavoUIObject3D* b = View("b", {200, 200});
    ASSERT_TRUE(a->scene() && b->scene());
    EXPECT_NE(a->scene(), b->scene());
    // Scenes in use at the same time stand 100 units apart along z, the first at 0 and the second
    // at 100, all at a height of -100.
    EXPECT_EQ(a->scene()->transform().localPosition(), glm::vec3(0, -100, 0));
    EXPECT_EQ(b->scene()->transform().localPosition(), glm::vec3(0, -100, 100));
    EXPECT_EQ(a->target()->parent(), a->scene()->targetContainer);
    EXPECT_EQ(a->target()->layer, eng::Prefab::LayerFromName("TavoUIObject3D"));

    TavoUIObject3DScene* first = a->scene();
    a->gameObject()->SetActive(false);
    EXPECT_EQ(a->scene(), nullptr);
    // The scene freed by hiding a is handed to c, not a new one.
    TavoUIObject3D* c = View("c", {200, 200});
    EXPECT_EQ(c->scene(), first);

    // Same template in two elements: two copies, both back in the pool once hidden.
    b->gameObject()->SetActive(false);
    c->gameObject()->SetActive(false);
    // Three views were shown but two copies exist: c took the copy a had returned, so hiding b and
    // c leaves two in the pool. Without reuse there would be three.
    EXPECT_EQ(TavoUIObject3DMgr::Instance().goPool["Cow_4"].size(), 2u);
    EXPECT_TRUE(TavoUIObject3DMgr::Instance().inUseSceneList.empty());
}

// A zero on either side gives 256 x 256, whichever side it is. Otherwise the rect is cut to whole
// units before scaling: 120.7 becomes 120 and then 240, where scaling first would give 241.
TEST_F(TavoUIObject3DTest, TextureSizeFollowsTheRectAndRenderScale) {
    struct Case {
        glm::vec2 size;
        float scale;
        glm::ivec2 pixels;
    };
    for (const Case& c : {Case{{0, 300}, 1, {256, 256}}, Case{{120.7f, 80}, 2, {240, 160}}, Case{{300, 0}, 1, {256, 256}}}) {
        TavoUIObject3D* view = View("v", c.size);
        view->SetRenderScale(c.scale);
        ASSERT_TRUE(view->texture());
        EXPECT_EQ(glm::ivec2(view->texture()->width(), view->texture()->height()), c.pixels);
    }
}

// A scale of 1.002 turns 200 x 100 into 200.4 x 100.2, the same whole pixels, so the texture is
// kept. Afterwards the width stays 200 and just the height changes, which must be enough for a new
// texture. The size is written straight into the rect, so the display is updated by hand.
TEST_F(TavoUIObject3DTest, TextureIsRebuiltWhenEitherSideChanges) {
    TavoUIObject3D* view = View("v", {200, 100});
    auto first = view->texture();
    view->SetRenderScale(1.002f);  // same whole pixels
    EXPECT_EQ(view->texture(), first);
    view->gameObject()->GetComponent<eng::RectTransform>()->sizeDelta = {200, 300};
    view->HardUpdateDisplay();
    ASSERT_TRUE(view->texture());
    EXPECT_NE(view->texture(), first);
    EXPECT_EQ(view->texture()->height(), 300);
}

TEST_F(TavoUIObject3DTest, RotationAccumulatesAndResets) {
    TavoUIObject3D* view = View("v", {200, 200});
    view->Set(&TavoUIObject3D::TargetRotation, glm::vec3(0, 10, 0));
    view->RotTarget({0, 30, 0});
    view->RotTarget({0, 45, 0});
    // The 55 is the base rotation of 10 plus the last turn of 45; adding the earlier 30 as well
    // would give 85.
    EXPECT_NEAR(TurnedY(view), 55, 0.01);
    view->ResetRot();
    // A reset goes back to the base rotation of 10, not to zero.
    EXPECT_NEAR(TurnedY(view), 10, 0.01);
    // Only x and y of the offset move the model.
    view->Set(&TavoUIObject3D::TargetOffset, glm::vec3(0.5f, -0.2f, 9));
    EXPECT_EQ(view->scene()->targetContainer->transform().localPosition(), glm::vec3(0.5f, -0.2f, 0));
}

// A view with nothing changed is not rendered again, however many frames pass. With constant
// rendering limited to 10 a second, one second adds about 10 renders; the margin of 1 allows for
// where the frames fall against the interval.
TEST_F(TavoUIObject3DTest, RendersOnChangesOrAtTheLimitedRate) {
    TavoUIObject3D* view = View("v", {200, 200});
    int once = view->renderCount();
    Frames(30);
    EXPECT_EQ(view->renderCount(), once);
    view->LimitFrameRate = true;
    view->FrameRateLimit = 10;
    view->RenderConstantly = true;
    Seconds(1.0);
    EXPECT_NEAR(view->renderCount() - once, 10, 1);
}

// The capture opens before the view is made because the model is looked up inside SetModel. The
// view still ends up with a target, so callers need not handle a missing one.
TEST_F(TavoUIObject3DTest, MissingModelShowsAPlaceholderWithOneLine) {
    eng::LogCapture log;
    TavoUIObject3D* view = View("v", {200, 200}, "Cow_999");
    ASSERT_TRUE(view->target());
    EXPECT_EQ(view->target()->name(), TavoUIObject3D::kPlaceholder);
    EXPECT_EQ(log.Count("TavoUIObject3D: no model Prefab/Cow/Cow_999"), 1);
}

// A drag of -40 gives a turn of +20: half a degree per unit, against the drag's sign. Without
// dragRotate the view declines drag events.
TEST_F(TavoUIObject3DTest, DragTurnsTheModelWhenAsked) {
    TavoUIObject3D* view = View("v", {200, 200});
    eng::PointerEventData drag;
    drag.delta = {-40, 0};
    EXPECT_FALSE(view->HandlesPointer(eng::PointerEventType::Drag));
    view->dragRotate = true;
    view->OnPointerEvent(eng::PointerEventType::Drag, drag);
    EXPECT_NEAR(TurnedY(view), 20, 0.01);
}

}  // namespace
