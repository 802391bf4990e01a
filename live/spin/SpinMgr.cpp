/*
 * Builds the wheel's slices from the table, keeps the saved spin counters and makes both weighted
 * draws. Init has to run before a draw, since it fills the slices and the two weight totals. The
 * setters write through to the local save at once.
 */
#include "live/spin/SpinMgr.h"

#include "framework/refdata/RefSpin.h"
#include "framework/save/LocalSave.h"
#include "framework/util/ToolMgr.h"
#include "framework/window/WindowMgr.h"
#include "live/spin/SpinWindow.h"

void SpinMgr::Init() {
    m_spinCount = LocalSave::GetInt(SPIN_COUNT_KEY, 0);
    m_freeCount = LocalSave::GetInt(FREE_COUNT_KEY, 0);
    InitDic();
}

void SpinMgr::InitDic() {
    // Destroys the old slices, so pointers from GetSpinInfo do not outlive a rebuild.
    infoList.clear();
    totalProbability = 0;
    for (const RefSpin* row : RefSpin::GetList()) {
        infoList.push_back(std::make_unique<SpinInfo>(row));
        totalProbability += row->Probability;
    }
    totalSurgeProb = 0;
    for (const auto& [mul, weight] : surgeProbDic) totalSurgeProb += weight;
}

void SpinMgr::SetFreeCount(int value) {
    m_freeCount = value;
    LocalSave::SetInt(FREE_COUNT_KEY, value);
}

void SpinMgr::SetSpinCount(int value) {
    m_spinCount = value;
    LocalSave::SetInt(SPIN_COUNT_KEY, value);
}

int SpinMgr::GetSpinIndex() {
    SetSpinCount(m_spinCount + 1);
    if (infoList.empty()) return 0;
    int r = ToolMgr::Instance().RangeWithMax(1, totalProbability);
    int sum = 0;
    for (const auto& info : infoList) {
        sum += info->refSpin->Probability;
        // With weights 10, 20 and 30, an r of 10 picks the first slice and 11 the second.
        if (r <= sum) return info->refSpin->Index;
    }
    return infoList.back()->refSpin->Index;
}

SpinInfo* SpinMgr::GetSpinInfo(int index) {
    for (const auto& info : infoList) {
        if (info->refSpin->Index == index) return info.get();
    }
    return nullptr;
}

float SpinMgr::GetSurgeSpinMul() const {
    int r = eng::Runtime::Current().random().Range(0, totalSurgeProb);
    int sum = 0;
    float mul = 1;
    for (const auto& [value, weight] : surgeProbDic) {
        // The test precedes the addition, so mul is the entry whose range holds r. The weights
        // total 185: 0 to 9 gives 4, 10 to 29 gives 3.
        if (sum > r) break;
        sum += weight;
        mul = value;
    }
    return mul;
}

void SpinMgr::OpenSpinWindow() { WindowMgr::Instance().OpenWindow("SpinWindow"); }
