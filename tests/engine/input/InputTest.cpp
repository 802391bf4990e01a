/*
 * Feeds events into Input and checks what each BeginFrame lets the getters see: pointer and
 * back-key events are pushed first, then a frame begins, then the state is read.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"

namespace {

using Action = eng::Input::PointerAction;

TEST(InputTest, APressAndReleaseInOneFrameSpanTwoFrames) {
    eng::Input input;
    input.PushPointer(Action::Down, {10, 20});
    input.PushPointer(Action::Move, {15, 20});
    input.PushPointer(Action::Up, {15, 20});
    input.BeginFrame();
    EXPECT_TRUE(input.GetPointerDown());
    EXPECT_TRUE(input.GetPointer());
    EXPECT_FALSE(input.GetPointerUp());
    EXPECT_EQ(input.pointerPosition(), glm::vec2(15, 20));
    // Nothing new is pushed here: the release was held back from the first frame, so a tap shorter
    // than a frame still reads as down, then up.
    input.BeginFrame();
    EXPECT_FALSE(input.GetPointerDown());
    EXPECT_FALSE(input.GetPointer());
    EXPECT_TRUE(input.GetPointerUp());
    input.BeginFrame();
    EXPECT_FALSE(input.GetPointerUp());
    EXPECT_EQ(input.pointerDelta(), glm::vec2(0.0f));
}

TEST(InputTest, BackKeyLastsOneFrameAndKeysAreHeld) {
    eng::Input input;
    input.PushBack();
    input.PushKey('F', true);
    input.BeginFrame();
    EXPECT_TRUE(input.GetBackKeyDown());
    EXPECT_TRUE(input.GetKey('f'));
    input.BeginFrame();
    EXPECT_FALSE(input.GetBackKeyDown());
    EXPECT_TRUE(input.GetKey('F'));
    // A key release shows without another BeginFrame, and 'f' lets go what 'F' pressed.
    input.PushKey('f', false);
    EXPECT_FALSE(input.GetKey('f'));
    // A release without a press is dropped.
    input.PushPointer(Action::Up, {1, 1});
    input.BeginFrame();
    EXPECT_FALSE(input.GetPointerUp());
}

}  // namespace
