/*
 * Declares the gate that decides which features the player can use, driven by bus messages and a
 * single saved mark.
 */
#pragma once
#include "economy/FeaturesType.h"
#include "framework/bus/Send.h"
#include "framework/core/Singleton.h"

class FactoryInfo;

// One high-water mark over the features, raised by progress in factory 1.
class FeaturesLimitMgr : public Singleton<FeaturesLimitMgr> {
public:
    static constexpr const char* FEATURES_OPEN_ID_KEY = "FeaturesOpenID";

    void Init();
    void Clear();
    bool IsFeaturesOpen(FeaturesType type) const;
    void CheckFeature(FeaturesType type, bool sendMsg);
    void OpenFeatures(FeaturesType type);
    void CheckAll();

    int FeaturesOpenID() const { return m_featuresOpenID; }
    // Stores and saves any value as given, even one below the current mark.
    void SetFeaturesOpenID(int value);

    int m_featuresOpenID = 0;
    // Borrowed from FactoryMgr in Init; while it is null the floor checks do nothing.
    FactoryInfo* factoryInfo = nullptr;

private:
    void CheckFloorLevel();
    void CheckFloorUnlock();
    bool FloorUnlocked(int floorID) const;
    void OnCoinChange(const Payload&);
    void OnGoldChange(const Payload&);
    void OnFloorUnlock(const Payload&);
    void OnFloorUpgrade(const Payload&);
    void OnWorldChange(const Payload&);
};
