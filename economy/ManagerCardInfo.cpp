/*
 * Tracks one card from locked through its levels, writing level and piece count to the save as
 * they change. Level 0 means not owned; Unlock and AddPiece call each other, so a repeat unlock
 * turns into pieces. A level change has to be followed by RefreshLvRow and ManagerCardMgr's
 * CountAllRevenue, as in Unlock and Upgrade, because SetLv updates neither the cached rows nor the
 * sums. The rest turns skill rows into numbers and display text.
 */
#include "economy/ManagerCardInfo.h"

#include <cmath>

#include "economy/CurrencyMgr.h"
#include "economy/FactoryInfo.h"
#include "economy/FactoryMgr.h"
#include "economy/ManagerCardMgr.h"
#include "engine/core/Culture.h"
#include "framework/bus/Send.h"
#include "framework/localization/LangArg.h"
#include "framework/refdata/RefLanguage.h"
#include "framework/refdata/RefMap.h"
#include "framework/save/LocalSave.h"
#include "framework/util/ToolMgr.h"
#include "platform/ads/TavoAdMgr.h"

namespace {
std::string Key(int index, const char* suffix) { return std::to_string(index) + suffix; }
const char* kGreen = "<color='#11ca12'>";
}  // namespace

ManagerCardInfo::ManagerCardInfo(const RefManagerCard* row) : refCard(row) {
    const auto& skills = RefManagerCardSkill::GetMap();
    for (int id : ToolMgr::GetList<int>(row->Skills, ",")) {
        auto it = skills.find(id);
        if (it == skills.end()) {
            RefManagerCardSkill::GetRef(id);  // logs the miss
            continue;
        }
        skillList.push_back(it->second);
        // If several skills name a factory, the last one in the list sets the limit.
        if (it->second->FactoryID != 0) limitFactoryID = it->second->FactoryID;
    }
    m_lv = LocalSave::GetInt(Key(Index(), "_MgrCardLv"), 0);
    m_piece = LocalSave::GetInt(Key(Index(), "_MgrCardCurPiece"), 0);
    // Card 1 is granted as soon as its saved level is 0. Unlock recounts the sums before this card
    // is listed, so InitDic has to count again at the end.
    if (Index() == 1 && m_lv == 0) Unlock();
    RefreshLvRow();
}

void ManagerCardInfo::SetLv(int value) {
    m_lv = value;
    LocalSave::SetInt(Key(Index(), "_MgrCardLv"), value);
}

void ManagerCardInfo::SetPiece(int value) {
    m_piece = value;
    LocalSave::SetInt(Key(Index(), "_MgrCardCurPiece"), value);
}

// A level without a table row gives nullptr, and a null nextRefLv is what IsMax, Upgrade and the
// weighted hire draw take as the top level.
void ManagerCardInfo::RefreshLvRow() {
    ManagerCardMgr& mgr = ManagerCardMgr::Instance();
    curRefLv = mgr.GetRefLv(refCard->Rarity, m_lv);
    nextRefLv = mgr.GetRefLv(refCard->Rarity, m_lv + 1);
}

void ManagerCardInfo::Unlock() {
    if (IsOwned()) {
        AddPiece(10);
        return;
    }
    SetLv(1);
    RefreshLvRow();
    ManagerCardMgr& mgr = ManagerCardMgr::Instance();
    mgr.CountAllRevenue();
    Send::SendMsg(SendType::MgrCardUnlock, {Index()});
    TavoAdMgr::Instance().TrackEvent("CEOUnlockCount:" + std::to_string(mgr.GetUnlockCount()));
}

// The unlock itself uses up one piece: five pieces for a card not yet owned give level 1 and add
// four.
void ManagerCardInfo::AddPiece(int count) {
    if (!IsOwned()) {
        Unlock();
        --count;
    }
    SetPiece(m_piece + count);
}

float ManagerCardInfo::GetPieceProgress() const {
    if (!nextRefLv || nextRefLv->Exp == 0) return 0;
    return static_cast<float>(m_piece) / static_cast<float>(nextRefLv->Exp);
}

bool ManagerCardInfo::CanUpgrade() const {
    return nextRefLv && m_piece >= nextRefLv->Exp && CurrencyMgr::Instance().Diamond() >= GetCost();
}

