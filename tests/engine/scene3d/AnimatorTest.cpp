#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/render3d/Render3D.h"
#include "support/EngineFixture.h"

namespace {

// An animal's animator: idle bob, "Eating" squash loop, "Birth" hop once, "Walk" by int.
class AnimatorTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eng::Render3D::RegisterComponents();
        auto tree = nlohmann::json::parse(R"({"name": "Chicken", "position": [0, 1, 0], "components": [{
            "type": "Animator", "default": "idle",
            "clips": [{"name": "idle", "motion": "bob", "length": 1.0, "loop": true},
                      {"name": "eat", "motion": "squash", "length": 0.5, "loop": true},
                      {"name": "Birth", "motion": "hop", "length": 0.4, "amount": 0.5},
                      {"name": "walk", "motion": "spin", "length": 2.0, "loop": true},
                      {"name": "close", "motion": "close", "length": 0.3, "events": [[0.1, 7]]}],
            "triggers": {"Lock": "close"},
            "bools": {"Eating": "eat"},
            "ints": [{"param": "Mood", "value": 2, "clip": "walk"}]}]})");
        object = eng::Prefab::Instantiate(tree);
        anim = object->GetComponent<eng::Animator>();
    }
    eng::GameObject* object = nullptr;
    eng::Animator* anim = nullptr;
};

TEST_F(AnimatorTest, BoolsAndIntsSelectTheLoopAndATriggerPlaysOnce) {
    Frames(1);
    EXPECT_EQ(anim->currentClip(), "idle");
    anim->SetInteger("Mood", 2);
    Frames(1);
    EXPECT_EQ(anim->currentClip(), "walk");
    anim->SetBool("Eating", true);  // a true bool comes before any int
    Frames(1);
    EXPECT_EQ(anim->currentClip(), "eat");

    anim->SetTrigger("Birth");
    Frames(1);
    EXPECT_EQ(anim->currentClip(), "Birth");
    anim->SetBool("Eating", false);  // the one-shot is not cut short
    Seconds(0.2);
    EXPECT_EQ(anim->currentClip(), "Birth");
    EXPECT_GT(object->transform().localPosition().y, 1.3f);  // in the air
    Seconds(0.3);
    EXPECT_EQ(anim->currentClip(), "walk");  // then back to what the parameters select
}

TEST_F(AnimatorTest, ClipLengthsByName) {
    EXPECT_FLOAT_EQ(anim->GetClipLength("Birth"), 0.4f);
    EXPECT_FLOAT_EQ(anim->GetClipLength("walk"), 2.0f);
    eng::LogCapture log;
    EXPECT_FLOAT_EQ(anim->GetClipLength("eggLineBirth"), 0.0f);
    EXPECT_EQ(log.ErrorCount(), 1);
    // A trigger without a clip warns once and changes nothing.
    anim->SetTrigger("Jump");
    anim->SetTrigger("Jump");
    Frames(1);
    EXPECT_EQ(anim->currentClip(), "idle");
    EXPECT_EQ(log.Count("\"Jump\""), 1);
}

TEST_F(AnimatorTest, MappedTriggerHoldsItsLastPoseAndFiresEvents) {
    std::vector<int> events;
    anim->onEvent = [&](const std::string& clip, int value) {
        EXPECT_EQ(clip, "close");
        events.push_back(value);
    };
    anim->SetTrigger("Lock");
    Seconds(1.0);
    EXPECT_EQ(anim->currentClip(), "close");
    EXPECT_EQ(events, std::vector<int>{7});
    // Closed: back to the resting rotation, and it stays.
    glm::quat r = object->transform().localRotation();
    EXPECT_NEAR(std::abs(r.w), 1.0f, 1e-4);
}

TEST_F(AnimatorTest, RestingPoseFollowsOthersAndRebindRestarts) {
    Seconds(0.25);  // a quarter into the bob: above the rest
    EXPECT_GT(object->transform().localPosition().y, 1.0f);
    object->transform().SetLocalPosition({3, 0, 0});  // the owner moves it
    Seconds(0.5);  // three quarters: below the new rest
    EXPECT_NEAR(object->transform().localPosition().x, 3.0f, 1e-5);
    EXPECT_LT(object->transform().localPosition().y, 0.0f);

    anim->SetTrigger("Birth");
    anim->Rebind();  // waiting trigger dropped, the loop from its start
    EXPECT_FLOAT_EQ(anim->clipTime(), 0.0f);
    Frames(1);
    EXPECT_EQ(anim->currentClip(), "idle");
}

