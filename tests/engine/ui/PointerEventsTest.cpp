/*
 * Plays simulated pointer input into buttons, toggles, sliders, event triggers and scroll views,
 * then checks the listeners, tints and positions that result. Gestures need frames to run before
 * their effect can be checked, while Press and the scripted Click by path show theirs at once. One
 * fixture puts a button at the canvas centre, the other a scroll view taller inside than out.
 * Their counters are never reset within a test, so each expected count includes the earlier steps.
 * Pointer y grows downwards, anchored y upwards.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "support/UiFixture.h"

namespace {

using glm::vec2;

// Taps in reference units from the top-left corner; the button sits at the canvas centre.
class PointerEventsTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        canvas = MakeCanvas("Normal");
        window = MakeFill("Win_MainWindow", canvas);
        button = MakeButton("btnCollect", window, {200, 100}, {0, 0}, &clicks);
    }
    void TapCentre() {
        // Half of the 750x1334 reference size, so the tap lands on whatever is frontmost at the
        // centre.
        scripted->Tap(375, 667);
        Frames(3);
    }

    eng::GameObject* canvas = nullptr;
    eng::GameObject* window = nullptr;
    eng::Button* button = nullptr;
    // MakeButton gets the address of this counter, so it has to live as long as the button can be
    // pressed.
    int clicks = 0;
};

TEST_F(PointerEventsTest, TapClicksTheButtonUnderThePointerOnly) {
    TapCentre();
    EXPECT_EQ(clicks, 1);
    // The button is 100 high around y 667, so it spans 617 to 717; 607 misses it by 10.
    scripted->Tap(375, 667 - 60);  // just above the button
    Frames(3);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEventsTest, AFullScreenBlockerStopsTapsToWhatLiesBehind) {
    // Made after the button under the same parent, so it lies in front of it.
    auto* blocker = MakeFill("imgClickMask", window);
    auto* image = blocker->AddComponent<eng::Image>();
    image->color = eng::Color::Clear();  // invisible, still a raycast target
    TapCentre();
    EXPECT_EQ(clicks, 0);
    // Far above the button, so only the blocker can be what the pointer is over.
    EXPECT_TRUE(ui->IsPointerOverUI({375, 100}));

    image->raycastTarget = false;
    TapCentre();
    EXPECT_EQ(clicks, 1);

    // A later canvas of lower sorting order lies behind, whatever the scene order.
    image->raycastTarget = true;
    // Created last but with order -1: were creation order to decide, this canvas would take the
    // tap.
    auto* back = MakeCanvas("Back", -1);
    int backClicks = 0;
    // As large as the whole canvas, so it is certainly under the centre tap and stays at zero only
    // because the front button wins.
    MakeButton("b", back, {750, 1334}, {0, 0}, &backClicks);
    // Its image is a raycast target again, so the tap gets through only because the object is
    // inactive.
    blocker->SetActive(false);
    TapCentre();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(backClicks, 0);
}

TEST_F(PointerEventsTest, CanvasGroupCanLetRaysThroughOrDisableControls) {
    // A later sibling of the window, so its image covers the button although it is not part of
    // that window.
    auto* cover = MakeFill("Cover", canvas);
    cover->AddComponent<eng::Image>();
    auto* group = cover->AddComponent<eng::CanvasGroup>();
    TapCentre();
    EXPECT_EQ(clicks, 0);

    group->blocksRaycasts = false;
    TapCentre();
    EXPECT_EQ(clicks, 1);

    // The cover still lets rays through, so the tap reaches the button and is refused there. The
    // group sits on the parent, which shows that IsInteractable also takes in groups above the
    // button.
    window->AddComponent<eng::CanvasGroup>()->interactable = false;
    TapCentre();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->IsInteractable());
}

TEST_F(PointerEventsTest, ReleasingElsewhereOrDraggingCancelsTheClick) {
    // Pressed on the button and released at y 900, well past its lower edge at 717.
    scripted->Drag(375, 667, 375, 900, 0.2);
    Seconds(0.5);
    EXPECT_EQ(clicks, 0);
    // The 0.2 second drag has been played to its end, so the missing click is not just a release
    // still to come.
    EXPECT_FALSE(scripted->busy());
}

TEST_F(PointerEventsTest, ButtonListenersAddRemoveAndRemoveAll) {
    int second = 0;
    int id = button->onClick.AddListener([&] { ++second; });
    button->Press();
    button->onClick.RemoveListener(id);
    button->Press();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(second, 1);

    // A listener that removes another during the call stops it; one that throws stops nothing.
    int late = 0;
    // Captured by reference below, because the id exists only once the later listener has been
    // added.
    int lateId = 0;
    button->onClick.AddListener([&] {
        button->onClick.RemoveListener(lateId);
        throw std::runtime_error("boom");
    });
    lateId = button->onClick.AddListener([&] { ++late; });
    eng::LogCapture log;
    // Third press: the counter's listener runs, the next one removes the late listener and throws,
    // and the exception ends up in the log instead of reaching the test.
    button->Press();
    EXPECT_EQ(late, 0);
    EXPECT_EQ(clicks, 3);
    EXPECT_TRUE(log.Contains("boom"));

    button->onClick.RemoveAllListeners();
    button->interactable = false;
    button->Press();
    EXPECT_EQ(clicks, 3);
}

TEST_F(PointerEventsTest, ScriptedClickReportsPathsThatCannotBePressed) {
    eng::LogCapture log;
    // The window can be named without its "Win_" prefix, or by the full path from its canvas.
    EXPECT_TRUE(scripted->Click("MainWindow/btnCollect"));
    EXPECT_TRUE(scripted->Click("Normal/Win_MainWindow/btnCollect"));
    EXPECT_EQ(clicks, 2);

    struct Case {
        const char* path;
        const char* error;
    };
    MakeNode("label", window, {10, 10});
    // Needed by the last case only; the other three fail on the path or on the node itself.
    button->interactable = false;
    const Case cases[] = {
        {"MainWindow/btnMissing", "click MainWindow/btnMissing: no such node"},
        {"OtherWindow/btnCollect", "click OtherWindow/btnCollect: no such node"},
        {"MainWindow/label", "click MainWindow/label: nothing to press"},
        {"MainWindow/btnCollect", "click MainWindow/btnCollect: the button is not interactable"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(scripted->Click(c.path)) << c.path;
        EXPECT_TRUE(log.Contains(c.error)) << c.path;
    }
    // Enabled again, so that being hidden is the only reason left to refuse the click.
    button->interactable = true;
    button->gameObject()->SetActive(false);
    EXPECT_FALSE(scripted->Click("MainWindow/btnCollect"));
    EXPECT_TRUE(log.Contains("click MainWindow/btnCollect: the node is hidden"));
    window->SetActive(false);  // a closed window
    EXPECT_FALSE(scripted->Click("MainWindow/btnCollect"));
    EXPECT_EQ(clicks, 2);
}

TEST_F(PointerEventsTest, EventTriggerGetsDownDragAndUp) {
    // Leaves the pad alone at the centre.
    button->gameObject()->SetActive(false);
    auto* pad = MakeNode("pad", window, {400, 400});
    pad->AddComponent<eng::Image>();
    auto* trigger = pad->AddComponent<eng::EventTrigger>();
    std::vector<std::string> seen;
    for (auto [type, name] : {std::pair{eng::PointerEventType::PointerDown, "down"},
                              std::pair{eng::PointerEventType::BeginDrag, "begin"},
                              std::pair{eng::PointerEventType::Drag, "drag"},
                              std::pair{eng::PointerEventType::EndDrag, "end"},
                              std::pair{eng::PointerEventType::PointerUp, "up"},
                              std::pair{eng::PointerEventType::PointerClick, "click"}}) {
        std::string label = name;
        trigger->EntryFor(type).callback.AddListener([&seen, label](eng::PointerEventData&) {
            // Drag events repeat while the pointer moves, so a run of equal names is kept as one
            // entry.
            if (seen.empty() || seen.back() != label) seen.push_back(label);
        });
    }
    // Ends at x 475, still inside the pad's 175 to 575. The click is therefore missing because of
    // the drag, not because the pointer left, and the release is reported before the end of the
    // drag.
    scripted->Drag(375, 667, 475, 667, 0.1);
    Seconds(0.3);
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "begin", "drag", "up", "end"}));
    seen.clear();
    TapCentre();
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(PointerEventsTest, ButtonTintFollowsPressAndInteractable) {
    auto* image = button->gameObject()->GetComponent<eng::Image>();
    // Pushed as separate down and up events, so the held state can be looked at between them; a
    // tap would run through both.
    input->PushPointer(eng::Input::PointerAction::Down, {375, 667});
    Frames(1);
    EXPECT_EQ(image->tint(), button->pressedColor);
    input->PushPointer(eng::Input::PointerAction::Up, {375, 667});
    Frames(1);
    EXPECT_EQ(image->tint(), button->normalColor);
    EXPECT_EQ(clicks, 1);
    button->interactable = false;
    Frames(1);
    EXPECT_EQ(image->tint(), button->disabledColor);
}

// The tint's target and the groups above are looked up again as the hierarchy changes.
TEST_F(PointerEventsTest, ButtonTintFollowsItsTargetAndGroupsThroughHierarchyChanges) {
    auto* locked = MakeFill("Locked", canvas);
    auto* lockedGroup = locked->AddComponent<eng::CanvasGroup>();
    lockedGroup->interactable = false;
    auto* icon = MakeNode("Icon", button->gameObject(), {50, 50});
    auto* iconImage = icon->AddComponent<eng::Image>();
    button->targetGraphicPath = "Icon";
    button->interactable = false;
    Frames(1);
    EXPECT_EQ(iconImage->tint(), button->disabledColor);

    // The button's own flag is on again, so the disabled tint can now come only from the group it
    // moves under.
    button->interactable = true;
    button->gameObject()->SetParent(locked, false);
    Frames(1);
    EXPECT_EQ(iconImage->tint(), button->disabledColor) << "under a group that disables controls";
    // Switches off the component, not its object: the group's interactable flag is still false but
    // no longer counts.
    lockedGroup->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(iconImage->tint(), button->normalColor) << "the group switched off";

    eng::GameObject::Destroy(icon);
    // Lets the destruction go through before another node takes the same name.
    Frames(1);
    auto* newIcon = MakeNode("Icon", button->gameObject(), {50, 50})->AddComponent<eng::Image>();
    // Starts from another colour, so the expected tint shows that the button found this image and
    // wrote to it.
    newIcon->SetTint(eng::Color::Black());
    Frames(1);
    EXPECT_EQ(newIcon->tint(), button->normalColor) << "a new icon of that name is the target";
}

TEST_F(PointerEventsTest, ToggleAndSliderFollowThePointer) {
    button->gameObject()->SetActive(false);
    auto* toggleObject = MakeNode("toggle", window, {100, 100});
    toggleObject->AddComponent<eng::Image>();
    auto* toggle = toggleObject->AddComponent<eng::Toggle>();
    std::vector<bool> changes;
    toggle->onValueChanged.AddListener([&](bool on) { changes.push_back(on); });
    TapCentre();
    TapCentre();
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    // The slider's drag starts at the centre, where the toggle sits.
    toggleObject->SetActive(false);

    auto* sliderObject = MakeNode("slider", window, {400, 40});
    sliderObject->AddComponent<eng::Image>();
    auto* slider = sliderObject->AddComponent<eng::Slider>();
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    // The slider spans x 175 to 575, so 475 gives (475 - 175) / 400 = 0.75, or 7.5 of 10.
    scripted->Tap(375 + 100, 667);  // three quarters along
    Frames(3);
    EXPECT_FLOAT_EQ(slider->value(), 8);  // 7.5 rounds to a whole number
    // x 100 lies left of the slider's start at 175, so the value has to stop at 0 instead of going
    // negative.
    scripted->Drag(375, 667, 100, 667, 0.1);  // past the start
    Seconds(0.3);
    EXPECT_FLOAT_EQ(slider->value(), 0);
}

class ScrollTest : public UiFixture {
protected:
    // A 300-high view over 1000-high content, top aligned; the button sits inside the content.
    void SetUp() override {
        UiFixture::SetUp();
        auto* canvas = MakeCanvas("Canvas");
        view = MakeNode("Scroll", canvas, {400, 300});
        // Gives the pointer something to hit where no child of the content lies.
        view->AddComponent<eng::Image>();
        view->AddComponent<eng::RectMask2D>();
        scroll = view->AddComponent<eng::ScrollRect>();
        scroll->contentPath = "Content";
        scroll->horizontal = false;
        auto* content = MakeNode("Content", view, {400, 1000});
        contentRt = content->GetComponent<eng::RectTransform>();
        // Anchored and pivoted at the top edge, so y 0 shows the top and y 1000 - 300 = 700 shows
        // the bottom.
        contentRt->anchorMin = contentRt->anchorMax = contentRt->pivot = {0.5f, 1.0f};
        contentRt->SetAnchoredPosition({0, 0});
        MakeButton("row", content, {400, 100}, {0, -500}, &clicks);
        scroll->onValueChanged.AddListener([&](vec2 p) { lastValue = p; ++changes; });
    }
    float ContentY() { return contentRt->anchoredPosition().y; }

    eng::GameObject* view = nullptr;
    eng::ScrollRect* scroll = nullptr;
    eng::RectTransform* contentRt = nullptr;
    // Starts outside the 0 to 1 range of normalized positions, so a value never reported cannot
    // pass for a real one.
    vec2 lastValue{-1.0f};
    int changes = 0;
    int clicks = 0;
};

TEST_F(ScrollTest, DragMovesContentAndReportsThePosition) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    scroll->inertia = false;
    scripted->Drag(375, 767, 375, 567, 0.2);  // upwards by 200
    Seconds(0.3);
    EXPECT_NEAR(ContentY(), 200, 1.0f);
    EXPECT_GT(changes, 0);
    // The normalized position runs from 1 at the top to 0 at the bottom: 200 of 700 scrolled
    // leaves about 0.714.
    EXPECT_NEAR(lastValue.y, 1.0f - 200.0f / 700.0f, 0.01f);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollTest, ClampedStopsAtTheEdgesAndElasticSpringsBack) {
    scroll->movementType = eng::ScrollRect::MovementType::Clamped;
    scroll->inertia = false;
    // The view spans y 517 to 817, so both drags start just inside an edge and have room for a
    // pull longer than the content can follow.
    scripted->Drag(375, 520, 375, 1300, 0.2);  // pull the top down by 780
    Seconds(0.4);
    EXPECT_FLOAT_EQ(ContentY(), 0);
    scripted->Drag(375, 810, 375, 10, 0.2);  // push up by 800, past the bottom end
    Seconds(0.4);
    EXPECT_FLOAT_EQ(ContentY(), 700);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);

    scroll->movementType = eng::ScrollRect::MovementType::Elastic;
    contentRt->SetAnchoredPosition({0, 0});
    scripted->Drag(375, 520, 375, 1000, 0.5);
    // Two thirds of the half-second drag: 320 of its 480 units.
    Frames(20);  // still held, pulled down by about 320
    float stretched = ContentY();
    EXPECT_LT(stretched, -50);   // past the edge ...
    EXPECT_GT(stretched, -200);  // ... by less than the pull
    // Covers the rest of the drag and the spring back, which works although inertia is still off.
    Seconds(2.0);
    EXPECT_NEAR(ContentY(), 0, 0.5f);  // and back at the top after release
}

TEST_F(ScrollTest, InertiaCarriesOnAfterReleaseAndTheMaskClipsHits) {
    scripted->Drag(375, 767, 375, 667, 0.1);
    // Just past the end of the 0.1 second drag, so movement after this point is not the pointer's
    // doing.
    Seconds(0.12);
    float atRelease = ContentY();
    Seconds(0.5);
    EXPECT_GT(ContentY(), atRelease + 1);
    // Otherwise speed left from the drag could move the content again after it is put back to the
    // top.
    scroll->StopMovement();

    // The row lies below the view: taps there hit nothing.
    contentRt->SetAnchoredPosition({0, 0});
    Frames(1);
    // The y comes to 297, outside the view's 517 to 817.
    EXPECT_FALSE(ui->IsPointerOverUI({375, 667 - 500 + 150 - 20}));
}

}  // namespace
