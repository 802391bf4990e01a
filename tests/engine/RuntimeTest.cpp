/*
 * Registers callbacks on the runtime's frame phases and checks the order they run in, also when a
 * callback changes the list it is being run from. The callbacks append to a shared list of names,
 * which is compared after whole frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/EngineFixture.h"

namespace {

using Phase = eng::Runtime::Phase;

class RuntimeTest : public EngineFixture {
protected:
    std::vector<std::string> ran;
};

TEST_F(RuntimeTest, FrameHooksRunInTheirPhaseInTheOrderAdded) {
    runtime->AddFrameHook(Phase::EndOfFrame, [this] { ran.push_back("end"); });
    runtime->AddFrameHook(Phase::BeforeUpdate, [this] { ran.push_back("before 1"); });
    runtime->AddFrameHook(Phase::AfterLateUpdate, [this] { ran.push_back("late"); });
    runtime->AddFrameHook(Phase::BeforeUpdate, [this] { ran.push_back("before 2"); });
    // With drawing off the Render phase is skipped, so its hook must leave no entry in the list.
    runtime->SetDrawing(false);
    runtime->AddFrameHook(Phase::Render, [this] { ran.push_back("render"); });
    Frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"before 1", "before 2", "late", "end"}));
}

// A hook that removes a later hook and adds one: the phase's run goes on over the hooks it
// started with, and the changes hold from its next run.
TEST_F(RuntimeTest, HooksChangedByAHookTakeEffectFromThePhasesNextRun) {
    // Captured by reference, because the first hook is registered before the second one's id
    // exists; the id is filled in before any frame runs.
    int removed = 0;
    bool changed = false;
    runtime->AddFrameHook(Phase::AfterRoutines, [&] {
        ran.push_back("first");
        // Limits the change to the first frame; without it every later frame would add one more
        // hook.
        if (changed) return;
        changed = true;
        runtime->RemoveFrameHook(removed);
        runtime->AddFrameHook(Phase::AfterRoutines, [this] { ran.push_back("added"); });
    });
    removed = runtime->AddFrameHook(Phase::AfterRoutines, [this] { ran.push_back("removed"); });
    Frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "removed"}));
    ran.clear();
    Frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "added"}));
}

TEST_F(RuntimeTest, AHookRemovingItselfRunsToItsEndAndNotAgain) {
    int id = 0, runs = 0;
    std::string kept = "captured";
    // The id is assigned after the lambda is built, so it is captured by reference, while kept is
    // a copy stored in the closure and read after the removal.
    id = runtime->AddFrameHook(Phase::EndOfFrame, [&, kept] {
        runtime->RemoveFrameHook(id);
        ++runs;
        ran.push_back(kept);  // its captures live until it returns
    });
    Frames(3);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(ran, (std::vector<std::string>{"captured"}));
}

}  // namespace
