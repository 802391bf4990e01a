#include <gtest/gtest.h>

#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "support/EngineFixture.h"

namespace {

class RoutineTest : public EngineFixture {
protected:
    eng::Component* Host() {
        auto* object = eng::GameObject::Create("host");
        return object->AddComponent<eng::Component>();
    }
    std::vector<std::string> steps;
};

eng::Routine Waiter(std::vector<std::string>& steps) {
    steps.push_back("start");
    co_await eng::NextFrame{};
    steps.push_back("frame");
    co_await eng::WaitSeconds{1.0f};
    steps.push_back("second");
}

TEST_F(RoutineTest, RunsToFirstWaitAtOnceThenResumesOnLaterFrames) {
    auto* host = Host();
    auto handle = host->StartRoutine(Waiter(steps));
    EXPECT_EQ(steps, (std::vector<std::string>{"start"}));
    Frames(1, 0.5);
    EXPECT_EQ(steps.size(), 2u);
    Frames(1, 0.5);
    EXPECT_EQ(steps.size(), 2u);
    Frames(1, 0.5);  // one second after the wait began
    EXPECT_EQ(steps.back(), "second");
    EXPECT_TRUE(handle->done);
}

eng::Routine Child(std::vector<std::string>& steps) {
    co_await eng::WaitSeconds{0.5f};
    steps.push_back("child");
}

eng::Routine Parent(std::vector<std::string>& steps, bool& flag) {
    co_await Child(steps);
    steps.push_back("parent");
    co_await eng::WaitUntil{[&flag] { return flag; }};
    steps.push_back("flag");
}

TEST_F(RoutineTest, AwaitsChildRoutinesAndPredicates) {
    auto* host = Host();
    bool flag = false;
    host->StartRoutine(Parent(steps, flag));
    Frames(3, 0.25);
    EXPECT_EQ(steps, (std::vector<std::string>{"child", "parent"}));
    Frames(5, 0.25);
    EXPECT_EQ(steps.size(), 2u);
    flag = true;
    Frames(1, 0.25);
    EXPECT_EQ(steps.back(), "flag");
}

eng::Routine Forever(int& ticks) {
    for (;;) {
        ++ticks;
        co_await eng::NextFrame{};
    }
}

TEST_F(RoutineTest, StopsByHandleByNameAndWithItsHost) {
    auto* host = Host();
    int a = 0, b = 0, c = 0;
    auto ha = host->StartRoutine(Forever(a), "a");
    host->StartRoutine(Forever(b), "b");
    host->StartRoutine(Forever(c), "c");
    Frames(2);
    host->StopRoutine(ha);
    host->StopRoutine("b");
    Frames(2);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 3);
    EXPECT_EQ(c, 5);
    host->gameObject()->SetActive(false);  // inactive hosts do not step
    Frames(2);
    EXPECT_EQ(c, 5);
    eng::GameObject::Destroy(host->gameObject());
    Frames(1);
    EXPECT_EQ(c, 5);
}

eng::Routine StopsAll(eng::Component& host, std::vector<std::string>& steps, int& ticks) {
    co_await eng::NextFrame{};
    steps.push_back("stopping");
    host.StopAllRoutines();
    host.StartRoutine(Forever(ticks), "after");
    steps.push_back("to its wait");  // a routine stopped in its own step runs on to its next wait
    co_await eng::NextFrame{};
    steps.push_back("resumed");
}

// A routine that stops every routine of its host, itself included, from inside its step:
// the ones after it in the list do not run, and the one it starts runs first at once, then
// on the next step only.
TEST_F(RoutineTest, ARoutineStoppingItsHostsRoutinesEndsThemAndWhatItStartsWaits) {
    auto* host = Host();
    int before = 0, after = 0, started = 0;
    host->StartRoutine(Forever(before), "before");
    host->StartRoutine(StopsAll(*host, steps, started), "stopper");
    host->StartRoutine(Forever(after), "after");
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 1);
    Frames(1);
    EXPECT_EQ(before, 2);  // stepped before the stop
    EXPECT_EQ(after, 1);   // stopped before its turn
    EXPECT_EQ(started, 1);
    EXPECT_EQ(host->RoutineCount(), 1u);
    Frames(2);
    EXPECT_EQ(before, 2);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(started, 3);
    EXPECT_EQ(steps, (std::vector<std::string>{"stopping", "to its wait"}));
}

eng::Routine Thrower(std::vector<std::string>& steps) {
    co_await eng::NextFrame{};
    steps.push_back("before");
    throw std::runtime_error("boom");
}

TEST_F(RoutineTest, AFailingRoutineIsLoggedAndEnds) {
    eng::LogCapture log;
    auto* host = Host();
    auto h = host->StartRoutine(Thrower(steps), "thrower");
    Frames(2);
    EXPECT_TRUE(h->done);
    EXPECT_TRUE(log.Contains("boom"));
}

}  // namespace

namespace {

eng::Routine OwningWait(int& resumed) {
    auto owned = std::make_shared<int>(7);
    // A condition that owns what it reads: the awaited temporary must be destroyed exactly once.
    co_await eng::WaitUntil{[owned] { return *owned == 7; }};
    for (int i = 0; i < 2; ++i) {
        std::string local = "step" + std::to_string(i);
        co_await eng::NextFrame{};
        resumed += static_cast<int>(local.size());
    }
}

class RoutineOwnershipTest : public EngineFixture {};

TEST_F(RoutineOwnershipTest, ConditionsAndLocalsThatOwnMemorySurviveTheirWaits) {
    auto* host = eng::GameObject::Create("host")->AddComponent<eng::Component>();
    int resumed = 0;
    auto handle = host->StartRoutine(OwningWait(resumed));
    Frames(5);
    EXPECT_TRUE(handle->done);
    EXPECT_EQ(resumed, 10);
}

}  // namespace
