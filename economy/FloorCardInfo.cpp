/*
 * Keeps a floor's card state in memory and in the local save, and builds the four candidates of a
 * card pick. The constructor loads the saved state; CheckCanUseCardID fills cardList, which
 * RandomCard and CanPickAgain then work on, and Use stores one entry as the choice. FloorInfo
 * multiplies its gain by the stored profits, so a change here counts only from that floor's next
 * RefreshData.
 */
#include "economy/FloorCardInfo.h"

#include <string>

#include "economy/FactoryInfo.h"
#include "economy/FactoryMgr.h"
#include "economy/FloorCardMgr.h"
#include "economy/WorldMgr.h"
#include "engine/runtime/Runtime.h"
#include "framework/bus/Send.h"
#include "framework/camera/CameraCtrl.h"
#include "framework/refdata/RefFloor.h"
#include "framework/refdata/RefMap.h"
#include "framework/save/LocalSave.h"
#include "framework/util/ToolMgr.h"

namespace {
const RefFloor* FloorRow(int id) {
    const auto& map = RefFloor::GetMap();
    auto it = map.find(id);
    return it == map.end() ? nullptr : it->second;
}

const RefMap* MapRow(int factory) {
    const auto& map = RefMap::GetMap();
    auto it = map.find(factory);
    return it == map.end() ? nullptr : it->second;
}

constexpr float kProfits[4] = {0, 0.2f, 0.4f, 0.6f};
}  // namespace

FloorCardInfo::FloorCardInfo(const RefFloor* row) : floorID(row->FloorID), refFloor(row) {
    int index = floorID % 10;
    // True for the upper half of each ten: floor 16 gives index 6 and floor 20 gives 0, while
    // floor 15 gives 5 and is left out.
    canGetCard = index == 0 || index > 5;
    if (const RefMap* map = MapRow(row->Factory)) animalType = map->AnimalType;
    // animalType has to be set by now, since InitData takes a missing type as zero variants and
    // would reset a saved card.
    InitData();
    if (!WorldMgr::Instance().newMap) InitNeighbours();
}

void FloorCardInfo::InitData() {
    std::string id = std::to_string(floorID);
    m_floorCardID = LocalSave::GetInt(id + "_FloorCardID", 0);
    m_floorCardProfit = LocalSave::GetFloat(id + "_FloorCardProfit", 0);
    m_floorCardProb = LocalSave::GetFloat(id + "_FloorCardProb", 1);
    m_floorCardExtraProfit = LocalSave::GetFloat(id + "_FloorCardExtraProfit", 1);
    int variants = animalType ? WorldMgr::GetAnimalTypeCount(*animalType) : 0;
    // A saved variant beyond the type's count falls back to 0, no card, in the save as well.
    if (m_floorCardID > variants) SetFloorCardID(0);
}

void FloorCardInfo::InitNeighbours() {
    nextFloorID = floorID % 10 == 0 ? floorID - 9 : floorID + 1;
    // The floor ten above is preferred when it lies in the same world; otherwise the one ten below
    // is used. With neither, both factory fields keep 0, which FillOldMap turns into card 0.
    int offset = 0;
    const RefFloor* up = FloorRow(floorID + 10);
    if (static_cast<int>(RefFloor::GetList().size()) >= floorID + 10 && up &&
        FactoryMgr::GetWorldID(up->Factory) == FactoryMgr::GetWorldID(refFloor->Factory)) {
        offset = 10;
    } else if (FloorRow(floorID - 10)) {
        offset = -10;
    }
    if (offset == 0) return;
    nextFactoryCurFloorID = floorID + offset;
    nextFactoryNextFloorID = nextFloorID + offset;
}

void FloorCardInfo::CheckCanUseCardID() {
    int previousCard = 0;
    const RefFloor* previousRow = nullptr;
    if (floorID % 10 != 1) {
        if (FloorCardInfo* prev = FloorCardMgr::Instance().GetInfo(floorID - 1)) {
            previousCard = prev->FloorCardID();
            previousRow = prev->refFloor;
        }
    }
    cardList.clear();
    if (WorldMgr::Instance().newMap) {
        FillNewMap(previousCard);
    } else {
        FillOldMap(previousCard);
    }
    // Two neighbouring floors never show the same chosen variant.
    for (FloorCardData& card : cardList) {
        if (previousRow && previousCard != 0 && card.cardID == previousCard) card.cardID = previousRow->ProductID;
    }
}

