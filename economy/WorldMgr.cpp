/*
 * Loads the worlds and tracks which one the player is in. The current id is saved on every change,
 * and refWorld is the matching table row, so the two have to be updated together. WorldInfo
 * objects are owned by infoDic, while worldOrder points at them in table order. World switches are
 * broadcast, so factories and windows can follow.
 */
#include "economy/WorldMgr.h"

#include "economy/FactoryMgr.h"
#include "framework/bus/Send.h"
#include "framework/flags/JsonMgr.h"
#include "framework/refdata/RefWorld.h"
#include "framework/save/LocalSave.h"
#include "framework/window/WindowMgr.h"
#include "live/shop/ShopMgr.h"
#include "mainui/WorldTipWindow.h"

void WorldMgr::Init() {
    // Must be set before InitData, because the WorldInfo constructor reads it to decide on
    // unlocking.
    newMap = JsonMgr::Instance().jsonInfo.new_map_enable;
    InitData();
    Send::SendMsg(SendType::WorldChange, {m_curWorldID});
}

void WorldMgr::InitData() {
    m_curWorldID = LocalSave::GetInt(CUR_WORLD_ID_KEY, 0);
    bool first = true;
    for (const RefWorld* row : RefWorld::GetList()) {
        // Zero means nothing was saved, so the first row becomes the current world.
        if (m_curWorldID == 0) SetCurWorldID(row->Index);
        if (first) startWorldID = row->Index;
        first = false;
        // Ends up as the last row's index; the range checks below expect rows in ascending order.
        lastWorldID = row->Index;
        // A repeated call keeps existing objects, so pointers stay valid and worldOrder gets no
        // duplicates.
        if (!infoDic.count(row->Index)) {
            auto info = std::make_unique<WorldInfo>(row);
            worldOrder.push_back(info.get());
            infoDic[row->Index] = std::move(info);
        }
    }
    // A saved world beyond the table falls back to the first one.
    if (m_curWorldID > lastWorldID) SetCurWorldID(startWorldID);
    refWorld = RefWorld::GetRef(m_curWorldID);
}

void WorldMgr::SetCurWorldID(int id) {
    m_curWorldID = id;
    LocalSave::SetInt(CUR_WORLD_ID_KEY, id);
}

WorldInfo* WorldMgr::GetInfo(int worldID) {
    auto it = infoDic.find(worldID);
    return it == infoDic.end() ? nullptr : it->second.get();
}

int WorldMgr::GetFactoryWorld(int factoryID) const {
    for (const RefWorld* row : RefWorld::GetList()) {
        if (row->StartFactory <= factoryID && factoryID <= row->EndFactory) return row->Index;
    }
    // Zero means the factory lies in no world's range.
    return 0;
}

bool WorldMgr::IsThisWorld(int factoryID) {
    const RefWorld* row = Instance().refWorld;
    // Without a current row every factory counts as belonging here.
    return !row || (row->StartFactory <= factoryID && factoryID <= row->EndFactory);
}

int WorldMgr::GetUnlockFactory() const {
    if (!refWorld) return 0;
    // Starts at the first factory, so that one is returned even while it is still locked. The walk
    // stops at the first locked or missing factory: with 4 and 5 open and 6 locked it gives 5.
    int result = refWorld->StartFactory;
    for (int f = refWorld->StartFactory; f <= refWorld->EndFactory; ++f) {
        FactoryInfo* factory = FactoryMgr::Instance().GetInfo(f);
        if (!factory || !factory->IsUnlock()) break;
        result = f;
    }
    return result;
}

bool WorldMgr::HasPortal(bool right) const {
    if (!refWorld) return false;
    return right ? m_curWorldID <= lastWorldID : m_curWorldID > startWorldID;
}

void WorldMgr::NextWorld(int worldID, bool showTip) {
    SetCurWorldID(worldID);
    // Refreshed before the message, so listeners calling IsThisWorld already see the new range.
    refWorld = RefWorld::GetRef(worldID);
    WorldInfo* info = GetInfo(worldID);
    if (info && showTip && !newMap) info->showWorldTip = true;
    Send::SendMsg(SendType::WorldChange, {worldID, refWorld ? refWorld->StartFactory : 0});
    WorldTipWindow::OpenWindow();
}

void WorldMgr::Reborn() {
    // Unlike NextWorld, this sends no WorldChange and opens no window.
    SetCurWorldID(startWorldID);
    refWorld = RefWorld::GetRef(startWorldID);
}

void WorldMgr::UnlockAll() {
    for (WorldInfo* info : worldOrder) info->SetWorldUnlock(true);
    // Sent once after the loop, when every flag is already saved.
    Send::SendMsg(SendType::WorldUnlock);
}

std::vector<WorldInfo*> WorldMgr::GetWorldList() { return worldOrder; }

// The shop's paid animals add variants above the free ones.
int WorldMgr::GetAnimalTypeCount(AnimalType type) {
    const bool paid = ShopMgr::IsIAPAnimalEnable();
    switch (type) {
        case AnimalType::Chicken: return paid ? 42 : 32;
        case AnimalType::Cow: return paid ? 32 : 30;
        case AnimalType::Sheep: return paid ? 22 : 20;
        // The purchase does not change this count.
        case AnimalType::Duck: return 30;
        default: return 0;
    }
}
