#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "support/UiFixture.h"

namespace {

using eng::Rect;
using glm::vec2;

class RectLayoutTest : public UiFixture {};

void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_FLOAT_EQ(r.x, x);
    EXPECT_FLOAT_EQ(r.y, y);
    EXPECT_FLOAT_EQ(r.w, w);
    EXPECT_FLOAT_EQ(r.h, h);
}

TEST_F(RectLayoutTest, AnchorsPivotAndSizeDeltaPlaceTheRect) {
    struct Case {
        vec2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
        vec2 wantSize, wantLocal;  // size, and local position in the 400x200 parent centred on its origin
    };
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {10, 20}, {100, 50}, {10, 20}},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {400, 200}, {0, 0}},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}, {380, 160}, {0, 0}},
        {{0, 1}, {0, 1}, {0, 1}, {50, 30}, {5, -5}, {50, 30}, {-195, 95}},
        {{1, 0}, {1, 0}, {1, 0}, {50, 30}, {0, 0}, {50, 30}, {200, -100}},
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 80}, {0, 10}, {400, 80}, {0, -90}},
    };
    auto* canvas = MakeCanvas("Canvas");
    auto* parent = MakeNode("Parent", canvas, {400, 200});
    for (const auto& c : cases) {
        auto* child = MakeNode("Child", parent, c.sizeDelta);
        auto* rt = child->GetComponent<eng::RectTransform>();
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        rt->SetAnchoredPosition(c.anchored);
        Rect r = rt->rect();
        ExpectRect(r, -c.pivot.x * c.wantSize.x, -c.pivot.y * c.wantSize.y, c.wantSize.x, c.wantSize.y);
        EXPECT_FLOAT_EQ(child->transform().localPosition().x, c.wantLocal.x);
        EXPECT_FLOAT_EQ(child->transform().localPosition().y, c.wantLocal.y);
        eng::GameObject::Destroy(child);
    }
}

TEST_F(RectLayoutTest, AnchoredPositionSurvivesParentResizeAndFollowsLocalMoves) {
    auto* canvas = MakeCanvas("Canvas");
    auto* parent = MakeNode("Parent", canvas, {400, 200});
    auto* corner = MakeNode("Corner", parent, {20, 20});
    auto* rt = corner->GetComponent<eng::RectTransform>();
    rt->anchorMin = rt->anchorMax = {1, 1};
    rt->SetAnchoredPosition({-10, -10});
    EXPECT_FLOAT_EQ(corner->transform().localPosition().x, 190);

    parent->GetComponent<eng::RectTransform>()->sizeDelta = {600, 300};
    EXPECT_EQ(rt->anchoredPosition(), vec2(-10, -10));
    EXPECT_FLOAT_EQ(corner->transform().localPosition().x, 290);
    EXPECT_FLOAT_EQ(corner->transform().localPosition().y, 140);

    // A tween writes the local position; the anchored position follows it.
    const glm::vec3 placed = corner->transform().localPosition();
    corner->transform().SetLocalPosition({250, placed.y, placed.z});
    EXPECT_EQ(rt->anchoredPosition(), vec2(-50, -10));
}

TEST_F(RectLayoutTest, ScalerMatchesWidthOrHeight) {
    eng::CanvasScaler scaler;
    EXPECT_FLOAT_EQ(scaler.ScaleFactor({750, 1334}), 1.0f);
    EXPECT_FLOAT_EQ(scaler.ScaleFactor({1080, 1920}), 1080.0f / 750.0f);
    scaler.matchWidthOrHeight = 1.0f;  // a tablet
    EXPECT_FLOAT_EQ(scaler.ScaleFactor({1536, 2048}), 2048.0f / 1334.0f);

    renderer->SetOutputSize({1500, 2668});
    auto* canvas = MakeCanvas("Canvas")->GetComponent<eng::Canvas>();
    EXPECT_FLOAT_EQ(canvas->size().x, 750);
    EXPECT_FLOAT_EQ(canvas->size().y, 1334);
    vec2 centre = canvas->ScreenToCanvas({750, 1334});
    EXPECT_EQ(centre, vec2(0, 0));
    EXPECT_EQ(canvas->CanvasToScreen({375, 667}), vec2(1500, 2668));
    canvas->transform().SetLocalScale(glm::vec3(0.01f));
    glm::vec3 world = canvas->ScreenToWorld({1500, 2668});
    EXPECT_NEAR(world.x, 3.75f, 1e-4);
    EXPECT_NEAR(canvas->WorldToScreen(world).y, 2668, 1e-2);
}