// An owner that moves the object every frame leaves the animated scale on its own rest.
TEST_F(AnimatorTest, MovingTheObjectDoesNotCompoundTheAnimatedScale) {
    anim->SetBool("Eating", true);  // the squash loop
    for (int k = 0; k < 240; ++k) {
        object->transform().SetLocalPosition({0.01f * static_cast<float>(k), 1, 0});
        Frames(1);
        glm::vec3 s = object->transform().localScale();
        ASSERT_LT(std::abs(s.x - 1.0f), 0.1f) << k;
        ASSERT_LT(std::abs(s.y - 1.0f), 0.2f) << k;
    }
}

TEST_F(AnimatorTest, SpeedScalesTime) {
    anim->speed = 0;
    glm::vec3 at = object->transform().localPosition();
    Seconds(0.25);
    EXPECT_EQ(object->transform().localPosition(), at);
    anim->speed = 2;
    Seconds(0.125);
    EXPECT_NEAR(anim->clipTime(), 0.25f, 0.02f);
}

// The clip a name selects is looked up again when the default changes or the clip arrives.
TEST_F(AnimatorTest, ANewDefaultPlaysOnceItsClipIsAdded) {
    Frames(1);
    anim->SetDefault("rise");
    Frames(1);
    EXPECT_EQ(anim->currentClip(), "rise");
    const float rest = object->transform().position().y;
    Seconds(0.25);
    EXPECT_FLOAT_EQ(object->transform().position().y, rest);  // no clip of that name yet: the resting pose
    anim->AddClip(eng::AnimClip::Default("rise", eng::Motion::Bob, 1.0f, true));
    Seconds(0.25);
    EXPECT_GT(object->transform().position().y, rest);
}

// Without a clip the animator writes the resting pose: whatever others set stays, frame after
// frame, and is the rest a clip later plays around.
TEST_F(AnimatorTest, WithoutAClipWhatOthersSetStaysAndBecomesTheRest) {
    anim->SetDefault("rise");
    Frames(1);
    eng::Transform& t = object->transform();
    struct Case {
        const char* set;
        std::function<void()> apply;
    };
    const Case cases[] = {
        {"nothing", [] {}},
        {"the position", [&] { t.SetLocalPosition({0.5f, 2.0f, -1.0f}); }},
        {"the rotation", [&] { t.SetLocalRotation(glm::angleAxis(0.3f, glm::vec3(0, 1, 0))); }},
        {"the scale", [&] { t.SetLocalScale({2.0f, 2.0f, 2.0f}); }},
        {"a signed zero", [&] { t.SetLocalPosition({-0.0f, 2.0f, -1.0f}); }},
    };
    for (const Case& c : cases) {
        c.apply();
        const glm::vec3 position = t.localPosition(), scale = t.localScale();
        const glm::quat rotation = t.localRotation();
        for (int frame = 0; frame < 3; ++frame) {
            Frames(1);
            EXPECT_EQ(t.localRotation(), rotation) << c.set;
            EXPECT_EQ(t.localScale(), scale) << c.set;
            EXPECT_EQ(t.localPosition().y, position.y) << c.set;
        }
    }
    // The resting pose written over a negative zero is the sum the animator makes.
    EXPECT_FALSE(std::signbit(t.localPosition().x));
    anim->AddClip(eng::AnimClip::Default("rise", eng::Motion::Bob, 1.0f, true));
    Seconds(0.25);
    EXPECT_NEAR(t.localPosition().y, 2.0f + 0.05f, 1e-3);
    EXPECT_EQ(t.localScale(), glm::vec3(2.0f));
}

// Scrubbing: with speed 0 the clip is shown at the point asked for, frame after frame.
TEST_F(AnimatorTest, PlayAtShowsTheClipAtANormalisedTimeAndHoldsItAtSpeedZero) {
    Frames(1);
    anim->speed = 0;
    for (float t : {0.0f, 0.5f, 1.0f, 1.5f}) {
        anim->PlayAt("Birth", t);
        float expected = 1.0f + 0.5f * 4 * std::min(t, 1.0f) * (1 - std::min(t, 1.0f));
        EXPECT_NEAR(object->transform().localPosition().y, expected, 1e-4f) << t;
        Seconds(0.3);
        EXPECT_EQ(anim->currentClip(), "Birth") << t;
        EXPECT_NEAR(object->transform().localPosition().y, expected, 1e-4f) << t;
    }
    eng::LogCapture log;
    anim->PlayAt("milkCow", 0.5f);
    EXPECT_EQ(anim->currentClip(), "Birth");
    EXPECT_TRUE(log.Contains("no clip \"milkCow\""));
}

}  // namespace
