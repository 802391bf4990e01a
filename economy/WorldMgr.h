/*
 * Declares the singleton that owns the world records: infoDic holds each WorldInfo by id through a
 * unique_ptr, while worldOrder and refWorld are plain pointers that own nothing. Erasing an
 * infoDic entry destroys its record, so a pointer kept to it elsewhere must be dropped as well.
 * ResetAll is a plain pass to the private InitData.
 */
#pragma once
#include <map>
#include <memory>
#include <vector>

#include "economy/WorldInfo.h"
#include "framework/core/Singleton.h"
#include "framework/refdata/RefMap.h"

class RefWorld;

// The worlds and the current world.
class WorldMgr : public Singleton<WorldMgr> {
public:
    static constexpr const char* CUR_WORLD_ID_KEY = "CurWorldID";

    void Init();
    void ResetAll() { InitData(); }

    int curWorldID() const { return m_curWorldID; }
    int CurWorldID() const { return m_curWorldID; }
    void SetCurWorldID(int id);

    WorldInfo* GetInfo(int worldID);
    int GetFactoryWorld(int factoryID) const;
    static bool IsThisWorld(int factoryID);
    // The last built factory of the current world's leading run, else its start factory.
    int GetUnlockFactory() const;
    bool HasPortal(bool right) const;
    void NextWorld(int worldID, bool showTip);
    void Reborn();
    void UnlockAll();
    std::vector<WorldInfo*> GetWorldList();
    static int GetAnimalTypeCount(AnimalType type);

    int m_curWorldID = 0;
    std::map<int, std::unique_ptr<WorldInfo>> infoDic;
    std::vector<WorldInfo*> worldOrder;  // table order
    const RefWorld* refWorld = nullptr;
    // While true, FactoryCtrl::ShowPortal sends a target above lastWorldID round to startWorldID.
    bool newMap = true;
    int startWorldID = 0;
    int lastWorldID = 0;

private:
    void InitData();
};
