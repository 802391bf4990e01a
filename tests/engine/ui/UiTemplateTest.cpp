/*
 * Builds interface objects from JSON templates and checks the components they get, then covers
 * sprite loading and text rendering. A template is parsed, instantiated under a canvas and looked
 * up again by slash-separated paths, after which its controls answer pointer input like those made
 * in code. Log capture starts before the step under test, since bad values, missing sprites and
 * refused paths are reported there and the tests count the messages.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/scene/Prefab.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "support/UiFixture.h"

namespace {

class UiTemplateTest : public UiFixture {};

TEST_F(UiTemplateTest, TemplatesDescribeControlsFoundBySlashPath) {
    auto tree = nlohmann::json::parse(R"({
      "name": "Win_TipWindow",
      "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
      "children": [{"name": "Root", "children": [{"name": "BG",
        "components": [{"type": "RectTransform", "sizeDelta": [600, 400]},
                       {"type": "Image", "color": "#20304080", "imageType": "Filled", "fillMethod": "Radial360",
                        "fillAmount": 0.25}],
        "children": [
          {"name": "btnOK", "components": [
             {"type": "RectTransform", "sizeDelta": [200, 80], "anchoredPosition": [0, -120]},
             {"type": "Image", "sprite": "Atlas/UI/btn_green"}, {"type": "Button", "interactable": true}],
           "children": [{"name": "Text", "components": [
             {"type": "Text", "text": "<color=#11ca12>OK</color>", "fontSize": 30, "alignment": "MiddleCenter"}]}]},
          {"name": "list", "components": [{"type": "ScrollRect", "content": "Viewport/Content", "movementType": "Clamped"}]}
        ]}]}]
    })");
    eng::LogCapture log;
    auto* canvas = MakeCanvas("Normal");
    // The window's anchors stretch it over the whole canvas, so BG and its children are placed
    // around the canvas centre.
    auto* window = eng::Prefab::Instantiate(tree, canvas);
    ASSERT_NE(window, nullptr);
    auto* bg = window->Find("Root/BG")->GetComponent<eng::Image>();
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->type, eng::Image::Type::Filled);
    EXPECT_EQ(bg->fillMethod, eng::Image::FillMethod::Radial360);
    EXPECT_FLOAT_EQ(bg->fillAmount(), 0.25f);
    // The last two hex digits of "#20304080" are the alpha.
    EXPECT_EQ(bg->color.A8(), 0x80);
    auto* label = window->Find("Root/BG/btnOK/Text")->GetComponent<eng::Text>();
    EXPECT_EQ(label->alignment, eng::Anchor::MiddleCenter);
    EXPECT_EQ(label->fontSize, 30);
    EXPECT_EQ(window->Find("Root/BG/list")->GetComponent<eng::ScrollRect>()->movementType,
              eng::ScrollRect::MovementType::Clamped);

    // The missing sprite is a placeholder, logged once however often it is asked for.
    auto sprite = window->Find("Root/BG/btnOK")->GetComponent<eng::Image>()->sprite();
    ASSERT_TRUE(sprite);
    EXPECT_TRUE(sprite->placeholder);
    // A second request for the same name, after the one made for the button's image; the count
    // below must still be one.
    ui->sprites().LoadOrPlaceholder("Atlas/UI/btn_green");
    EXPECT_EQ(log.Count("Sprite missing: Atlas/UI/btn_green"), 1);
    // Load gives null for a missing sprite; only LoadOrPlaceholder stands something in for it.
    EXPECT_EQ(ui->sprites().Load("Atlas/UI/btn_green"), nullptr);

    int clicks = 0;
    window->Find("Root/BG/btnOK")->GetComponent<eng::Button>()->onClick.AddListener([&] { ++clicks; });
    // The button's anchored y of -120 points down, while pointer y grows downwards, hence 667 +
    // 120.
    scripted->Tap(375, 667 + 120);
    Frames(3);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(scripted->Click("TipWindow/Root/BG/btnOK"));
    EXPECT_EQ(clicks, 2);
}

// A value of the wrong type, an unknown name, a colour with too few digits and a vector with one
// number are each skipped on their own: the object is still built and the log holds four errors,
// one for each.
TEST_F(UiTemplateTest, BadValuesAreLoggedAndKeepTheirDefaults) {
    auto tree = nlohmann::json::parse(R"({"name": "n", "components": [
        {"type": "Text", "fontSize": "big", "alignment": "Sideways", "color": "#12"},
        {"type": "RectTransform", "sizeDelta": [1]}]})");
    eng::LogCapture log;
    auto* object = eng::Prefab::Instantiate(tree, MakeCanvas("c"));
    ASSERT_NE(object, nullptr);
    auto* text = object->GetComponent<eng::Text>();
    EXPECT_EQ(text->fontSize, 24);
    EXPECT_EQ(text->alignment, eng::Anchor::UpperLeft);
    EXPECT_EQ(text->color, eng::Color::White());
    // A half-given vector is dropped whole, so x is not set to 1 either.
    EXPECT_EQ(object->GetComponent<eng::RectTransform>()->sizeDelta, glm::vec2(100.0f));
    EXPECT_EQ(log.ErrorCount(), 4);
    EXPECT_TRUE(log.Contains("bad value for Text.fontSize"));
}

TEST_F(UiTemplateTest, SpritePathsStayInsideTheDataFolder) {
    eng::LogCapture log;
    // One path climbs out with "..", the other is absolute; both give null and a logged message,
    // hence the count of two.
    EXPECT_EQ(ui->sprites().Load("../../etc/passwd"), nullptr);
    EXPECT_EQ(ui->sprites().Load("/etc/passwd"), nullptr);
    EXPECT_EQ(log.Count("is not inside the data folder"), 2);
}

TEST_F(UiTemplateTest, TextIsRasterisedAgainOnlyWhenItsLookChanges) {
    auto* canvas = MakeCanvas("c");
    std::vector<eng::Text*> labels;
    for (int i = 0; i < 3; ++i) {
        auto* t = MakeNode("t" + std::to_string(i), canvas, {300, 60})->AddComponent<eng::Text>();
        t->SetText("label " + std::to_string(i));
        labels.push_back(t);
    }
    Frames(3);
    // Three frames were run but each label was rasterised once, so unchanged text is reused from
    // frame to frame.
    for (auto* t : labels) EXPECT_EQ(t->renderCount(), 1);
    // Only alpha changes, so the fade needs no new raster.
    labels[0]->color.a = 0.5f;  // a fade
    Frames(1);
    EXPECT_EQ(labels[0]->renderCount(), 1);
    labels[0]->SetText("changed");
    labels[1]->fontSize = 30;
    // Unlike alpha, a change of red, green or blue does count as a new look.
    labels[2]->color = eng::Color{1, 0, 0, 1};
    Frames(2);
    // Two frames have passed since the changes, yet each label gained one raster, not two.
    for (auto* t : labels) EXPECT_EQ(t->renderCount(), 2);
}

}  // namespace
