/*
 * Checks the layout report from the interface and the 3D scene through to the JSON file. The
 * fixture puts a canvas over the 3D pass on a null renderer of 750 by 1334, and the tests add
 * nodes to it or to a scene, draw one frame and look up the collected records by path. Expected
 * rectangles are worked out by hand in screen pixels from the top left, while nodes are placed
 * from their parent's centre with y up. The last test feeds the writer a handmade record, so it
 * depends on no drawing.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "app/LayoutReport.h"
#include "engine/render/NullRenderer.h"
#include "engine/render3d/Camera.h"
#include "engine/render3d/MeshRenderer.h"
#include "engine/render3d/Render3D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace {

// The interface over the 3D pass on the null renderer, as the game installs them.
class LayoutReportTest : public EngineFixture {
protected:
    // The base set-up comes first because both installs need its runtime. The 3D pass wraps the
    // null renderer and the interface is installed over the result, so one frame draws both. The
    // window node and Root fill the 750 by 1334 screen around its centre, which makes a child's
    // position an offset from pixel (375, 667).
    void SetUp() override {
        EngineFixture::SetUp();
        auto null = std::make_shared<eng::NullRenderer>(glm::ivec2(750, 1334));
        eng::UISystem::Install(*runtime, eng::Render3D::Install(*runtime, null), "/nonexistent-data");
        auto* canvas = eng::GameObject::Create("UIRoot");
        canvas->AddComponent<eng::Canvas>();
        canvas->AddComponent<eng::CanvasScaler>();
        // The reported paths begin at the window with its Win_ prefix dropped: this node is
        // Shop/Root, and UIRoot does not appear.
        root = Node("Root", Node("Win_Shop", canvas, {750, 1334}, {0, 0}), {750, 1334}, {0, 0});
    }
    // A node of the size whose centre is at the position (canvas units from the parent's centre).
    eng::GameObject* Node(const std::string& name, eng::GameObject* parent, glm::vec2 size, glm::vec2 pos) {
        auto* object = eng::GameObject::Create(name, parent);
        auto* rt = object->AddComponent<eng::RectTransform>();
        rt->sizeDelta = size;
        rt->SetAnchoredPosition(pos);
        return object;
    }
    eng::GameObject* Picture(const std::string& name, eng::GameObject* parent, glm::vec2 size, glm::vec2 pos) {
        auto* object = Node(name, parent, size, pos);
        object->AddComponent<eng::Image>();
        return object;
    }
    // Each record by path, after a drawn frame.
    std::map<std::string, LayoutReport::Record> Report() {
        // Collect reads what a frame has laid out and drawn, so nodes added by a test need this
        // frame before they can be reported.
        Frames(1);
        std::map<std::string, LayoutReport::Record> byPath;
        // emplace keeps the first record of a path and drops later ones, so a test's nodes need
        // distinct paths.
        for (auto& r : LayoutReport::Collect(*runtime)) byPath.emplace(r.path, r);
        return byPath;
    }

    eng::GameObject* root = nullptr;
};

// Half a pixel of tolerance absorbs float error in the layout, yet still catches a rectangle that
// is one pixel off.
void ExpectRect(const eng::PixelRect& r, eng::PixelRect want, const std::string& what) {
    EXPECT_NEAR(r.x, want.x, 0.5) << what;
    EXPECT_NEAR(r.y, want.y, 0.5) << what;
    EXPECT_NEAR(r.w, want.w, 0.5) << what;
    EXPECT_NEAR(r.h, want.h, 0.5) << what;
}

// What shows, where, with the path a click takes; what does not show is left out.
TEST_F(LayoutReportTest, RecordsWhatShowsInScreenPixelsByItsClickPath) {
    auto* buy = Picture("btnBuy", root, {200, 100}, {0, 400});  // centre 267 px from the top
    buy->AddComponent<eng::Button>();
    auto* label = Node("Label", buy, {200, 100}, {0, 0})->AddComponent<eng::Text>();
    label->SetText("Buy");
    // Centring decides the expected x: a 36 px line around the button's centre at 375 starts at
    // 375 - 18 = 357.
    label->alignment = eng::Anchor::MiddleCenter;
    auto* clip = Node("Clip", root, {100, 100}, {-275, 0});
    // The clip node spans x 50 to 150, and the padding moves its left edge to 60. Wide spans -50
    // to 250, so 60 to 150 remains: 90 px wide, with its full height of 50 from y 642.
    clip->AddComponent<eng::RectMask2D>()->padding.left = 10;
    Picture("Wide", clip, {300, 50}, {0, 0});
    // Five nodes drop out for five different reasons: inactive, a transparent colour, a group
    // faded to zero, a place off the screen, and a text with no characters. Off is centred at x
    // 375 + 500 = 875 and spans 850 to 900, past the right edge at 750.
    Picture("Hidden", root, {50, 50}, {0, 0})->SetActive(false);
    Picture("Clear", root, {50, 50}, {0, 0})->GetComponent<eng::Image>()->color.a = 0;
    Picture("Faded", root, {50, 50}, {0, 0})->AddComponent<eng::CanvasGroup>()->alpha = 0;
    Picture("Off", root, {50, 50}, {500, 0});
    Node("Empty", root, {50, 50}, {0, 0})->AddComponent<eng::Text>();

    auto report = Report();
    for (const char* gone : {"Hidden", "Clear", "Faded", "Off", "Empty"}) {
        EXPECT_FALSE(report.count(std::string("Shop/Root/") + gone)) << gone;
    }
    // The lookups below use operator[], which would insert an empty record for an absent path, so
    // the test stops here if one is missing.
    ASSERT_TRUE(report.count("Shop/Root/btnBuy") && report.count("Shop/Root/btnBuy/Label") &&
                report.count("Shop/Root/Clip/Wide"));
    const auto& button = report["Shop/Root/btnBuy"];
    EXPECT_EQ(button.kind, "button");
    EXPECT_EQ(button.window, "Shop");
    // Centre (375, 667 - 400 = 267) less half of 200 by 100 gives the corner (275, 217).
    ExpectRect(button.rect, {275, 217, 200, 100}, "button");
    // The label's lines, not its whole box: 3 characters of the null renderer's 12 px.
    const auto& text = report["Shop/Root/btnBuy/Label"];
    EXPECT_EQ(text.kind, "text");
    EXPECT_NEAR(text.rect.w, 36, 0.5);
    EXPECT_NEAR(text.rect.x, 357, 0.5);
    EXPECT_EQ(report["Shop/Root/Clip/Wide"].kind, "image");
    ExpectRect(report["Shop/Root/Clip/Wide"].rect, {60, 642, 90, 50}, "clipped inside the padding");
}

// An object a screen camera draws, by its scene path; one behind the camera is not drawn.
TEST_F(LayoutReportTest, RecordsTheObjectsAScreenCameraDraws) {
    // The camera keeps its default pose and looks along +z, so z 5 is in view and z -5 is behind
    // it. Its object's name is what the records carry as their window.
    eng::GameObject::Create("Main Camera")->AddComponent<eng::Camera>();
    auto* scene = eng::GameObject::Create("FactoryScene");
    auto* ahead = eng::GameObject::Create("Crate", scene);
    ahead->transform().SetPosition({0, 0, 5});
    ahead->AddComponent<eng::MeshRenderer>("Box", eng::Color::White());
    auto* behind = eng::GameObject::Create("Behind", scene);
    behind->transform().SetPosition({0, 0, -5});
    behind->AddComponent<eng::MeshRenderer>("Box", eng::Color::White());

    auto report = Report();
    EXPECT_FALSE(report.count("FactoryScene/Behind"));
    ASSERT_TRUE(report.count("FactoryScene/Crate"));
    const auto& crate = report["FactoryScene/Crate"];
    EXPECT_EQ(crate.kind, "object3d");
    EXPECT_EQ(crate.window, "Main Camera");
    // A unit box 5 ahead sits in the middle of the picture.
    EXPECT_NEAR(crate.rect.x + crate.rect.w / 2, 375, 2);
    EXPECT_NEAR(crate.rect.y + crate.rect.h / 2, 667, 2);
    // A lower bound is enough here: the exact width depends on the camera's field of view, which
    // the test does not set.
    EXPECT_GT(crate.rect.w, 50);
}

TEST_F(LayoutReportTest, WritesAJsonArrayAndReportsAFileItCannotWrite) {
    TempFolder dir;
    // The fractions show that the writer rounds to the nearest pixel: 275.4 becomes 275 and 199.8
    // becomes 200, where cutting off would give 199.
    std::vector<LayoutReport::Record> records = {{"Shop/Root/btnBuy", "button", {275.4f, 217, 199.8f, 100}, "Shop"}};
    std::string error;
    ASSERT_TRUE(LayoutReport::Write(records, (dir.path() / "a.json").string(), error)) << error;
    auto json = nlohmann::json::parse(std::ifstream(dir.path() / "a.json"));
    ASSERT_TRUE(json.is_array() && json.size() == 1);
    EXPECT_EQ(json[0]["path"], "Shop/Root/btnBuy");
    EXPECT_EQ(json[0]["kind"], "button");
    EXPECT_EQ(json[0]["window"], "Shop");
    EXPECT_EQ(json[0]["rect"], nlohmann::json::array({275, 217, 200, 100}));

    // The folder "missing" is never created, so the file cannot be opened. Write must return false
    // and name the path in its error.
    EXPECT_FALSE(LayoutReport::Write(records, (dir.path() / "missing" / "a.json").string(), error));
    EXPECT_NE(error.find("missing"), std::string::npos);
}

}  // namespace
