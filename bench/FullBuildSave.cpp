/*
 * Produces a save folder by playing the real game on a fake clock, forcing everything to full
 * build and then dropping focus as the last step. Shared wraps this in a static object, so the
 * work is done once per process.
 */
#include "bench/FullBuildSave.h"

#include <unistd.h>

#include "economy/BoostMgr.h"
#include "economy/FactoryMgr.h"
#include "economy/WorldMgr.h"
#include "engine/runtime/Runtime.h"
#include "engine/store/SqlitePrefStore.h"
#include "framework/bus/Send.h"
#include "framework/core/Singleton.h"
#include "framework/startup/FirstScene.h"

namespace fs = std::filesystem;

void FullBuildSave::BuildFully() {
    for (WorldInfo* w : WorldMgr::Instance().GetWorldList()) w->SetWorldUnlock(true);
    for (FactoryInfo* f : FactoryMgr::Instance().factoryList) f->MaxCurFactory();
    FactoryMgr::Instance().CheckSecondIncome();
    BoostMgr::Instance().AddBoost(1, true, true);
    Send::SendMsg(SendType::OpenBoost, {1e9});
}

void FullBuildSave::Write(const fs::path& dir) {
    fs::remove_all(dir);
    SingletonRegistry::ResetAll();
    {
        // The inner scope ends the runtime, and with it the store, before the singletons are
        // reset.
        eng::Runtime runtime;
        runtime.SetWallClock(std::make_unique<eng::FakeWallClock>(kNow));
        runtime.SetStore(eng::SqlitePrefStore::Open(dir));
        runtime.store().SetInt("agreeUserAgreement", 1);
        LoadFirstScene();
        // Ten simulated seconds let the game reach its main screen before the managers are
        // changed.
        for (int i = 0; i < 10 * 60; ++i) runtime.Frame(1.0 / 60);
        BuildFully();
        runtime.Frame(1.0 / 60);
        runtime.SetFocus(false);
    }
    SingletonRegistry::ResetAll();
}

namespace {

struct TempSave {
    TempSave() { FullBuildSave::Write(dir); }
    ~TempSave() {
        // The error code overload keeps a failed removal from throwing out of a destructor.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // Initialised before the constructor body, so Write gets a ready path; the process id keeps
    // parallel runs apart.
    const fs::path dir = fs::temp_directory_path() / ("eggfactory-fullbuild-" + std::to_string(::getpid()));
};

}  // namespace

const fs::path& FullBuildSave::Shared() {
    static const TempSave save;
    return save.dir;
}
