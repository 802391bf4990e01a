/*
 * Checks that the interface, after a change, lays out what the change affects and still ends up as
 * if everything had been laid out. The fixture builds a scene of nested canvases, and each case
 * makes one change, runs a frame and looks at the result before and after a full layout. One test
 * compares draws and pointer hits; the other moves an object unannounced to find out which
 * canvases were laid out at all.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "support/UiFixture.h"

namespace {

using glm::vec2;

// Two root canvases, a canvas nested in the first that is drawn on its own and one nested in
// the second that is not; panels of coloured images, a masked list arranged by a group.
class LayoutChangesTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        runtime->SetDrawing(false);  // only the frame's own layout runs, as headless
        back = MakeCanvas("Back", 0);
        front = MakeCanvas("Front", 5);
        panelA = MakeNode("PanelA", back, {600, 600}, {0, 200});
        list = MakeNode("List", panelA, {300, 400}, {-100, 0});
        list->AddComponent<eng::RectMask2D>();
        auto* group = list->AddComponent<eng::VerticalLayoutGroup>();
        group->spacing = 10;
        for (int i = 0; i < 5; ++i) Paint(MakeNode("Row" + std::to_string(i), list, {280, 100}));
        holder = MakeNode("Holder", panelA, {200, 200}, {200, 100});
        holder->AddComponent<eng::CanvasGroup>()->alpha = 0.5f;
        nested = MakeFill("Nested", holder);
        auto* canvas = nested->AddComponent<eng::Canvas>();
        // With an order of 3 of its own it sorts between Back at 0 and Front at 5, apart from the
        // canvas it sits in.
        canvas->overrideSorting = true;
        canvas->sortingOrder = 3;
        Paint(MakeNode("Badge", nested, {80, 80}, {20, 20}));
        panelB = MakeNode("PanelB", front, {500, 300}, {0, -300});
        Paint(MakeNode("Icon", panelB, {100, 100}, {-150, 0}));
        Paint(MakeNode("Other", panelB, {100, 100}, {150, 0}));
        auto* inner = MakeNode("Inner", panelB, {200, 200}, {0, 0});
        inner->AddComponent<eng::Canvas>();  // nested, drawn with its parent
        Paint(MakeNode("Dot", inner, {50, 50}));
        Frames(2);
    }
    void Paint(eng::GameObject* node) {
        // Gives each image its own shade, so that draws of equal size can be told apart in Seen by
        // their red value. The count runs on when a test calls SetUp again, so shades are
        // comparable within one case but not between cases.
        float shade = static_cast<float>(++painted_) / 16.0f;
        node->AddComponent<eng::Image>()->color = eng::Color{shade, 1.0f - shade, 0.5f, 1.0f};
    }
    // Looks the path up at the time of the call, so it finds the present object after a scene has
    // been rebuilt.
    eng::GameObject* Node(const std::string& path) const { return runtime->scene().Find(path); }

    // What is drawn, in order, and what the pointer hits over a grid of the screen.
    struct Seen {
        std::vector<std::string> draws;
        std::vector<eng::GameObject*> hits;
        int graphics = 0;
    };
    Seen Look() {
        Seen seen;
        ui->Draw();
        for (const auto& call : renderer->calls()) {
            // One string for each call, position, size, red and alpha, so that a failed comparison
            // prints which draw differs.
            seen.draws.push_back(std::to_string(call.dst.x) + "," + std::to_string(call.dst.y) + " " +
                                 std::to_string(call.dst.w) + "x" + std::to_string(call.dst.h) + " " +
                                 std::to_string(call.color.r) + "/" + std::to_string(call.color.a));
        }
        // Rays 20 pixels apart: 38 columns by 67 rows, 2546 hits, with null entries where nothing
        // is struck.
        for (float y = 5; y < 1334; y += 20) {
            for (float x = 5; x < 750; x += 20) seen.hits.push_back(ui->Raycast({x, y}));
        }
        seen.graphics = ui->drawnGraphicCount();
        return seen;
    }

    eng::GameObject *back = nullptr, *front = nullptr, *panelA = nullptr, *panelB = nullptr;
    eng::GameObject *list = nullptr, *holder = nullptr, *nested = nullptr;
    int painted_ = 0;
};

TEST_F(LayoutChangesTest, LayingOutTheChangedCanvasesMatchesAFullLayout) {
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"switch off", [&] { Node("Back/PanelA/List/Row1")->SetActive(false); }},
        {"switch on", [&] {
             // Switched off and given a frame first, so that switching on is the change under
             // test.
             Node("Front/PanelB/Icon")->SetActive(false);
             Frames(1);
             Node("Front/PanelB/Icon")->SetActive(true);
         }},
        {"graphic off", [&] { Node("Front/PanelB/Other")->GetComponent<eng::Image>()->SetEnabled(false); }},
        {"re-order", [&] { Node("Back/PanelA/List/Row4")->SetAsFirstSibling(); }},
        {"re-parent within", [&] { Node("Back/PanelA/List/Row0")->SetParent(panelA, false); }},
        {"re-parent across", [&] { Node("Back/PanelA/List/Row2")->SetParent(panelB, false); }},
        {"into a nested canvas", [&] { Node("Front/PanelB/Icon")->SetParent(nested, false); }},
        {"out of a nested canvas", [&] { Node("Back/PanelA/Holder/Nested/Badge")->SetParent(list, false); }},
        {"group above a nested canvas", [&] { holder->GetComponent<eng::CanvasGroup>()->SetEnabled(false); }},
        {"mask off", [&] { list->GetComponent<eng::RectMask2D>()->SetEnabled(false); }},
        {"new graphic", [&] { Paint(MakeNode("New", nested, {60, 60}, {-30, -30})); }},
        {"destroy", [&] { eng::GameObject::Destroy(Node("Front/PanelB/Other")); }},
        {"destroy a parent", [&] { eng::GameObject::Destroy(Node("Back/PanelA/List")); }},
        {"canvas order", [&] {
             // Puts Front below Back, from 5 to -1, which turns round both the draw order and what
             // the pointer hits first where they overlap.
             front->GetComponent<eng::Canvas>()->sortingOrder = -1;
             Node("Front/PanelB/Icon")->SetActive(false);
         }},
        {"canvas off", [&] { nested->GetComponent<eng::Canvas>()->SetEnabled(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rebuilds the scene by hand for each case, so changes do not add up. The lambdas reach
        // the nodes through the fixture's members, which SetUp points at the new objects.
        TearDown();
        SetUp();
        c.change();
        Frames(1);
        // Must be taken before the full layout, which would put right anything the frame had
        // missed.
        const Seen changed = Look();
        ui->Layout();
        const Seen full = Look();
        EXPECT_EQ(changed.draws, full.draws);
        EXPECT_TRUE(changed.hits == full.hits);
        EXPECT_EQ(changed.graphics, full.graphics);
    }
}

TEST_F(LayoutChangesTest, AChangeLaysOutItsOwnCanvasOnly) {
    // A move nobody tells the interface about shows only once a canvas is laid out again.
    struct Case {
        const char* name;
        std::function<void()> change;
        // Whether Front is expected to be laid out by the change. A destroyed object and a flood
        // of changes lay it out even though they happen in Back.
        bool frontLaidOut;
    };
    const Case cases[] = {
        {"a change behind", [&] { Node("Back/PanelA/List/Row1")->SetActive(false); }, false},
        {"a change in front", [&] { Node("Front/PanelB/Other")->SetActive(false); }, true},
        {"a destroyed object", [&] { eng::GameObject::Destroy(Node("Back/PanelA/List/Row3")); }, true},
        {"more changes than are kept apart", [&] {
             for (int i = 0; i < 40; ++i) Paint(MakeNode("Many" + std::to_string(i), panelA, {5, 5}));
         }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        eng::GameObject* icon = Node("Front/PanelB/Icon");
        // The middle of Icon: the screen's centre (375, 667), PanelB 300 below it and Icon 150 to
        // the left, so (225, 367).
        eng::GameObject* probe = ui->Raycast({375 - 150, 667 - 300});
        ASSERT_EQ(probe, icon);
        // Icon is 100 high and goes up by 200, so its new place no longer covers the probed point.
        icon->transform().SetLocalPosition(icon->transform().localPosition() + glm::vec3(0, 200, 0));
        c.change();
        Frames(1);
        // Raycast goes by the places of the last layout: while Front has not been laid out again,
        // Icon is still hit where it was.
        EXPECT_EQ(ui->Raycast({375 - 150, 667 - 300}) == icon, !c.frontLaidOut);
        ui->Layout();
        // A full layout takes in the move in every case, which shows that the hit above came from
        // old places and not from a move without effect.
        EXPECT_NE(ui->Raycast({375 - 150, 667 - 300}), icon);
    }
}

}  // namespace