// What gives an element its parent rectangle is found once per hierarchy: moving it, nesting a
// canvas above it or changing the scaler must still show in its next rectangle.
TEST_F(RectLayoutTest, ParentRectFollowsMovesNestedCanvasesAndTheScaler) {
    eng::GameObject* canvas = MakeCanvas("Canvas");
    eng::GameObject* panel = MakeNode("Panel", canvas, {200, 400});
    eng::GameObject* wrapper = eng::GameObject::Create("Wrapper", panel);  // no rect: passes its parent's through
    auto* child = MakeFill("Child", wrapper)->GetComponent<eng::RectTransform>();
    EXPECT_EQ(child->rect().size(), vec2(200, 400));

    child->gameObject()->SetParent(canvas, false);
    EXPECT_EQ(child->rect().size(), vec2(750, 1334));

    canvas->GetComponent<eng::CanvasScaler>()->referenceResolution = {375, 667};
    EXPECT_EQ(child->rect().size(), vec2(375, 667));

    // A canvas under another is not a root: its children see its own rectangle.
    panel->AddComponent<eng::Canvas>();
    EXPECT_FALSE(panel->GetComponent<eng::Canvas>()->isRootCanvas());
    child->gameObject()->SetParent(panel, false);
    EXPECT_EQ(child->rect().size(), vec2(200, 400));
    panel->SetParent(nullptr, false);
    EXPECT_TRUE(panel->GetComponent<eng::Canvas>()->isRootCanvas());
    EXPECT_EQ(child->rect().size(), vec2(750, 1334));  // a root canvas without a scaler: the screen
}

