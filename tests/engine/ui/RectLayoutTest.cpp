#include <gtest/gtest.h>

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

}  // namespace
