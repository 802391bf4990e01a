#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "framework/core/SceneSingleton.h"
#include "live/spin/SpinInfo.h"

// The lucky wheel's slices and free spins, the slice draw by weight and the surge draw.
class SpinMgr : public SceneSingleton<SpinMgr> {
public:
    static constexpr const char* SPIN_COUNT_KEY = "SpinCount";
    static constexpr const char* FREE_COUNT_KEY = "SPIN_FREE_COUNT";

    void Init();
    int FreeCount() const { return m_freeCount; }
    void SetFreeCount(int value);
    int SpinCount() const { return m_spinCount; }
    void SetSpinCount(int value);
    // Draws a slice by weight and counts the spin; 0 without slices.
    int GetSpinIndex();
    SpinInfo* GetSpinInfo(int index);
    float GetSurgeSpinMul() const;
    // The lucky wheel window; the entry point of every opener (main screen, tips, rewards).
    static void OpenSpinWindow();

    std::vector<std::unique_ptr<SpinInfo>> infoList;
    int totalProbability = 0;
    int totalSurgeProb = 0;
    std::vector<std::pair<float, int>> surgeProbDic{{4.0f, 10}, {3.0f, 20}, {2.5f, 30},
                                                    {2.0f, 35}, {1.5f, 40}, {1.0f, 50}};

private:
    void InitDic();
    int m_spinCount = 0;
    int m_freeCount = 0;
};