// An element placed again in the same rectangle repeats its last placing; each change below
// must still show in the rectangle and the local position it gives next.
TEST_F(RectLayoutTest, PlacingAgainFollowsEveryInputItReads) {
    struct Case {
        const char* change;
        std::function<void(eng::RectTransform& parent, eng::RectTransform& child)> apply;
        Rect rect;
        vec2 local;
    };
    const Case cases[] = {
        {"nothing", [](auto&, auto&) {}, {-190, -80, 380, 160}, {10, 20}},
        {"parent resized", [](auto& p, auto&) { p.sizeDelta = {600, 300}; }, {-290, -130, 580, 260}, {10, 20}},
        {"parent stretched",
         [](auto& p, auto&) {
             p.anchorMin = vec2(0.0f);
             p.anchorMax = vec2(1.0f);
             p.sizeDelta = vec2(0.0f);
         },
         {-365, -647, 730, 1294}, {10, 20}},
        {"anchor", [](auto&, auto& c) { c.anchorMax = {0.5f, 1.0f}; }, {-90, -80, 180, 160}, {-90, 20}},
        {"pivot", [](auto&, auto& c) { c.pivot = vec2(0.0f); }, {0, 0, 380, 160}, {-190, -80}},
        {"size", [](auto&, auto& c) { c.sizeDelta = vec2(0.0f); }, {-200, -100, 400, 200}, {10, 20}},
        {"moved by a tween", [](auto&, auto& c) { c.transform().SetLocalPosition({50, 60, 0}); },
         {-190, -80, 380, 160}, {50, 60}},
        {"anchored elsewhere", [](auto&, auto& c) { c.SetAnchoredPosition({-5, 7}); }, {-190, -80, 380, 160}, {-5, 7}},
        {"a negative zero written over",
         [](auto&, auto& c) {
             c.SetAnchoredPosition({0, 20});
             c.rect();
             c.transform().SetLocalPosition({-0.0f, 20, 0});
         },
         {-190, -80, 380, 160}, {0, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        auto* parent = MakeNode("Parent", MakeCanvas("Canvas"), {400, 200})->GetComponent<eng::RectTransform>();
        auto* child = MakeNode("Child", parent->gameObject(), {-20, -40}, {10, 20})->GetComponent<eng::RectTransform>();
        child->anchorMin = vec2(0.0f);
        child->anchorMax = vec2(1.0f);
        child->rect();
        child->rect();
        c.apply(*parent, *child);
        Rect r = child->rect();
        ExpectRect(r, c.rect.x, c.rect.y, c.rect.w, c.rect.h);
        const glm::vec3 local = child->transform().localPosition();
        EXPECT_EQ(vec2(local), c.local);
        EXPECT_FALSE(local.x == 0 && std::signbit(local.x));  // placing writes a plain zero
        EXPECT_EQ(child->rect(), r);
    }
}

class LayoutGroupTest : public UiFixture {
protected:
    eng::GameObject* panel = nullptr;
    std::vector<eng::RectTransform*> kids;

    void MakePanel(vec2 size, int count, vec2 childSize) {
        panel = MakeNode("Panel", MakeCanvas("Canvas"), size);
        for (int i = 0; i < count; ++i) {
            kids.push_back(MakeNode("c" + std::to_string(i), panel, childSize)->GetComponent<eng::RectTransform>());
        }
    }
    // Top-left corner of child i in the panel's space.
    vec2 TopLeft(int i) {
        Rect r = kids[static_cast<size_t>(i)]->rect();
        glm::vec3 p = kids[static_cast<size_t>(i)]->transform().localPosition();
        return {p.x + r.x, p.y + r.y + r.h};
    }
};

TEST_F(LayoutGroupTest, VerticalStacksWithPaddingSpacingAndAlignment) {
    MakePanel({200, 400}, 3, {50, 40});
    auto* group = panel->AddComponent<eng::VerticalLayoutGroup>();
    group->padding = {10, 0, 20, 0};
    group->spacing = 5;
    ui->Layout();
    EXPECT_EQ(TopLeft(0), vec2(-90, 180));
    EXPECT_EQ(TopLeft(1), vec2(-90, 135));
    EXPECT_EQ(TopLeft(2), vec2(-90, 90));

    group->childAlignment = eng::Anchor::MiddleCenter;
    kids[1]->gameObject()->SetActive(false);  // inactive children take no place
    ui->Layout();
    // Block of 85 high centred in the 380 high area below the padding; columns centred in 190.
    EXPECT_EQ(TopLeft(0), vec2(-20, 42.5f - 10));
    EXPECT_EQ(TopLeft(2), vec2(-20, -2.5f - 10));
}

TEST_F(LayoutGroupTest, HorizontalControlAndExpandShareTheWidth) {
    MakePanel({310, 100}, 3, {50, 40});
    auto* group = panel->AddComponent<eng::HorizontalLayoutGroup>();
    group->spacing = 5;
    group->childControlWidth = group->childForceExpandWidth = true;
    group->childControlHeight = group->childForceExpandHeight = true;
    ui->Layout();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(kids[static_cast<size_t>(i)]->rect().size(), vec2(100, 100));
        EXPECT_EQ(TopLeft(i), vec2(-155 + i * 105.0f, 50));
    }
}

TEST_F(LayoutGroupTest, GridFillsRowsByConstraint) {
    MakePanel({330, 400}, 5, {10, 10});
    auto* grid = panel->AddComponent<eng::GridLayoutGroup>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 10};
    ui->Layout();  // flexible: 3 columns fit in 330
    EXPECT_EQ(TopLeft(2), vec2(55, 200));
    EXPECT_EQ(TopLeft(3), vec2(-165, 140));
    EXPECT_EQ(kids[4]->rect().size(), vec2(100, 50));

    grid->constraint = eng::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 2;
    ui->Layout();
    EXPECT_EQ(TopLeft(1), vec2(-55, 200));
    EXPECT_EQ(TopLeft(4), vec2(-165, 80));

    // Switched off after a pass, the children stay where it put them.
    grid->SetEnabled(false);
    ui->Layout();
    EXPECT_EQ(TopLeft(4), vec2(-165, 80));
}