void FloorCardInfo::FillNewMap(int) {
    FloorInfo* floor = FactoryMgr::Instance().GetFloorInfo(floorID);
    if (!floor) return;
    const RefMap* map = MapRow(refFloor->Factory);
    int n = map ? map->AnimalTypeCount : 0;
    // Folds x into 1..n, so a multiple of n gives n: with n = 24, 27 gives 3 and 24 stays 24. The
    // test for 0 also prevents a division by zero.
    auto wrap = [n](int x) {
        if (n == 0) return x;
        int r = x % n;
        return r == 0 ? n : r;
    };
    int a = wrap(refFloor->ProductID + 10 * floor->factoryInfo->FactoryStep());
    // b is the next variant inside the same ten. With n = 24, a = 10 gives b = 1, so the cards are
    // 10, 1, 20 and 11 with bonuses 0, 0.2, 0.4 and 0.6.
    int b = a % 10 == 0 ? wrap(a - 9) : wrap(a + 1);
    int ids[4] = {a, b, wrap(a + 10), wrap(b + 10)};
    for (int i = 0; i < 4; ++i) cardList.push_back({ids[i], kProfits[i], false});
}

void FloorCardInfo::FillOldMap(int) {
    int rows[4] = {floorID, nextFloorID, nextFactoryCurFloorID, nextFactoryNextFloorID};
    for (int i = 0; i < 4; ++i) {
        const RefFloor* row = rows[i] ? FloorRow(rows[i]) : nullptr;
        cardList.push_back({row ? row->ProductID : 0, kProfits[i], false});
    }
}

FloorCardData* FloorCardInfo::RandomCard() {
    std::vector<FloorCardData*> closed;
    for (FloorCardData& card : cardList) {
        if (!card.open) closed.push_back(&card);
    }
    if (closed.empty()) return nullptr;
    // The result points into cardList, so it must not be kept past the next CheckCanUseCardID,
    // which rebuilds the list.
    FloorCardData* card = closed[ToolMgr::Instance().RangeWithMax(0, static_cast<int>(closed.size()) - 1)];
    card->open = true;
    return card;
}

bool FloorCardInfo::CanPickAgain() const {
    for (const FloorCardData& card : cardList) {
        if (!card.open) return true;
    }
    return false;
}

void FloorCardInfo::Use(const FloorCardData& data) {
    SetFloorCardID(data.cardID);
    SetFloorCardProfit(data.profit);
}

void FloorCardInfo::SetExtraProfit(int cardID, float profit) {
    SetFloorCardID(cardID);
    SetFloorCardExtraProfit(profit);
    float half = m_floorCardProb / 2;
    // Repeated calls take the draw weight from 1 to 0.5, 0.25, 0.125 and 0.0625, where it stays
    // because 0.03125 is below minProb. Halving therefore never takes a floor out of the draw.
    if (half >= minProb) SetFloorCardProb(half);
    FactoryMgr::Instance().RefreshData();
}

void FloorCardInfo::SetAniamlModel(int animalID) {
    SetFloorCardID(animalID);
    int id = floorID;
    CameraCtrl::Instance().SetCameraToFloor(id, [id] { Send::SendMsg(SendType::RefreshAnimal, {id}); });
}

void FloorCardInfo::ResetData() {
    // These match the defaults in InitData and make GetProfit (1 + 0) * 1 = 1, which leaves the
    // gain unchanged.
    SetFloorCardID(0);
    SetFloorCardProfit(0);
    SetFloorCardProb(1);
    SetFloorCardExtraProfit(1);
}

// This and the setters below write field and save together; their keys must match those InitData
// reads, or the value is lost on reload.
void FloorCardInfo::SetFloorCardID(int value) {
    m_floorCardID = value;
    LocalSave::SetInt(std::to_string(floorID) + "_FloorCardID", value);
}

void FloorCardInfo::SetFloorCardProfit(float value) {
    m_floorCardProfit = value;
    LocalSave::SetFloat(std::to_string(floorID) + "_FloorCardProfit", value);
}

void FloorCardInfo::SetFloorCardProb(float value) {
    m_floorCardProb = value;
    LocalSave::SetFloat(std::to_string(floorID) + "_FloorCardProb", value);
}

void FloorCardInfo::SetFloorCardExtraProfit(float value) {
    m_floorCardExtraProfit = value;
    LocalSave::SetFloat(std::to_string(floorID) + "_FloorCardExtraProfit", value);
}
