/*
 * Handles one animal tab of the book: it draws the selected and locked states and passes a
 * permitted tap to the panel. The panel's curAnimal decides which tab is selected, so tabs need a
 * Refresh whenever it changes.
 */
#include "farm/book/FarmBookBtn.h"

#include "economy/WorldMgr.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "farm/book/FarmBookPanel.h"
#include "framework/util/Util.h"

FarmBookBtn::FarmBookBtn(FarmBookPanel* panel, eng::GameObject* root, AnimalType type)
    : animalType(type), bookPanel(panel), go(root) {
    btnUnactive = Util::GetChildControl<eng::Button>(root, "unactive");
    imgIcon = Util::GetChildControl<eng::Image>(root, "iconAnimal");
    imgLock = root->Find("lock");
    // The sprite name is built from the enum name, so Cow loads "iconCow".
    Util::SetSprite(imgIcon, "icon" + EnumName(type), "UI");
}

bool FarmBookBtn::IsLocked() const {
    WorldMgr& worlds = WorldMgr::Instance();
    WorldInfo* world = worlds.GetInfo(worlds.GetFactoryWorld(static_cast<int>(animalType)));
    // An animal with no world found counts as locked.
    return !world || !world->WorldUnlock();
}

void FarmBookBtn::Refresh() {
    bool current = animalType == bookPanel->curAnimal;
    if (btnUnactive) btnUnactive->gameObject()->SetActive(!current);
    bool locked = IsLocked();
    if (imgLock) imgLock->SetActive(locked);
    if (imgIcon) imgIcon->gameObject()->SetActive(!locked);
}

void FarmBookBtn::Bind() {
    Util::AddListener(btnUnactive, [this] {
        // The lock is checked again at the tap, and a page still sliding blocks the change because
        // its later steps redraw from the panel's current group.
        if (bookPanel->inMove || IsLocked() || animalType == bookPanel->curAnimal) return;
        bookPanel->ChangeAnimal(animalType);
    }, false);
}

void FarmBookBtn::Unbind() { Util::RemoveListener(btnUnactive); }
