/*
 * Keeps one offer's state in step with the local save: the row id, the first day and the rewards
 * built from the row. The constructor restores that state, and CheckTime replaces or ends the
 * offer when its day is over. Reset draws a new special offer through ShopMgr but only switches a
 * milestone offer off. Collect grants the rewards and sets the id to 0, which is how the views
 * know that nothing is on sale. Both setters write to the save at once.
 */
#include "live/shop/ShopPackageInfo.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"
#include "framework/bus/Send.h"
#include "framework/refdata/RefShopPackage.h"
#include "framework/save/LocalSave.h"
#include "framework/util/TimeMgr.h"
#include "live/shop/ShopMgr.h"

namespace {
constexpr int64_t kDay = 86400;
// The second modulo rounds down for negative times too: 90000 gives 86400, and -1 gives -86400
// rather than 0.
int64_t DayStart(int64_t unixSeconds) { return unixSeconds - ((unixSeconds % kDay) + kDay) % kDay; }
}  // namespace

// The row must be in refPackage before the first read, because a milestone key contains its
// factory.
ShopPackageInfo::ShopPackageInfo(ShopPackageType _type, const RefShopPackage* row) : type(_type), refPackage(row) {
    m_packageID = LocalSave::GetInt(GetSaveKey("PACKAGE_ID"), 0);
    m_startTime = LocalSave::GetLong(GetSaveKey("PACKAGE_START_TIME"), 0);
    if (m_packageID != 0) {
        refPackage = RefShopPackage::GetRef(m_packageID);
        // A stored id whose row is gone would show an empty offer that grants nothing.
        if (!refPackage) {
            eng::Log::Error("offer package " + GetSaveKey("PACKAGE_ID") + " names no row; offer reset");
            // Puts the factory back into the save key, so that Reset clears the entries this offer
            // was read from.
            if (type == ShopPackageType::MilestoneOffer) refPackage = row;
            Reset();
            return;
        }
        CheckReward();
    }
    // An id of 0 with a saved day is a special offer already collected: it stays off until
    // CheckTime sees a later day. With neither a day nor a row, the first offer is drawn.
    if (m_startTime != 0) CheckTime();
    else if (!refPackage) Reset();
}

std::string ShopPackageInfo::GetSaveKey(const char* word) const {
    std::string key = std::string(word) + "_" + EnumName(type);
    if (type == ShopPackageType::MilestoneOffer && refPackage) key += "_" + std::to_string(refPackage->Factory);
    return key;
}

void ShopPackageInfo::SetPackageID(int value) {
    m_packageID = value;
    LocalSave::SetInt(GetSaveKey("PACKAGE_ID"), value);
}

void ShopPackageInfo::SetStartTime(int64_t value) {
    m_startTime = value;
    LocalSave::SetLong(GetSaveKey("PACKAGE_START_TIME"), value);
}

int64_t ShopPackageInfo::TodayStart() { return DayStart(TimeMgr::Instance().GetTimeStamp()); }

// Overwrites in place, so a kind appears once and keeps its position.
void ShopPackageInfo::AddReward(RewardType kind, int amount) {
    for (auto& [k, reward] : rewardDic) {
        if (k == kind) {
            reward.SetReward(kind, amount);
            return;
        }
    }
    rewardDic.emplace_back(kind, SpecialReward(kind, amount));
}

// Zero amounts are stored as well, so a new row replaces each amount left by the old one.
void ShopPackageInfo::CheckReward() {
    if (!refPackage) return;
    AddReward(RewardType::ManagerCard, refPackage->ManagerCard);
    AddReward(RewardType::Chest, refPackage->Chest);
    AddReward(RewardType::Diamond, refPackage->Diamond);
    AddReward(RewardType::SeasonExp, refPackage->SeasonExp);
    AddReward(RewardType::ResearchCoin, refPackage->ResearchCoin);
    AddReward(RewardType::FreeSpin, refPackage->FreeSpin);
    AddReward(RewardType::AutoCollect, refPackage->AutoCollect);
    AddReward(RewardType::SpeedUp, refPackage->SpeedUp);
}

void ShopPackageInfo::CheckTime() {
    // Counts whole UTC days, not elapsed hours: started at 23:59, an offer is one day old a minute
    // later. A clock set back gives zero or less and keeps the offer.
    int64_t days = (TodayStart() - DayStart(m_startTime)) / kDay;
    if (days < LimitDay) return;
    Reset();
    Send::SendMsg(SendType::ResetShopPackageTime);
}

void ShopPackageInfo::Reset() {
    // refPackage stays, since ShopMgr finds the milestone offer, and GetSaveKey its key, through
    // that row.
    if (type == ShopPackageType::MilestoneOffer) {
        SetStartTime(0);
        SetPackageID(0);
        rewardDic.clear();
        return;
    }
    SetStartTime(TodayStart());
    // m_packageID still holds the old id here, so the same offer is not drawn twice in a row while
    // there is another. After Collect it is 0 and no row is left out.
    const RefShopPackage* row = ShopMgr::Instance().GetRandomRefPackage(ShopPackageType::SpecialOffer, m_packageID);
    refPackage = row;
    rewardDic.clear();
    if (!row) {
        SetPackageID(0);
        return;
    }
    SetPackageID(row->Index);
    CheckReward();
}

void ShopPackageInfo::SetPackage(const RefShopPackage* row) {
    refPackage = row;
    SetPackageID(row ? row->Index : 0);
    SetStartTime(TodayStart());
    CheckReward();
}

std::string ShopPackageInfo::GetTime() const {
    // Started at 86400 and read at 90000, this leaves 82800 seconds, shown as 23:00:00.
    int64_t span = std::llabs(DayStart(m_startTime) + LimitDay * kDay - TimeMgr::Instance().GetTimeStamp()) % kDay;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(span / 3600), static_cast<int>(span / 60 % 60),
                  static_cast<int>(span % 60));
    return text;
}

void ShopPackageInfo::Collect() {
    // Goes first because the special offer's row, which holds the IAPType, is dropped on the next
    // line.
    if (refPackage) Send::SendMsg(SendType::ClearIAPTip, {static_cast<int>(refPackage->IAPType)});
    if (type == ShopPackageType::SpecialOffer) refPackage = nullptr;
    SetPackageID(0);
    glm::vec3 start = SpecialReward::NormalCanvasPosition();
    for (const auto& [kind, reward] : rewardDic) {
        if (reward.value != 0) reward.Collect(start);
    }
    rewardDic.clear();
    // Sent last, when the id is 0 and the rewards are gone, so listeners read the final state.
    Send::SendMsg(SendType::ResetShopPackageTime);
}
