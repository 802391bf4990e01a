/*
 * Drives tweens and sequences frame by frame with fixed steps and compares transforms, plain
 * values and callback order with figures worked out by hand. The fixture gives each test one
 * object to animate and a list to which callbacks append their names, so an exact list proves both
 * order and count. Nothing moves until a test runs frames, except where it completes a tween
 * directly. Most tests use linear easing where they check a value in mid-course, because it makes
 * that value a simple fraction of the duration.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "support/EngineFixture.h"

namespace {

using eng::Ease;
using eng::Tween;
using eng::Vec3;

class TweenTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        object = eng::GameObject::Create("box");
    }
    // Reads through the object pointer on each call, so a test that destroys the object must take
    // its last readings before that.
    eng::Transform& t() { return object->transform(); }
    // The tests scale by one number for all axes, so x stands for the whole scale.
    float ScaleX() { return t().localScale().x; }

    eng::GameObject* object = nullptr;
    std::vector<std::string> calls;
};

TEST_F(TweenTest, ScaleUpThenSettleOnUnscaledTimeWhilePaused) {
    runtime->clock().SetTimeScale(0);
    t().SetLocalScale(Vec3(0));
    auto grow = Tween::Scale(t(), 1.1f, 0.3f).SetUpdate(true).OnComplete([&] { calls.push_back("grow"); });
    // Unlike grow, this tween never asks for unscaled time. It still finishes at time scale 0
    // because the sequence's own SetUpdate(true) governs the tweens inside it.
    auto settle = Tween::Scale(t(), 1.0f, 0.1f).OnComplete([&] { calls.push_back("settle"); });
    eng::Sequence seq;
    seq.Append(grow).Append(settle).AppendCallback([&] { calls.push_back("callback"); });
    seq.SetUpdate(true).OnComplete([&] { calls.push_back("done"); });

    // Two frames of 0.15 s end the 0.3 s grow exactly, and 0.1 s more ends settle at 0.4 s. The
    // appended callback and the sequence's completion then fire in that same frame, in that order.
    Frames(1, 0.15);
    EXPECT_GT(ScaleX(), 0.0f);
    EXPECT_LT(ScaleX(), 1.1f);
    Frames(1, 0.15);
    EXPECT_FLOAT_EQ(ScaleX(), 1.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"grow"}));
    Frames(1, 0.1);
    EXPECT_FLOAT_EQ(ScaleX(), 1.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"grow", "settle", "callback", "done"}));
    EXPECT_FALSE(seq.active());
}

TEST_F(TweenTest, ScaledTweenHoldsStillAtTimeScaleZero) {
    runtime->clock().SetTimeScale(0);
    auto scaled = Tween::LocalMove(t(), Vec3(10, 0, 0), 1.0f);
    Seconds(2, 0.1);
    EXPECT_FLOAT_EQ(t().localPosition().x, 0);
    EXPECT_TRUE(scaled.active());
    // The two paused seconds count for nothing. At time scale 2, half a second of frames gives the
    // full 1.0 s the tween needs.
    runtime->clock().SetTimeScale(2);
    Seconds(0.5, 0.1);
    EXPECT_FLOAT_EQ(t().localPosition().x, 10);
}

TEST_F(TweenTest, JoinAndInsertRunInParallel) {
    float alpha = 0;
    t().SetLocalScale(Vec3(0));
    eng::Sequence seq;
    // Join starts with the tween appended before it, and InsertCallback takes a time from the
    // start of the sequence. After 0.1 s the scale is at 0.1 / 0.4 = 0.25 and alpha at 0.1 / 0.2 =
    // 0.5. The duration is the longest track, 0.4 s, not the sum of 0.6 s.
    seq.Append(Tween::Scale(t(), 1.0f, 0.4f).SetEase(Ease::Linear))
        .Join(Tween::To([&] { return alpha; }, [&](float a) { alpha = a; }, 1.0f, 0.2f).SetEase(Ease::Linear))
        .InsertCallback(0.3f, [&] { calls.push_back("at 0.3"); });
    Frames(1, 0.1);
    EXPECT_NEAR(ScaleX(), 0.25f, 1e-5f);
    EXPECT_NEAR(alpha, 0.5f, 1e-5f);
    Frames(1, 0.1);
    EXPECT_FLOAT_EQ(alpha, 1.0f);
    EXPECT_TRUE(calls.empty());
    Frames(1, 0.1);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_NEAR(seq.duration(), 0.4f, 1e-6f);
}

TEST_F(TweenTest, TweenStartedInACallbackBeginsOnTheNextFrame) {
    Tween::LocalMove(t(), Vec3(1, 0, 0), 0.3f).OnComplete([&] {
        Tween::LocalMove(t(), Vec3(2, 0, 0), 0.1f).SetEase(Ease::Linear).OnComplete([&] { calls.push_back("second"); });
    });
    // The third frame completes the first move and creates the second. If the new tween were also
    // stepped in that frame, x would already be 2 here instead of 1.
    Frames(3, 0.1);
    EXPECT_FLOAT_EQ(t().localPosition().x, 1);
    Frames(1, 0.1);
    EXPECT_FLOAT_EQ(t().localPosition().x, 2);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(TweenTest, DelayHoldsTheStartValueUntilItPasses) {
    t().SetLocalPosition(Vec3(5, 0, 0));
    Tween::LocalMove(t(), Vec3(0), 0.2f).SetDelay(0.5f).SetEase(Ease::Linear);
    Frames(4, 0.1);
    EXPECT_FLOAT_EQ(t().localPosition().x, 5);
    t().SetLocalPosition({4, t().localPosition().y, t().localPosition().z});  // the start is read when the delay ends
    // These frames bring the time to 0.6 s, which is 0.1 s past the delay and half of the 0.2 s
    // move. From 4 to 0 that gives 2; a start value stored at creation would give 2.5.
    Frames(2, 0.1);
    EXPECT_NEAR(t().localPosition().x, 2, 1e-5f);
}

struct LoopCase {
    eng::LoopType type;
    // A count of -1 loops without end.
    int loops;
    std::vector<float> expected;  // value after each 0.5 s frame
    // Also decides the expected completions: none while the tween still runs, otherwise exactly
    // one for all loops together.
    bool endsActive;
};

class TweenLoops : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, FollowTheirLoopType) {
    auto p = GetParam();
    float v = 0;
    int completions = 0;
    auto tween = Tween::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f)
                     .SetEase(Ease::Linear)
                     .SetLoops(p.loops, p.type)
                     .OnComplete([&] { ++completions; });
    for (size_t i = 0; i < p.expected.size(); ++i) {
        Frames(1, 0.5);
        EXPECT_NEAR(v, p.expected[i], 1e-5f) << "frame " << i;
    }
    EXPECT_EQ(tween.active(), p.endsActive);
    EXPECT_EQ(completions, p.endsActive ? 0 : 1);
}

// A loop takes two frames. A frame that lands on the border between loops shows the start of the
// next one, so Restart reads 0 at 1.0 s and reaches 1 only at the end of its last loop. Two Yoyo
// loops end back at 0. The repeated last value in the finite cases checks that a finished tween
// leaves its value alone.
INSTANTIATE_TEST_SUITE_P(
    Types, TweenLoops,
    ::testing::Values(LoopCase{eng::LoopType::Restart, 2, {0.5f, 0.0f, 0.5f, 1.0f, 1.0f}, false},
                      LoopCase{eng::LoopType::Yoyo, 2, {0.5f, 1.0f, 0.5f, 0.0f, 0.0f}, false},
                      LoopCase{eng::LoopType::Yoyo, -1, {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f, 0.5f}, true}));

TEST_F(TweenTest, SequenceLoopsReplayItsCallbacks) {
    eng::Sequence seq;
    seq.Append(Tween::LocalMove(t(), Vec3(1, 0, 0), 0.5f)).AppendCallback([&] { calls.push_back("end"); });
    seq.SetLoops(3);
    // Three loops of 0.5 s fill the 1.5 s, and the callback at the end of the sequence fires once
    // in each.
    Seconds(1.5, 0.25);
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_FALSE(seq.active());
}

TEST_F(TweenTest, KillStopsWithoutCompletingAndCompleteJumpsToTheEnd) {
    auto killed = Tween::LocalMove(t(), Vec3(10, 0, 0), 1.0f).OnComplete([&] { calls.push_back("killed"); });
    Frames(1, 0.5);
    float at = t().localPosition().x;
    killed.Kill();
    Frames(2, 0.5);
    EXPECT_FLOAT_EQ(t().localPosition().x, at);
    EXPECT_TRUE(calls.empty());

    auto camera = Tween::Move(t(), Vec3(0, 7, 0), 2.0f).OnComplete([&] { calls.push_back("camera"); });
    // No frame has run since this tween was created, so both the jump to the end and the callback
    // happen inside Complete.
    camera.Complete();
    EXPECT_EQ(t().position(), Vec3(0, 7, 0));
    EXPECT_EQ(calls, (std::vector<std::string>{"camera"}));
    camera.Complete();  // once only
    Frames(3, 0.5);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(TweenTest, KillByTargetLeavesOtherTargetsRunning) {
    auto* other = eng::GameObject::Create("other");
    Tween::Scale(t(), 2.0f, 1.0f).OnComplete([&] { calls.push_back("scale"); });
    Tween::LocalMove(t(), Vec3(3, 0, 0), 1.0f);
    Tween::Scale(other->transform(), 2.0f, 1.0f);
    // Passing true completes each matching tween before removing it, hence the scale callback and
    // x at 3. The return value counts the tweens matched, so a repeated call finds 0.
    EXPECT_EQ(Tween::KillTarget(t(), true), 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"scale"}));
    EXPECT_FLOAT_EQ(t().localPosition().x, 3);
    EXPECT_EQ(Tween::KillTarget(t()), 0);
    EXPECT_EQ(eng::TweenManager::Current().activeCount(), 1);
}

TEST_F(TweenTest, TweenOnADestroyedObjectStopsQuietly) {
    eng::LogCapture log;
    auto lone = Tween::LocalMove(t(), Vec3(1, 0, 0), 1.0f).OnComplete([&] { calls.push_back("lone"); });
    auto* crate = eng::GameObject::Create("crate");
    eng::Sequence seq;
    // The sequence animates two objects, and only the crate is destroyed first. This shows that
    // losing one target ends the tweens of the others too.
    seq.Append(Tween::Scale(crate->transform(), 2.0f, 0.5f)).Join(Tween::Scale(t(), 2.0f, 1.0f).SetEase(Ease::Linear));
    seq.AppendCallback([&] { calls.push_back("callback"); }).OnComplete([&] { calls.push_back("seq"); });
    Frames(1, 0.25);
    eng::GameObject::Destroy(crate);  // the sequence goes with it, its other tween too
    Frames(1, 0.25);
    EXPECT_FALSE(seq.active());
    // The scale went from 1 to 1.25 in the first 0.25 s and stayed there, as the joined tween
    // stopped with its sequence. Running on, it would be at 1.5.
    EXPECT_NEAR(ScaleX(), 1.25f, 1e-5f);
    eng::GameObject::Destroy(object);
    Frames(4, 0.25);
    EXPECT_FALSE(lone.active());
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(log.ErrorCount(), 0);
    lone.Complete();  // a dead target is not touched
    EXPECT_TRUE(calls.empty());
}

TEST_F(TweenTest, ThrowingCallbackIsLoggedAndOthersGoOn) {
    eng::LogCapture log;
    eng::Log::SetEcho(false);
    // Created ahead of the healthy tween, which must still reach 1 in the same frame. The single
    // logged error is the thrown one, so the null setter adds none of its own.
    Tween::Value(0, 1, 0.1f, nullptr).OnComplete([] { throw std::runtime_error("boom"); });
    float v = 0;
    Tween::Value(0, 1, 0.1f, [&](float x) { v = x; });
    Frames(1, 0.1);
    eng::Log::SetEcho(true);
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(log.Contains("Exception in tween: boom"));
    EXPECT_FLOAT_EQ(v, 1);
}

TEST_F(TweenTest, CatmullRomPathPassesThroughEveryWaypoint) {
    std::vector<Vec3> points{{2, -7, 100}, {0, -10, 100}, {2, -12, 100}, {-2, -9, 100}, {1, -10, 100}};
    t().SetPosition(Vec3(4, -10, 100));
    // The path starts at the object's current position, which is not among the points.
    Tween::Path(t(), points, 4.0f, eng::PathType::CatmullRom).SetEase(Ease::InOutQuad);
    // Starts far above any real distance so that the first sample replaces it. Frames rarely land
    // exactly on a waypoint, so the test keeps the closest approach and allows 0.05; only the last
    // point must match exactly.
    std::vector<float> nearest(points.size(), 1e9f);
    for (int i = 0; i < 400; ++i) {
        Frames(1, 0.01);
        Vec3 p = t().position();
        for (size_t k = 0; k < points.size(); ++k) nearest[k] = std::min(nearest[k], glm::distance(p, points[k]));
    }
    for (size_t k = 0; k < points.size(); ++k) EXPECT_LT(nearest[k], 0.05f) << "waypoint " << k;
    EXPECT_EQ(t().position(), points.back());
}

TEST(TweenPath, CatmullRomCurvesWhereLinearKeepsToTheChords) {
    std::vector<Vec3> points{{0, 0, 0}, {1, 1, 0}, {2, 0, 0}};
    eng::TweenPath linear(points, eng::PathType::Linear, 10);
    eng::TweenPath curve(points, eng::PathType::CatmullRom, 10);
    EXPECT_NEAR(glm::distance(linear.At(0.25f), Vec3(0.5f, 0.5f, 0)), 0, 1e-5f);
    Vec3 c = curve.At(0.25f);
    EXPECT_GT(std::abs(c.y - c.x), 0.02f);                            // off the line y = x
    EXPECT_NEAR(glm::distance(curve.At(0.5f), points[1]), 0, 1e-4f);  // symmetric: the middle point
    EXPECT_GT(curve.length(), linear.length());
}

TEST_F(TweenTest, LinearPathWalksAtAnEvenSpeed) {
    // The legs are 3 and 1 units long, so 4 s means one unit a second and the corner is reached
    // after 3 s. Sharing the time equally between the legs would put y at 0.5 by then.
    Tween::Path(t(), {{3, 0, 0}, {3, 1, 0}}, 4.0f).SetEase(Ease::Linear);
    Frames(3, 1.0);  // 3 of 4 units
    EXPECT_NEAR(t().position().x, 3, 1e-5f);
    EXPECT_NEAR(t().position().y, 0, 1e-5f);
    Frames(1, 1.0);
    EXPECT_EQ(t().position(), Vec3(3, 1, 0));
}

TEST_F(TweenTest, RotateTakesTheShortestWay) {
    t().SetEulerAngles(Vec3(0, 350, 0));
    Tween::Rotate(t(), Vec3(0, 10, 0), 1.0f).SetEase(Ease::Linear);
    Frames(1, 0.5);
    Vec3 forward = t().forward();
    EXPECT_NEAR(forward.x, 0, 1e-4f);  // half way is 0 degrees, not 180
    EXPECT_GT(forward.z, 0.99f);
    Frames(1, 0.5);
    // Undoes the target rotation and measures what is left, since one orientation can be written
    // with different Euler angles.
    EXPECT_NEAR(glm::degrees(glm::angle(t().rotation() * glm::inverse(eng::Quat(glm::radians(Vec3(0, 10, 0)))))), 0,
                0.01f);
}

// What a UI module does for fades, colours and fills: a getter and setter on its component,
// the component as target and link.
struct Tinted : eng::Component {
    eng::Vec4 colour{1, 1, 1, 0};
};

// The getter and setter hold a reference to the component, so the tween must not run after the
// component is gone; the link ties it to that lifetime. The target is what KillTarget looks up.
eng::Tween Colour(Tinted& image, eng::Vec4 to, float duration) {
    return Tween::To([&image] { return image.colour; }, [&image](const eng::Vec4& c) { image.colour = c; }, to,
                     duration)
        .SetTarget(&image)
        .SetLink(&image);
}

TEST_F(TweenTest, ComponentTweensKillByTheirComponentAndStopWithIt) {
    auto* image = object->AddComponent<Tinted>();
    Colour(*image, {0, 0, 0, 0.6f}, 1.0f).SetEase(Ease::Linear);
    Tween::Scale(t(), 2.0f, 1.0f);
    Frames(1, 0.5);
    EXPECT_NEAR(image->colour.a, 0.3f, 1e-5f);
    EXPECT_NEAR(image->colour.r, 0.5f, 1e-5f);
    // Matches by component, so the scale tween is not counted although its transform belongs to
    // the same object. Completing moves alpha from 0.3 straight to 0.6.
    EXPECT_EQ(Tween::KillTarget(image, true), 1);
    EXPECT_FLOAT_EQ(image->colour.a, 0.6f);
    EXPECT_EQ(eng::TweenManager::Current().activeCount(), 1);  // the transform's tween runs on

    auto fade = Colour(*image, {0, 0, 0, 0}, 1.0f);
    object->DestroyComponent(image);
    // Only half of the fade's duration, so it is inactive because its component was destroyed, not
    // because it ran out.
    Frames(1, 0.5);
    EXPECT_FALSE(fade.active());
}

TEST_F(TweenTest, ValueTweenReportsEveryStep) {
    std::vector<float> values;
    Tween::Value(100, 200, 0.3f, [&](float v) { values.push_back(v); }).SetEase(Ease::Linear);
    // The setter runs once a frame with about 133.3, 166.7 and 200. The start value 100 is not
    // reported, and the fourth frame adds nothing because the tween has ended.
    Frames(4, 0.1);
    ASSERT_EQ(values.size(), 3u);
    EXPECT_NEAR(values[0], 133.333f, 1e-3f);
    EXPECT_FLOAT_EQ(values[2], 200);
}

}  // namespace
