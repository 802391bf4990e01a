/*
 * Writes the remaining count into the label on enabling and whenever the count message arrives.
 * Free spins come first; otherwise the text is built from the cap and the count used.
 */
#include "framework/views/RewardCountProxy.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/util/Util.h"
#include "live/notads/NotAdsMgr.h"
#include "live/spin/SpinMgr.h"
#include "platform/ads/TavoAdMgr.h"

void RewardCountProxy::Awake() {
    txtPlus = gameObject()->GetComponent<eng::Text>();
    gameObject()->SetActive(true);
}

void RewardCountProxy::OnEnable() {
    Refresh();
    Send::RegisterMsg(SendType::RewadPlusCountChange, BroadcastCallBack::Of<&RewardCountProxy::OnCountChange>(this));
}

void RewardCountProxy::OnDisable() {
    Send::UnregisterMsg(SendType::RewadPlusCountChange,
                        BroadcastCallBack::Of<&RewardCountProxy::OnCountChange>(this));
}

void RewardCountProxy::OnCountChange(const Payload&) { Refresh(); }

void RewardCountProxy::Refresh() {
    int freeSpins = adType == ADType::Spin ? SpinMgr::Instance().FreeCount() : 0;
    // With free spins left, their number alone is shown and the cap is not looked at.
    if (freeSpins > 0) {
        Util::SetText(txtPlus, "number of free {0}", {std::to_string(freeSpins)});
        return;
    }
    constexpr int cap = NotAdsMgr::MaxRewardPlusCount;
    // With a cap of 5 and 2 used the text value is "3/5".
    int remaining = cap - NotAdsMgr::Instance().GetRewardPlusCount(adType);
    bool skipped = TavoAdMgr::Instance().removeADType == RemoveADType::Plus || NotAdsMgr::Instance().CanSkipAD();
    std::string count = std::to_string(remaining) + "/" + std::to_string(cap);
    // Skipped ads change only the wording; the count stays the same.
    Util::SetText(txtPlus, skipped ? "number of free {0}" : "number of ads {0}", {count});
}
