/*
 * Carries one chicken from line to line during a drag. Pick remembers the source line and the id,
 * and Drop, Sell or Release ends the hold. Each ending clears the held state, so a second Drop
 * without a new Pick gives Back.
 */
#include "minigames/merge/MergeHeldAnimal.h"

#include "minigames/merge/MergeGameMgr.h"

namespace MergeGame {

// Ids 3 and 3 merge while 3 is below the highest id; 3 and 5 only trade places; two chickens of
// the highest id do neither, so Drop sends the held one back.
bool HeldAnimal::CanMerge(int cardID, int oldCardID, bool& canChange) {
    canChange = cardID != oldCardID || oldCardID == 0;
    return cardID == oldCardID && oldCardID != 0 && cardID < MergeGameMgr::GetMaxID(AnimalType::Chicken);
}

int HeldAnimal::Pick(FloorInfo* line) {
    Release();
    if (!line || line->AnimalID() == 0) return 0;
    source = line;
    animalID = line->AnimalID();
    line->HoldAnimal();
    return animalID;
}

DropResult HeldAnimal::Drop(FloorInfo* target) {
    newHighest = false;
    if (!holding() || !target || target == source || target->Lv() <= 0) {
        Release();
        return DropResult::Back;
    }
    int targetID = target->AnimalID();
    bool canChange = false;
    if (CanMerge(animalID, targetID, canChange)) {
        MergeGameMgr& mgr = MergeGameMgr::Instance();
        int level = mgr.GetAnimalLv(animalID + 1);
        newHighest = mgr.curFactoryInfo && level > mgr.curFactoryInfo->AnimalLv();
        FloorInfo* from = source;
        int id = animalID;
        // Clear wipes source and animalID, hence the local copies taken just before.
        Clear();
        from->SetAnimal(0, false);
        target->SetAnimal(id + 1, false);
        if (mgr.curFactoryInfo) mgr.curFactoryInfo->CheckNewAnimal(target->floorID, level);
        return DropResult::Merge;
    }
    if (!canChange) {
        Release();
        return DropResult::Back;
    }
    FloorInfo* from = source;
    int id = animalID;
    Clear();
    from->SetAnimal(targetID, false);
    target->SetAnimal(id, false);
    // An empty target has id 0, which has just emptied the source line.
    return targetID == 0 ? DropResult::Move : DropResult::Swap;
}

DropResult HeldAnimal::Sell() {
    if (!holding()) {
        Release();
        return DropResult::Back;
    }
    MergeGameMgr& mgr = MergeGameMgr::Instance();
    FloorInfo* from = source;
    Clear();
    // The gain is read before SetAnimal empties the line.
    mgr.SetCoin(mgr.Coin() + from->gain);
    from->SetAnimal(0, false);
    return DropResult::Sell;
}

void HeldAnimal::Release() {
    if (source && animalID != 0) source->ReleaseAnimal(animalID);
    Clear();
}

void HeldAnimal::Clear() {
    source = nullptr;
    animalID = 0;
}

}  // namespace MergeGame