bool ManagerCardInfo::Upgrade(bool isFree) {
    if (!IsOwned() || !nextRefLv) return false;
    if (!isFree) {
        if (!CanUpgrade()) return false;
        // Paid before SetLv, since GetCost reads the current level: going from 3 to 4 costs 6, not
        // 8.
        CurrencyMgr::Instance().AddDiamond(-GetCost());
    }
    // Needs the old nextRefLv, so it must run before RefreshLvRow moves that on.
    SetPiece(m_piece - nextRefLv->Exp);
    SetLv(m_lv + 1);
    RefreshLvRow();
    ManagerCardMgr::Instance().CountAllRevenue();
    Send::SendMsg(SendType::MgrCardUpgrade);
    return true;
}

// Sums the rows of this skill that name no factory or this one. With rarity number 3, level 4,
// Value 0.1, RarityMul 0.05 and LvMul 0.02, a row gives 0.1 + 0.1 + 0.06 = 0.26. Level 0 yields
// the level 1 value.
float ManagerCardInfo::GetSkillEffect(ManagerCardSkill skill, int factoryID) const {
    float sum = 0;
    float rarity = static_cast<float>(static_cast<int>(refCard->Rarity) - 1);
    for (const RefManagerCardSkill* row : skillList) {
        if (row->Skill != skill || (row->FactoryID != 0 && row->FactoryID != factoryID)) continue;
        float value = row->Value + row->RarityMul * rarity;
        if (m_lv >= 1) value += row->LvMul * static_cast<float>(m_lv - 1);
        sum += value;
    }
    return sum;
}

// A card with no factory limit, or whose factory cannot be found, counts as unlocked.
bool ManagerCardInfo::IsFactoryUnlock() {
    if (limitFactoryID == 0) return true;
    if (!limitFactory) limitFactory = FactoryMgr::Instance().GetInfo(limitFactoryID);
    if (!limitFactory) return true;
    return limitFactory->FactoryStep() > 0 || limitFactory->unlockCount > 0;
}

std::string ManagerCardInfo::PercentText(float value) {
    // Works in tenths of a percent: 0.256 becomes 256 and prints 25.6%, 0.005 becomes 5 and prints
    // .5%.
    double tenths = std::round(static_cast<double>(value) * 1000.0);
    long long whole = static_cast<long long>(tenths) / 10;
    long long frac = std::llabs(static_cast<long long>(tenths) % 10);
    std::string text = whole == 0 ? "" : std::to_string(whole);
    if (frac != 0) text += "." + std::to_string(frac);
    return text + "%";
}

// Strips every plus and minus from the table text, because GetSkillDescList puts its own sign on
// the number.
std::string ManagerCardInfo::GetNoSignDesc(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c != '+' && c != '-') out += c;
    }
    return out;
}

std::vector<std::string> ManagerCardInfo::GetSkillDescList() const {
    std::vector<std::string> lines;
    for (const RefManagerCardSkill* row : skillList) {
        std::string text = GetNoSignDesc(RefLanguage::GetValue(row->Desc));
        float effect = GetSkillEffect(row->Skill, row->FactoryID);
        std::string percent = std::string(kGreen) + "+" + PercentText(effect) + "</color>";
        switch (row->Skill) {
            case ManagerCardSkill::PriceUp:
            case ManagerCardSkill::ProduceSpeedUp: {
                const auto& maps = RefMap::GetMap();
                auto it = maps.find(row->FactoryID);
                // This continues the outer loop, so the result can hold fewer lines than skillList
                // has rows.
                if (it == maps.end()) continue;
                std::string animal = RefLanguage::GetValue(std::string(EnumName(it->second->AnimalType)));
                lines.push_back(FormatLangText(text, {animal, percent}));
                break;
            }
            // These effects print as seconds with a minus, not as a percentage.
            case ManagerCardSkill::RandomGiftTime:
            case ManagerCardSkill::RandomChestTime:
                lines.push_back(FormatLangText(
                    text, {std::string(kGreen) + "-" + eng::culture::FormatFloat(effect) + "s</color>"}));
                break;
            default: lines.push_back(FormatLangText(text, {percent})); break;
        }
    }
    return lines;
}

std::string ManagerCardInfo::GetSkillDesc() const {
    std::string out;
    for (const std::string& line : GetSkillDescList()) out += (out.empty() ? "" : "\n") + line;
    return out;
}
