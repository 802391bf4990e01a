/*
 * Binds one board slot's scene nodes to a Cowboy::FloorInfo and redraws them from it. The
 * constructor looks the nodes up once and hooks the unlock button; SetData then attaches a slot
 * and calls Refresh, which compares the slot's cow with curCowID, the one drawn last. The button's
 * listener captures this, so Unbind has to run before the view goes away while the button lives
 * on.
 */
#include "minigames/cowboy/CowboyUIView.h"

#include "economy/AcNumMgr.h"
#include "economy/scene/FactoryUI.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectHit.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/sound/SoundMgr.h"
#include "framework/util/Util.h"
#include "minigames/cowboy/CowboyFloorInfo.h"
#include "minigames/cowboy/CowboyMgr.h"
#include "minigames/cowboy/CowboyPanel.h"
#include "minigames/merge/EventAnimalView.h"

CowboyUIView::CowboyUIView(eng::GameObject* object) : go(object) {
    bgTr = go->Find("bg");
    if (bgTr) bgDefaultPos = bgTr->transform().localPosition();
    uiObj = go->Find("bg/UIObject");
    bgLvTr = go->Find("bg/bgLv");
    txtLv = Util::GetChildControl<eng::Text>(go, "bg/bgLv/Text");
    lockTr = go->Find("bg/Lock");
    btnUnlock = Util::GetChildControl<eng::Button>(go, "bg/btnUnlock");
    imgUnlockUnable = go->Find("bg/btnUnlock/imgUnable");
    txtCost = Util::GetChildControl<eng::Text>(go, "bg/btnUnlock/txtCoinCow");
    Util::AddListener(btnUnlock, [this] { OnUnlockClick(); }, true);
}

void CowboyUIView::Unbind() { Util::RemoveListener(btnUnlock); }

void CowboyUIView::SetData(Cowboy::FloorInfo* slot) {
    floorInfo = slot;
    go->SetActive(true);
    Refresh();
}

void CowboyUIView::ClearData() {
    floorInfo = nullptr;
    go->SetActive(false);
}

void CowboyUIView::Refresh() {
    if (!floorInfo) return;
    int id = floorInfo->AnimalID();
    // Tint and effect run only when the cow changes: an empty slot that receives cow 3 is tinted
    // and plays the effect, while a change to 0 just records the id and lets the picture be hidden
    // below.
    if (id != curCowID) {
        curCowID = id;
        if (id != 0) {
            EventAnimalView::Tint(uiObj, AnimalType::Cow, id);
            if (CowboyPanel* panel = CowboyPanel::Current()) panel->PlayMergeFx(go);
        }
    }
    bool open = floorInfo->Lv() > 0;
    bool buyable = !open && floorInfo->IsPreUnlock();
    if (uiObj) uiObj->SetActive(curCowID != 0);
    if (bgLvTr) bgLvTr->SetActive(floorInfo->animalLv > 0);
    if (txtLv) txtLv->SetText(std::to_string(floorInfo->animalLv));
    if (lockTr) lockTr->SetActive(!open);
    if (btnUnlock) btnUnlock->gameObject()->SetActive(buyable);
    // The button itself stays active, so a click on a slot that can't be bought yet still reaches
    // OnUnlockClick and gets the toast.
    if (imgUnlockUnable) imgUnlockUnable->SetActive(buyable && !floorInfo->CanUnlock());
    if (txtCost) txtCost->SetText(AcNumMgr::ACNum(floorInfo->GetUnlockCost(), false, 3));
}

void CowboyUIView::Reset() {
    if (!bgTr) return;
    // The parent goes back first because bgDefaultPos is local to the slot.
    bgTr->SetParent(go, false);
    bgTr->transform().SetLocalPosition(bgDefaultPos);
}

bool CowboyUIView::InRange(glm::vec2 screen) const {
    auto* rect = go->GetComponent<eng::RectTransform>();
    return rect && eng::ContainsScreenPoint(*rect, screen);
}

void CowboyUIView::OnUnlockClick() {
    SoundMgr::Instance().PlaySound("click");
    if (!floorInfo) return;
    if (!floorInfo->CanUnlock()) {
        ::FactoryUI::ShowToast("Not much cash");
        return;
    }
    floorInfo->Unlock();
}
