/*
 * Tracks one challenge order from its first event to its payout, writing each change to the save
 * at once. Events enter through AddValue, which stops at the target value; from there CanComplete
 * holds until Collect pays and marks the order done. The owner deals a new target and clears both
 * marks for the next round. Changes in progress and payouts are announced by the same message, so
 * a view can simply read the order again.
 */
#include "live/tip/TipManagerChallenge.h"

#include <cstdio>

#include "economy/CurrencyMgr.h"
#include "framework/bus/Send.h"
#include "framework/save/LocalSave.h"
#include "live/tip/TipManagerInfo.h"
#include "platform/ads/TavoAdMgr.h"

namespace {
std::string Shortest(double value) {
    char text[32];
    // Up to 15 significant digits without trailing zeros, so 3.0 is saved and shown as 3.
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}
}  // namespace

// The owner's managerType must be set by now, since the save keys are built from it. A new save
// starts with target 1, not completed, at 0.
TipManagerChallenge::TipManagerChallenge(TipManagerInfo* owner, int _index) : info(owner), index(_index) {
    m_target = static_cast<TipManagerChallengeTarget>(LocalSave::GetInt(Key("TIP_MANAGER_CHALLENGE_TARGET"), 1));
    m_isCompleted = LocalSave::GetBool(Key("TIP_MANAGER_CHALLENGE_COMPLETE"), false);
    m_curValue = LocalSave::ParseDouble(Key("TIP_MANAGER_CHALLENGE_CUR_VALUE"),
                                        LocalSave::GetString(Key("TIP_MANAGER_CHALLENGE_CUR_VALUE"), "0"));
}

std::string TipManagerChallenge::Key(const char* name) const {
    return std::string(name) + "_" + ToString(info->managerType) + "_" + std::to_string(index);
}

void TipManagerChallenge::SetTarget(TipManagerChallengeTarget value) {
    m_target = value;
    LocalSave::SetInt(Key("TIP_MANAGER_CHALLENGE_TARGET"), static_cast<int>(value));
}

void TipManagerChallenge::SetIsCompleted(bool value) {
    m_isCompleted = value;
    LocalSave::SetBool(Key("TIP_MANAGER_CHALLENGE_COMPLETE"), value);
}

void TipManagerChallenge::SetCurValue(double value) {
    m_curValue = value;
    LocalSave::SetString(Key("TIP_MANAGER_CHALLENGE_CUR_VALUE"), Shortest(value));
}

// The saved number is cast unchecked, so any value outside 1 to 3 is caught here. The order then
// has no target value and can't be completed.
bool TipManagerChallenge::ValidTarget() const {
    int t = static_cast<int>(m_target);
    return t >= 1 && t <= 3;
}

void TipManagerChallenge::AddValue(TipManagerChallengeTarget target, double value) {
    // A reached order takes no more events, collected or not. With an invalid target the target
    // value is 0, so progress at 0 is refused as well.
    if (target != m_target || m_curValue >= GetTargetValue()) return;
    // The last step may overshoot: at 2 of 3, adding 2 leaves 4.
    SetCurValue(m_curValue + value);
    Send::SendMsg(SendType::TipManagerChallengeChange);
}

bool TipManagerChallenge::CanComplete() const {
    return ValidTarget() && m_curValue >= GetTargetValue() && !m_isCompleted;
}

void TipManagerChallenge::Collect() {
    if (!CanComplete()) return;
    CurrencyMgr::Instance().AddDiamond(GetReward());
    // Closes CanComplete, so a second call pays nothing.
    SetIsCompleted(true);
    Send::SendMsg(SendType::TipManagerChallengeChange);
    // Must follow the mark above, or the order just collected would still count as open and the
    // last payout would go unreported.
    if (info->AllChallengesCompleted()) TavoAdMgr::Instance().TrackEvent("VIPCEOReveal");
}

// The first order needs 3 events and the second 6, for 2 and 4 diamonds.
double TipManagerChallenge::GetTargetValue() const { return ValidTarget() ? 3.0 * index : 0; }

std::string TipManagerChallenge::GetDesc() const {
    switch (m_target) {
        case TipManagerChallengeTarget::GetGoldProduct: return "Sell gold products";
        case TipManagerChallengeTarget::ClickRandomEgg: return "Click on random egg";
        case TipManagerChallengeTarget::ClickSpecialProduct: return "Click on special product";
    }
    return "";
}

float TipManagerChallenge::GetProgress() const {
    // The check also avoids a division by zero. The result isn't capped, so 4 of 3 gives about
    // 1.33.
    return ValidTarget() ? static_cast<float>(m_curValue / GetTargetValue()) : 0.f;
}

std::string TipManagerChallenge::GetProgressStr() const {
    return ValidTarget() ? Shortest(m_curValue) + " / " + Shortest(GetTargetValue()) : "";
}
