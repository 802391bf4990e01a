#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "framework/core/Singleton.h"

// A fresh engine runtime with a fake wall clock and no singletons left from other tests.
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        SingletonRegistry::ResetAll();
        runtime = std::make_unique<eng::Runtime>();
        auto clock = std::make_unique<eng::FakeWallClock>(1'800'000'000.0);
        wall = clock.get();
        runtime->SetWallClock(std::move(clock));
    }
    void TearDown() override {
        runtime.reset();
        SingletonRegistry::ResetAll();
    }
    // Runs frames of a fixed step.
    void Frames(int count, double step = 1.0 / 60) {
        for (int i = 0; i < count; ++i) runtime->Frame(step);
    }
    void Seconds(double seconds, double step = 1.0 / 60) {
        int n = static_cast<int>(seconds / step + 0.5);
        Frames(n, step);
    }

    std::unique_ptr<eng::Runtime> runtime;
    eng::FakeWallClock* wall = nullptr;
};
