#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "framework/bus/PayloadRead.h"
#include "framework/bus/Send.h"
#include "framework/flags/JsonMgr.h"
#include "framework/save/LocalSave.h"
#include "framework/window/WindowMgr.h"
#include "live/tip/TipMgr.h"
#include "tests/economy/ProgressionFixture.h"

// Records the tips the bubble panel is asked to show and hide.
struct TipRecorder {
    std::vector<TipInfo*> shown, hidden;
    void OnShow(const Payload& p) { shown.push_back(PayloadValue<TipInfo*>(p, 0, "ShowTip", nullptr)); }
    void OnHide(const Payload& p) { hidden.push_back(PayloadValue<TipInfo*>(p, 0, "HideTip", nullptr)); }
};

// A started game with income, factory 1 stepped up (the manager-card feature on) and every
// feature open unless a test closes them.
class TipFixture : public ProgressionFixture {
protected:
    void SetUp() override {
        ProgressionFixture::SetUp();
        LoadCards();
        LoadTipTables();
        Begin();
        AfterLaunch();
    }
    // The progression cards plus one card of the mystery offer's pool.
    static void LoadCards() {
        RefDataMgr::Instance().LoadTableText<RefManagerCard>(
            Table("Index\tName\tIconStr\tRarity\tSkills\tTargetCount\tIAPGet\tProb",
                  "1\tM1\tm\tCommon\t1\t0\t0\t10\n2\tM2\tm\tCommon\t2\t1\t0\t10\n3\tM3\tm\tCommon\t4\t0\t0\t10\n"
                  "4\tM4\tm\tRare\t3\t0\t1\t10\n5\tM5\tm\tRare\t3\t0\t2\t10\n"));
    }
    void Begin(bool featuresOpen = true) {
        JsonMgr::Instance().jsonInfo.features_limit_enable = !featuresOpen;
        StartGame();
        Factory(1).SetFactoryStep(1);
        Send::RegisterMsg(SendType::ShowTip, BroadcastCallBack::Of<&TipRecorder::OnShow>(&rec));
        Send::RegisterMsg(SendType::HideTip, BroadcastCallBack::Of<&TipRecorder::OnHide>(&rec));
    }
    void Relaunch(double awaySeconds, bool featuresOpen = true) {
        SaveOnFocusLoss();
        SingletonRegistry::ResetAll();
        wall->Advance(awaySeconds);
        LoadTables();
        LoadProgressTables();
        LoadCards();
        LoadTipTables();
        rec = {};
        Begin(featuresOpen);
        AfterLaunch();
    }
    // Tables the tip groups are built from, loaded before every launch.
    virtual void LoadTipTables() {}
    // Called after every launch of the game.
    virtual void AfterLaunch() {}
    // Seconds of play in frames of 0.5 s, income kept above zero.
    void Play(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5); ++i) {
            FactoryMgr::Instance().secondIncome = 10;
            Tick();
        }
    }
    // Plays until the offer goes on show, at most maxSeconds.
    bool PlayUntilShown(TipManagerType type, double maxSeconds) {
        for (double t = 0; t < maxSeconds; t += kStep) {
            Play(kStep);
            if (Offer(type).State() == TipManagerState::Show) return true;
        }
        return false;
    }
    // Puts plain tips of the guide group on show until the total reaches count.
    void FillGuide(int count) {
        TipMgr& tips = TipMgr::Instance();
        while (tips.curShowCount < count) {
            auto tip = std::make_unique<TipInfo>();
            tip->Init(&tips.tipGuide, TipType::Guide);
            tip->Use();
            tips.tipGuide.infoList.push_back(std::move(tip));
        }
    }
    static TipMgr& Tips() { return TipMgr::Instance(); }
    static TipManagerInfo& Offer(TipManagerType type) { return *Tips().tipManager.GetInfo(type); }

    TipRecorder rec;
};

