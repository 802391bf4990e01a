#include "live/season/SeasonMgr.h"

#include "economy/FactoryInfo.h"
#include "economy/FactoryMgr.h"
#include "economy/FloorInfo.h"

bool SeasonMgr::IsNewFeatureEnable() const {
    FactoryInfo* first = FactoryMgr::Instance().GetInfo(1);
    if (!first) return false;
    if (first->m_factoryStep > 0) return true;
    FloorInfo* eighth = first->GetFloorInfo(8);
    return eighth && eighth->Lv() > 0;
}