// An arrangement repeats only when something it reads changed: each change below must still
// move the second child on the next pass, with no layout of the whole interface between.
TEST_F(LayoutGroupTest, RearrangeFollowsEveryInputItReads) {
    struct Case {
        const char* change;
        std::function<void(std::vector<eng::RectTransform*>&, eng::GameObject&, eng::VerticalLayoutGroup&)> apply;
        vec2 second;  // top-left of child 1 after the pass
    };
    const Case cases[] = {
        {"nothing", [](auto&, auto&, auto&) {}, {-100, 155}},
        {"first child taller", [](auto& kids, auto&, auto&) { kids[0]->sizeDelta.y = 60; }, {-100, 135}},
        {"second child moved by hand",
         [](auto& kids, auto&, auto&) { kids[1]->transform().SetLocalPosition(glm::vec3(0.0f)); }, {-100, 155}},
        {"panel wider",
         [](auto&, auto& panel, auto&) { panel.template GetComponent<eng::RectTransform>()->sizeDelta.x = 300; },
         {-150, 155}},
        {"spacing", [](auto&, auto&, auto& g) { g.spacing = 15; }, {-100, 145}},
        {"padding", [](auto&, auto&, auto& g) { g.padding.top = 10; }, {-100, 145}},
        {"alignment", [](auto&, auto&, auto& g) { g.childAlignment = eng::Anchor::UpperRight; }, {50, 155}},
        {"first child hidden", [](auto& kids, auto&, auto&) { kids[0]->gameObject()->SetActive(false); }, {-100, 200}},
        {"first child last", [](auto& kids, auto&, auto&) { kids[0]->gameObject()->SetAsLastSibling(); }, {-100, 200}},
        {"a child added first",
         [](auto&, auto& panel, auto&) {
             auto* added = eng::GameObject::Create("added", &panel);
             added->template AddComponent<eng::RectTransform>()->sizeDelta = {50, 40};
             added->SetAsFirstSibling();
         },
         {-100, 110}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        kids.clear();
        MakePanel({200, 400}, 3, {50, 40});
        auto* group = panel->AddComponent<eng::VerticalLayoutGroup>();
        group->spacing = 5;
        ui->Layout();
        ui->Rearrange();
        c.apply(kids, *panel, *group);
        ui->Rearrange();
        EXPECT_EQ(TopLeft(1), c.second);
    }
}

// Within a pass a rectangle is worked out once, until a group of the pass places children:
// then what it kept is worked out again.
TEST_F(LayoutGroupTest, APassKeepsRectanglesUntilItsGroupPlacesChildren) {
    MakePanel({310, 100}, 3, {50, 40});
    auto* group = panel->AddComponent<eng::HorizontalLayoutGroup>();
    group->spacing = 5;
    group->childControlWidth = group->childForceExpandWidth = true;
    // Stretched over the first child, so it is as wide as that child.
    auto* fill = MakeNode("fill", kids[0]->gameObject(), {0, 0})->GetComponent<eng::RectTransform>();
    fill->anchorMin = vec2(0.0f);
    fill->anchorMax = vec2(1.0f);
    ui->Layout();
    ASSERT_EQ(fill->rect().size().x, 100);

    panel->GetComponent<eng::RectTransform>()->sizeDelta.x = 415;
    eng::RectPass pass(runtime->scene());
    EXPECT_EQ(fill->rect(pass).size().x, 100);  // as it stands before the group places the child
    group->Arrange(&pass);
    EXPECT_EQ(fill->rect(pass).size().x, 135);
    EXPECT_EQ(fill->rect(pass), fill->rect());
}

}  // namespace
