/*
 * Keeps the owned count of one boost row in the save and turns spent items into boost time through
 * BoostMgr.
 */
#include "economy/BoostInfo.h"

#include <string>

#include "economy/BoostMgr.h"
#include "engine/core/Log.h"
#include "framework/bus/Send.h"
#include "framework/save/LocalSave.h"

namespace {
std::string BackpackKey(int index) { return BoostInfo::BOOST_BACKPACK_KEY + std::to_string(index); }
}  // namespace

BoostInfo::BoostInfo(const RefBoost* row) : refBoost(row), index(row->Index) {
    m_boostBackpack = LocalSave::GetInt(BackpackKey(index), 0);
}

void BoostInfo::SetBoostBackpack(int value) {
    m_boostBackpack = value;
    LocalSave::SetInt(BackpackKey(index), value);
    Send::SendMsg(SendType::BoostBackpackChange);
}

void BoostInfo::Use(int count) {
    // Spending more than is held changes nothing: with 2 held, Use(3) gives -1, logs and returns.
    if (m_boostBackpack - count < 0) {
        eng::Log::Error("Not much boost_" + std::to_string(index));
        return;
    }
    SetBoostBackpack(m_boostBackpack - count);
    // Time is widened before the multiplication, so a large count is multiplied in 64 bits.
    BoostMgr::Instance().AddTime(refBoost->BoostType, static_cast<int64_t>(refBoost->Time) * count);
}

void BoostInfo::Add(bool) { SetBoostBackpack(m_boostBackpack + 1); }
