/*
 * Turns an opened chest into manager card pieces and keeps the number of free chests held for each
 * level in the save. A held chest puts the tip on show through Use, either when the group starts
 * it or when the count is set. The chest level sets the price, the range of the piece total and
 * how unevenly the pieces are split. Opening draws the cards first, then shares the total among
 * them and grants it at once.
 */
#include "live/tip/TipChestInfo.h"

#include <cmath>
#include <cstdio>

#include "economy/ManagerCardMgr.h"
#include "framework/bus/Send.h"
#include "framework/save/LocalSave.h"
#include "live/tip/TipChest.h"
#include "framework/util/ToolMgr.h"

namespace {
// The level is part of the key, so lv must be set before the count is read or written.
std::string Key(int lv) { return std::string(TipChestInfo::TIP_CHEST_FREE_COUNT) + "_" + std::to_string(lv); }
int Pow3(int e) { return static_cast<int>(std::pow(3.0, e)); }
}  // namespace

TipChestInfo::TipChestInfo(int _lv) : lv(_lv) { m_freeCount = LocalSave::GetInt(Key(lv), 0); }

void TipChestInfo::Init(TipChest* group, TipType type, int _lv) {
    // Sets the group first, because Use below counts the tip there.
    TipInfo::Init(group, type);
    tipChest = group;
    lv = _lv;
    m_freeCount = LocalSave::GetInt(Key(lv), 0);
    if (m_freeCount > 0) Use();
}

void TipChestInfo::SetFreeCount(int value) {
    m_freeCount = value;
    LocalSave::SetInt(Key(lv), value);
    // A tip already on show has canUse false, so raising the count again doesn't count it twice.
    if (value > 0 && canUse) Use();
}

void TipChestInfo::Use() {
    TipInfo::Use();
    Send::SendMsg(SendType::ShowTip, {static_cast<TipInfo*>(this)});
}

double TipChestInfo::GetCost() const { return lv < 2 || m_freeCount > 0 ? 0 : std::pow(10.0, lv - 1); }

// Level 3 gives 4 * 9 = 36 pieces at least and 5 * 9 = 45 at most.
int TipChestInfo::minCard() const { return 4 * Pow3(lv - 1); }

int TipChestInfo::maxCard() const { return 5 * Pow3(lv - 1); }

std::vector<ChestRewardData> TipChestInfo::GetRewardList(int& newMgrCardID) {
    // Cleared first, so the caller reads 0 unless the draw sets a card.
    newMgrCardID = 0;
    ToolMgr& tool = ToolMgr::Instance();
    bool luck = tool.RangeTrueOrFalse();
    int total = tool.RangeWithMax(minCard(), maxCard());
    int spread = lv;
    ManagerCardMgr& cards = ManagerCardMgr::Instance();
    std::vector<int> ids = cards.GetChestManagerCardList(
        {ManagerCardRarity::Common, ManagerCardRarity::Rare, ManagerCardRarity::Epic, ManagerCardRarity::Legendary},
        luck ? lv + 1 : lv, lv, newMgrCardID, luck);
    std::vector<ChestRewardData> out;
    if (ids.empty()) return out;
    // Whole-number share, with the remainder left for the last card. At level 2, a total of 14
    // over three cards gives a share of 4. Offsets of +1 and -1 then make 5 and 3, and the last
    // card takes 6.
    int share = total / static_cast<int>(ids.size());
    int left = total;
    for (size_t i = 0; i < ids.size(); ++i) {
        ChestRewardData data(RewardType::ManagerCard);
        data.rewardID = ids[i];
        int pieces;
        if (i + 1 < ids.size()) {
            pieces = share + tool.RangeWithMax(-spread, spread);
            left -= pieces;
        } else {
            // The last card closes the sum but gets at least one piece.
            pieces = left < 2 ? 1 : left;
        }
        data.rewardCount = pieces;
        if (ManagerCardInfo* card = cards.GetCardInfo(ids[i])) card->AddPiece(pieces);
        out.push_back(data);
    }
    return out;
}

std::string TipChestInfo::GetIconStr(bool, int) const {
    char name[16];
    std::snprintf(name, sizeof name, "chest_%02d", lv);
    return name;
}
