#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/net/HttpClient.h"
#include "framework/startup/CoDelegator.h"
#include "platform/PlatformManager.h"
#include "platform/ads/GameTip.h"
#include "platform/config/PlatformConfig.h"
#include "platform/remote/RemoteConfig.h"
#include "support/EngineFixture.h"

// Records the game-wide toasts.
class FakeGameTip : public GameTip {
public:
    void ShowTip(const std::string& key) override { shown.push_back(key); }
    void ShowTipWithWindow(const std::string& windowName, const std::string& key) override {
        raisedBy.push_back(windowName);
        shown.push_back(key);
    }
    std::vector<std::string> shown;
    std::vector<std::string> raisedBy;  // the windows named by toasts raised with a window
};

// An adapter whose rewarded videos answer when the test says so.
class HeldVideoAdapter : public AdapterBase {
public:
    void showVideo(AdResultCallback cb) override { pending.push_back(std::move(cb)); }
    // Answers the oldest request first; at least one must be pending. The callback leaves the list
    // before it runs, so it can ask for another video without disturbing the erase. Code 0 sends
    // "done", any other code "closed".
    void Answer(int code) {
        auto cb = std::move(pending.front());
        pending.erase(pending.begin());
        cb(code, code == 0 ? "done" : "closed");
    }
    bool needPrivacyAgreement() override { return needAgreement; }
    std::string getLaunchOptions() override { return launchOptions; }
    // Unlike videos, banners answer at once, with bannerWorks as the result.
    void showBanner(std::function<void(bool)> done) override {
        ++bannerRequests;
        if (done) done(bannerWorks);
    }

    std::vector<AdResultCallback> pending;
    bool needAgreement = true;
    bool bannerWorks = true;
    int bannerRequests = 0;
    std::string launchOptions = "{'key':'value'}";
};

// The engine fixture plus a product record, a toast recorder and helpers to run routines.
class PlatformFixture : public EngineFixture {
protected:
    void SetUp() override {
        // Runs first because it creates the runtime used below.
        EngineFixture::SetUp();
        auto record = std::make_unique<PlatformConfig>();
        record->ProjectName = "蛋厂";
        record->PackageName = "com.test.egg";
        record->VersionName = "1.0.1";
        record->OperatingCompany = "Co";
        record->OperatingCompanyEmail = "a@b.c";
        record->OperatingCompanyAddr = "Street 1";
        PlatformConfig::Reset(std::move(record));
        auto tip = std::make_shared<FakeGameTip>();
        // A plain pointer for the tests to read; it is good only while the runtime holds the
        // recorder.
        tips = tip.get();
        runtime->Set<GameTip>(tip);
        auto& http = eng::HttpClient::Of(*runtime).options();
        // One second each, well under the 5 seconds PumpUntil waits by default, so a request that
        // times out can still report back within the wait.
        http.connectTimeoutMs = 1000;
        http.totalTimeoutMs = 1000;
    }
    void TearDown() override {
        // The runtime goes first, so the product record is still there while it shuts down.
        EngineFixture::TearDown();
        PlatformConfig::Reset();
    }
    // Frames until the condition holds, with a real-time cap for network waits.
    bool PumpUntil(const std::function<bool()>& done, double realSeconds = 5) {
        // The cap uses real time, not the fake wall clock. Each round plays 1/60 s of game time
        // and sleeps at least 1 ms, so 5 real seconds can play up to about 5000 frames, or 83 game
        // seconds.
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // False means the time ran out; the routine is not stopped here.
    bool RunToEnd(eng::Routine routine, double realSeconds = 5) {
        auto handle = CoDelegator::StartRoutine(std::move(routine));
        return PumpUntil([&] { return handle->done; }, realSeconds);
    }
    HeldVideoAdapter& UseHeldAdapter() {
        auto adapter = std::make_unique<HeldVideoAdapter>();
        auto* raw = adapter.get();
        // Ownership moves to the manager, so the returned reference lasts only as long as it keeps
        // this adapter.
        PlatformManager::Instance().SetAdapter(std::move(adapter));
        return *raw;
    }

    FakeGameTip* tips = nullptr;
};
