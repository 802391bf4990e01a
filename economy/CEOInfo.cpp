/*
 * Loads one farm building's level and skills and handles its upgrades, paid or free. An upgrade
 * saves the new level before CEOUpgrade is sent, because CEOMgr answers that message by summing
 * the skills again from the current levels. Names and icons depend on the farm_build_enable flag.
 */
#include "economy/CEOInfo.h"

#include <cstdio>

#include "economy/CurrencyMgr.h"
#include "engine/core/Culture.h"
#include "farm/FarmInfo.h"
#include "farm/FarmMgr.h"
#include "framework/bus/Send.h"
#include "framework/flags/JsonMgr.h"
#include "framework/save/LocalSave.h"
#include "framework/util/ToolMgr.h"
#include "platform/ads/TavoAdMgr.h"

namespace {
std::string Digits(int value, int width) {
    char text[16];
    // Pads with zeros on the left: 7 at width 3 becomes "007".
    std::snprintf(text, sizeof text, "%0*d", width, value);
    return text;
}

// The road level of farm 1 that a building needs while it is not hired; 0 for none.
int RoadLevelFor(int index) {
    switch (index) {
        case 100: return 3;
        case 200: return 6;
        case 300: return 8;
        case 400: return 9;
        default: return 0;
    }
}
}  // namespace

CEOInfo::CEOInfo(const RefCEO* row) : refCEO(row) {
    InitData();
    for (const std::string& piece : ToolMgr::GetStringList(row->Skills, ",")) {
        // Blank pieces, as from an empty list or a trailing comma, are skipped without a warning.
        if (eng::culture::Trim(piece).empty()) continue;
        auto id = eng::culture::ParseInt(eng::culture::Trim(piece));
        const auto& map = RefCEOSkill::GetMap();
        // A piece that is no number is treated like an unknown id: it is logged and skipped, and
        // the rest still load.
        auto it = id ? map.find(*id) : map.end();
        if (it == map.end()) {
            eng::Log::Warning("farm building " + std::to_string(row->Index) + ": skill '" + piece + "' is no skill row");
            continue;
        }
        skillList.push_back(it->second);
    }
}

void CEOInfo::InitData() { m_lv = LocalSave::GetInt(CEO_LV_KEY + std::to_string(refCEO->Index), 0); }

void CEOInfo::SetLv(int value) {
    m_lv = value;
    LocalSave::SetInt(CEO_LV_KEY + std::to_string(refCEO->Index), value);
}

// With Cost 20, going from level 1 to 2 costs 20 and from level 3 to 4 costs 24.
double CEOInfo::GetCost() const { return static_cast<double>(refCEO->Cost + 2 * m_lv - 2); }

bool CEOInfo::CanUpgrade() const { return CurrencyMgr::Instance().Diamond() >= GetCost(); }

void CEOInfo::Upgrade(bool free) {
    // A free upgrade skips both the test and the payment. The level cap is not tested here, so
    // callers check IsMax first.
    if (!CanUpgrade() && !free) return;
    if (!free) CurrencyMgr::Instance().SetDiamond(CurrencyMgr::Instance().Diamond() - GetCost());
    SetLv(m_lv + 1);
    TavoAdMgr::Instance().TrackEvent("FarmBuilding:" + refCEO->BuildingName + ":" + Digits(m_lv, 3));
    Send::SendMsg(SendType::CEOUpgrade);
}

std::string CEOInfo::GetName() const {
    return JsonMgr::Instance().jsonInfo.farm_build_enable ? refCEO->BuildingName : refCEO->Name;
}

std::string CEOInfo::GetCEOIcon() const {
    if (!JsonMgr::Instance().jsonInfo.farm_build_enable) return refCEO->Icon;
    // Icon numbers start at 1: BuildingID 0 gives "iconBuiliding01".
    return "iconBuiliding" + Digits(refCEO->BuildingID + 1, 2);
}

bool CEOInfo::IsLock() const {
    if (m_lv > 0) return false;
    int road = RoadLevelFor(refCEO->Index);
    // Buildings without a road requirement are open from the start, and so is any building when
    // farm 1 is not found.
    if (road == 0) return false;
    FarmInfo* farm = FarmMgr::Instance().GetFramInfo(1);
    return farm && farm->CheckDecorationLv(FarmDecorationType::Road, road);
}
