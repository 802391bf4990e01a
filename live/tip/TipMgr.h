/*
 * Declares the singleton that holds the tip groups and answers whether another bubble may appear.
 * The groups are direct members, so they exist before the constructor body hooks up their count
 * callbacks, and they are destroyed with the manager.
 */
#pragma once
#include "framework/bus/BroadcastCallBack.h"
#include "framework/core/Singleton.h"
#include "live/tip/TipChest.h"
#include "live/tip/TipGift.h"
#include "live/tip/TipGroup.h"
#include "live/tip/TipGuide.h"
#include "live/tip/TipIAPPush.h"
#include "live/tip/TipManager.h"
#include "live/tip/TipNews.h"

// The tip groups: gates them each frame and keeps the total of bubbles on show under the cap.
class TipMgr : public Singleton<TipMgr> {
public:
    static constexpr const char* CAN_SHOW_TIP_KEY = "CanShowTip";
    static constexpr int MaxShowCount = 6;

    TipMgr();
    void Init();
    void m_Update();

    bool CanShowTip() const { return m_canShowTip; }
    void SetCanShowTip(bool value);
    // With the cap at 6, a total of 5 leaves room for one more and a total of 6 does not.
    bool CanShowNewTip() const { return curShowCount < MaxShowCount; }
    // News gives way to gifts and guides alone; manager, chest and IAP push tips do not hold it
    // back.
    bool CanShowNews() const { return tipGift.curShowCount == 0 && tipGuide.curShowCount == 0; }

    TipChestInfo* GetChestInfo(int level) { return tipChest.GetInfo(level); }
    TipManagerInfo* GetManagerTip(TipManagerType type) { return tipManager.GetInfo(type); }

    TipGift tipGift;
    TipGuide tipGuide;
    TipNews tipNews;
    TipManager tipManager;
    TipChest tipChest;
    TipIAPPush tipIAPPush;
    bool m_canShowTip = false;
    int curShowCount = 0;

private:
    void RecountShow();
    bool GatesOpen() const;

    void OnReborn(const Payload& payload);
    void OnChallenge(const Payload& payload);
};
