#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "farm/FarmBookGroup.h"
#include "framework/core/Singleton.h"
#include "framework/refdata/AnimalType.h"

namespace eng {
class GameObject;
}

// The collection book: every animal variant the player has obtained, per animal type, and a
// cache of the 3D templates its views show.
class FarmBookMgr : public Singleton<FarmBookMgr> {
public:
    static constexpr const char* SYNC_KEY = "FarmBookSync";

    void Init();
    // Records a newly obtained variant in the first empty slot of its type.
    void CheckCanUnlock(AnimalType type, int animalID);
    bool CheckIsUnlock(AnimalType type, int animalID);
    FarmBookGroup* GetGroup(AnimalType type);
    std::vector<FarmBookInfo*> GetCanUseList();
    eng::GameObject* GetModelTemplate(const std::string& path, const std::string& name);
    // The one rule for recording and loading: an id from 1 to the type's variant count.
    static bool IsRecordable(AnimalType type, int animalID);

    std::map<AnimalType, std::unique_ptr<FarmBookGroup>> groupDic;
    std::vector<AnimalType> groupOrder;
    bool m_Sync = false;
    int CanUnlockCount = 0;
    eng::Ref<eng::GameObject> farmBookPool;
    std::map<std::string, eng::Ref<eng::GameObject>> poolDic;

private:
    void CatchUp();
};
