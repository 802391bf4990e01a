#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Text.h"
#include "framework/window/CaptionFit.h"
#include "support/UiFixture.h"

namespace {

// A 24-point caption in a box of its own width, on the null renderer (half the point size a
// character): each step changes the text or the width, and the fitted size follows.
class CaptionFitTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        auto* node = MakeNode("caption", MakeCanvas("Canvas"), {100, 40});
        rect = node->GetComponent<eng::RectTransform>();
        text = node->AddComponent<eng::Text>();
        text->fontSize = 24;
        node->AddComponent<CaptionFit>();
    }
    eng::RectTransform* rect = nullptr;
    eng::Text* text = nullptr;
};

TEST_F(CaptionFitTest, TheFontStepsDownUntilTheTextFitsAndBackWhenItDoes) {
    struct Step {
        const char* what;
        std::string text;  // empty: unchanged
        float width;
        int fontSize;
    };
    const Step steps[] = {
        {"fits at its own size", "ab", 100, 24},
        {"twelve characters", "abcdefghijkl", 100, 17},
        {"the box widens", "", 200, 24},
        {"never below the minimum", std::string(40, 'x'), 200, 12},
        {"a short text again", "ab", 200, 24},
        {"the same text set again", "ab", 200, 24},
        {"the box narrows", "", 20, 21},
    };
    for (const Step& step : steps) {
        if (!step.text.empty()) text->SetText(step.text);
        rect->sizeDelta.x = step.width;
        Frames(1);
        EXPECT_EQ(text->fontSize, step.fontSize) << step.what;
    }
}

TEST_F(CaptionFitTest, AReplacedRectangleIsTheOneFittedTo) {
    text->SetText("abcdefghijkl");
    Frames(1);
    ASSERT_EQ(text->fontSize, 17);
    // The new one is made while the old one is still held, so it cannot take the old one's place in memory.
    eng::GameObject* node = rect->gameObject();
    node->DestroyComponent(rect);
    node->AddComponent<eng::RectTransform>()->sizeDelta = {200, 40};
    Frames(2);  // the old one freed at the end of the first
    EXPECT_EQ(text->fontSize, 24);
}

}  // namespace
