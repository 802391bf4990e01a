/*
 * Builds the two manager offers and passes updates and challenge events on to them.
 */
#include "live/tip/TipManager.h"

void TipManager::InitDic() {
    for (TipManagerType type : {TipManagerType::Advanced, TipManagerType::Mystery}) {
        auto tip = std::make_unique<TipManagerInfo>();
        TipManagerInfo* raw = tip.get();
        // Listed before Init, because Init restores the saved state and may count the offer or
        // announce that it is hidden at once.
        infoList.push_back(std::move(tip));
        raw->Init(this, TipType::Manager, type);
    }
}

void TipManager::m_Update() {
    // Runs without a check of the show count, so shown and cooling offers keep their time.
    for (auto& tip : infoList) tip->m_Update();
}

TipManagerInfo* TipManager::GetInfo(TipManagerType type) {
    for (auto& tip : infoList) {
        auto* info = static_cast<TipManagerInfo*>(tip.get());
        if (info->managerType == type) return info;
    }
    return nullptr;
}

void TipManager::AddChallengeValue(TipManagerChallengeTarget target, double value) {
    TipManagerInfo* mystery = GetInfo(TipManagerType::Mystery);
    if (mystery && mystery->State() == TipManagerState::Show) mystery->AddChallengeValue(target, value);
}
